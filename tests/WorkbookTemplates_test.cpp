// The statistics forms' templates as the build makes them, read back with openpyxl.
#include "printing/output/XlsxWorkbook.h"
#include "tests/support/Python.h"
#include "tests/support/WorkbookPaper.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The height of rows first..last of the active sheet in points, a row without a height of its
// own counting as the default 15.
const char *const RowsHeight = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
first, last = int(sys.argv[2]), int(sys.argv[3])
print(sum(sheet.row_dimensions[row].height or 15 for row in range(first, last + 1)))
)py";

// The size, in points, the body's 11 pt prints at on A4 under the active sheet's page setup:
// the scale set, or the one that fits the print area's columns to the pages across. A column
// is taken as wide as the widest spreadsheet sets it (LibreOffice without the default font's
// face: a fifth wider than Excel's 7 pixels a digit and 5 of padding), inside the default
// margins of 0.75 in.
const char *const BodyPoints = R"py(
import sys
from openpyxl import load_workbook
from openpyxl.utils import column_index_from_string, get_column_letter
sheet = load_workbook(sys.argv[1]).active
area = sheet.print_area[0] if isinstance(sheet.print_area, list) else sheet.print_area
first, last = [column_index_from_string(part.split("$")[1]) for part in area.split("!")[-1].split(":")]
table = sum(((sheet.column_dimensions[get_column_letter(c)].width or 8.43) * 7 + 5) * 0.75 * 1.2
            for c in range(first, last + 1))
setup = sheet.page_setup
paper = (11.69 if setup.orientation == "landscape" else 8.27) * 72 - 108
if sheet.sheet_properties.pageSetUpPr.fitToPage:
    scale = min(1.0, paper * int(setup.fitToWidth or 1) / table)
else:
    scale = (setup.scale or 100) / 100
print(round(11 * scale, 2))
)py";

// What the page setup leaves the title block: its smallest font's size, in points, at the
// scale the body prints at (BodyPoints).
const char *const SmallestTitlePoints = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
print(min(cell.font.sz for row in sheet.iter_rows(min_row=1, max_row=3) for cell in row if cell.value))
)py";

// The faults of a form's paper: a merged cell that runs past the printed area, the row of the
// hospital's name lower than an 86-character name's lines in its cells (a line a digit's
// width a letter, as a spreadsheet's default font sets capitals and digits), pages without
// their number and count at the foot, later pages that do not name the form.
const char *const PaperFaults = R"py(
import math, sys
from openpyxl import load_workbook
from openpyxl.utils import column_index_from_string, get_column_letter
sheet = load_workbook(sys.argv[1]).active
area = sheet.print_area[0] if isinstance(sheet.print_area, list) else sheet.print_area
last = column_index_from_string(area.split(":")[-1].split("$")[1])
faults = ["%s past the print area" % cells for cells in sheet.merged_cells.ranges if cells.max_col > last]
for row in sheet.iter_rows(min_row=1, max_row=20):
    for cell in row:
        if not (isinstance(cell.value, str) and cell.value.startswith("Nama R")):
            continue
        def span(coordinate, column):
            merged = [cells for cells in sheet.merged_cells.ranges if coordinate in cells]
            return (merged[0].min_col, merged[0].max_col) if merged else (column, column)
        value = sheet.cell(row=cell.row, column=span(cell.coordinate, cell.column)[1] + 1)
        first, end = span(value.coordinate, value.column)
        width = sum(sheet.column_dimensions[get_column_letter(c)].width or 8.43 for c in range(first, end + 1))
        lines = math.ceil(86 / (width - 1))
        if (sheet.row_dimensions[cell.row].height or 15) < 15 * lines:
            faults.append("row %d lower than %d lines" % (cell.row, lines))
if sheet.firstFooter.center.text != "Halaman &P dari &N" or sheet.oddFooter.center.text != "Halaman &P dari &N":
    faults.append("no page count")
