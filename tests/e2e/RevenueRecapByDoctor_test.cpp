// The revenue recap by doctor, asked for over HTTP as the cashier's pages ask; it always
// previews, so its pages are read back from the headless preview PDFs.
#include "tests/support/DocumentTest.h"

namespace {

// Registrations of 1 to 3 March 2024:
// R1 general, internal clinic (dept 18), dr. Ratna: a consultation of two components.
// R2 insurer, ward (dept 16), dr. Ratna: a procedure of components 35 and 25.
// R3 insured (group 3), ICU (dept 17), dr. Hendra: a procedure without components.
// R4 company (group 5), delivery room (dept 26), dr. Hendra: a consultation, component 35.
// R5 general, internal clinic, dr. Hendra: a medicine alone, which no recap counts.
// R6 general, outside the period.
// Position 82 has two holders, 155 none, 436 one without a civil-servant number.
const char *const RevenueRecapByDoctorFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan'),
  (436, 'Kepala Instalasi Rawat Jalan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk) VALUES
  (11, 'dr. Ratna Wulandari, Sp.PD', NULL, NULL), (12, 'dr. Hendra Gunawan', NULL, NULL),
  (21, 'Sri Wahyuni, S.E., M.M.', '196501011990032001', 82), (23, 'Bambang Prakoso', '196802021991031002', 82),
  (30, 'dr. Anita Rahmawati', NULL, 436), (255, 'dr. Yusuf Hidayat, Sp.JP', '197003031998031003', NULL);
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, 'RM-1', 'Ahmad'), (2, 'RM-2', 'Siti'), (3, 'RM-3', 'Budi'),
  (4, 'RM-4', 'Rina'), (5, 'RM-5', 'Joko'), (6, 'RM-6', 'Wati');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (17, 'Intensif'), (18, 'Rawat Jalan'), (26, 'Kebidanan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (31, 'Poli Penyakit Dalam', 18),
  (41, 'Ruang Melati', 16), (42, 'Ruang ICU', 17), (43, 'Ruang Bersalin', 26);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (6, 'Obat'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES (1, 'Konsultasi', 26), (2, 'Tindakan', 1),
  (97, 'Obat', 6);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (97, 'Obat', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (501, 'Konsultasi', 1), (503, 'Infus', 2),
  (601, 'Parasetamol', 97);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', 'R1', 1, '2024-03-01 08:00', 1), ('pd2', 'R2', 2, '2024-03-01 09:00', 2),
  ('pd3', 'R3', 3, '2024-03-02 10:00', 3), ('pd4', 'R4', 4, '2024-03-02 11:00', 5),
  ('pd5', 'R5', 5, '2024-03-03 12:00', 1), ('pd6', 'R6', 6, '2024-03-05 08:00', 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES
  ('apd1', 'pd1', 31, 11), ('apd2', 'pd2', 41, 11), ('apd3', 'pd3', 42, 12), ('apd4', 'pd4', 43, 12),
  ('apd5', 'pd5', 31, 12), ('apd6', 'pd6', 31, 11);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount) VALUES
  ('pp1', 'apd1', 501, '2024-03-01 08:10', 1, 150000, NULL), ('pp2', 'apd2', 503, '2024-03-01 09:10', 2, 100000, NULL),
  ('pp3', 'apd3', 503, '2024-03-02 10:10', 1, 200000, 20000), ('pp4', 'apd4', 501, '2024-03-02 11:10', 1, 150000, NULL),
  ('pp5', 'apd5', 601, '2024-03-03 12:10', 3, 5000, NULL), ('pp6', 'apd6', 501, '2024-03-05 08:10', 1, 150000, NULL);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah) VALUES
  ('d1', 'pp1', 35, 100000, NULL, 1), ('d2', 'pp1', 38, 50000, NULL, 1),
  ('d3', 'pp2', 35, 60000, NULL, 2), ('d4', 'pp2', 25, 40000, 5000, 2),
  ('d5', 'pp4', 35, 150000, NULL, 1), ('d6', 'pp6', 35, 150000, NULL, 1);
)";

// Counts of general and guarantor registrations, then the fees: consultation, procedure,
// other products; medical, paramedic, facility, other components; the whole.
const char *const Poli = "1 0 150.000,00 0,00 0,00 100.000,00 0,00 50.000,00 0,00 150.000,00";
const char *const Melati = "0 1 0,00 190.000,00 0,00 120.000,00 70.000,00 0,00 0,00 190.000,00";
const char *const Icu = "0 1 0,00 180.000,00 0,00 0,00 0,00 0,00 180.000,00 180.000,00";
const char *const Bersalin = "0 1 150.000,00 0,00 0,00 150.000,00 0,00 0,00 0,00 150.000,00";

class RevenueRecapByDoctor : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RevenueRecapByDoctorFixture));
        DocumentTest::SetUp();
    }

    // The lines of the preview the request left; none when it showed none. The answer is
    // the key's status either way.
    QStringList recap(const QByteArray &departemen, const QByteArray &kelompok, const QByteArray &printBy,
                      const QByteArray &dokter = "", const QByteArray &ruangan = "")
    {
        const QByteArray query = "cetak-rekap-pendapatan=7&tglAwal=2024-03-01+00:00:00&tglAkhir=2024-03-03+23:59:59"
                                 "&idDepartemen="
                               + departemen + "&idRuangan=" + ruangan + "&idDokter=" + dokter + "&PrintBy=" + printBy
                               + "&idKelompok=" + kelompok + "&NamaKasir=Dewi+Lestari";
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(),
                  R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})");
        return newPreviewLines();
    }
};

