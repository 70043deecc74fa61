/*
 * Gives the service proofs a text taken from the first row of their query, and ties the amount in
 * words to the layout of a report section so that it follows the total.
 */
#include "modules/pendaftaran/BuktiLayananSteps.h"

#include "data/AgeText.h"
#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"

#include <QDate>
#include <QDateTime>

QString BuktiLayananSteps::firstRowText(const Recordset &rows, FirstRow read)
{
    if (rows.eof())
        return QStringLiteral("-");
    if (read == FirstRow::BirthDate)
        return ReportTexts::FieldOrDash(rows, QStringLiteral("tglKelahiran"));
    const QVariant born = rows.field(QStringLiteral("tgllahir"));
    if (born.isNull())
        return QStringLiteral("-");
    // Both age functions are given texts, so the two dates are written in one pattern: 5 March
    // 2020 becomes 2020/03/05.
    const QString pattern = QStringLiteral("yyyy/MM/dd");
    const QString birthDate = born.toDate().toString(pattern);
    const QString today = QDate::currentDate().toString(pattern);
    return read == FirstRow::AgeFromDate ? AgeTextFromDate(birthDate, today) : AgeTextFromDateTime(birthDate, today);
}

void BuktiLayananSteps::wordsOnFormat(ReportDesigner &report, const QString &section, const QString &totalObject,
                                      const QString &wordsObject)
{
    // The handler runs later, at layout: the names are copied into it, but the report is held by
    // reference and must outlive it.
    report.Sections().Item(section).onFormat([&report, totalObject, wordsObject] {
        const auto objects = report.ReportObjects();
        objects.Item(wordsObject).SetText(ReportTexts::FramedWordsOfValue(objects.Item(totalObject).Value()));
    });
}
