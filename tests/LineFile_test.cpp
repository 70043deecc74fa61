/*
 * Writes lines through LineFile into temporary folders and compares the files byte for byte. The
 * cases cover the Windows-1252 encoding, the CR LF that ends each line, line breaks inside a line,
 * and appending against replacing. The last test expects a Failure for a name that leads out of
 * the folder and for a folder that does not exist.
 */
#include "data/LineFile.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives "<missing>", so it is not mistaken for an empty one.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(LineFile, WritesWindows1252LinesEndedByCrLfWithEveryLineBreakOneBlankOrKept)
{
    QTemporaryDir folder;
    using Breaks = LineFile::LineBreaks;
    // With Blanked, a CR LF pair counts as one break, but two line feeds give two blanks. A letter
    // outside Windows-1252, such as ≤, becomes a question mark.
    const struct {
        QString line;
        Breaks breaks;
        QByteArray bytes;
    } cases[] = {
        {QString::fromUtf8("|Café|,|€ 5|,12.5"), Breaks::Blanked, "|Caf\xE9|,|\x80 5|,12.5\r\n"},
        {QStringLiteral("|a\r\nb|,|c\rd|,|e\nf|"), Breaks::Blanked, "|a b|,|c d|,|e f|\r\n"},
        {QStringLiteral("\n\n"), Breaks::Blanked, "  \r\n"},
        {QString::fromUtf8("|≤|"), Breaks::Blanked, "|?|\r\n"},
        {QString(), Breaks::Blanked, "\r\n"},
        {QStringLiteral("a\r\nb|c\rd|e\nf"), Breaks::Kept, "a\r\nb|c\rd|e\nf\r\n"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.line.toStdString());
        QString path;
        {
            // The block destroys the writer before the bytes are read, so the check does not
            // depend on writeLine flushing. The path is copied out first because the writer is
            // gone by then.
            LineFile file(folder.path(), QStringLiteral("one.txt"), LineFile::Mode::Replace, row.breaks);
            file.writeLine(row.line);
            path = file.path();
        }
        EXPECT_EQ(contentOf(path), row.bytes);
    }
}

TEST(LineFile, AppendsToWhatIsThereOrReplacesIt)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("lines.txt"));
    // Each pass opens the file anew, so the second line must land behind what an earlier writer
    // left.
    for (const char *line : {"first", "second"}) {
        LineFile file(folder.path(), QStringLiteral("lines.txt"), LineFile::Mode::Append);
        file.writeLine(QString::fromLatin1(line));
    }
    EXPECT_EQ(contentOf(path), "first\r\nsecond\r\n");
    {
        LineFile file(folder.path(), QStringLiteral("lines.txt"), LineFile::Mode::Replace);
        file.writeLine(QStringLiteral("third"));
    }
    EXPECT_EQ(contentOf(path), "third\r\n");
}

TEST(LineFile, RefusesANameThatLeavesTheFolderAndAFolderThatIsMissing)
{
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("export"));
    const QString folder = QDir(root.path()).filePath(QStringLiteral("export"));
    for (const char *name : {"../escaped.txt", "..", "sub/x.txt", "x:y.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(LineFile(folder, QString::fromLatin1(name), LineFile::Mode::Append), Failure);
    }
    // A refusal must also come before anything is created outside the folder.
    EXPECT_FALSE(QFile::exists(QDir(root.path()).filePath(QStringLiteral("escaped.txt"))));
    EXPECT_THROW(LineFile(QDir(root.path()).filePath(QStringLiteral("nowhere")), QStringLiteral("a.txt"),
                          LineFile::Mode::Append),
                 Failure);
}
