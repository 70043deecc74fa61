#pragma once

#include "printing/output/LabelCommandText.h"

#include <QList>
#include <QString>

// Sends medicine labels to the label printer named under "CetakLabelEtiket": each copy
// of each label as one raw job titled "LabelEtiket", all copies of a label before the
// next label. The dispensing counter and the logistics unit print their labels through
// it. The process's plain-text printer (patient card, queue tickets) is neither read nor
// changed, so no later ticket comes out of the label printer.
class LabelEtiketSender {
public:
    static inline const QString PrinterKey = QStringLiteral("CetakLabelEtiket");
    static inline const QString DocumentName = QStringLiteral("LabelEtiket");

    // The labels of every medicine line of the prescription with that record key, read
    // on the open shared connection, in line order.
    static void send(const QString &norec, int copies);

    // copies below 1 send nothing. Stops at the first job that fails, with a Failure
    // naming the printer key and the document: an empty name or one no installed printer
    // has exactly, case included, sends nothing. Each copy is whole before it is sent, so
    // a failure never leaves a label begun on the printer.
    static void print(const QList<LabelCommandText::Row> &rows, int copies);
};
