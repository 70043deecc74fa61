#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class Recordset;

// One medicine label in the label printer's own command language (ZPL): the 14 lines
// from "^XA" to "^XZ" that lay out the prescription, the patient, the usage and the
// medicine, the logo recalled from the graphic the printer keeps as E:ELMB.GRF. The
// printer lays the label out itself; no report definition is involved.
class LabelCommandText {
public:
    // The values of one label, a null column read as empty.
    struct Row {
        QString noresep;
        QString tglresep;
        QString aturanpakai;
        QString keteranganpakai2;
        QString namaproduk;
        QString namapasien;
        QString tglLahir;
        QString keterangan;
    };

    // The current row of the label query, its columns found by name.
    static Row fromRecordset(const Recordset &rows);

    static QStringList lines(const Row &row);
    // The lines as the printer takes them: each ended by CR LF, in Windows-1252 (a
    // character the code page lacks as "?").
    static QByteArray bytes(const Row &row);

    // The field data command of a value: "^FD" and the value as it stands, or, when the
    // value holds "^", "~" or a control character, "^FH^FD" and the value with each of
    // those and each "_" written as "_" and two hexadecimal digits, so that no value can
    // end its field or start a command.
    static QString fieldData(const QString &value);
};
