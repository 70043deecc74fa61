#pragma once

#include "text/DecimalAmount.h"

#include <QString>

// How the receivables documents reckon a guarantor's bill: the surcharge by the size of
// the total of shares, and the whole amount they print in figures and words.

// 6000 from 1,000,000 up, 3000 from 250,000 up, 0 below (and for a negative total).
int SurchargeFor(const DecimalAmount &total);

// The total with its surcharge, rounded to whole rupiah, a half going to the even neighbour.
DecimalAmount GrandTotalOf(const DecimalAmount &total, int surcharge);

// "# " + the amount's words + " #", one blank between words, its cents read as cents ("KOMA
// LIMA PULUH RUPIAH"): "NOL RUPIAH" for 0, and no words for a negative amount.
QString AmountWordsOf(const DecimalAmount &amount);
