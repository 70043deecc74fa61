"""Formulir RL 3.6, surgery: one specialty a row from row 13, its number in A and name in B
as the hospital's list has them (the program writes both), its operations in E and by level
(special, major, medium, minor) in F to I; totals below."""

from activityform import activity_form, column_numbers, lines_with_total, numbered
from formsheet import heading, tall_heading

FIRST_ROW = 13
SPECIALTIES = ["Bedah", "Obstetrik & Ginekologi", "Bedah Saraf", "THT", "Mata", "Kulit & Kelamin", "Gigi & Mulut",
               "Bedah Anak", "Kardiovaskuler", "Bedah Orthopedi", "Thorak", "Digestive", "Urologi", "Lain-lain"]
COLUMNS = [(5, "Total"), (6, "Khusus"), (7, "Besar"), (8, "Sedang"), (9, "Kecil")]
VALUE_COLUMNS = [column for column, _ in COLUMNS]


def build():
    book, sheet = activity_form("3.6", "KEGIATAN PEMBEDAHAN", [6, 30, 4, 4, 10, 10, 10, 10, 10])
    tall_heading(sheet, 10, 1, 1, "No")
    tall_heading(sheet, 10, 2, 4, "Spesialisasi")
    tall_heading(sheet, 10, 5, 5, "Total")
    heading(sheet, 10, 6, 9, "Tindakan")
    for column, text in COLUMNS[1:]:
        heading(sheet, 11, column, column, text)
    column_numbers(sheet, 12, (2, 4), VALUE_COLUMNS)
    lines_with_total(sheet, FIRST_ROW, numbered("", SPECIALTIES), (2, 4), VALUE_COLUMNS)
    return book
