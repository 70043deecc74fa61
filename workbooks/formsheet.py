"""The look the statistics forms share: a title block, a table of numbered lines with the
value column boxed, group lines in bold, and A4 page setup. Each form's module lays out
its own lines with these."""

import math
import subprocess

from fontTools.ttLib import TTFont
from openpyxl import Workbook
from openpyxl.styles import Alignment, Border, Font, PatternFill, Side
from openpyxl.utils import get_column_letter

THIN = Side(style="thin")
BOX = Border(left=THIN, right=THIN, top=THIN, bottom=THIN)
HEADING_FILL = PatternFill("solid", fgColor="D9E1F2")
GROUP_FILL = PatternFill("solid", fgColor="F2F2F2")
TEXT_FORMAT = "@"
COUNT_FORMAT = "#,##0"
# A line of the default 11 pt font as LibreOffice and Excel space it, in points; a row of no
# height of its own is one line high.
LINE_HEIGHT = 15
DEFAULT_COLUMN_WIDTH = 8.43
# Wrapped texts are measured in DejaVu Sans, which LibreOffice sets the default font in where
# a machine lacks it, and which is wider than that font and than its stand-in Carlito, across
# a cell as Excel lays it out: 7 pixels a unit of a column's width, 5 of them kept for the
# margins and the grid line, at 96 pixels an inch.
MEASURING_FACE = "DejaVu Sans"
PIXELS_PER_WIDTH_UNIT = 7
MARGIN_PIXELS = 5
# The body's font, and the least size it may print at once the table is fitted to the paper.
BODY_POINTS = 11
LEAST_PRINTED_POINTS = 7
# A4 across, less the default left and right margins (0.75 in each), in points, upright and
# turned.
PRINTABLE_POINTS = {"portrait": 8.27 * 72 - 108, "landscape": 11.69 * 72 - 108}
WIDEST_SPREADSHEET = 1.2
# LibreOffice printed upright forms up to 8% smaller than this count (RL 1.1's body at 6.8 pt
# where it counts 7.3; its header and footer take of the page too): an upright page keeps a
# tenth in hand.
UPRIGHT_ALLOWANCE = 1.1
# A name as long as a hospital's profile holds them (120 characters): the name's row is as
# tall as the lines it wraps to in its cells, before the program fills it.
LONGEST_HOSPITAL_NAME = ("RUMAH SAKIT UMUM DAERAH dr. H. SOEWONDO KABUPATEN KENDAL - PROVINSI JAWA TENGAH "
                         "(BADAN LAYANAN UMUM DAERAH) KELAS B PLUS")
# What every printed page says at its foot, and atop every page but the first (which has
# the title block): the page's number of the count and the form's name.
PAGE_FOOTER = "Halaman &P dari &N"


def new_form(sheet_title, title_lines, widths):
    """A workbook of one sheet, active, with its columns' widths and the title in column B."""
    book = Workbook()
    sheet = book.active
    sheet.title = sheet_title
    for index, width in enumerate(widths, start=1):
        sheet.column_dimensions[get_column_letter(index)].width = width
    for row, (text, size) in enumerate(title_lines, start=1):
        sheet.cell(row=row, column=2, value=text).font = Font(bold=True, size=size)
    sheet.page_setup.paperSize = sheet.PAPERSIZE_A4
    return book, sheet


def box(cell, number_format=None, fill=None, bold=False, horizontal=None, indent=0):
    cell.border = BOX
    if number_format:
        cell.number_format = number_format
    if fill:
        cell.fill = fill
    if bold:
        cell.font = Font(bold=True)
    cell.alignment = Alignment(horizontal=horizontal, vertical="center", wrap_text=True, indent=indent)
    return cell


def boxed_range(sheet, row, first_column, last_column, value, fit=True, **style):
    """A merged, boxed cell over first_column..last_column of a row, its row as tall as the
    text's lines (unless the caller fits the rows the cell will span)."""
    for column in range(first_column, last_column + 1):
        box(sheet.cell(row=row, column=column), **style)
    if last_column > first_column:
        sheet.merge_cells(start_row=row, start_column=first_column, end_row=row, end_column=last_column)
    sheet.cell(row=row, column=first_column, value=value)
    if fit:
        fit_rows(sheet, [row], first_column, last_column, value, bool(style.get("bold")))
    return sheet.cell(row=row, column=first_column)


_advances = {}


def advance(bold):
    """A character's advance, in ems, in the measuring face."""
    if bold not in _advances:
        pattern = MEASURING_FACE + (":bold" if bold else "")
        path = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                              check=True).stdout
        font = TTFont(path, fontNumber=0)
        cmap, metrics, em = font.getBestCmap(), font["hmtx"], font["head"].unitsPerEm
        _advances[bold] = lambda ch: metrics[cmap.get(ord(ch), ".notdef")][0] / em
    return _advances[bold]


def wrapped_lines(text, room, bold, points=BODY_POINTS):
    """The lines a text wraps to at its words in a cell room points across."""
    measure = advance(bold)
    width = lambda word: sum(measure(ch) for ch in word) * points
    lines, used = 1, None
    for word in str(text).split():
        if used is not None and used + width(" ") + width(word) > room:
            lines, used = lines + 1, None
        used = width(word) if used is None else used + width(" ") + width(word)
        while used > room:
            lines, used = lines + 1, used - room
    return lines


