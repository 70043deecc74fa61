#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

// The files a definition is read from: its own and those of the parts it includes.
namespace DefinitionFile {

// The one JSON object the file holds; a Failure beginning with `owner` when the file
// cannot be read or holds anything else.
QJsonObject read(const QString &path, const QString &owner);

// The part of that name (a plain name, no folder): from <definitionFolder>/parts when the
// definition is a file of a folder of its own, else from the reports/parts folder at the
// drive root, else from the program folder's, else the copy built into the program
// (:/reports/parts/<name>.json); "" when none has it. A part changed at the drive root or
// in the program's folder so serves every definition the program ships, in its folder or
// built into it.
// Every path looked at, up to the one found, is added to looked when it is given.
QString locatePart(const QString &partName, const QString &definitionFolder, QStringList *looked = nullptr);

} // namespace DefinitionFile
