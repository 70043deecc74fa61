#pragma once

#include "modules/labels/LabelQuery.h"

class ProductList;

// The label rows of one prescription (strukresep_t by its record number): one select of
// the non-compounded lines (packaging kind 2) under their own names and one of the
// compounded recipes (kind 1) as "Racikan" entries, joined by UNION ALL, the record
// number bound in both, ordered by recipe number, then medicine name. An empty record
// number raises a Failure: there is no prescription to label.
namespace PrescriptionLabelQuery {

enum class Lines {
    Medicine, // pelayananpasien_t
    Chronic,  // pelayananpasienobatkronis_t, with noresepok: the number followed by "/23"
};

// The standard label: nocm, namapasien, tgllahir, noresep, tglresep, namaproduk,
// aturanpakai, rke, alamat, notelepon (and noresepok). A recipe gives one "Racikan"
// entry per distinct recipe number and usage.
LabelQuery standard(const QString &norec, Lines lines, const ProductList &products);

enum class Small {
    // The queue number in place of the prescription number, dates as dd-mm-yyyy text.
    Plain,
    // The prescription number and its date as stored.
    Checklist,
};

// The small and telemedicine labels: the standard columns with the quantity behind the
// name, then satuanstandar, jumlah, siang, pagi, malam, sore and keteranganpakai ("Semoga
// Lekas Sembuh" when the prescriber wrote no note); each select DISTINCT.
LabelQuery small(const QString &norec, Small kind, const ProductList &products);

} // namespace PrescriptionLabelQuery
