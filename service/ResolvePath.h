#pragma once

#include <QString>

// The full path of a file-system path written with "\" or "/" separators: relative
// paths are taken from the current folder, "." and ".." parts are resolved, and the
// path need not exist. The result uses "/"; it is empty when the path is empty.
QString ResolvePath(QString path);