if not sheet.HeaderFooter.differentFirst or sheet.oddHeader.left.text != "FORMULIR " + sheet.title:
    faults.append("later pages do not name the form")
print("; ".join(faults))
)py";

// The rows every printed page repeats atop, as "$12:$13"; "" for none.
const char *const TitleRows = R"py(
import sys
from openpyxl import load_workbook
print(load_workbook(sys.argv[1]).active.print_title_rows or "")
)py";

// The cells of the active sheet kept as text (the identity cells the program fills), as
// "row column" lines.
const char *const TextCells = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
for row in sheet.iter_rows():
    for cell in row:
        if cell.number_format == "@":
            print(cell.row, cell.column)
)py";

const char *const EveryForm[] = {"1.1", "1.3", "2", "3.2", "3.3", "3.6", "3.7", "3.8", "3.9", "3.10", "3.11", "3.12",
                                 "3.13", "3.14", "3.15"};

} // namespace

TEST(WorkbookTemplates, EveryFormPrintsItsBodyAtSevenPointsOrMoreAndWideOnesTurned)
{
    const struct {
        const char *form, *orientation;
    } cases[] = {
        {"1.1", "landscape"}, {"1.3", "landscape"},  {"2", "portrait"},     {"3.2", "landscape"},
        {"3.3", "portrait"},  {"3.6", "portrait"},   {"3.7", "portrait"},   {"3.8", "portrait"},
        {"3.9", "landscape"}, {"3.10", "portrait"},  {"3.11", "portrait"},  {"3.12", "landscape"},
        {"3.13", "portrait"}, {"3.14", "portrait"},  {"3.15", "landscape"},
    };
    const char *const Orientation = R"py(
import sys
from openpyxl import load_workbook
print(load_workbook(sys.argv[1]).active.page_setup.orientation)
)py";
    for (const auto &row : cases) {
        SCOPED_TRACE(row.form);
        const QString workbook = workbookTemplate(QLatin1String(row.form));
        const double body = runPython(BodyPoints, {workbook}).trimmed().toDouble();
        EXPECT_GE(body, 7.0);
        EXPECT_GE(body / 11 * runPython(SmallestTitlePoints, {workbook}).trimmed().toDouble(), 7.0) << "the title block";
        EXPECT_EQ(runPython(Orientation, {workbook}).trimmed().toStdString(), row.orientation);
    }
}

TEST(WorkbookTemplates, EveryFormKeepsItsCellsInsideItsPaperAndCountsItsPages)
{
    for (const char *form : EveryForm) {
        SCOPED_TRACE(form);
        EXPECT_EQ(runPython(PaperFaults, {workbookTemplate(QLatin1String(form))}).trimmed().toStdString(), "");
    }
}

TEST(WorkbookTemplates, FormsOfSeveralPagesRepeatTheirColumnHeadingsOnEach)
{
    // The rows of the column headings ("No" and what stands beside and under it).
    const struct {
        const char *form, *rows;
    } cases[] = {{"2", "$12:$13"}, {"3.8", "$13:$14"}, {"1.3", "$12:$13"}, {"3.12", "$11:$13"}, {"1.1", "$9:$9"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.form);
        EXPECT_EQ(runPython(TitleRows, {workbookTemplate(QLatin1String(row.form))}).trimmed().toStdString(), row.rows);
    }
}

