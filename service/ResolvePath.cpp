#include "service/ResolvePath.h"

#include <QDir>

QString ResolvePath(const QString &RelativePath)
{
    if (RelativePath.isEmpty())
        return {};
    const QString path = QString(RelativePath).replace(u'\\', u'/');
    // An absolute path needs no look-up of the current folder.
    return QDir::cleanPath(QDir::isAbsolutePath(path) ? path : QDir::current().absoluteFilePath(path));
}
