/*
 * Builds the period line and the place-and-date line for the report headers; the period comes from
 * the request, today from the clock at the moment of the call.
 */
#include "modules/ffs/FeeReportTexts.h"

#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"
#include "printing/engine/RegionalFormat.h"
#include "text/DateText.h"

namespace FeeReportTexts {

namespace {

QString dayOf(const QString &dateText)
{
    // The invalid QTime() becomes midnight in a QDateTime with a valid date; the format shows no
    // time anyway.
    return DateFormat::apply(QDateTime(DateOfText(dateText), QTime()), QStringLiteral("yyyy MMM dd"));
}

} // namespace

QString PeriodText(const QString &tglAwal, const QString &tglAkhir)
{
    return QStringLiteral("Periode : ") + dayOf(tglAwal) + QStringLiteral(" s/d ") + dayOf(tglAkhir)
         + QStringLiteral("  ");
}

QString PlaceAndToday()
{
    return ReportTexts::PlaceAndDate(RegionalFormat::dayMonthYear(QDate::currentDate()));
}

} // namespace FeeReportTexts
