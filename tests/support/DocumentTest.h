#pragma once

#include "tests/support/ProgramUnderTest.h"
#include "tests/support/RawHttpClient.h"
#include "tests/support/TestDatabase.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

// The base of end-to-end document tests: the real program on a test database of its
// own, with every printer a file: folder, asked over HTTP; what it printed is read back
// as text with pdftotext. The program runs with an Indonesian workstation's regional
// settings, as a hospital's does.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override;
    // A failed test shows what the program wrote, so that a failure the program only
    // logged is seen.
    void TearDown() override;

    // Rows of the test, on top of the schema.
    void givenRows(const QString &sql) const { database.execute(sql); }
    // The SQL of a file in tests/fixtures shared by several tests.
    static QString sharedFixture(const QString &name);
    // A text file of the source tree, by its path from the top.
    static QString sourceText(const QString &path);
    // Points a Printer key of the drive-root Setting.ini at a file: folder of its own.
    void usePrinterFolder(const QString &key) { setPrinterName(key, QStringLiteral("file:") + printerFolder(key)); }
    void setPrinterName(const QString &key, const QString &printerName);
    // A value of the program-folder Setting.ini (installation settings such as the
    // hospital's place name).
    void setAppSetting(const QString &section, const QString &key, const QString &value) const;
    QString printerFolder(const QString &key) const;
    // Starts the program again with the regional settings of locale (LC_ALL), such as an
    // English workstation's "C.UTF-8".
    void restartWithLocale(const QString &locale);
    // The body of the answer to a GET of target (path and query).
    QByteArray request(const QByteArray &target);
    // The text of every PDF printed under a Printer key, in the order they were written.
    QStringList printedTexts(const QString &key) const;
    // The lines (oneLinesOf) of every page one request for target printed under a Printer key,
    // its answer checked; none when nothing printed.
    QStringList printedLines(const QString &key, const QByteArray &target, const QByteArray &answer);
    // The text of every preview written where there is no screen.
    QStringList previewTexts() const;
    // The lines (oneLinesOf) of the one preview written since the last call; none when no
    // preview was written, and a failure when more than one was.
    QStringList newPreviewLines();

    static QStringList pdfTexts(const QString &folder);
    // Removes the PDFs of a folder, so the next request's are the only ones there.
    static void removePdfs(const QString &folder);
    // Every page of the texts that holds anything, each on one line (oneLine), in order.
    static QStringList pagesOf(const QStringList &texts);
    // A printed text on one line: blanks made one, and one blank either side of every
    // colon but those of a time (pdftotext leaves out the blank between a colon and a
    // short value).
    static QString oneLine(QString text);
    // The lines of a printed text that hold anything, each with its blanks made one.
    static QStringList linesOf(const QString &text);
    // The same, each line as oneLine() writes it.
    static QStringList oneLinesOf(const QString &text);
    // The one line that holds every part, in that order; "" when none does (two that do
    // fail the test).
    static QString lineWith(const QStringList &lines, const QStringList &parts);
    // Every line that holds every part, in that order.
    static QStringList linesWith(const QStringList &lines, const QStringList &parts);
    // The pictures of one PDF, as pdfimages takes them out.
    static QList<QImage> pdfPictures(const QString &pdfFile);
    // The pictures of every PDF printed under a Printer key, in the order they were written.
    QList<QImage> printedPictures(const QString &key) const;

    TestDatabase database;
    ProgramUnderTest program;
    RawHttpClient client;

private:
    QMap<QString, QString> printers_;
    qsizetype previewsSeen_ = 0;
};
