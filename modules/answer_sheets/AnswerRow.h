#pragma once

#include <QString>
#include <QVariant>

class Recordset;

// One answer of a filled-in document as the answer query gives it: the element, its
// type and order number, its labels, and the stored text (null where none was stored).
struct AnswerRow {
    qint64 emrdfk = 0;
    QString type;
    QVariant value;
    QVariant nourut;
    QString caption;
    QString reportdisplay;

    // The current row of a recordset of the answer query.
    static AnswerRow current(const Recordset &rows);
    // What a sheet prints before the answer: the element's report label, else its caption.
    QString label() const { return reportdisplay.isEmpty() ? caption : reportdisplay; }
};
