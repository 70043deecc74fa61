"""Formulir RL 3.7, radiology: the examinations of each kind in F from row 15; the rows 24,
27 and 31 are the headings of the form's groups, which no line takes."""

from activityform import HEADING, activity_form, count_headings, lines_table, numbered
from formsheet import set_print_area

LINES = ([(HEADING, "1  RADIODIAGNOSTIK")]
         + numbered("1", ["Foto tanpa bahan kontras", "Foto dengan bahan kontras", "Foto dengan rol film",
                          "Flouroskopi", "Foto Gigi: Dento Alveolar", "Foto Gigi: Panoramic",
                          "Foto Gigi: Cephalographi", "C.T. Scan di kepala", "C.T. Scan di luar kepala"])
         + [(HEADING, "2  RADIOTHERAPI")]
         + numbered("2", ["Jumlah Kegiatan Radiotherapi", "Lain-lain"])
         + [(HEADING, "3  KEDOKTERAN NUKLIR")]
         + numbered("3", ["Jumlah Kegiatan Diagnostik", "Jumlah Kegiatan Therapi", "Lain-lain"])
         + [(HEADING, "4  IMAGING/PENCITRAAN")]
         + numbered("4", ["USG", "MRI", "Lain-lain"]))


def build():
    book, sheet = activity_form("3.7", "KEGIATAN RADIOLOGI", [6, 34, 4, 8, 4, 12])
    count_headings(sheet, 12, (2, 5), 6, "Jenis Kegiatan")
    end = lines_table(sheet, 14, LINES, 1, (2, 5), [6])
    set_print_area(sheet, 6, end - 1, first_column=1)
    return book
