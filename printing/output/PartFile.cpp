#include "printing/output/PartFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

const QString Suffix = QStringLiteral(".part");

} // namespace

namespace PartFile {

QString of(const QString &finalPath)
{
    const QFileInfo info(finalPath);
    return info.dir().filePath(u'.' + info.fileName() + Suffix);
}

bool complete(const QString &finalPath)
{
    // A rename within a folder is whole or not at all: the name never shows a part.
    return std::rename(QFile::encodeName(of(finalPath)).constData(), QFile::encodeName(finalPath).constData()) == 0;
}

bool isPartName(const QString &fileName)
{
    return fileName.size() > 1 + Suffix.size() && fileName.startsWith(u'.') && fileName.endsWith(Suffix);
}

void removeLeftovers(const QString &folder)
{
    QDir dir(folder);
    const QStringList hidden = dir.entryList({u'.' + QStringLiteral("*") + Suffix}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : hidden)
        if (isPartName(name))
            dir.remove(name);
}

} // namespace PartFile
