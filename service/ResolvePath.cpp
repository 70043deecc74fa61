#include "service/ResolvePath.h"

#include <QDir>

QString ResolvePath(const QString &RelativePath)
{
    if (RelativePath.isEmpty())
        return {};
    const QString path = QString(RelativePath).replace(u'\\', u'/');
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}
