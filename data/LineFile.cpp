/*
 * Writes encoded lines to a file that the constructor has already checked and opened, so writeLine
 * needs no open check. Every problem found is thrown as Failure.
 */
#include "data/LineFile.h"

#include "text/CheckedFileName.h"
#include "text/Failure.h"
#include "text/Windows1252.h"

#include <QRegularExpression>

LineFile::LineFile(const QString &folder, const QString &name, Mode mode, LineBreaks breaks) : breaks_(breaks)
{
    const auto path = CheckedFileName::inFolder(folder, name);
    if (!path)
        throw Failure(QStringLiteral("\"%1\" is not a file name of the folder %2").arg(name, folder));
    file_.setFileName(*path);
    // Truncate empties an existing file at opening, even if no line follows.
    const QIODevice::OpenMode openMode =
        QIODevice::WriteOnly | (mode == Mode::Append ? QIODevice::Append : QIODevice::Truncate);
    if (!file_.open(openMode))
        throw Failure(QStringLiteral("%1 cannot be opened for writing: %2").arg(*path, file_.errorString()));
}

void LineFile::writeLine(const QString &line)
{
    // The pair comes first in the pattern, so "A\r\nB" becomes "A B" with one blank, not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString text = line;
    if (breaks_ == LineBreaks::Blanked)
        text.replace(lineBreak, QStringLiteral(" "));
    const QByteArray bytes = Windows1252::encode(text) + "\r\n";
    // Flushing each line makes a failed write show here, not go unreported at closing.
    if (file_.write(bytes) != bytes.size() || !file_.flush())
        throw Failure(QStringLiteral("%1 cannot be written: %2").arg(file_.fileName(), file_.errorString()));
}
