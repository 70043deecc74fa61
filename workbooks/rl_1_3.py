"""Formulir RL 1.3, the beds of the service lines: one line per row from row 14 (number in
A, service in B, beds of each class in F to K, their total in E), the hospital's name in D7
and the year in D8. Line 23 is the isolation line, whose beds stand in K36 only; row 43 is a
heading of the form's own, which no line takes."""

from openpyxl.utils import get_column_letter

from formsheet import (COUNT_FORMAT, GROUP_FILL, HEADING_FILL, TEXT_FORMAT, box, boxed_range, heading,
                       identity_lines, new_form, set_print_area, tall_heading)

FIRST_ROW = 14
LAST_ROW = 50
TOTAL_ROW = 51
CLASSES = ["VVIP", "VIP", "I", "II", "III", "Kelas Khusus"]
FIRST_CLASS_COLUMN = 6
LAST_COLUMN = FIRST_CLASS_COLUMN + len(CLASSES) - 1


def build():
    book, sheet = new_form("RL 1.3", [("FORMULIR RL 1.3", 14), ("FASILITAS TEMPAT TIDUR RAWAT INAP", 12),
                                      ("Sistem Informasi Rumah Sakit (SIRS)", 11)],
                           [6, 34, 4, 4, 11, 9, 9, 9, 9, 9, 11])
    identity_lines(sheet, ((7, "Nama Rumah Sakit"), (8, "Tahun")), (2, 3), (4, 8))

    tall_heading(sheet, 12, 1, 1, "No")
    tall_heading(sheet, 12, 2, 4, "Jenis Pelayanan")
    tall_heading(sheet, 12, 5, 5, "Jumlah TT")
    heading(sheet, 12, FIRST_CLASS_COLUMN, LAST_COLUMN, "Perincian Tempat Tidur per Kelas")
    for index, name in enumerate(CLASSES):
        column = FIRST_CLASS_COLUMN + index
        heading(sheet, 13, column, column, name)

    first, last = get_column_letter(FIRST_CLASS_COLUMN), get_column_letter(LAST_COLUMN)
    for row in range(FIRST_ROW, LAST_ROW + 1):
        left_alone = row == 43
        box(sheet.cell(row=row, column=1), number_format="0", horizontal="center")
        boxed_range(sheet, row, 2, 4, None, number_format=TEXT_FORMAT, bold=left_alone,
                    fill=GROUP_FILL if left_alone else None)
        if left_alone:
            sheet.cell(row=row, column=2, value="Pelayanan Khusus")
        for column in range(FIRST_CLASS_COLUMN, LAST_COLUMN + 1):
            box(sheet.cell(row=row, column=column), number_format=COUNT_FORMAT,
                fill=GROUP_FILL if left_alone else None, horizontal="right")
        total = box(sheet.cell(row=row, column=5), number_format=COUNT_FORMAT, bold=True, horizontal="right")
        if not left_alone:
            total.value = "=SUM(%s%d:%s%d)" % (first, row, last, row)
    sheet.cell(row=36, column=1, value=23)
    sheet.cell(row=36, column=2, value="Isolasi")

    boxed_range(sheet, TOTAL_ROW, 1, 4, "TOTAL", fill=HEADING_FILL, bold=True, horizontal="center")
    for column in range(5, LAST_COLUMN + 1):
        letter = get_column_letter(column)
        box(sheet.cell(row=TOTAL_ROW, column=column, value="=SUM(%s%d:%s%d)" % (letter, FIRST_ROW, letter, LAST_ROW)),
            number_format=COUNT_FORMAT, fill=HEADING_FILL, bold=True, horizontal="right")
    set_print_area(sheet, LAST_COLUMN, TOTAL_ROW, first_column=1)
    return book
