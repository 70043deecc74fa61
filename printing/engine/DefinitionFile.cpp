#include "printing/engine/DefinitionFile.h"

#include "data/ProgramPaths.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace DefinitionFile {

QJsonObject read(const QString &path, const QString &owner)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("%1: cannot be read: %2").arg(owner, file.errorString()), Failure::InvalidArgument);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        throw Failure(QStringLiteral("%1: not JSON at offset %2: %3").arg(owner).arg(error.offset).arg(error.errorString()),
                      Failure::InvalidArgument);
    if (!document.isObject())
        throw Failure(QStringLiteral("%1: must be a JSON object").arg(owner), Failure::InvalidArgument);
    return document.object();
}

QString locatePart(const QString &partName, const QString &definitionFolder, QStringList *looked)
{
    if (partName.contains(u'/') || partName.contains(u'\\'))
        return QString();
    QStringList folders;
    const bool builtIn = QDir(definitionFolder) == QDir(ProgramPaths::builtInReports());
    if (!builtIn)
        folders << QDir(definitionFolder).filePath(QStringLiteral("parts"));
    for (const QString &reports : ProgramPaths::reportFolders())
        folders << QDir(reports).filePath(QStringLiteral("parts"));
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(partName + QStringLiteral(".json"));
        if (looked)
            *looked << path;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

} // namespace DefinitionFile
