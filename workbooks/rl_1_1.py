"""Formulir RL 1.1, the hospital's basic data: one numbered line per item, the value in
column H of its row (the rows the program fills), the year in D7. The lines of bed and
staff numbers are totalled in their group lines."""

from formsheet import (COUNT_FORMAT, GROUP_FILL, TEXT_FORMAT, box, boxed_range, fit_name_row, heading, new_form,
                       set_print_area)

VALUE_COLUMN = 8

# (row, number, label, kind): "text" an identity value, "count" a number, "group" a heading
# line without a value, or a formula that totals the group's lines.
LINES = [
    (10, "1", "Nomor Kode RS", "text"),
    (11, "2", "Tanggal Registrasi", "text"),
    (12, "3", "Nama Rumah Sakit", "text"),
    (13, "4", "Jenis Rumah Sakit", "text"),
    (14, "5", "Kelas Rumah Sakit", "text"),
    (15, "6", "Nama Direktur RS", "text"),
    (16, "7", "Nama Penyelenggara RS", "text"),
    (17, "8", "Alamat/Lokasi RS", "text"),
    (18, "8.1", "Kab/Kota", "text"),
    (19, "8.2", "Kode Pos", "text"),
    (20, "8.3", "Telepon", "text"),
    (21, "8.4", "Fax", "text"),
    (22, "8.5", "Email", "text"),
    (23, "8.6", "Nomor Telp Bag. Umum/Humas RS", "text"),
    (24, "8.7", "Website", "text"),
    (25, "9", "Luas Rumah Sakit", "group"),
    (26, "9.1", "Tanah (m²)", "text"),
    (27, "9.2", "Bangunan (m²)", "text"),
    (28, "10", "Surat Izin/Penetapan", "group"),
    (29, "10.1", "Nomor", "text"),
    (30, "10.2", "Tanggal", "text"),
    (31, "10.3", "Oleh", "text"),
    (32, "10.4", "Sifat", "text"),
    (33, "10.5", "Masa Berlaku s/d Tahun", "text"),
    (34, "11", "Status Penyelenggara Swasta", "text"),
    (35, "12", "Akreditasi RS", "group"),
    (36, "12.1", "Pentahapan", "text"),
    (37, "12.2", "Status", "text"),
    (38, "12.3", "Tanggal Akreditasi", "text"),
    (39, "13", "Jumlah Tempat Tidur", "=SUM(H40:H44)"),
    (40, "13.1", "VVIP", "count"),
    (41, "13.2", "VIP", "count"),
    (42, "13.3", "I", "count"),
    (43, "13.4", "II", "count"),
    (44, "13.5", "III", "count"),
    (45, "14", "Jumlah Tenaga", "=SUM(H46:H64)"),
    (46, "14.1", "Dokter Sp.A", "count"),
    (47, "14.2", "Dokter Sp.OG", "count"),
    (48, "14.3", "Dokter Sp.Pd", "count"),
    (49, "14.4", "Dokter Sp.B", "count"),
    (50, "14.5", "Dokter Sp.Rad", "count"),
    (51, "14.6", "Dokter Sp.Rm", "count"),
    (52, "14.7", "Dokter Sp.An", "count"),
    (53, "14.8", "Dokter Sp.Jp", "count"),
    (54, "14.9", "Dokter Sp.M", "count"),
    (55, "14.10", "Dokter Sp.THT", "count"),
    (56, "14.11", "Dokter Sp.Kj", "count"),
    (57, "14.12", "Dokter Umum", "count"),
    (58, "14.13", "Dokter Gigi", "count"),
    (59, "14.14", "Dokter Gigi Spesialis", "count"),
    (60, "14.15", "Perawat", "count"),
    (61, "14.16", "Bidan", "count"),
    (62, "14.17", "Farmasi", "count"),
    (63, "14.18", "Tenaga Kesehatan Lainnya", "count"),
    (64, "14.19", "Tenaga Non Kesehatan", "count"),
]


def build():
    book, sheet = new_form("RL 1.1", [("FORMULIR RL 1.1", 14), ("DATA DASAR RUMAH SAKIT", 12),
                                      ("Sistem Informasi Rumah Sakit (SIRS)", 11)],
                           [2, 7, 12, 12, 12, 12, 12, 44])
    boxed_range(sheet, 7, 2, 3, "Tahun", bold=True)
    box(sheet.cell(row=7, column=4), number_format=TEXT_FORMAT, horizontal="center")

    heading(sheet, 9, 2, 2, "No")
    heading(sheet, 9, 3, 7, "Uraian")
    heading(sheet, 9, VALUE_COLUMN, VALUE_COLUMN, "Isian")

    for row, number, label, kind in LINES:
        group_line = kind == "group" or kind.startswith("=")
        box(sheet.cell(row=row, column=2, value=number), bold=group_line, horizontal="left")
        boxed_range(sheet, row, 3, 7, label, bold=group_line)
        value = sheet.cell(row=row, column=VALUE_COLUMN)
        if kind == "group":
            box(value, fill=GROUP_FILL)
        elif kind == "text":
            box(value, number_format=TEXT_FORMAT, horizontal="left")
            if label == "Nama Rumah Sakit":
                fit_name_row(sheet, row, VALUE_COLUMN, VALUE_COLUMN)
        else:
            box(value, number_format=COUNT_FORMAT, bold=group_line, horizontal="right")
            if group_line:
                value.value = kind
    set_print_area(sheet, VALUE_COLUMN, 64)
    return book
