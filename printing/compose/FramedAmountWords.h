#pragma once

#include "text/DecimalAmount.h"

#include <QString>

class ReportDesigner;

// The amount in words that bills and letters print between "#" marks, read from the
// amount's exact plain decimal text (no grouping, "." before the decimals), so neither the
// workstation's regional settings nor the amount's size change the words.
namespace FramedAmountWords {

// "# " + the words with the unit "rupiah" + " #". A negative amount has no words: they stay
// empty between the marks and standard error names the document, since no message box may
// hold up a request.
QString of(const DecimalAmount &amount, const QString &document);

// Each time section is laid out, wordsObject shows the words of amountObject's value (a
// field or summary of the section; NULL counts as 0).
void onFormat(ReportDesigner &report, const QString &section, const QString &amountObject,
              const QString &wordsObject);

} // namespace FramedAmountWords
