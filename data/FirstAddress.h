#pragma once

#include <QString>

// The patient's first recorded address row (by its id) as a table of one row named alias,
// joined on the patient "ps", so that a patient with several address rows does not repeat
// the rows it is joined to. A required address leaves out a patient who has none.
namespace FirstAddress {

QString join(const QString &alias, bool required = false);

} // namespace FirstAddress
