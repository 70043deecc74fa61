"""Formulir RL 2, the staff by qualification: twelve blocks, each from its fixed first row
one qualification per row in the order of the hospital's views, men in F and women in G,
their sum in H; the hospital's code in C7 and name in C8. A block's heading stands in the
row above its first."""

from formsheet import (COUNT_FORMAT, GROUP_FILL, HEADING_FILL, box, boxed_range, heading, identity_lines, new_form,
                       set_print_area, tall_heading)

# (number, heading, first row, the qualifications the form names, in the views' order)
BLOCKS = [
    ("1", "Tenaga Medis", 15, ["Dokter Umum", "Dokter PPDS", "Dokter Spesialis Bedah", "Dokter Spesialis Penyakit Dalam",
                              "Dokter Spesialis Kesehatan Anak", "Dokter Spesialis Obstetri dan Ginekologi",
                              "Dokter Spesialis Radiologi", "Dokter Spesialis Anestesiologi", "Dokter Spesialis Jantung",
                              "Dokter Spesialis Mata", "Dokter Spesialis THT", "Dokter Spesialis Kulit dan Kelamin",
                              "Dokter Spesialis Saraf", "Dokter Spesialis Kedokteran Jiwa", "Dokter Spesialis Paru",
                              "Dokter Spesialis Patologi Klinik", "Dokter Spesialis Rehabilitasi Medik", "Dokter Gigi",
                              "Dokter Gigi Spesialis"]),
    ("2", "Tenaga Keperawatan", 57, ["Perawat Ners", "Perawat (D3)", "Perawat Anestesi", "Perawat Gigi", "Bidan (D4)",
                                    "Bidan (D3)"]),
    ("3", "Tenaga Kefarmasian", 71, ["Apoteker", "Sarjana Farmasi", "Tenaga Teknis Kefarmasian (D3)",
                                    "Asisten Apoteker"]),
    ("4", "Tenaga Kesehatan Masyarakat", 83, ["Epidemiolog Kesehatan", "Penyuluh Kesehatan", "Sanitarian",
                                             "Administrator Kesehatan"]),
    ("5", "Tenaga Gizi", 98, ["Nutrisionis (S1)", "Nutrisionis (D3)", "Dietisien"]),
    ("6", "Tenaga Keterapian Fisik", 110, ["Fisioterapis", "Okupasi Terapis", "Terapis Wicara"]),
    ("7", "Tenaga Keteknisian Medis", 119, ["Radiografer", "Radioterapis", "Teknisi Elektromedis",
                                           "Ahli Teknologi Laboratorium Medik", "Perekam Medis dan Informasi Kesehatan",
                                           "Refraksionis Optisien"]),
    ("8", "Tenaga Non Kesehatan: Doktoral", 145, []),
    ("9", "Tenaga Non Kesehatan: Pasca Sarjana", 163, []),
    ("10", "Tenaga Non Kesehatan: Sarjana", 177, []),
    ("11", "Tenaga Non Kesehatan: Sarjana Muda", 190, []),
    ("12", "Tenaga Non Kesehatan: SMU dan Sederajat", 203, []),
]
LAST_ROW = 214
TOTAL_ROW = 215


def build():
    book, sheet = new_form("RL 2", [("FORMULIR RL 2", 14), ("KETENAGAAN", 12),
                                    ("Sistem Informasi Rumah Sakit (SIRS)", 11)],
                           [8, 14, 30, 4, 4, 11, 11, 11])
    identity_lines(sheet, ((7, "Kode RS"), (8, "Nama RS")), (1, 2), (3, 7))

    tall_heading(sheet, 12, 1, 1, "No")
    tall_heading(sheet, 12, 2, 5, "Kualifikasi Pendidikan")
    heading(sheet, 12, 6, 8, "Keadaan")
    for column, text in ((6, "Laki-laki"), (7, "Perempuan"), (8, "Jumlah")):
        heading(sheet, 13, column, column, text)

    starts = {first - 1: (number, title) for number, title, first, _ in BLOCKS}
    names = {}
    for number, _, first, qualifications in BLOCKS:
        following = [other for _, _, other, _ in BLOCKS if other > first]
        last = (min(following) - 2) if following else LAST_ROW
        for index in range(last - first + 1):
            label = qualifications[index] if index < len(qualifications) else None
            names[first + index] = ("%s.%d" % (number, index + 1), label)

    for row in range(14, LAST_ROW + 1):
        if row in starts:
            number, title = starts[row]
            box(sheet.cell(row=row, column=1, value=number), fill=GROUP_FILL, bold=True, horizontal="left")
            boxed_range(sheet, row, 2, 5, title, fill=GROUP_FILL, bold=True)
            for column in (6, 7, 8):
                box(sheet.cell(row=row, column=column), fill=GROUP_FILL)
            continue
        number, label = names[row]
        box(sheet.cell(row=row, column=1, value=number), horizontal="left")
        boxed_range(sheet, row, 2, 5, label)
        for column in (6, 7):
            box(sheet.cell(row=row, column=column), number_format=COUNT_FORMAT, horizontal="right")
        box(sheet.cell(row=row, column=8, value="=F%d+G%d" % (row, row)), number_format=COUNT_FORMAT, bold=True,
            horizontal="right")

    boxed_range(sheet, TOTAL_ROW, 1, 5, "TOTAL", fill=HEADING_FILL, bold=True, horizontal="center")
    for column, letter in ((6, "F"), (7, "G"), (8, "H")):
        box(sheet.cell(row=TOTAL_ROW, column=column, value="=SUM(%s15:%s%d)" % (letter, letter, LAST_ROW)),
            number_format=COUNT_FORMAT, fill=HEADING_FILL, bold=True, horizontal="right")
    set_print_area(sheet, 8, TOTAL_ROW, first_column=1)
    return book