void expectRooms(const QString &text, const QStringList &rooms)
{
    for (const char *room : {"Poli Penyakit Dalam", "Ruang Melati", "Ruang ICU", "Ruang Bersalin"})
        EXPECT_EQ(text.contains(QLatin1String(room)), rooms.contains(QLatin1String(room))) << room << "\n"
                                                                                           << text.toStdString();
}

} // namespace

TEST_F(RevenueRecapByDoctor, GroupsTheFeesByDoctorAndRoomCountingEachRegistrationOnce)
{
    const QStringList lines = recap("", "", "");
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("REKAP PENDAPATAN PER DOKTER")));
    EXPECT_TRUE(text.contains(QStringLiteral("Periode : 2024-03-01 00:00:00 s/d 2024-03-03 23:59:59")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nama Kasir : Dewi Lestari")));

    // R1's consultation of two components counts R1 once; the procedure of R3 has no
    // component and counts as another one.
    const QStringList expected[] = {
        {"Dokter : dr. Hendra Gunawan"},
        {"Ruang Bersalin", Bersalin},
        {"Ruang ICU", Icu},
        {"Jumlah dr. Hendra Gunawan", "0 2 150.000,00 180.000,00 0,00 150.000,00 0,00 0,00 180.000,00 330.000,00"},
        {"Dokter : dr. Ratna Wulandari, Sp.PD"},
        {"Poli Penyakit Dalam", Poli},
        {"Ruang Melati", Melati},
        {"Jumlah dr. Ratna", "1 1 150.000,00 190.000,00 0,00 220.000,00 70.000,00 50.000,00 0,00 340.000,00"},
        {"TOTAL", "1 3 300.000,00 370.000,00 0,00 370.000,00 70.000,00 50.000,00 180.000,00 670.000,00"},
    };
    qsizetype last = -1;
    for (const QStringList &parts : expected) {
        const qsizetype at = lines.indexOf(lineWith(lines, parts));
        EXPECT_GT(at, last) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
        last = std::max(at, last);
    }
    // The medicine and the registration outside the period are in no line.
    EXPECT_FALSE(text.contains(QStringLiteral("15.000")));
    EXPECT_FALSE(text.contains(QStringLiteral("Poli Penyakit Dalam 2")));
}

TEST_F(RevenueRecapByDoctor, ARegistrationOfTwoDoctorsCountsOnceUnderItsOwnDoctorSoTheCountsAddUp)
{
    // R7, dr. Ratna's registration, visits dr. Hendra in the internal clinic and dr. Ratna on
    // the ward, a consultation without components at each.
    givenRows(QStringLiteral(
        "INSERT INTO pasien_m (id, nocm, namapasien) VALUES (7, 'RM-7', 'Dian');"
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk,"
        " objectpegawaifk) VALUES ('pd7', 'R7', 7, '2024-03-03 08:00', 1, 11);"
        "INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk) VALUES"
        " ('apd7a', 'pd7', 31, 12), ('apd7b', 'pd7', 41, 11);"
        "INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount)"
        " VALUES ('pp7a', 'apd7a', 501, '2024-03-03 08:10', 1, 100000, NULL),"
        " ('pp7b', 'apd7b', 501, '2024-03-03 08:40', 1, 100000, NULL);"));
    const QStringList lines = recap("", "", "");
    const QString text = lines.join(u'\n');
    // The fees stay with the doctor who served; the patient counts under dr. Ratna alone.
    const QStringList expected[] = {
        {"Poli Penyakit Dalam", "0 0 100.000,00 0,00 0,00 0,00 0,00 0,00 100.000,00 100.000,00"},
        {"Jumlah dr. Hendra Gunawan", "0 2 250.000,00 180.000,00 0,00 150.000,00 0,00 0,00 280.000,00 430.000,00"},
        {"Ruang Melati", "1 1 100.000,00 190.000,00 0,00 120.000,00 70.000,00 0,00 100.000,00 290.000,00"},
        {"Jumlah dr. Ratna", "2 1 250.000,00 190.000,00 0,00 220.000,00 70.000,00 50.000,00 100.000,00 440.000,00"},
        {"TOTAL", "2 3 500.000,00 370.000,00 0,00 370.000,00 70.000,00 50.000,00 380.000,00 870.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
}

TEST_F(RevenueRecapByDoctor, TheDepartmentAndGroupSetsAndTheDoctorAndRoomNarrowTheRows)
{
    const struct {
        const char *departemen;
        const char *kelompok;
        const char *dokter;
        const char *ruangan;
        QStringList rooms;
    } cases[] = {
        {"16", "", "", "", {"Ruang Melati", "Ruang ICU", "Ruang Bersalin"}},
        {"17", "", "", "", {"Ruang ICU"}},
        {"18", "", "", "", {"Poli Penyakit Dalam"}},
        {"", "153", "", "", {"Poli Penyakit Dalam", "Ruang ICU", "Ruang Bersalin"}},
        {"", "2", "", "", {"Ruang Melati"}},
        {"16", "153", "", "", {"Ruang ICU", "Ruang Bersalin"}},
        {"", "", "11", "", {"Poli Penyakit Dalam", "Ruang Melati"}},
        {"", "", "12", "42", {"Ruang ICU"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.departemen) + "/" + c.kelompok + "/" + c.dokter + "/" + c.ruangan);
        const QStringList lines = recap(c.departemen, c.kelompok, "", c.dokter, c.ruangan);
        ASSERT_FALSE(lines.isEmpty());
        expectRooms(lines.join(u'\n'), c.rooms);
    }
    // A department or group that is no number shows no preview.
    EXPECT_TRUE(recap("x", "", "").isEmpty());
    EXPECT_TRUE(recap("", "1;2", "").isEmpty());
}

TEST_F(RevenueRecapByDoctor, SignsWithTheTwoPositionsAndTheSignerPrintByChooses)
{
    // Of two holders of position 82 the first by id signs; nobody holds 155.
    const QStringList firstTwo = {"Direktur Keuangan", "Sri Wahyuni, S.E., M.M.", "NIP. 196501011990032001", "-",
                                  "NIP. -"};
    const struct {
        const char *printBy;
        QStringList third;
    } cases[] = {
        {"1", {"Ka. Instalasi Rawat Jalan", "dr. Anita Rahmawati", "NIP."}},
        {"", {"Ka.Instalasi Eksekutif Ravazevi", "dr. Yusuf Hidayat, Sp.JP", "NIP. 197003031998031003"}},
        {"2", {"Ka.Instalasi Eksekutif Ravazevi", "dr. Yusuf Hidayat, Sp.JP"}},
        {"01", {"Ka.Instalasi Eksekutif Ravazevi", "dr. Yusuf Hidayat, Sp.JP"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.printBy);
        const QString text = recap("", "", c.printBy).join(u'\n');
        for (const QString &part : firstTwo + c.third)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Bambang")));
        EXPECT_EQ(text.contains(QStringLiteral("Anita")), QLatin1String(c.printBy) == QLatin1String("1"));
    }

    // Nobody found for the third: its block shows the dashes under its title.
    givenRows(QStringLiteral("DELETE FROM pegawai_m WHERE id IN (21, 23, 30);"));
    const QString text = recap("", "", "1").join(u'\n');
    EXPECT_EQ(text.count(QStringLiteral("NIP. -")), 3) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ka. Instalasi Rawat Jalan")));
    EXPECT_FALSE(text.contains(QStringLiteral("Sri Wahyuni")));
}
