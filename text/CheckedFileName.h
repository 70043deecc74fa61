#pragma once

#include <QString>

#include <optional>

// The path of a file that a name, which may come from a request, places in a folder:
// one plain name (no "/", "\", ":", "..", control character), whose path stays inside
// the folder. Anything else gives no path.
namespace CheckedFileName {

bool isPlain(const QString &name);
std::optional<QString> inFolder(const QString &folder, const QString &name);

} // namespace CheckedFileName
