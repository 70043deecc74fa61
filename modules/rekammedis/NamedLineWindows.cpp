/*
 * Describes the dental and surgery forms as data and starts their fill. Each window passes its
 * form number, the year and its description to fillLines.
 */
#include "modules/rekammedis/NamedLineWindows.h"

#include "modules/rekammedis/ActivityLines.h"
#include "modules/rekammedis/SheetColumn.h"

namespace {

const NamedLinesForm DentalCare{
    "SELECT DISTINCT nourut, jeniskegiatan FROM masterrl_3_3_m ORDER BY nourut",
    {"v_rl_3_3", "tglpelayanan"},
    "jeniskegiatan",
    13,
    {{SheetColumn::G}},
};

const NamedLinesForm Surgery{
    "SELECT DISTINCT nourut, namatindakan FROM masterrl_3_6_m ORDER BY nourut",
    {"v_rl_3_6", "tglpelayanan"},
    "namatindakan",
    13,
    {{SheetColumn::E}, {SheetColumn::F, "Khusus"}, {SheetColumn::G, "Besar"}, {SheetColumn::H, "Sedang"}, {SheetColumn::I, "Kecil"}},
};

} // namespace

void frmCetakKegiatanKesehatanGigiMulut::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.3"), tglAwal, Pointer::Unchanged, DentalCare);
}

void frmCetakKegiatanPembedahan::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.6"), tglAwal, Pointer::Unchanged, Surgery);
}
