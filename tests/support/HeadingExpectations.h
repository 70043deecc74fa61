#pragma once

#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

// Checks that the one PDF of a printer folder prints a heading ("<label> <number> <name>")
// whole: no text cut, the number in one word, the heading's words in order, no word over
// another, and the number at the size of the label before it, not shrunk into its box.
inline void expectHeadingWhole(const QString &pdfFolder, const QString &label, const QString &number,
                               const QString &name)
{
    const QDir folder(pdfFolder);
    const QStringList pdfs = folder.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1) << pdfs.join(u' ').toStdString();
    const PrintedWords printed = PrintedWords::of(folder.filePath(pdfs.first()));
    EXPECT_TRUE(printed.cut().isEmpty()) << printed.cut().join(u' ').toStdString();
    EXPECT_TRUE(printed.brokenNumbers({number}).isEmpty()) << printed.brokenNumbers({number}).join(u' ').toStdString();
    EXPECT_TRUE(printed.notWhole({label + u' ' + number + u' ' + name}).isEmpty()) << printed.text().toStdString();
    EXPECT_TRUE(printed.overlapping().isEmpty()) << printed.overlapping().join(u'\n').toStdString();
    EXPECT_NEAR(printed.heightOf(number), printed.heightOf(label.section(u' ', 0, 0)), 0.2);
}
