#pragma once

#include <QString>

#include <optional>

// A folder the picture archive watches: a message file is copied in under its own name,
// replacing one of that name, and stays where it was written.
namespace PacsDropFolder {

// None when copied; otherwise why not. A folder text that is empty, not absolute or
// holding ".." is refused before anything is copied.
std::optional<QString> copyInto(const QString &folder, const QString &file);

} // namespace PacsDropFolder
