/*
 * Turns one row of the label query into the bytes of a ZPL label. A row is read into plain
 * strings, laid out as command lines with each value passed through fieldData, and encoded last.
 * Escaping thus happens per value, before the layout's own commands are joined to it.
 */
#include "printing/output/LabelCommandText.h"

#include "data/Recordset.h"
#include "text/Windows1252.h"

#include <algorithm>

namespace {

bool isControl(QChar character)
{
    return character.unicode() < 0x20 || character.unicode() == 0x7f;
}

bool needsHex(QChar character)
{
    return character == u'^' || character == u'~' || isControl(character);
}

QString hexEscaped(const QString &value)
{
    QString escaped;
    for (const QChar character : value) {
        // The underscore introduces a hex code after ^FH, so a literal one must be escaped too:
        // "A^B_C" becomes "A_5EB_5FC".
        if (needsHex(character) || character == u'_')
            escaped += QStringLiteral("_%1").arg(int(character.unicode()), 2, 16, QLatin1Char('0')).toUpper();
        else
            escaped += character;
    }
    return escaped;
}

QString textOf(const Recordset &rows, const char *column)
{
    return rows.field(QString::fromLatin1(column)).toString();
}

} // namespace

LabelCommandText::Row LabelCommandText::fromRecordset(const Recordset &rows)
{
    return {textOf(rows, "noresep"),    textOf(rows, "tglresep"),   textOf(rows, "aturanpakai"),
            textOf(rows, "keteranganpakai2"), textOf(rows, "namaproduk"), textOf(rows, "namapasien"),
            textOf(rows, "tglLahir"),   textOf(rows, "keterangan")};
}

QString LabelCommandText::fieldData(const QString &value)
{
    // An underscore alone does not call for ^FH: without that command it prints as itself, so
    // "A_B" stays "^FDA_B".
    if (std::any_of(value.cbegin(), value.cend(), needsHex))
        return QStringLiteral("^FH^FD") + hexEscaped(value);
    return QStringLiteral("^FD") + value;
}

QStringList LabelCommandText::lines(const Row &row)
{
    const QString end = QStringLiteral("^FS");
    // The two lower blocks sit side by side: the medicine name starts at 10 and is 250 wide,
    // ending at 260, before the remark begins at 290.
    return {
        QStringLiteral("^XA"),
        QStringLiteral("^FO20,20^IME:ELMB.GRF^FS"),
        QStringLiteral("^FO5,80^GB550,1,1^FS"),
        QStringLiteral("^CFA,20"),
        QStringLiteral("^FO10,90") + fieldData(QStringLiteral("No Resep :") + row.noresep + QStringLiteral(" Tgl Resep :") + row.tglresep) + end,
        QStringLiteral("^CFA,21"),
        QStringLiteral("^FO70,120^FB400,3,0,C,0") + fieldData(row.namapasien + u'/' + row.tglLahir) + end,
        QStringLiteral("^CFA,23"),
        QStringLiteral("^FO70,160^FB400,3,0,C,0") + fieldData(row.aturanpakai + u'/' + row.keteranganpakai2) + end,
        QStringLiteral("^CFA,20"),
        QStringLiteral("^FO10,230^FB250,3,0,C,0") + fieldData(row.namaproduk) + end,
        QStringLiteral("^CFA,21"),
        QStringLiteral("^FO290,230^FB250,3,0,C,0") + fieldData(row.keterangan) + end,
        QStringLiteral("^XZ"),
    };
}

QByteArray LabelCommandText::bytes(const Row &row)
{
    QByteArray text;
    // Control characters in values are hex codes by now, so a line break inside a value adds no
    // line here.
    for (const QString &line : lines(row))
        text += Windows1252::encode(line) + "\r\n";
    return text;
}
