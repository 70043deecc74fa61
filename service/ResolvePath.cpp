#include "service/ResolvePath.h"

#include <QDir>

namespace {

// An absolute path without an empty, "." or ".." part and without a "/" at its end,
// which QDir::cleanPath gives back as it is: a static file's path nearly always is.
bool isClean(QStringView path)
{
    if (path.size() < 2 || !path.startsWith(u'/') || path.endsWith(u'/'))
        return false;
    qsizetype partStart = 1;
    for (qsizetype at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != u'/')
            continue;
        const QStringView part = path.sliced(partStart, at - partStart);
        if (part.isEmpty() || part == u"." || part == u"..")
            return false;
        partStart = at + 1;
    }
    return true;
}

} // namespace

QString ResolvePath(QString path)
{
    if (path.isEmpty())
        return {};
    // A path the caller made for this call is changed where it is, without a copy.
    path.replace(u'\\', u'/');
    if (isClean(path))
        return path;
    // An absolute path needs no look-up of the current folder.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}
