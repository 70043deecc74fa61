#pragma once

#include "text/DecimalAmount.h"

#include <QString>

class ReportDesigner;

// The section events of the bills. Each reads the fields and summaries of the section's
// report when the section is laid out (again on every layout, so each sets its texts
// afresh); a NULL amount counts as 0.
namespace BillEvents {

// The total of the printed lines that every bill definition sums in its summary
// "DesignTotal", and the guarantor's share the words of the itemised bill may read.
inline const QString DesignTotal = QStringLiteral("DesignTotal");
inline const QString Share = QStringLiteral("fldTotalPrekanan");
inline const QString AmountToPay = QStringLiteral("fldHarusDibayar");

enum class NegativeToPay {
    AsItIs,
    // The bill at the guaranteed class shows an amount to pay below 0 as 0.
    AsZero,
};

// txtTotal: the design total rounded to a whole amount, halves to the even neighbour,
// "##,##0.00"; txtTotalPrekanan, txtNol1, txtHarusDibayar and txtNol2: the share, the
// first zero, the amount to pay and the second zero fields, "##,##0.#0".
void totalsOnFormat(ReportDesigner &report, const QString &section, NegativeToPay negativeToPay);

// txtTerbilang: the words of the amount object's value.
void wordsOnFormat(ReportDesigner &report, const QString &section, const QString &amountObject);
// txtTerbilang: the words of the guarantor's share, or of the fallback object's value
// while the share is 0.
void wordsOfShareOnFormat(ReportDesigner &report, const QString &section, const QString &fallbackObject);

} // namespace BillEvents