TEST(WorkbookTemplates, RowsOfWrappedHeadingsAreAsTallAsTheirLines)
{
    // Headings a spreadsheet wraps over several lines in their merged or narrow cells, and the
    // lines LibreOffice draws them in; a row left at one line's height prints them over each other.
    const struct {
        const char *form, *heading;
        int firstRow, lastRow, lines;
    } cases[] = {
        {"3.15", "Jumlah Pasien Rawat Jalan (G13)", 13, 13, 3},
        {"3.14", "Diterima dari Fasilitas Kesehatan Lain (F12)", 12, 12, 3},
        {"3.12", "Keluhan Efek Samping (O11)", 11, 11, 2},
        {"3.12", "Pasca Persalinan/ Nifas (I12)", 12, 12, 3},
        {"1.3", "Kelas Khusus (K13)", 13, 13, 2},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(std::string(row.form) + ": " + row.heading);
        const QString height = runPython(RowsHeight, {workbookTemplate(QLatin1String(row.form)),
                                                      QString::number(row.firstRow), QString::number(row.lastRow)});
        EXPECT_GE(height.trimmed().toDouble(), 15.0 * row.lines) << height.toStdString();
    }
}

TEST(WorkbookTemplates, EveryCellOfEveryFormHoldsItsLinesFilledOrNot)
{
    // A name of 120 characters, as long as a profile's names come, in every identity cell; the
    // form's own labels and headings as they are.
    const QString longest = QStringLiteral("RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL - PROVINSI JAWA TENGAH "
                                           "(BADAN LAYANAN UMUM DAERAH) KELAS B PLUS");
    ASSERT_GE(longest.size(), 120);
    QTemporaryDir folder;
    for (const char *form : EveryForm) {
        SCOPED_TRACE(form);
        const QString blank = workbookTemplate(QLatin1String(form));
        EXPECT_EQ(workbookPaperFaults(blank).toStdString(), "") << "as built";
        const QString filled = folder.filePath(QLatin1String(form) + QStringLiteral(".xlsx"));
        ASSERT_TRUE(QFile::copy(blank, filled));
        XlsxWorkbook workbook(filled);
        const QStringList cells = runPython(TextCells, {blank}).split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(cells.isEmpty());
        for (const QString &cell : cells)
            workbook.setText(cell.section(u' ', 0, 0).toInt(), cell.section(u' ', 1, 1).toInt(), longest);
        workbook.save();
        EXPECT_EQ(workbookPaperFaults(filled).toStdString(), "") << "filled";
    }
}

TEST(WorkbookTemplates, ACountStandsAMillimetreClearOfTheTextInTheNextColumn)
{
    // Where a count's cell (right-aligned) has a text beside it on its right (left-aligned), the
    // paper between them: the two cells' margins (2 pixels each) and the indents (three blanks of
    // the default font each, Calibri's narrow blank), at the smallest scale the forms allow, the
    // body at 7 pt, at which LibreOffice printed RL 3.9's two blocks (0.67 mm without an indent).
    const char *const Gaps = R"py(
import sys
from openpyxl import load_workbook
sheet = load_workbook(sys.argv[1]).active
scale = 7 / 11
blank = 0.226 * 11
merged = {(c.min_row, c.min_col) for cells in sheet.merged_cells.ranges for c in [cells]}
covered = {(r, c) for cells in sheet.merged_cells.ranges for r in range(cells.min_row, cells.max_row + 1)
           for c in range(cells.min_col, cells.max_col + 1)} - merged
for row in sheet.iter_rows():
    for cell in row:
        beside = sheet.cell(row=cell.row, column=cell.column + 1)
        if cell.alignment.horizontal != "right" or (beside.row, beside.column) in covered:
            continue
        if beside.value is None or beside.alignment.horizontal not in ("left", None):
            continue
        points = 4 * 0.75 + 3 * blank * ((cell.alignment.indent or 0) + (beside.alignment.indent or 0))
        print("%s|%s %.2f" % (cell.coordinate, beside.coordinate, points * scale * 25.4 / 72))
)py";
    for (const char *form : EveryForm) {
        SCOPED_TRACE(form);
        const QString workbook = workbookTemplate(QLatin1String(form));
        for (const QString &gap : runPython(Gaps, {workbook}).split(u'\n', Qt::SkipEmptyParts))
            EXPECT_GE(gap.section(u' ', 1).toDouble(), 1.0) << gap.toStdString();
    }
}
