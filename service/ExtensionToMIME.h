#pragma once

#include <QString>

// The content type of a static file by its extension (without the dot, any letter case);
// "application/octet-stream" for every extension the table does not know.
QString ExtensionToMIME(const QString &Extension);
