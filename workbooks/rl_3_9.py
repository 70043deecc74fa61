"""Formulir RL 3.9, medical rehabilitation, in two blocks side by side: the procedures of
groups 1 to 3 in F from row 13 (group headings on rows 12, 23 and 30), those of groups 4 to 8
in K from row 12 (headings on rows 11, 16, 21, 25 and 30). No line takes a heading's row."""

from activityform import HEADING, activity_form, lines_table, numbered
from formsheet import heading, set_print_area

BLOCK_ONE = ([(HEADING, "1  MEDIS")]
             + numbered("1", ["Gait Analyzer", "E M G", "Uro Dinamic", "Side Back", "E N Tree", "Spyrometer",
                              "Static Bicycle", "Tread Mill", "Body Platysmograf", "Lain-lain"])
             + [(HEADING, "2  FISIOTERAPI")]
             + numbered("2", ["Latihan Fisik", "Aktinoterapi", "Elektroterapi", "Hidroterapi",
                              "Traksi Lumbal & Cervical", "Lain-lain"])
             + [(HEADING, "3  OKUPASITERAPI")]
             + numbered("3", ["Snoosien Room", "Sensori Integrasi", "Latihan Aktivitas Kehidupan Sehari-hari",
                              "Proper Body Mekanik", "Lain-lain"]))

BLOCK_TWO = ([(HEADING, "4  TERAPI WICARA")]
             + numbered("4", ["Fungsi Bicara", "Fungsi Bahasa / Laku", "Fungsi Menelan", "Lain-lain"])
             + [(HEADING, "5  PSIKOLOGI")]
             + numbered("5", ["Psikolog Anak", "Psikolog Dewasa", "Psikolog Lansia", "Lain-lain"])
             + [(HEADING, "6  SOSIAL MEDIS")]
             + numbered("6", ["Evaluasi Lingkungan Rumah", "Evaluasi Ekonomi", "Evaluasi Pekerjaan"])
             + [(HEADING, "7  ORTOTIK PROSTETIK")]
             + numbered("7", ["Pembuatan Alat Bantu", "Pembuatan Alat Anggota Tiruan", "Perbaikan Alat",
                              "Lain-lain"])
             + [(HEADING, "8  KUNJUNGAN RUMAH")]
             + numbered("8", ["Jumlah Kunjungan Rumah"]))


def build():
    book, sheet = activity_form("3.9", "PELAYANAN REHABILITASI MEDIK",
                                [6, 30, 4, 4, 4, 10, 6, 30, 4, 4, 10])
    for first, label_columns, value in ((1, (2, 5), 6), (7, (8, 10), 11)):
        heading(sheet, 10, first, first, "No")
        heading(sheet, 10, label_columns[0], label_columns[1], "Jenis Tindakan")
        heading(sheet, 10, value, value, "Jumlah")
    for column, text in ((1, "1"), (6, "3")):
        heading(sheet, 11, column, column, text)
    heading(sheet, 11, 2, 5, "2")
    end_one = lines_table(sheet, 12, BLOCK_ONE, 1, (2, 5), [6])
    end_two = lines_table(sheet, 11, BLOCK_TWO, 7, (8, 10), [11])
    set_print_area(sheet, 11, max(end_one, end_two) - 1, first_column=1)
    return book