def cell_room(sheet, first_column, last_column):
    """The points across a cell over first_column..last_column that its text takes."""
    pixels = sum(int((sheet.column_dimensions[get_column_letter(column)].width or DEFAULT_COLUMN_WIDTH)
                     * PIXELS_PER_WIDTH_UNIT) for column in range(first_column, last_column + 1))
    return (pixels - MARGIN_PIXELS) * 0.75


def fit_rows(sheet, rows, first_column, last_column, text, bold):
    """Rows of a wrapped heading as tall as its lines: a row that keeps the default height
    does not grow for a merged cell in LibreOffice, so its lines would print over each other."""
    if not text:
        return
    needed = wrapped_lines(text, cell_room(sheet, first_column, last_column), bold) * LINE_HEIGHT
    heights = [sheet.row_dimensions[row].height or LINE_HEIGHT for row in rows]
    if needed > sum(heights):
        for row in rows:
            sheet.row_dimensions[row].height = needed / len(rows)


def mark_heading_row(sheet, row):
    """Notes a row of the table's column headings, which every printed page repeats."""
    sheet.heading_rows = getattr(sheet, "heading_rows", set()) | {row}


def heading(sheet, row, first_column, last_column, text):
    """A column heading of the table over first_column..last_column of a row."""
    mark_heading_row(sheet, row)
    return boxed_range(sheet, row, first_column, last_column, text, fill=HEADING_FILL, bold=True, horizontal="center")


def tall_heading(sheet, row, first_column, last_column, text):
    """A column heading over two rows, row and the one below."""
    mark_heading_row(sheet, row)
    boxed_range(sheet, row, first_column, last_column, text, fit=False, fill=HEADING_FILL, bold=True,
                horizontal="center")
    heading(sheet, row + 1, first_column, last_column, None)
    sheet.merge_cells(start_row=row, start_column=first_column, end_row=row + 1, end_column=last_column)
    fit_rows(sheet, [row, row + 1], first_column, last_column, text, bold=True)


def identity_lines(sheet, lines, label_columns, value_columns):
    """The header's labelled value cells, one per (row, label), kept as text; the name's row
    as tall as the longest name's lines."""
    for row, label in lines:
        boxed_range(sheet, row, label_columns[0], label_columns[1], label, bold=True)
        boxed_range(sheet, row, value_columns[0], value_columns[1], None, number_format=TEXT_FORMAT, horizontal="left")
        if label.startswith("Nama"):
            fit_name_row(sheet, row, value_columns[0], value_columns[1])


def fit_name_row(sheet, row, first_column, last_column):
    """The row of the hospital's name as tall as the longest name wraps to in its cells."""
    fit_rows(sheet, [row], first_column, last_column, LONGEST_HOSPITAL_NAME, bold=False)


def column_points(sheet, column):
    """A column's width on paper at full size, as wide as the widest spreadsheet lays it out:
    its digits of the default font, 7 pixels each, and 5 pixels of padding, at 96 pixels an
    inch, in Excel; LibreOffice without that font's face sets the same width about a fifth wider."""
    width = sheet.column_dimensions[get_column_letter(column)].width or DEFAULT_COLUMN_WIDTH
    return (width * 7 + 5) * 0.75 * WIDEST_SPREADSHEET


def fit_to_paper(sheet, first_column, last_column):
    """Upright and one page wide while the body so prints at LEAST_PRINTED_POINTS or more, with
    UPRIGHT_ALLOWANCE in hand;
    else turned, one page wide while that holds it; else turned at the scale that prints the
    body at that size, the table going on over pages across."""
    table = sum(column_points(sheet, column) for column in range(first_column, last_column + 1))
    least_scale = LEAST_PRINTED_POINTS / BODY_POINTS
    setup = sheet.page_setup
    setup.fitToHeight = 0
    for orientation, allowance in (("portrait", UPRIGHT_ALLOWANCE), ("landscape", 1)):
        if PRINTABLE_POINTS[orientation] / table >= least_scale * allowance:
            setup.orientation = orientation
            setup.fitToWidth = 1
            sheet.sheet_properties.pageSetUpPr.fitToPage = True
            return
    setup.orientation = "landscape"
    setup.scale = math.ceil(least_scale * 100)
    sheet.sheet_properties.pageSetUpPr.fitToPage = False


def repeat_headings(sheet):
    """The table's column headings (the rows from the first heading row on, while they follow
    each other) atop every printed page."""
    rows = getattr(sheet, "heading_rows", set())
    if not rows:
        return
    first = last = min(rows)
    while last + 1 in rows:
        last += 1
    sheet.print_title_rows = "$%d:$%d" % (first, last)


def set_print_area(sheet, last_column, last_row, first_column=2):
    """The printed cells, their paper's setup and the headings every page repeats."""
    sheet.print_area = "%s1:%s%d" % (get_column_letter(first_column), get_column_letter(last_column), last_row)
    fit_to_paper(sheet, first_column, last_column)
    repeat_headings(sheet)
    number_pages(sheet)


def number_pages(sheet):
    """Each printed page counted at its foot; the pages after the first name the form atop."""
    sheet.HeaderFooter.differentFirst = True
    sheet.firstFooter.center.text = PAGE_FOOTER
    sheet.oddFooter.center.text = PAGE_FOOTER
    sheet.oddHeader.left.text = "FORMULIR " + sheet.title
