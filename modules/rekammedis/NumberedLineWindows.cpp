/*
 * Describes six yearly forms as data: the view, its date column, the list that sets the number of
 * lines, the rows they occupy and the figures for each column. Each window hands its description
 * to fillLines, so a change to a sheet's layout is made in the tables and not in code.
 */
#include "modules/rekammedis/NumberedLineWindows.h"

#include "modules/rekammedis/ActivityLines.h"
#include "modules/rekammedis/SheetColumn.h"

namespace {

// The one form here that adds up columns; the others count records. All seven sums of a line come
// from a single query.
const NumberedLinesForm EmergencyCare{
    {"v_rl_3_2", "tglmasuk"},
    "nourut",
    {{"SELECT DISTINCT nourut, jenispelayanan FROM v_master_rl_3_2 ORDER BY nourut",
      1,
      15,
      {},
      {{LineFigure::Sum, "rujukan", SheetColumn::E},
       {LineFigure::Sum, "nonrujukan", SheetColumn::F},
       {LineFigure::Sum, "dirawat", SheetColumn::G},
       {LineFigure::Sum, "dirujuk", SheetColumn::H},
       {LineFigure::Sum, "pulang", SheetColumn::I},
       {LineFigure::Sum, "matidiigd", SheetColumn::J},
       {LineFigure::Sum, "mati", SheetColumn::K}}}},
};

// The list only sets how many lines there are. DISTINCT works on number and name together, so one
// number with two names would make two lines and shift those below. The count is of view rows with
// a nocm, so a patient examined twice counts twice.
const NumberedLinesForm Radiology{
    {"v_rl_3_7", "tglpelayanan"},
    "nourut",
    {{"SELECT DISTINCT nourut, jeniskegiatan FROM masterrl_3_7_m ORDER BY nourut",
      1,
      15,
      {{24, 1}, {27, 1}, {31, 1}},
      {{LineFigure::Count, "nocm", SheetColumn::F}}}},
};

// The skips are listed from the top of the sheet down and belong to its layout: a row inserted in
// the template moves every later entry.
const NumberedLinesForm Laboratory{
    {"v_rl_3_8", "tglpelayanan"},
    "nourut",
    {{"SELECT DISTINCT nourut, jeniskegiatan FROM masterrl_3_8_m ORDER BY nourut",
      1,
      16,
      {{24, 1}, {31, 1}, {35, 1}, {40, 1}, {50, 3}, {66, 1}, {75, 2}, {98, 5}, {108, 1}, {118, 1}, {135, 1},
       {148, 4}, {161, 1}, {168, 1}, {178, 1}, {199, 3}, {214, 1}},
      {{LineFigure::Count, "nocm", SheetColumn::I}}}},
};

// Block one's lines are numbered from 1, block two's from 22 whatever the list numbers.
const NumberedLinesForm Rehabilitation{
    {"v_rl_3_9", "tglpelayanan"},
    "nourut",
    {{"SELECT DISTINCT nourut, namatindakan FROM masterrl_3_9_m WHERE nourut BETWEEN 1 AND 21 ORDER BY nourut",
      1,
      13,
      {{23, 1}, {30, 1}},
      {{LineFigure::Count, "nocm", SheetColumn::F}}},
     {"SELECT DISTINCT nourut, namatindakan FROM masterrl_3_9_m WHERE nourut > 21 ORDER BY nourut",
      22,
      12,
      {{16, 1}, {21, 1}, {25, 1}, {30, 1}},
      {{LineFigure::Count, "nocm", SheetColumn::K}}}},
};

const NumberedLinesForm SpecialServices{
    {"v_rl_3_10", "tglpelayanan"},
    "nourut",
    {{"SELECT DISTINCT nourut, jeniskegiatan FROM masterrl_3_10_m ORDER BY nourut",
      1,
      13,
      {},
      {{LineFigure::Count, "nocm", SheetColumn::H}}}},
};

const NumberedLinesForm MentalHealth{
    {"v_rl_3_11", "tglpelayanan"},
    "nourut",
    {{"SELECT DISTINCT nourut, jenispelayanan FROM masterrl_3_11_m ORDER BY nourut",
      1,
      13,
      {},
      {{LineFigure::Count, "nocm", SheetColumn::H}}}},
};

} // namespace

void frmCetakDataKegiatanPelayananRawatdarurat::Cetak(const QString &tglAwal)
{
    // Nothing checks that the form number and the description belong together, so both must be
    // changed as a pair.
    fillLines(QStringLiteral("3.2"), tglAwal, Pointer::BusyThroughMessage, EmergencyCare);
}

void frmCetakKegiatanRadiologi::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.7"), tglAwal, Pointer::BusyThroughMessage, Radiology);
}

void frmCetakPemeriksaanLaboratorium::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.8"), tglAwal, Pointer::Unchanged, Laboratory);
}

void frmCetakPelayananRehabilitasiMedik::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.9"), tglAwal, Pointer::Unchanged, Rehabilitation);
}

void frmCetakKegiatanPelayananKhusus::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.10"), tglAwal, Pointer::Unchanged, SpecialServices);
}

// The mental-health form gives the pointer back before it shows a failure.
void frmCetakKegiatanKesehatanJiwa::Cetak(const QString &tglAwal)
{
    fillLines(QStringLiteral("3.11"), tglAwal, Pointer::BusyUntilMessage, MentalHealth);
}
