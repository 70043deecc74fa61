/*
 * Turns the coded answers of an incident row into the names of the boxes to mark. One table holds
 * the questions with their codes and boxes; marked walks through it, asks the caller for each
 * column's value and lets matches compare that value with the codes. A new question or code is a
 * matter of the table alone, provided the row has the column and the report the box.
 */
#include "modules/pmkp/IncidentMarkBoxes.h"

#include <QList>
#include <QLocale>

namespace IncidentMarkBoxes {

namespace {

struct Code {
    QVariant code; // an int for a numbered code, a QString for a text one
    QString box;
};

struct Question {
    QString column;
    QList<Code> codes;
    QString otherwise; // the box of a value that matches no code, or none
};

// Codes 1 to count, each marking prefix followed by its number.
QList<Code> numbered(int count, const QString &prefix)
{
    // For example, count 4 with prefix chkGrading gives the codes 1 to 4 with the boxes
    // chkGrading1 to chkGrading4.
    QList<Code> codes;
    for (int code = 1; code <= count; ++code)
        codes.append({code, prefix + QString::number(code)});
    return codes;
}

const QList<Question> &questions()
{
    // Built on the first call and kept for later ones. Text codes are compared whole, so the blank
    // at the end of "BPJS Non PBI " is part of that code. Three payer texts share the box chkBpjs.
    static const QList<Question> table = {
        {QStringLiteral("umur"), numbered(7, QStringLiteral("chkUmur")), {}},
        {QStringLiteral("jeniskelamin"),
         {{QStringLiteral("LAKI-LAKI"), QStringLiteral("chkLakiLaki")},
          {QStringLiteral("PEREMPUAN"), QStringLiteral("chkPerempuan")}},
         {}},
        {QStringLiteral("kelompokpasien"),
         {{QStringLiteral("Umum/Pribadi"), QStringLiteral("chkUmum")},
          {QStringLiteral("BPJS"), QStringLiteral("chkBpjs")},
          {QStringLiteral("BPJS Non PBI "), QStringLiteral("chkBpjs")},
          {QStringLiteral("BPJS PBI"), QStringLiteral("chkBpjs")},
          {QStringLiteral("Asuransi lain"), QStringLiteral("chkAsuransiLain")},
          {QStringLiteral("Jamkesda"), QStringLiteral("chkJamkesda")}},
         QStringLiteral("chkJamkesda")},
        {QStringLiteral("jenisinsiden"), numbered(4, QStringLiteral("chkJenisInsiden")), {}},
        {QStringLiteral("pelaporinsiden"), numbered(5, QStringLiteral("chkPelapor")), {}},
        {QStringLiteral("insidenpenyangkut"), numbered(4, QStringLiteral("chkMenyangkut")), {}},
        {QStringLiteral("jiwa"), numbered(7, QStringLiteral("chkJiwa")), {}},
        {QStringLiteral("akibatinsiden"), numbered(5, QStringLiteral("chkAkibat")), {}},
        {QStringLiteral("dilakukanoleh"), numbered(4, QStringLiteral("chkDilakukanOleh")), {}},
        {QStringLiteral("kejadiansama"), numbered(2, QStringLiteral("chkKejadianSama")), {}},
        {QStringLiteral("grading"), numbered(4, QStringLiteral("chkGrading")), {}},
        {QStringLiteral("insidenterjadipada"), numbered(2, QStringLiteral("chkTerjadiPada")), {}},
    };
    return table;
}

bool matches(const QVariant &value, const QVariant &code)
{
    if (value.isNull())
        return false;
    // The type of the code, not that of the value, decides how they are compared, so a column may
    // deliver its number as an integer or as text.
    if (code.typeId() == QMetaType::QString)
        return value.toString() == code.toString();
    bool isNumber = false;
    // The C locale reads a decimal point alike on every workstation. " 3 " and "3.0" match code 3,
    // while "3.5" matches no code. A failed conversion returns 0, so isNumber has to be checked
    // before the number is trusted.
    const double number = QLocale::c().toDouble(value.toString().trimmed(), &isNumber);
    return isNumber && number == code.toInt();
}

} // namespace

QStringList marked(const std::function<QVariant(const QString &column)> &valueOf)
{
    QStringList boxes;
    for (const Question &question : questions()) {
        const QVariant value = valueOf(question.column);
        // Starts from the fallback, which a matching code replaces. A grading of 3 gives
        // chkGrading3 and a grading of 9 gives nothing, while a NULL kelompokpasien keeps the
        // fallback chkJamkesda.
        QString box = question.otherwise;
        for (const Code &code : question.codes) {
            if (matches(value, code.code)) {
                box = code.box;
                // Stopping at the first match makes the order of the codes count and keeps a
                // question to one box.
                break;
            }
        }
        if (!box.isEmpty())
            boxes << box;
    }
    return boxes;
}

} // namespace IncidentMarkBoxes
