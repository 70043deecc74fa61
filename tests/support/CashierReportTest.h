#pragma once

#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

// The base of the cashier report tests: a request to the cashier endpoint whose job is
// read back alone from its printer's folder.
class CashierReportTest : public DocumentTest {
protected:
    // The lines of what the cashier endpoint printed under the Printer key for the query,
    // each with its blanks made one; none when it printed nothing. The answer is the
    // status given either way.
    QStringList print(const QString &key, const QByteArray &query, const QByteArray &status)
    {
        for (const QFileInfo &file : QDir(printerFolder(key)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), status.toStdString());
        const QStringList printed = printedTexts(key);
        if (printed.isEmpty())
            return {};
        EXPECT_EQ(printed.size(), 1);
        QStringList lines;
        for (const QString &line : printed.last().split(u'\n'))
            if (const QString simple = oneLine(line); !simple.isEmpty())
                lines << simple;
        return lines;
    }

    // Of the registrations, the text lists those, and no other.
    static void expectRegistrations(const QString &text, const QStringList &registrations, const QStringList &listed)
    {
        for (const QString &registration : registrations)
            EXPECT_EQ(text.contains(registration), listed.contains(registration))
                << registration.toStdString() << "\n" << text.toStdString();
    }
};
