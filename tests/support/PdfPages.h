#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The text of each page of a PDF, as pdftotext reads it back.
inline QStringList pdfPages(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The pictures of a PDF, as pdfimages takes them out.
inline QList<QImage> pdfPictures(const QString &path)
{
    QList<QImage> pictures;
    QTemporaryDir folder;
    const QString prefix = folder.filePath(QStringLiteral("picture"));
    QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), path, prefix});
    for (const QFileInfo &png :
         QDir(folder.path()).entryInfoList({QStringLiteral("picture-*.png")}, QDir::Files, QDir::Name))
        pictures << QImage(png.filePath());
    return pictures;
}
