#include "modules/rekammedis/frmPengadaanObatPenulisanPelayananResep.h"

#include "modules/rekammedis/ActivityLines.h"
#include "modules/rekammedis/SheetColumn.h"

namespace {

// One query of the year's rows that restriction selects, its sums into cells of one row.
struct FixedCells {
    int row;
    const char *restriction;
    QList<LineFigure> figures;
};

const FigureView Procurement{"v_rl_3_13_1", "tglterima"};
const FigureView PrescriptionSheetPrescriptions{"v_rl_3_13_2", "tglstruk"};

// The flags and installation codes are compared as texts.
#define GENERIC "CAST(isgeneric AS text) = '1'"
#define NOT_GENERIC "CAST(isgeneric AS text) = '0'"
#define FORMULARY " AND CAST(isformularium AS text) = '1'"

const LineFigure Received{LineFigure::Sum, "jmlterima", SheetColumn::E};
const LineFigure InStock{LineFigure::Sum, "jmlstok", SheetColumn::G};
const LineFigure FormularyInStock{LineFigure::Sum, "jmlstok", SheetColumn::I};

// In the form's order; the third and the fifth select the same rows, and the fifth fills
// I18 alone.
const FixedCells ProcurementCells[] = {
    {16, GENERIC, {Received, InStock}},
    {16, GENERIC FORMULARY, {FormularyInStock}},
    {17, NOT_GENERIC FORMULARY, {Received, InStock, FormularyInStock}},
    {18, NOT_GENERIC, {Received, InStock}},
    {18, NOT_GENERIC FORMULARY, {FormularyInStock}},
};

// Outpatient care (18), emergency care (24) and inpatient care (16), row by row.
#define INSTALLATION(code) " AND CAST(kdinstalasi AS text) = '" #code "'"
#define PRESCRIBED(column) {{LineFigure::Sum, "jmlbarang", column}}

const FixedCells PrescriptionCells[] = {
    {24, GENERIC INSTALLATION(18), PRESCRIBED(SheetColumn::E)},
    {24, GENERIC INSTALLATION(24), PRESCRIBED(SheetColumn::G)},
    {24, GENERIC INSTALLATION(16), PRESCRIBED(SheetColumn::I)},
    {25, GENERIC FORMULARY INSTALLATION(18), PRESCRIBED(SheetColumn::E)},
    {25, GENERIC FORMULARY INSTALLATION(24), PRESCRIBED(SheetColumn::G)},
    {25, GENERIC FORMULARY INSTALLATION(16), PRESCRIBED(SheetColumn::I)},
    {26, NOT_GENERIC INSTALLATION(18), PRESCRIBED(SheetColumn::E)},
    {26, NOT_GENERIC INSTALLATION(24), PRESCRIBED(SheetColumn::G)},
    {26, NOT_GENERIC INSTALLATION(16), PRESCRIBED(SheetColumn::I)},
};

void writeCells(XlsxWorkbook &sheet, const FigureView &view, const FixedCells &cells, const QString &year)
{
    ActivityLines::writeFigures(sheet, cells.row, view, QLatin1String(cells.restriction), {}, cells.figures, year);
}

} // namespace

void frmPengadaanObatPenulisanPelayananResep::Cetak(const QString &tglAwal)
{
    fillActivityForm(QStringLiteral("3.13"), tglAwal, Pointer::Unchanged, [&tglAwal](XlsxWorkbook &sheet) {
        for (const FixedCells &cells : ProcurementCells)
            writeCells(sheet, Procurement, cells, tglAwal);
        for (const FixedCells &cells : PrescriptionCells)
            writeCells(sheet, PrescriptionSheetPrescriptions, cells, tglAwal);
    });
}
