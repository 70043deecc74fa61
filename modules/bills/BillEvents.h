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

// What the words of a bill with a share of 0 say: the total as txtTotal prints it, or the
// amount to pay.
enum class WithoutShare {
    PrintedTotal,
    AmountToPay,
};

// txtTerbilang: the words of the amount object's value.
void wordsOnFormat(ReportDesigner &report, const QString &section, const QString &amountObject);
// txtTerbilang: the words of the total object's value as txtTotal prints the design total,
// rounded to whole rupiah, so the words say the figure printed above them.
void wordsOfPrintedTotalOnFormat(ReportDesigner &report, const QString &section, const QString &totalObject);
// txtTerbilang: the words of the guarantor's share, or, while the share is 0, of what
// withoutShare names.
void wordsOfShareOnFormat(ReportDesigner &report, const QString &section, WithoutShare withoutShare);

} // namespace BillEvents
