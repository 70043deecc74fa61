/*
 * Drives the real program from a test and reads back what it printed. Connection settings and
 * locale go in before the program starts, requests go over one HTTP client, and the PDFs found in
 * its folders come back as text or pictures. Raw text keeps its line and page breaks until
 * linesOf, oneLinesOf or pagesOf cuts it up, and lineWith and linesWith search the result. Two
 * members carry state between calls: printers_, from which the printer settings are rewritten, and
 * previewsSeen_, the number of previews already accounted for.
 */
#include "tests/support/DocumentTest.h"

#include "data/SettingFile.h"
#include "tests/support/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

void DocumentTest::SetUp()
{
    // A process takes its environment at launch, so the locale, like the connection settings, is
    // in place before start().
    database.writeConnectionSettings(program.appDir());
    program.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("id_ID.UTF-8"));
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    ASSERT_TRUE(client.connectTo(program.port()));
}

void DocumentTest::restartWithLocale(const QString &locale)
{
    // The locale of a running process cannot be changed from outside, hence the full stop and
    // start. The client's connection went with the old process, so it connects anew.
    program.stop();
    program.setEnvironment(QStringLiteral("LC_ALL"), locale);
    ASSERT_TRUE(program.start()) << program.output().toStdString();
    ASSERT_TRUE(client.connectTo(program.port()));
}

void DocumentTest::TearDown()
{
    if (HasFailure())
        std::cerr << "The program wrote:\n" << program.output().toStdString() << std::endl;
}

QString DocumentTest::sharedFixture(const QString &name)
{
    return sourceText(QStringLiteral("tests/fixtures/") + name);
}

QString DocumentTest::sourceText(const QString &path)
{
    QFile file(QStringLiteral(TOLVANE_SOURCE_DIR "/") + path);
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value: a missing
    // file fails the test, and the caller goes on with an empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

QString DocumentTest::printerFolder(const QString &key) const
{
    return QDir(program.root()).filePath(QStringLiteral("printed/") + key);
}

void DocumentTest::setPrinterName(const QString &key, const QString &printerName)
{
    printers_.insert(key, printerName);
    // The file is written whole from every name set so far, so setting a second key keeps the
    // first, and setting a key again replaces its name. Key "A" with name "file:/x" becomes the
    // line "A=file:/x~".
    QString ini = QStringLiteral("[Printer]\r\n");
    for (auto printer = printers_.cbegin(); printer != printers_.cend(); ++printer)
        ini += printer.key() + QLatin1Char('=') + printer.value() + QStringLiteral("~\r\n");
    program.writeFile(QStringLiteral("drive/Setting.ini"), ini.toUtf8());
}

void DocumentTest::setAppSetting(const QString &section, const QString &key, const QString &value) const
{
    SettingFile(QDir(program.appDir()).filePath(QStringLiteral("Setting.ini"))).write(section, key, value);
}

QByteArray DocumentTest::request(const QByteArray &target)
{
    const HttpResponse response = client.get(target);
    EXPECT_TRUE(response.isValid()) << "no answer to " << target.constData();
    return response.body;
}

QStringList DocumentTest::printedTexts(const QString &key) const
{
    return pdfTexts(printerFolder(key));
}

QStringList DocumentTest::printedLines(const QString &key, const QByteArray &target, const QByteArray &answer)
{
    removePdfs(printerFolder(key));
    // The folder is read as soon as the answer is in, without waiting, so a PDF written after the
    // answer would be missed.
    EXPECT_EQ(request(target).toStdString(), answer.toStdString()) << target.toStdString();
    QStringList lines;
    for (const QString &text : printedTexts(key))
        lines << oneLinesOf(text);
    return lines;
}

QStringList DocumentTest::previewTexts() const
{
    return pdfTexts(QDir(program.driveRoot()).filePath(QStringLiteral("preview")));
}

QStringList DocumentTest::newPreviewLines()
{
    const QStringList shown = previewTexts();
    if (shown.size() == previewsSeen_)
        return {};
    EXPECT_EQ(shown.size(), previewsSeen_ + 1);
    // The count moves on even when more than one preview appeared, so one surprise does not fail
    // the following calls too.
    previewsSeen_ = shown.size();
    return oneLinesOf(shown.last());
}

QStringList DocumentTest::pdfTexts(const QString &folder)
{
    QStringList texts;
    // Sorted by file name: the order is that of printing as far as the names rise with it.
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        texts.append(pdfText(file.filePath()));
    return texts;
}

QList<QImage> DocumentTest::pdfPictures(const QString &pdfFile)
{
    // The leading :: picks the free function; without it this member would call itself without
    // end.
    return ::pdfPictures(pdfFile);
}

QList<QImage> DocumentTest::printedPictures(const QString &key) const
{
    QList<QImage> pictures;
    const QFileInfoList files =
        QDir(printerFolder(key)).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files)
        pictures << pdfPictures(file.filePath());
    return pictures;
}

QStringList DocumentTest::linesOf(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (!line.simplified().isEmpty())
            lines << line.simplified();
    return lines;
}

QStringList DocumentTest::oneLinesOf(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(u'\n'))
        if (const QString simple = oneLine(line); !simple.isEmpty())
            lines << simple;
    return lines;
}

QStringList DocumentTest::linesWith(const QStringList &lines, const QStringList &parts)
{
    QStringList found;
    for (const QString &line : lines) {
        qsizetype at = 0;
        bool all = true;
        for (const QString &part : parts) {
            // Each search starts behind the part found before, so parts cannot share characters:
            // {"10", "10"} fits "Total 10 10", found at 6 and 9, but not "Total 10". An empty list
            // of parts fits every line.
            at = line.indexOf(part, at);
            if (at < 0) {
                all = false;
                break;
            }
            at += part.size();
        }
        if (all)
            found << line;
    }
    return found;
}

QString DocumentTest::lineWith(const QStringList &lines, const QStringList &parts)
{
    const QStringList found = linesWith(lines, parts);
    EXPECT_LE(found.size(), 1) << "two lines hold " << parts.join(u' ').toStdString();
    return found.isEmpty() ? QString() : found.last();
}

QString DocumentTest::oneLine(QString text)
{
    // A colon is spaced out when a non-digit stands before or after it, so one directly between
    // digits stays: "Jam:08:30" becomes "Jam : 08:30". Doubled blanks this leaves are made one
    // below.
    text.replace(QRegularExpression(QStringLiteral("(?<=\\D)\\s*:\\s*|\\s*:\\s*(?=\\D)")), QStringLiteral(" : "));
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" ")).trimmed();
}

void DocumentTest::removePdfs(const QString &folder)
{
    const QDir printed(folder);
    for (const QString &file : printed.entryList({QStringLiteral("*.pdf")}, QDir::Files))
        QFile::remove(printed.filePath(file));
}

QStringList DocumentTest::pagesOf(const QStringList &texts)
{
    QStringList pages;
    // A form feed parts the pages. Blank pages are dropped, so a position in the result is not a
    // page number.
    for (const QString &text : texts)
        for (const QString &page : text.split(u'\f', Qt::SkipEmptyParts))
            if (!page.trimmed().isEmpty())
                pages << oneLine(page);
    return pages;
}
