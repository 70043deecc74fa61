"""Formulir RL 3.15, a year's activity by payment method: one method per row from row 15
(rows 17 and 22 are the form's own headings, which no method takes), inpatients and their
days in E and F, outpatient, laboratory, radiology and other visits in G to J; the
hospital's code in D7 and name in D8, totals in row 31."""

from openpyxl.utils import get_column_letter

from formsheet import (COUNT_FORMAT, GROUP_FILL, HEADING_FILL, box, boxed_range, heading, identity_lines, new_form,
                       set_print_area, tall_heading)

FIRST_ROW = 15
LAST_ROW = 30
TOTAL_ROW = 31
HEADING_ROWS = (17, 22)

# The methods' labels by row; rows 27 to 30 take the methods a hospital adds.
METHODS = {
    15: ("1", "Membayar Sendiri"),
    16: ("2", "BPJS Kesehatan (JKN)"),
    17: ("3", "Asuransi"),
    18: ("3.1", "Asuransi Pemerintah Lain"),
    19: ("3.2", "Asuransi Swasta"),
    20: ("4", "Perusahaan"),
    21: ("5", "Keringanan (Cost Sharing)"),
    22: ("6", "Gratis"),
    23: ("6.1", "Kartu Sehat"),
    24: ("6.2", "Keterangan Tidak Mampu"),
    25: ("6.3", "Jaminan Kesehatan Daerah"),
    26: ("6.4", "Lain-lain"),
}

COLUMNS = [(5, "Jumlah Pasien Keluar"), (6, "Jumlah Lama Dirawat"), (7, "Jumlah Pasien Rawat Jalan"),
           (8, "Laboratorium"), (9, "Radiologi"), (10, "Lain-lain")]


def build():
    book, sheet = new_form("RL 3.15", [("FORMULIR RL 3.15", 14), ("CARA BAYAR", 12),
                                       ("Sistem Informasi Rumah Sakit (SIRS)", 11)],
                           [6, 30, 4, 10, 12, 12, 12, 13, 11, 11])
    identity_lines(sheet, ((7, "Kode RS"), (8, "Nama RS")), (2, 3), (4, 8))

    tall_heading(sheet, 12, 1, 1, "No")
    tall_heading(sheet, 12, 2, 4, "Cara Pembayaran")
    heading(sheet, 12, 5, 6, "Pasien Rawat Inap")
    heading(sheet, 12, 7, 10, "Jumlah Kunjungan")
    for column, text in COLUMNS:
        heading(sheet, 13, column, column, text)
    heading(sheet, 14, 1, 1, "1")
    heading(sheet, 14, 2, 4, "2")
    for number, (column, _) in enumerate(COLUMNS, start=3):
        heading(sheet, 14, column, column, str(number))

    for row in range(FIRST_ROW, LAST_ROW + 1):
        number, label = METHODS.get(row, ("", None))
        heading_row = row in HEADING_ROWS
        fill = GROUP_FILL if heading_row else None
        box(sheet.cell(row=row, column=1, value=number), bold=heading_row, horizontal="left")
        boxed_range(sheet, row, 2, 4, label, bold=heading_row)
        for column, _ in COLUMNS:
            box(sheet.cell(row=row, column=column), number_format=COUNT_FORMAT, fill=fill, horizontal="right")

    box(sheet.cell(row=TOTAL_ROW, column=1, value="99"), fill=HEADING_FILL, bold=True)
    boxed_range(sheet, TOTAL_ROW, 2, 4, "TOTAL", fill=HEADING_FILL, bold=True)
    for column, _ in COLUMNS:
        letter = get_column_letter(column)
        box(sheet.cell(row=TOTAL_ROW, column=column, value="=SUM(%s%d:%s%d)" % (letter, FIRST_ROW, letter, LAST_ROW)),
            number_format=COUNT_FORMAT, fill=HEADING_FILL, bold=True, horizontal="right")
    set_print_area(sheet, 10, TOTAL_ROW, first_column=1)
    return book
