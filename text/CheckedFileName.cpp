/*
 * Checks a name twice: isPlain judges its characters, then inFolder joins it to the folder's
 * cleaned absolute path and looks at where the result lies.
 */
#include "text/CheckedFileName.h"

#include <QDir>

bool CheckedFileName::isPlain(const QString &name)
{
    if (name.isEmpty() || name == u'.' || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

std::optional<QString> CheckedFileName::inFolder(const QString &folder, const QString &name)
{
    if (!isPlain(name))
        return std::nullopt;
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(root + u'/' + name);
    // The slash after root keeps a neighbour such as /a/bc from passing as inside /a/b.
    if (!path.startsWith(root + u'/') || path.mid(root.size() + 1).contains(u'/'))
        return std::nullopt;
    return path;
}
