"""Formulir RL 3.2, emergency care: one kind of service a row from row 15, the patients
referred and not referred in E and F, admitted, referred on and sent home in G to I, those
who died in the emergency room in J and those dead on arrival in K; totals below."""

from activityform import activity_form, column_numbers, lines_with_total, numbered
from formsheet import heading, tall_heading

FIRST_ROW = 15
SERVICES = ["Bedah", "Non Bedah", "Kebidanan", "Psikiatrik", "Anak"]
COLUMNS = [(5, "Rujukan"), (6, "Non Rujukan"), (7, "Dirawat"), (8, "Dirujuk"), (9, "Pulang"),
           (10, "Mati di IGD"), (11, "DOA")]
VALUE_COLUMNS = [column for column, _ in COLUMNS]


def build():
    book, sheet = activity_form("3.2", "KEGIATAN PELAYANAN RAWAT DARURAT", [6, 28, 4, 8, 11, 11, 11, 11, 11, 11, 11])
    tall_heading(sheet, 12, 1, 1, "No")
    tall_heading(sheet, 12, 2, 4, "Jenis Pelayanan")
    heading(sheet, 12, 5, 6, "Total Pasien")
    heading(sheet, 12, 7, 9, "Tindak Lanjut Pelayanan")
    tall_heading(sheet, 12, 10, 10, "Mati di IGD")
    tall_heading(sheet, 12, 11, 11, "DOA")
    for column, text in COLUMNS[:5]:
        heading(sheet, 13, column, column, text)
    column_numbers(sheet, 14, (2, 4), VALUE_COLUMNS)
    lines_with_total(sheet, FIRST_ROW, numbered("", SERVICES), (2, 4), VALUE_COLUMNS)
    return book
