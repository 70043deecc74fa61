#pragma once

#include <QString>
#include <QStringList>

// The strict mode of the test run, on when TOLVANE_STRICT_NAMES is set and not empty. A
// section, object, field or subreport a report window asks for by a name its definition
// lacks (or holds as another kind) fails as always: the member stops there and the
// dispatcher still answers, as the documents' rules say. In strict mode the failure is also
// written down here and on standard error ("strict names: ..."), so that the test that
// caused it fails even where the document failing is what it expects to see.
namespace StrictNames {

bool enabled();
// Writes down, in strict mode, the description of a failure of that kind.
void lacking(const QString &description);
// What was written down since the last call, then nothing.
QStringList take();

} // namespace StrictNames
