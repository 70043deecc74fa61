#pragma once

#include "tests/support/DocumentTest.h"

#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The base of end-to-end tests of the statistics workbooks: the program's folder holds the
// templates the build made, and what the program filled is read back with openpyxl.
class WorkbookTest : public DocumentTest {
protected:
    static constexpr const char *WorkbookAnswer = R"({"Status":"Sedang Dicetak!!","by":"vesmar"})";

    // Puts the build's "Formulir RL <form>.xlsx" into the program's folder.
    void installTemplate(const QString &form) const;
    // The copy the last request filled, as the program named it on standard error; empty
    // when it named none since the previous look at the output.
    QString filledWorkbook();
    // The texts of the message boxes shown since the previous look at the output.
    QStringList messagesShown();
    // Whether any message box was shown, looking at the output as it is now.
    bool anyMessageShown();
    // The workbooks in the folder "workbooks" at the drive root.
    QStringList workbooksLeft() const;
    // The active sheet's cells of a workbook as JSON texts: "12" for a number, "\"12\"" for
    // a text, "null" for an empty cell, the formula text for a formula.
    static QMap<QString, QString> cells(const QString &workbook, const QStringList &references);

    struct ExpectedCell {
        QString reference;
        QString value; // as cells() gives it
    };
    static void expectCells(const QString &workbook, const QList<ExpectedCell> &expected);
    // Asks for target, expects the workbooks' answer and the copy of the form's template it
    // filled in "workbooks" at the drive root; the copy's path.
    QString fill(const QByteArray &target, const QString &form);
    // Asks for target, expects the workbooks' answer, one message box that holds message,
    // and no workbook.
    void expectOneMessageAndNoWorkbook(const QByteArray &target, const QString &message);

private:
    // The first group of each match of line in the output not looked at yet; waits a
    // while for the first.
    QStringList nextOutput(const QRegularExpression &line);

    qsizetype outputSeen_ = 0;
};
