#pragma once

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>

// Checks on a printed text on one line (DocumentTest::oneLine).

// Every part of present is in the text and no part of absent.
inline void expectTexts(const QString &text, const QStringList &present, const QStringList &absent = {})
{
    for (const QString &part : present)
        EXPECT_TRUE(text.contains(part)) << "missing: " << part.toStdString() << "\nin: " << text.toStdString();
    for (const QString &part : absent)
        EXPECT_FALSE(text.contains(part)) << "present: " << part.toStdString() << "\nin: " << text.toStdString();
}

// The parts stand in the text in this order.
inline void expectInOrder(const QString &text, const QStringList &parts)
{
    qsizetype at = 0;
    for (const QString &part : parts) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << "missing in order: " << part.toStdString() << "\nin: " << text.toStdString();
        at = std::max(at, found);
    }
}
