"""Formulir RL 3.13, medicines and prescriptions, in two tables: A, the items of generic,
formulary non-generic and non-generic medicines received (E), available (G) and available
from the formulary (I) in rows 16 to 18; B, the items prescribed in outpatient care (E),
emergency care (G) and inpatient care (I) in rows 24 to 26."""

from activityform import activity_form
from openpyxl.styles import Font

from formsheet import COUNT_FORMAT, box, boxed_range, heading, set_print_area

VALUE_RANGES = [(5, 6), (7, 8), (9, 10)]


def table(sheet, title_row, title, labels, first_row, headings):
    """A titled table of three medicine groups, its headings two rows above first_row."""
    sheet.cell(row=title_row, column=1, value=title).font = Font(bold=True)
    heading_row = first_row - 2
    heading(sheet, heading_row, 1, 1, "No")
    heading(sheet, heading_row, 2, 4, "Golongan Obat")
    for (first, last), text in zip(VALUE_RANGES, headings):
        heading(sheet, heading_row, first, last, text)
    heading(sheet, heading_row + 1, 1, 1, "1")
    heading(sheet, heading_row + 1, 2, 4, "2")
    for number, (first, last) in enumerate(VALUE_RANGES, start=3):
        heading(sheet, heading_row + 1, first, last, str(number))
    for offset, label in enumerate(labels):
        row = first_row + offset
        box(sheet.cell(row=row, column=1, value=str(offset + 1)), horizontal="left")
        boxed_range(sheet, row, 2, 4, label)
        for first, last in VALUE_RANGES:
            boxed_range(sheet, row, first, last, None, number_format=COUNT_FORMAT, horizontal="right")


def build():
    book, sheet = activity_form("3.13", "PENGADAAN OBAT, PENULISAN DAN PELAYANAN RESEP",
                                [6, 28, 4, 4, 9, 9, 9, 9, 9, 9])
    table(sheet, 12, "A. PENGADAAN OBAT", ["Obat Generik", "Obat Non Generik Formularium", "Obat Non Generik"], 16,
          ["Jumlah Item Obat", "Jumlah Item Obat yang Tersedia di Rumah Sakit",
           "Jumlah Item Obat Formularium yang Tersedia di Rumah Sakit"])
    table(sheet, 20, "B. PENULISAN DAN PELAYANAN RESEP",
          ["Obat Generik", "Obat Generik Formularium", "Obat Non Generik"], 24,
          ["Rawat Jalan", "IGD", "Rawat Inap"])
    set_print_area(sheet, 10, 26, first_column=1)
    return book
