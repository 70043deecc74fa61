"""Formulir RL 3.3, dental care: one activity a row from row 13, its number in A and name in
B as the hospital's list has them (the program writes both), its cases in G; totals below."""

from activityform import activity_form, count_headings, lines_with_total, numbered

FIRST_ROW = 13
ACTIVITIES = ["Tumpatan Gigi Tetap", "Tumpatan Gigi Sulung", "Pengobatan Pulpa", "Pencabutan Gigi Tetap",
              "Pencabutan Gigi Sulung", "Pengobatan Periodontal", "Pengobatan Abses", "Pembersihan Karang Gigi",
              "Prothese Lengkap", "Prothese Sebagian", "Prothese Cekat", "Orthodonti", "Jacket/Bridge",
              "Bedah Mulut"]


def build():
    book, sheet = activity_form("3.3", "KEGIATAN KESEHATAN GIGI DAN MULUT", [6, 30, 4, 8, 4, 4, 12])
    count_headings(sheet, 11, (2, 6), 7, "Jenis Kegiatan")
    lines_with_total(sheet, FIRST_ROW, numbered("", ACTIVITIES), (2, 6), [7])
    return book
