"""Formulir RL 3.12, family planning: one contraceptive method a row from row 14, the
counselling in E and F, new acceptors by way of entry in G to I with their total in J (the
form's own formula), by condition in K to M, return visits in N and side effects in O and
P; totals below."""

from activityform import activity_form, column_numbers, lines_with_total, numbered
from formsheet import COUNT_FORMAT, box, heading, tall_heading

FIRST_ROW = 14
METHODS = ["IUD", "Pil", "Kondom", "Obat Vaginal", "MO Pria", "MO Wanita", "Suntikan", "Implant", "Lain-lain"]
TOTAL_COLUMN = 10
VALUE_COLUMNS = list(range(5, 17))


def build():
    book, sheet = activity_form("3.12", "KEGIATAN KELUARGA BERENCANA",
                                [6, 22, 4, 4, 9, 11, 11, 11, 11, 9, 11, 9, 9, 11, 9, 11])
    tall_heading(sheet, 11, 1, 1, "No")
    tall_heading(sheet, 11, 2, 4, "Metoda")
    heading(sheet, 11, 5, 6, "Konseling")
    heading(sheet, 11, 7, 10, "KB Baru dengan Cara Masuk")
    heading(sheet, 11, 11, 13, "KB Baru dengan Kondisi")
    tall_heading(sheet, 11, 14, 14, "Kunjungan Ulang")
    heading(sheet, 11, 15, 16, "Keluhan Efek Samping")
    for column, text in ((5, "ANC"), (6, "Pasca Persalinan"), (7, "Bukan Rujukan"), (8, "Rujukan R. Inap"),
                         (9, "Rujukan R. Jalan"), (10, "Total"), (11, "Pasca Persalinan/ Nifas"), (12, "Abortus"),
                         (13, "Lainnya"), (15, "Jumlah"), (16, "Dirujuk ke Atas")):
        heading(sheet, 12, column, column, text)
    column_numbers(sheet, 13, (2, 4), VALUE_COLUMNS)
    end = lines_with_total(sheet, FIRST_ROW, numbered("", METHODS), (2, 4), VALUE_COLUMNS)
    for row in range(FIRST_ROW, end):
        box(sheet.cell(row=row, column=TOTAL_COLUMN, value="=SUM(G%d:I%d)" % (row, row)), number_format=COUNT_FORMAT,
            bold=True, horizontal="right")
    return book
