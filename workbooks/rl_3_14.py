"""Formulir RL 3.14, referrals: one specialty a row from row 14, the patients it received
from community health centres, other health facilities and other hospitals in E to G,
totals below."""

from activityform import activity_form, column_numbers, lines_with_total, numbered
from formsheet import heading, tall_heading

FIRST_ROW = 14
SPECIALTIES = ["Penyakit Dalam", "Bedah", "Kesehatan Anak", "Obstetri & Ginekologi", "Saraf", "Jiwa", "THT", "Mata",
               "Kulit & Kelamin", "Gigi & Mulut", "Kardiologi", "Radiologi", "Bedah Orthopedi", "Paru-paru", "Kusta",
               "Umum", "Rawat Darurat", "Rehabilitasi Medik", "Akupungtur Medik", "Konsultasi Gizi", "Day Care",
               "Lain-lain"]
COLUMNS = [(5, "Diterima dari Puskesmas"), (6, "Diterima dari Fasilitas Kesehatan Lain"),
           (7, "Diterima dari RS Lain")]
VALUE_COLUMNS = [column for column, _ in COLUMNS]


def build():
    book, sheet = activity_form("3.14", "KEGIATAN RUJUKAN", [6, 28, 4, 4, 14, 16, 14])
    tall_heading(sheet, 11, 1, 1, "No")
    tall_heading(sheet, 11, 2, 4, "Jenis Spesialisasi")
    heading(sheet, 11, 5, 7, "Rujukan")
    for column, text in COLUMNS:
        heading(sheet, 12, column, column, text)
    column_numbers(sheet, 13, (2, 4), VALUE_COLUMNS)
    lines_with_total(sheet, FIRST_ROW, numbered("", SPECIALTIES), (2, 4), VALUE_COLUMNS)
    return book
