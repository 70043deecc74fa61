/*
 * Sends raw bytes to a printer name that starts with file:, where each job becomes a .prn file of
 * its own in that folder and print returns its path. Names that lead to no printer must raise a
 * Failure that tells which document was lost.
 */
#include "printing/output/RawPrintJob.h"
#include "text/Failure.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray rawPrintJobContentOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which then fails the comparison with the
    // expected bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RawPrintJob, AFolderPrinterKeepsEachJobsBytesInAFileOfItsOwn)
{
    QTemporaryDir drive;
    const QString folder = drive.filePath("label");
    // The length is given because the content holds a zero byte, at which a plain C string would
    // end.
    const QByteArray first("^XA^FDANGGREK^FS^XZ\r\n\x00\xff", 23);
    const QByteArray second("N\r\nP1\r\n");
    const QString firstFile = RawPrintJob::print("file:" + folder, "LabelPasien", first);
    const QString secondFile = RawPrintJob::print("file:" + folder, "LabelPasien", second);
    EXPECT_NE(firstFile, secondFile);
    EXPECT_EQ(QDir(folder).entryList({"LabelPasien-*.prn"}, QDir::Files).size(), 2);
    EXPECT_EQ(rawPrintJobContentOf(firstFile), first);
    EXPECT_EQ(rawPrintJobContentOf(secondFile), second);
}

TEST(RawPrintJob, AMissingPrinterFailsNamingDocumentAndPrinter)
{
    // The cases are no name, an unknown printer and the folder prefix without a folder.
    for (const QString &name : {QString(), QStringLiteral("Printer Yang Tidak Ada"), QStringLiteral("file:")}) {
        SCOPED_TRACE(name.toStdString());
        try {
            RawPrintJob::print(name, "LabelGizi", "^XA^XZ");
            ADD_FAILURE() << "printed";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().contains("LabelGizi")) << failure.description().toStdString();
            EXPECT_TRUE(failure.description().contains(name)) << failure.description().toStdString();
        }
    }
}

} // namespace
