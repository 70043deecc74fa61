/*
 * Hands the workbook's path to a Python script that looks at each text cell of the active sheet
 * and prints a line per fault. The C++ side holds the script and trims its output; the measuring
 * is done in Python, with fc-match, fontTools and openpyxl.
 */
#include "tests/support/WorkbookPaper.h"

#include "tests/support/Python.h"

namespace {

// Room is worked out in points: a column of width 10 is 70 pixels, less 5 for the cell, times
// 0.75, so 48.75 pt. A word that does not fit starts a new line, and one wider than the room is
// cut over several. Each line takes 15/11 of the font size, so two lines at 11 pt need 30 pt and
// do not fit a single row of 15. Merged cells count with their whole range. Blank cells and
// formulas are passed over, and cells without wrapping are checked against the print area only.
const char *const PaperFaults = R"py(
import subprocess, sys
from fontTools.ttLib import TTFont
from openpyxl import load_workbook
from openpyxl.utils import column_index_from_string, get_column_letter

faces = {}
def advance(name, bold):
    """The advance of a character in ems, in the face fontconfig gives for the font."""
    if (name, bold) not in faces:
        pattern = name + (":bold" if bold else "")
        path = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True).stdout
        font = TTFont(path, fontNumber=0)
        cmap, metrics, em = font.getBestCmap(), font["hmtx"], font["head"].unitsPerEm
        faces[(name, bold)] = lambda ch: metrics[cmap.get(ord(ch), ".notdef")][0] / em
    return faces[(name, bold)]

def lines(text, font, room):
    measure = advance(font.name or "Calibri", bool(font.b))
    size = font.sz or 11
    width = lambda word: sum(measure(ch) for ch in word) * size
    count = 0
    for paragraph in str(text).split("\n"):
        count, used = count + 1, None
        for word in paragraph.split():
            if used is not None and used + width(" ") + width(word) > room:
                count, used = count + 1, None
            used = width(word) if used is None else used + width(" ") + width(word)
            while used > room:
                count, used = count + 1, used - room
    return count

sheet = load_workbook(sys.argv[1]).active
area = sheet.print_area[0] if isinstance(sheet.print_area, list) else sheet.print_area
first, last = area.split("!")[-1].replace("$", "").split(":")
first_col, last_col = column_index_from_string(first.rstrip("0123456789")), column_index_from_string(last.rstrip("0123456789"))
first_row, last_row = int(first.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ")), int(last.lstrip("ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
merges = {(m.min_row, m.min_col): m for m in sheet.merged_cells.ranges}
pixels = lambda column: int((sheet.column_dimensions[get_column_letter(column)].width or 9.140625) * 7)
height = lambda row: sheet.row_dimensions[row].height or 15
faults = []
for row in sheet.iter_rows():
    for cell in row:
        if not isinstance(cell.value, str) or not cell.value.strip() or cell.value.startswith("="):
            continue
        merge = merges.get((cell.row, cell.column))
        rows = range(cell.row, (merge.max_row if merge else cell.row) + 1)
        columns = range(cell.column, (merge.max_col if merge else cell.column) + 1)
        if columns[0] < first_col or columns[-1] > last_col or rows[0] < first_row or rows[-1] > last_row:
            faults.append("%s outside the print area" % cell.coordinate)
        if not cell.alignment.wrap_text:
            continue
        room = (sum(pixels(c) for c in columns) - 5) * 0.75
        needed = lines(cell.value, cell.font, room) * (cell.font.sz or 11) * 15 / 11
        if needed > sum(height(r) for r in rows) + 0.01:
            faults.append("%s needs %.2f pt in %.2f" % (cell.coordinate, needed, sum(height(r) for r in rows)))
print("\n".join(faults))
)py";

} // namespace

QString workbookPaperFaults(const QString &workbook)
{
    // The script's print ends with a newline even when there are no faults; trimming turns that
    // into the empty string.
    return runPython(PaperFaults, {workbook}).trimmed();
}
