// The inpatient daily census of the service reports and the medical records' daily
// census, requested over HTTP like the web application does and read back from the printer.
#include "tests/support/DocumentTest.h"

namespace {

const char *const DailyCensusesFixture = R"(
INSERT INTO jeniskelamin_m (id, jeniskelamin) VALUES (1, 'Laki-laki'), (2, 'Perempuan'), (9, 'Tidak Diketahui');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (25, 'Isolasi');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (3, 'Asuransi'), (4, 'BPJS Non PBI'), (8, 'JKD'), (10, 'BPJS PBI');
INSERT INTO kelas_m (id, namakelas) VALUES (1, 'Kelas III'), (2, 'Kelas II'), (3, 'Kelas I'), (4, 'VIP'), (7, 'VVIP');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (10, 'Ruang Melati', 16), (11, 'Ruang Mawar', 16), (20, 'Poli Anak', 18), (25, 'Ruang Isolasi', 25);
INSERT INTO kamar_m (id, namakamar, objectruanganfk, objectkelasfk, qtybed) VALUES
  (100, 'Melati 1', 10, 1, 3), (101, 'Melati 2', 10, 2, 2), (102, 'Melati 3', 10, 1, 2), (110, 'Mawar 1', 11, 4, 1),
  (120, 'Isolasi 1', 25, 3, 5);
INSERT INTO statusbed_m VALUES (1, 'Kosong'), (2, 'Isi');
INSERT INTO tempattidur_m (id, objectkamarfk, objectstatusbedfk) VALUES
  (1, 100, 2), (2, 100, 1), (3, 100, NULL), (4, 101, 2), (5, 101, 1), (6, 110, 1);

-- In care in Ruang Melati: men of the third class by payer (1, 10, 8), a second-class man
-- of group 4 (two columns), women; a discharged man; a man registered at tglAkhir; a
-- patient of sex 9.
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk) VALUES
  (1, 'P1', 'P1', 1), (2, 'P2', 'P2', 1), (3, 'P3', 'P3', 1), (4, 'P4', 'P4', 1), (5, 'P5', 'P5', 2), (6, 'P6', 'P6', 2),
  (7, 'P7', 'P7', 2), (8, 'P8', 'P8', 1), (9, 'P9', 'P9', 1), (10, 'P10', 'P10', 9),
  (11, 'A1', 'A1', 1), (12, 'A2', 'A2', 2), (13, 'A3', 'A3', 1), (14, 'A4', 'A4', 2), (15, 'A5', 'A5', 1), (16, 'A6', 'A6', 1);
INSERT INTO pasiendaftar_t (norec, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk, objectkelasfk,
  objectkelompokpasienlastfk) VALUES
  ('p1', 1, '2019-03-01 08:00', NULL, 10, 1, 1), ('p2', 2, '2019-03-01 08:00', NULL, 10, 1, 10),
  ('p3', 3, '2019-03-01 08:00', NULL, 10, 1, 8), ('p4', 4, '2019-03-01 08:00', NULL, 10, 2, 4),
  ('p5', 5, '2019-03-01 08:00', NULL, 10, 1, 1), ('p6', 6, '2019-03-01 08:00', NULL, 10, 3, 4),
  ('p7', 7, '2019-03-01 08:00', NULL, 10, 2, 1), ('p8', 8, '2019-03-01 08:00', '2019-03-10 10:00', 10, 2, 1),
  ('p9', 9, '2019-03-14 12:00', NULL, 10, 2, 1), ('p10', 10, '2019-03-01 08:00', NULL, 10, 1, 3),
  ('a1', 11, '2019-03-14 08:00', NULL, 10, NULL, 1), ('a2', 12, '2019-03-14 08:30', NULL, 25, NULL, 1),
  ('a3', 13, '2019-03-14 09:00', NULL, 10, NULL, 1), ('a4', 14, '2019-03-14 09:30', NULL, 10, NULL, 1),
  ('a5', 15, '2019-03-14 10:00', NULL, 20, NULL, 1), ('a6', 16, '2019-03-13 10:00', NULL, 10, NULL, 1);
INSERT INTO registrasipelayananpasien_t (norec, noregistrasifk, objectruanganfk, objectkamarfk, objecttempattidurfk,
  objectkelasfk) VALUES
  ('r1', 'p1', 10, 100, 1, 1), ('r2', 'p2', 10, 100, 2, 1), ('r3', 'p3', 10, 100, 3, 1), ('r4', 'p4', 10, 101, 4, 2),
  ('r5', 'p5', 10, 100, 1, 1), ('r6', 'p6', 10, 101, 5, 3), ('r7', 'p7', 10, 101, 5, 2), ('r8', 'p8', 10, 101, 4, 2),
  ('r9', 'p9', 10, 101, 4, 2), ('r10', 'p10', 10, 100, 2, 3);

-- Admissions of 14 March by referral origin: another origin, a referral, a return for care,
-- a registration of two visits (first a referral), a clinic's and the day before's.
INSERT INTO asalrujukan_m VALUES (1, 'Puskesmas'), (2, 'Rumah Sakit'), (4, 'Datang Sendiri'), (6, 'Kontrol');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, tglregistrasi, objectasalrujukanfk) VALUES
  ('v1', 'a1', 10, '2019-03-14 08:00', 4), ('v2', 'a2', 25, '2019-03-14 08:30', 2), ('v3', 'a3', 10, '2019-03-14 09:00', 6),
  ('v4b', 'a4', 10, '2019-03-14 11:00', 6), ('v4a', 'a4', 10, '2019-03-14 09:30', 1),
  ('v5', 'a5', 20, '2019-03-14 10:00', 4), ('v6', 'a6', 10, '2019-03-13 10:00', 4);
)";

