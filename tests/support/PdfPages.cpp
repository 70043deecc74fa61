/*
 * Reads PDFs back by running command-line tools and turning what they print or write into texts,
 * pictures and lists. Page texts are cut from the cached whole text, while the other functions
 * start their tools anew on each call. Picture files go to a temporary folder that is removed when
 * the function returns, so they are loaded or decoded before that. Failed gtest expectations here
 * are recorded and the function carries on with whatever output it has.
 */
#include "tests/support/PdfPages.h"
#include "tests/support/Patience.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QString pdfText(const QString &path)
{
    struct Read {
        qint64 size = -1;
        QDateTime modified;
        QString text;
    };
    // Keyed by absolute path, so different relative names of one file share an entry. A changed
    // size or time causes a new read that replaces the entry. The table has no lock, so calls
    // belong on one thread.
    static QHash<QString, Read> read;
    const QFileInfo file(path);
    const QString key = file.absoluteFilePath();
    const auto known = read.constFind(key);
    if (known != read.cend() && known->size == file.size() && known->modified == file.lastModified())
        return known->text;
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(Patience::UntilHungMs)) << path.toStdString();
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Only a successful run is remembered; after a failed one the next call tries the file again.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        read.insert(key, {file.size(), file.lastModified(), text});
    return text;
}

QString pdfInfo(const QString &path, const QString &line, const QStringList &arguments)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), arguments + QStringList{path});
    pdfinfo.waitForFinished();
    // The colon is part of the match, so "Page" does not pick up "Pages: 3", while "Pages" returns
    // "3".
    for (const QString &info : QString::fromUtf8(pdfinfo.readAllStandardOutput()).split('\n'))
        if (info.startsWith(line + ':'))
            return info.mid(line.size() + 1).trimmed();
    return {};
}

QStringList pdfPages(const QString &path)
{
    // pdftotext ends each page with a form feed, so two pages split into three parts, the last one
    // empty. Only that one part is dropped, which keeps a blank final page in the count.
    QStringList pages = pdfText(path).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QList<QImage> pdfPictures(const QString &path)
{
    QList<QImage> pictures;
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("picture"));
    QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, prefix});
    // pdfimages numbers its files with leading zeros (picture-000.png), so sorting by name keeps
    // the order in which it took them out.
    for (const QFileInfo &png :
         QDir(folder.path()).entryInfoList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name))
        pictures << QImage(png.filePath());
    return pictures;
}

QList<PdfPictureEntry> pdfPictureList(const QString &path)
{
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    EXPECT_TRUE(pdfimages.waitForFinished(Patience::UntilHungMs)) << path.toStdString();
    QList<PdfPictureEntry> entries;
    // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
    for (const QString &line : QString::fromUtf8(pdfimages.readAllStandardOutput()).split('\n').mid(2)) {
        // Collapsing the padding leaves one entry per column. Object and ID count as two, at 10
        // and 11, which puts the resolutions at 12 and 13. The empty text after the last newline
        // has too few entries and is skipped below.
        const QStringList columns = line.simplified().split(' ');
        if (columns.size() < 14)
            continue;
        entries << PdfPictureEntry{columns[0].toInt(), columns[2], columns[3].toInt(), columns[4].toInt(), columns[8],
                                   columns[12].toInt(), columns[13].toInt()};
    }
    return entries;
}

QStringList pdfBarcodes(const QString &path)
{
    QTemporaryDir folder;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-gray"),
                                                QStringLiteral("-png"), path, folder.filePath(QStringLiteral("page"))});
    EXPECT_TRUE(pdftoppm.waitForFinished(Patience::UntilHungMs)) << path.toStdString();
    EXPECT_EQ(pdftoppm.exitCode(), 0) << path.toStdString() << ": " << pdftoppm.readAllStandardError().toStdString();
    QStringList pages;
    // pdftoppm pads page numbers to one width, so name order is page order, and zbarimg is given
    // the pages in that order.
    for (const QFileInfo &png : QDir(folder.path()).entryInfoList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name))
        pages << png.filePath();
    if (pages.isEmpty())
        return {};
    QProcess zbarimg;
    // One symbol's text a line, whatever its kind; zbarimg ends with 4 where it finds none.
    zbarimg.start(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--quiet"), QStringLiteral("--raw")} + pages);
    EXPECT_TRUE(zbarimg.waitForFinished(Patience::UntilHungMs)) << path.toStdString();
    EXPECT_TRUE(zbarimg.exitStatus() == QProcess::NormalExit && (zbarimg.exitCode() == 0 || zbarimg.exitCode() == 4))
        << "zbarimg: " << zbarimg.exitCode() << " " << zbarimg.readAllStandardError().toStdString();
    return QString::fromUtf8(zbarimg.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
