#pragma once

#include "modules/labels/LabelQuery.h"

struct IntakeSlot;
class ProductList;

// The rows of the recap labels of one prescription (strukresep_t by its record number),
// ordered by recipe number, then medicine name. An empty record number raises a Failure:
// there is no prescription to label.
namespace RecapLabelQuery {

// The lines taken in the slot: the non-compounded lines under their names and each
// compounded recipe as "rke-N Racikan" with its compounding kind as unit and its recipe
// quantity, each select DISTINCT: nocm, namapasien, tgllahir, noresep, tglresep (dates as
// dd-mm-yyyy text), namaproduk, aturanpakai, rke, alamat, notelepon, satuanstandar,
// jumlah, keteranganpakai, waktuminum (the slot's name) and waktu (its hours).
LabelQuery slot(const QString &norec, const IntakeSlot &slot);

// The ticked products' lines in every slot, dates as stored, without waktu; waktuminum
// is the line's first slot of Siang, Sore, Pagi, Malam, else " - ".
LabelQuery checklist(const QString &norec, const ProductList &products);

// Every line under its own name with its quantity, the queue number in place of the
// prescription number when it has one, the four slot marks ("-" when not taken then)
// and the usage note ("-" when there is none): one DISTINCT select.
LabelQuery outpatient(const QString &norec);

} // namespace RecapLabelQuery