const QString PasienPulang = QStringLiteral("LaporanPasienPulang");
const QString MedicalRecordForms = QStringLiteral("EMR-SuratPernyataanPenolakan");
const QByteArray Sensus = R"({"Status":"Cetak Laporan Sensus Harian Rawat Inap"})";
const QByteArray Census = R"({"Status":"Cetak Laporan Sensus Harian"})";
const QByteArray InpatientCensus =
    "/printvb/laporanPelayanan?cetak-sensusharianranap=1&a=2019-03-14&b=2019-03-14+12:00:00&u=dewi.lestari&v=false";

class DailyCensuses : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DailyCensusesFixture));
        usePrinterFolder(PasienPulang);
        usePrinterFolder(MedicalRecordForms);
        DocumentTest::SetUp();
    }

    // The lines of the one document a request printed under key; none when it printed none.
    QStringList printed(const QByteArray &target, const QByteArray &answer, const QString &key)
    {
        removePdfs(printerFolder(key));
        EXPECT_EQ(request(target), answer);
        const QStringList texts = printedTexts(key);
        EXPECT_LE(texts.size(), 1);
        return texts.isEmpty() ? QStringList() : oneLinesOf(texts.last());
    }
};

} // namespace

TEST_F(DailyCensuses, InpatientCensusByWardClassSexAndPayerWithTheDaysAdmissions)
{
    const QStringList lines = printed(InpatientCensus, Sensus, PasienPulang);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    // Beds VVIP, VIP, I, II, III; men VVIP, VIP, I, II, III by payer (1, 10, 8), group 4;
    // women the same. The discharged man and the one registered at tglAkhir are not in it.
    EXPECT_TRUE(lines.contains(QStringLiteral("Ruang Melati 0 0 0 2 3 0 0 0 1 1 1 1 1 0 0 1 1 1 0 0 1")))
        << text.toStdString();
    // A ward with beds and nobody in care; a ward without beds or patients is absent.
    EXPECT_TRUE(lines.contains(QStringLiteral("Ruang Mawar 0 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TOTAL 0 1 0 2 3 0 0 0 1 1 1 1 1 0 0 1 1 1 0 0 1")));
    EXPECT_FALSE(text.contains(QStringLiteral("Ruang Isolasi")));

    // Each registration once, under its first visit's origin; the clinic's and the day
    // before's are not admissions.
    EXPECT_TRUE(lines.contains(QStringLiteral("Pasien Masuk 1 0")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Kembali Rujuk 0 2")));
    // The printed-by name stands beside the table, on the line of whichever row it meets.
    EXPECT_TRUE(lineWith(lines, {"Kembali Rawat 1 0"}).startsWith(QStringLiteral("Kembali Rawat 1 0"))) << text.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah 2 2")));

    EXPECT_FALSE(lineWith(lines, {"Hari Tgl Kamis,14 Maret 2019"}).isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("Wenhaven Hari Tgl"))) << "no place name is set";
    EXPECT_FALSE(lineWith(lines, {"dewi.lestari"}).isEmpty());

    setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
    EXPECT_FALSE(lineWith(printed(InpatientCensus, Sensus, PasienPulang), {"Wenhaven Hari Tgl Kamis,14 Maret 2019"})
                     .isEmpty());

    // A tglAwal that is no date prints nothing; the key still answers.
    EXPECT_TRUE(printed("/printvb/laporanPelayanan?cetak-sensusharianranap=1&a=bukan&b=2019-03-14&u=dewi&v=false",
                        Sensus, PasienPulang)
                    .isEmpty());
}

TEST_F(DailyCensuses, MedicalRecordsCensusOfOccupancyAndCapacityByWardAndClass)
{
    for (const QByteArray dates : {QByteArray("tglAwal=2019-03-14&tglAkhir=2019-03-14"), QByteArray("a=bukan&b=")}) {
        SCOPED_TRACE(dates.toStdString());
        const QStringList lines =
            printed("/printvb/rekammedis?cetak-lap-sensus-harian=1&" + dates + "&view=false", Census, MedicalRecordForms);
        ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
        const QString text = lines.join(u'\n');
        // Melati's third class: the women, the men (sex 1 and 9), two rooms' capacity.
        const QStringList thirdClass{QStringLiteral("TERISI WANITA 1"), QStringLiteral("TERISI PRIA 4"),
                                     QStringLiteral("KAPASITAS 2"), QStringLiteral("KAPASITAS 3")};
        const qsizetype first = lines.indexOf(QStringLiteral("Kelas III"));
        ASSERT_GE(first, 0) << text.toStdString();
        EXPECT_EQ(lines.mid(first + 1, 4), thirdClass) << text.toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah Kelas III 1 4 5 5")));
        // Occupancy by the registration's class, capacity by the room's: the first class
        // has women in care and no room; the discharged man is not counted.
        EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah Kelas II 1 2 3 2")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah Kelas I 1 0 1 0")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah Ruang Melati 3 6 9 7")));
        EXPECT_TRUE(lines.contains(QStringLiteral("Jumlah Ruang Mawar 0 0 0 1")));
        EXPECT_TRUE(lines.contains(QStringLiteral("TOTAL 3 6 9 8")));
        EXPECT_FALSE(text.contains(QStringLiteral("Ruang Isolasi")));
        EXPECT_FALSE(text.contains(QStringLiteral("Poli Anak")));
    }

    // Any view but "false" previews and prints nothing.
    const qsizetype previews = previewTexts().size();
    EXPECT_TRUE(printed("/printvb/rekammedis?cetak-lap-sensus-harian=1&a=&b=&view=False", Census, MedicalRecordForms)
                    .isEmpty());
    EXPECT_EQ(previewTexts().size(), previews + 1);
}
