#pragma once

#include <QString>

// The header texts every fee-for-service report sets alike.
namespace FeeReportTexts {

// "Periode : " + the first and last day as "yyyy MMM dd" (the workstation's short month
// names) joined by " s/d ", and two blanks.
QString PeriodText(const QString &tglAwal, const QString &tglAkhir);
// The place name, ", " and today as "dd MMMM yyyy", the month named in the workstation's
// language.
QString PlaceAndToday();

} // namespace FeeReportTexts
