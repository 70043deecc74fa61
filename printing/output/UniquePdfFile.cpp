/*
 * Makes an unused path by joining the document name, the time and a running number, then claims it
 * by creating its part file. A name already taken moves the search to the next number.
 */
#include "printing/output/UniquePdfFile.h"

#include "data/SharedFolder.h"
#include "printing/output/PartFile.h"
#include "text/Failure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QString UniquePdfFile::create(const QString &folder, const QString &documentName, const QString &suffix)
{
    static int counter = 0;
    const QDir dir(folder);
    if (!SharedFolder::make(folder))
        throw Failure(QStringLiteral("the folder \"%1\" cannot be made").arg(folder));
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss-zzz");
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString number = QStringLiteral("%1").arg(++counter, 4, 10, QChar('0'));
        // One arg call fills the four places together, so a "%1" inside the document name stays as
        // it is.
        const QString name = QStringLiteral("%1-%2-%3.%4").arg(documentName, stamp, number, suffix);
        const QString path = dir.filePath(name);
        if (QFileInfo::exists(path))
            continue;
        QFile part(PartFile::of(path));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return path;
        // A part that exists was claimed by another job, so the next number is tried.
        if (!part.exists())
            throw Failure(QStringLiteral("cannot write in \"%1\": %2").arg(folder, part.errorString()));
    }
    throw Failure(QStringLiteral("no free file name in \"%1\"").arg(folder));
}
