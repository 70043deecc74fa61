#pragma once

#include "modules/labels/LabelQuery.h"

// The label rows of one over-the-counter sale (strukpelayanan_t by its record number),
// the buyer's date of birth from the patient whose record number the sale keeps
// (nostruk_intern). Rows come by recipe number, then medicine name. An empty record
// number raises a Failure: there is no sale to label.
namespace SaleLabelQuery {

// The normal layout: every line of packaging kind 1 or 2 under its own product name,
// the ingredients of a recipe included: namapasien, tgllahir, noresep, tglresep, nocm,
// namaproduk, aturanpakai, rke, dates as stored.
LabelQuery normal(const QString &norec);

// The small layout: the lines of kind 2 under their names and every ingredient line of
// kind 1 as "rke-N Racikan" with its own recipe quantity, then siang, pagi (NULL when not
// taken then), malam, sore ("-" when not), jumlah and satuanstandar; dates as dd-mm-yyyy.
LabelQuery small(const QString &norec);

} // namespace SaleLabelQuery
