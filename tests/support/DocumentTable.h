#pragma once

#include "tests/support/PrintedAmounts.h"

#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

#include <span>

// A table of documents printed side by side: a name, the Printer key and what to ask.
struct TabledDocument {
    const char *name;
    const char *printer;
    QByteArray query;
    QByteArray answer;
};

// Every document of the table, by name, as print(printer, query, answer) printed it.
template <typename Print>
QMap<QString, QStringList> printEvery(std::span<const TabledDocument> documents, Print print)
{
    QMap<QString, QStringList> printed;
    for (const TabledDocument &document : documents)
        printed.insert(QString::fromLatin1(document.name),
                       print(QString::fromLatin1(document.printer), document.query, document.answer));
    return printed;
}

// Each document prints the same amounts, row by row, in the two printings; a difference
// names the document, both printings, the row and both figures.
inline void expectSameFigures(const QMap<QString, QStringList> &one, const char *oneName,
                              const QMap<QString, QStringList> &other, const char *otherName)
{
    for (auto document = one.cbegin(); document != one.cend(); ++document) {
        const std::string name = document.key().toStdString();
        EXPECT_FALSE(PrintedAmounts::figuresOf(other.value(document.key())).isEmpty()) << name << " printed no amount";
        for (const QString &row : PrintedAmounts::differingRows(document.value(), other.value(document.key())))
            ADD_FAILURE() << name << " " << oneName << " against " << name << " " << otherName << ": "
                          << row.toStdString();
    }
}
