/*
 * Fills a test database with fixed lookup rows, then with as many service lines as asked for,
 * generated by formula so that each run gets the same data.
 */
#include "bench/RegisterFixture.h"

#include "tests/support/TestDatabase.h"

void loadRegisterFixture(const TestDatabase &database, int lineCount)
{
    // Later formulas rely on these ranges: 50 services, 2000 patients and rooms 31 and 32.
    // Employee 21 is the one the bench passes as printer.
    database.execute(QStringLiteral(R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (21, 'Dewi Lestari'), (11, 'dr. Ratna Wulandari, Sp.PD');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO departemen_m VALUES (18, 'Instalasi Rawat Jalan');
INSERT INTO ruangan_m VALUES (31, 'Poli Penyakit Dalam', 18), (32, 'Poli Anak', 18);
INSERT INTO kelas_m VALUES (6, 'Non Kelas');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO jenisproduk_m VALUES (1, 'Konsultasi');
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsultasi Dokter', 1);
INSERT INTO produk_m SELECT p, 'Layanan nomor ' || p, 1 FROM generate_series(1, 50) p;
INSERT INTO pasien_m SELECT p, lpad(p::text, 8, '0'), 'PASIEN NOMOR ' || p, 1 + p % 2 FROM generate_series(1, 2000) p;
)"));
    // Registrations and their service lines are spread evenly over the first 30 days of
    // March, whatever their number, so every line is inside the register's period and a
    // line never comes before its registration.
    const int registrations = (lineCount + 9) / 10;
    database.execute(QStringLiteral(R"(
INSERT INTO pasiendaftar_t
  SELECT 'pd' || r, 'REG' || lpad(r::text, 6, '0'), 1 + r % 2000,
         timestamp '2024-03-01 00:00' + (r - 1) * (interval '30 days' / %1), NULL, 31, 11, NULL, 1 + r % 2
  FROM generate_series(1, %1) r;
INSERT INTO antrianpasiendiperiksa_t SELECT 'apd' || r, 'pd' || r, 31 + r % 2, 6, 11, NULL FROM generate_series(1, %1) r;
INSERT INTO pelayananpasien_t
  SELECT 'pp' || l, 'apd' || (1 + (l - 1) / 10), 1 + l % 50,
         timestamp '2024-03-01 00:00' + (l - 1) * (interval '30 days' / (%1 * 10)), 1, 25000 + (l % 7) * 5000, NULL
  FROM generate_series(1, %2) l;
)").arg(registrations).arg(lineCount));
}
