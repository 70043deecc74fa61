/*
 * Reads a definition's JSON object and finds the file of a part it includes. A part is searched
 * through an ordered list of folders and the first file found wins, so the order of that list
 * decides which copy is used. locatePart checks existence and nothing more; what the file holds is
 * tested when it is passed to read.
 */
#include "printing/engine/DefinitionFile.h"

#include "data/ProgramPaths.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <algorithm>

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
    // A list is valid JSON too, so parsing without an error is not enough; without this test
    // object() would give an empty object and hide the mistake.
    if (!document.isObject())
        throw Failure(QStringLiteral("%1: must be a JSON object").arg(owner), Failure::InvalidArgument);
    return document.object();
}

QString locatePart(const QString &partName, const QString &definitionFolder, QStringList *looked)
{
    // A name with a separator could lead out of the parts folders, so it counts as not found and
    // adds nothing to looked.
    if (partName.contains(u'/') || partName.contains(u'\\'))
        return QString();
    // A definition of the program's own folders takes its parts in their order, so that a
    // part the hospital changed at the drive root serves the definitions the program ships.
    const QStringList reportFolders = ProgramPaths::reportFolders();
    const bool ofTheProgram = std::any_of(reportFolders.begin(), reportFolders.end(),
                                          [&](const QString &reports) { return QDir(definitionFolder) == QDir(reports); });
    QStringList folders;
    // A definition from elsewhere puts its own parts folder first and still falls back on the
    // program's folders for parts it does not bring along.
    if (!ofTheProgram)
        folders << QDir(definitionFolder).filePath(QStringLiteral("parts"));
    for (const QString &reports : reportFolders)
        folders << QDir(reports).filePath(QStringLiteral("parts"));
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(partName + QStringLiteral(".json"));
        // Noted before the existence test, so that misses are listed too: DefinitionCache stamps
        // them and reads again when a file appears in an earlier folder.
        if (looked)
            *looked << path;
        if (QFileInfo::exists(path))
            return path;
    }
    return QString();
}

} // namespace DefinitionFile
