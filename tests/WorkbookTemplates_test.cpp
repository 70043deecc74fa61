// The statistics forms' templates as the build makes them, read back with openpyxl.
#include "tests/support/Python.h"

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

} // namespace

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
