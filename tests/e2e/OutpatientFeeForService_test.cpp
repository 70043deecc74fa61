// The outpatient and executive-clinic (Ravazevi) fee-for-service detail and recap, asked
// for over HTTP as the cashier's pages ask; they always preview, so their pages are read
// back from the headless preview PDFs.
#include "tests/support/DocumentTest.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The period is Friday 11 to Wednesday 23 May 2018 (the fixed period of early evenings
// starts on Thursday the 17th). Room 300 is an outpatient clinic, 515 a room of the
// executive clinic, 40 a ward; one registration per service, each of the general payer
// class but R2's (BPJS), each with its medical fee (component 35) done by a doctor (role 4):
// R1  Sat 12th 10:00  room 300  doctor 11 (type 1)  Konsultasi, quantity 2
// R2  Mon 14th 16:00  room 300  doctors 11 and 14 (type 1)  Konsultasi, a discount
// R3  Tue 15th 10:00  room 300  doctor 13 (type 2)
// R4  Sat 12th 11:00  room 515  doctor 11          R5  Mon 14th 16:00  room 515  doctor 11
// R6  Tue 15th 10:00  room 515  doctor 16 (type 3)
// R7  Sat 12th 12:00  room 300  a product of kind 97, which earns no fee
// R8  Sat 12th 13:00  room 300  only the paramedic fee (25) and a nurse (role 6)
// R9  Sat 12th 14:00  the ward
// R10 Fri 11th 15:45  room 300  doctor 11: before Friday's evening starts
// R11 Sun 13th 09:00  room 300  doctor 11  Tindakan
const char *const OutpatientFeeForServiceFixture = R"(
INSERT INTO jabatan_m (id, namajabatan) VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan'),
  (436, 'Kepala Instalasi Rawat Jalan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Bambang Wicaksono, Sp.PD', NULL, NULL, 1), (13, 'dr. Sari Kusuma, Sp.A', NULL, NULL, 2),
  (14, 'dr. Rudi Hartono', NULL, NULL, 1), (16, 'dr. Made Wirawan, Sp.JP', NULL, NULL, 3),
  (17, 'Ns. Dewi Anggraini', NULL, NULL, 1),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1),
  (23, 'dr. Ayu Pratiwi, M.Kes', '197503032000032003', 436, 1), (255, 'dr. Hadi Susanto, MARS', '196812121997031004', NULL, 1);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (300, 'Poli Penyakit Dalam', 18),
  (515, 'Poli Eksekutif Jantung Ravazevi', 18), (40, 'Ruang Melati', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO jenisproduk_m VALUES (1, 'Tindakan'), (97, 'Administrasi');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (1, 'Konsultasi', 1),
  (97, 'Administrasi', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (801, 'Konsultasi Dokter Spesialis', 1),
  (802, 'Rekam Jantung EKG', 1), (803, 'Administrasi Rawat Jalan', 97);
INSERT INTO pasien_m (id, nocm, namapasien)
  SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 11) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
  SELECT 'pd' || n, 'R' || n, n, '2018-05-01', CASE WHEN n = 2 THEN 2 ELSE 1 END FROM generate_series(1, 11) n;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n IN (4, 5, 6) THEN 515 WHEN n = 9 THEN 40 ELSE 300 END
  FROM generate_series(1, 11) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual) VALUES
  ('pp1', 'apd1', 801, '2018-05-12 10:00', 2, 0), ('pp2', 'apd2', 801, '2018-05-14 16:00', 1, 0),
  ('pp3', 'apd3', 801, '2018-05-15 10:00', 1, 0), ('pp4', 'apd4', 802, '2018-05-12 11:00', 1, 0),
  ('pp5', 'apd5', 802, '2018-05-14 16:00', 1, 0), ('pp6', 'apd6', 802, '2018-05-15 10:00', 1, 0),
  ('pp7', 'apd7', 803, '2018-05-12 12:00', 1, 0), ('pp8', 'apd8', 801, '2018-05-12 13:00', 1, 0),
  ('pp9', 'apd9', 801, '2018-05-12 14:00', 1, 0), ('pp10', 'apd10', 801, '2018-05-11 15:45', 1, 0),
  ('pp11', 'apd11', 802, '2018-05-13 09:00', 1, 0);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, komponenhargafk, hargajual, hargadiscount, jumlah,
  tglpelayanan) VALUES
  ('d1', 'pp1', 801, 35, 100000, NULL, 1, '2018-05-12 10:00'), ('d1b', 'pp1', 801, 25, 20000, NULL, 1, '2018-05-12 10:00'),
  ('d2', 'pp2', 801, 35, 150000, 10000, 1, '2018-05-14 16:00'), ('d3', 'pp3', 801, 35, 110000, NULL, 1, '2018-05-15 10:00'),
  ('d4', 'pp4', 802, 35, 200000, NULL, 1, '2018-05-12 11:00'), ('d5', 'pp5', 802, 35, 210000, NULL, 1, '2018-05-14 16:00'),
  ('d6', 'pp6', 802, 35, 220000, NULL, 1, '2018-05-15 10:00'), ('d7', 'pp7', 803, 35, 5000, NULL, 1, '2018-05-12 12:00'),
  ('d8', 'pp8', 801, 25, 30000, NULL, 1, '2018-05-12 13:00'), ('d9', 'pp9', 801, 35, 120000, NULL, 1, '2018-05-12 14:00'),
  ('d10', 'pp10', 801, 35, 130000, NULL, 1, '2018-05-11 15:45'),
  ('d11', 'pp11', 802, 35, 75000, NULL, 1, '2018-05-13 09:00');
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('t1', 'pp1', 11, 4), ('t1b', 'pp1', 17, 6), ('t2', 'pp2', 11, 4), ('t2b', 'pp2', 14, 4), ('t3', 'pp3', 13, 4),
  ('t4', 'pp4', 11, 4), ('t5', 'pp5', 11, 4), ('t6', 'pp6', 16, 4), ('t7', 'pp7', 11, 4), ('t8', 'pp8', 17, 6),
  ('t9', 'pp9', 11, 4), ('t10', 'pp10', 11, 4), ('t11', 'pp11', 11, 4);
)";

const char *const OutpatientFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

struct Request {
    const char *tipe = "";
    const char *dokter = "";
    const char *ruangan = "";
    const char *libur = "";
    const char *kpid = "";
    const char *personKa = "1";
    const char *awal = "2018-05-11";
    const char *akhir = "2018-05-23";
};

class OutpatientFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(OutpatientFeeForServiceFixture));
        DocumentTest::SetUp();
    }

    // The lines of the preview the request left; none when it showed none.
    QStringList preview(const char *key, const Request &r)
    {
        const QByteArray query = QByteArray(key) + "=3&tglAwal=" + r.awal + "&tglAkhir=" + r.akhir
                               + "&PrinteDBY=Dewi+Lestari&personKa=" + r.personKa + "&idDokter=" + r.dokter
                               + "&tglLibur=" + r.libur + "&kdRuangan=" + r.ruangan + "&kpid=" + r.kpid
                               + "&tipeDokter=" + r.tipe;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), OutpatientFeeForServiceStatus) << key;
        return newPreviewLines();
    }
    QStringList outpatient(const Request &r) { return preview("cetak-laporan-ffs-jalan", r); }
    QStringList executive(const Request &r) { return preview("cetak-laporan-ffs-ravazevi", r); }
};

// The registrations of the fixture that the detail lines list are those, and no other.
void outpatientFeeForServiceExpectRegistrations(const QStringList &lines, const QStringList &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 11; ++n) {
        const QString registration = QStringLiteral("R%1").arg(n);
        const bool shown = text.contains(QRegularExpression(QStringLiteral("\\b%1 RM-%2\\b").arg(registration).arg(n)));
        EXPECT_EQ(shown, listed.contains(registration)) << registration.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace

TEST_F(OutpatientFeeForService, TheDetailListsTheDoctorsMedicalFeesWithTheirTextsAndSigners)
{
    Request r;
    r.tipe = "1";
    const QStringList lines = outpatient(r);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN FEE FOR SERVICE RAWAT JALAN", "Periode : 2018 Mei 11 s/d 2018 Mei 23",
                             "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Type Pasien")));
    const QString today = QLocale(QLocale::Indonesian, QLocale::Indonesia).toString(QDate::currentDate(), u"dd MMM yyyy");
    EXPECT_TRUE(text.contains(today)) << text.toStdString();

    // Type 1: weekends whole and weekday evenings, for doctors of that type; the executive
    // clinic, the ward, kind 97, a nurse's paramedic fee and Friday's 15:45 never count.
    outpatientFeeForServiceExpectRegistrations(lines, {"R1", "R2", "R11"});
    const QStringList expected[] = {
        {"Pelaksana : dr. Bambang Wicaksono, Sp.PD"},
        // The fee is the component's price less its discount, times the quantity.
        {"Sabtu", "12/05/2018 10:00", "R1", "RM-1", "PASIEN 1 (Umum)", "Poli Penyakit Dalam",
         "Konsultasi Dokter Spesialis", "200.000,00"},
        {"Minggu", "13/05/2018 09:00", "R11", "Rekam Jantung EKG", "75.000,00"},
        {"Jumlah dr. Bambang Wicaksono, Sp.PD", "415.000,00"},
        {"Pelaksana : dr. Rudi Hartono"},
        {"Jumlah dr. Rudi Hartono", "140.000,00"},
        {"TOTAL", "555.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    // The service of two doctors is a line of each.
    EXPECT_EQ(linesWith(lines, {"Senin", "14/05/2018 16:00", "R2", "PASIEN 2 (BPJS)", "140.000,00"}).size(), 2)
        << text.toStdString();

    // Signers 82 and 155 (with its title), the outpatient installation's head for "1".
    for (const char *part : {"Sri Wahyuni, S.E.", "NIP. 196501011990032001", "Bagus Santoso, S.E.",
                             "Kepala Bagian Keuangan", "Ka. Instalasi Rawat Jalan", "dr. Ayu Pratiwi, M.Kes",
                             "NIP. 197503032000032003"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
}

TEST_F(OutpatientFeeForService, TheDoctorTypeRoomsHolidaysAndPayerClassChooseTheLines)
{
    const struct {
        const char *key;
        Request request;
        QStringList registrations;
    } cases[] = {
        // The outpatient clinics count weekends alone without a type, whoever the doctor.
        {"cetak-laporan-ffs-jalan", {}, {"R1", "R11"}},
        {"cetak-laporan-ffs-jalan", {"", "13"}, {}},
        {"cetak-laporan-ffs-jalan", {"2"}, {"R3"}},
        {"cetak-laporan-ffs-jalan", {"", "", "515"}, {}},
        {"cetak-laporan-ffs-jalan", {"1", "", "", "", "153"}, {"R1", "R11"}},
        // Tuesday the 15th a holiday counts whole.
        {"cetak-laporan-ffs-jalan", {"", "", "", "15"}, {"R1", "R3", "R11"}},
        // A period that ends before it starts lists the holidays alone.
        {"cetak-laporan-ffs-jalan", {"", "", "", "12", "", "1", "2018-05-16", "2018-05-15"}, {"R1"}},
        // The executive clinic: its rooms, every day off hours for all doctors and for one
        // of type 1, whole days for a doctor of another type.
        {"cetak-laporan-ffs-ravazevi", {}, {"R4", "R5"}},
        {"cetak-laporan-ffs-ravazevi", {"", "11"}, {"R4", "R5"}},
        {"cetak-laporan-ffs-ravazevi", {"", "16"}, {"R6"}},
        {"cetak-laporan-ffs-ravazevi", {"3"}, {"R6"}},
        {"cetak-laporan-ffs-ravazevi", {"", "", "515"}, {"R4", "R5"}},
        // A room outside the clinic's list is that room alone.
        {"cetak-laporan-ffs-ravazevi", {"", "", "300"}, {"R1", "R2", "R11"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " tipe=" + c.request.tipe + " dokter=" + c.request.dokter + " ruangan="
                     + c.request.ruangan + " libur=" + c.request.libur + " kpid=" + c.request.kpid);
        const QStringList lines = preview(c.key, c.request);
        ASSERT_FALSE(lines.isEmpty());
        outpatientFeeForServiceExpectRegistrations(lines, c.registrations);
    }
    Request holiday;
    holiday.libur = "15";
    EXPECT_FALSE(lineWith(outpatient(holiday), {"OT/Libur", "15/05/2018 10:00", "R3"}).isEmpty());

    // No preview: a period of weekdays only with no type and no holiday, a type that is no
    // number, an executive doctor who is not on the staff.
    Request weekdays;
    weekdays.awal = "2018-05-14";
    weekdays.akhir = "2018-05-18";
    EXPECT_TRUE(outpatient(weekdays).isEmpty());
    EXPECT_TRUE(preview("cetak-rekap-ffs-jalan", weekdays).isEmpty());
    Request noNumber;
    noNumber.tipe = "x";
    EXPECT_TRUE(outpatient(noNumber).isEmpty());
    Request stranger;
    stranger.dokter = "99";
    EXPECT_TRUE(executive(stranger).isEmpty());
}

TEST_F(OutpatientFeeForService, OnlyPersonKaOneSignsAsTheHeadOfTheOutpatientInstallation)
{
    const struct {
        const char *key;
        const char *personKa;
        const char *title;
        const char *head;
    } cases[] = {
        {"cetak-laporan-ffs-jalan", "1", "Ka. Instalasi Rawat Jalan", "dr. Ayu Pratiwi, M.Kes"},
        {"cetak-laporan-ffs-jalan", "01", "Plt. Ka.Instalasi Rawat Jalan", "dr. Hadi Susanto, MARS"},
        {"cetak-laporan-ffs-ravazevi", "", "Plt. Ka.Instalasi Rawat Jalan", "dr. Hadi Susanto, MARS"},
        {"cetak-rekap-ffs-jalan", "1", "Ka. Instalasi Rawat Jalan", "dr. Ayu Pratiwi, M.Kes"},
        {"cetak-rekap-ffs-ravazevi", "01", "Ka.Instalasi Eksekutif Ravazevi", "dr. Hadi Susanto, MARS"},
        {"cetak-rekap-ffs-jalan", "", "Ka.Instalasi Eksekutif Ravazevi", "NIP. 196812121997031004"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " personKa=" + c.personKa);
        Request r;
        r.personKa = c.personKa;
        const QString text = preview(c.key, r).join(u'\n');
        ASSERT_FALSE(text.isEmpty());
        EXPECT_TRUE(text.contains(QLatin1String(c.title))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.head))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("dr. Ayu Pratiwi")), QLatin1String(c.personKa) == QLatin1String("1"));
    }

}

TEST_F(OutpatientFeeForService, ASecondSignerNobodyHoldsShowsDashesAndNoTitle)
{
    givenRows(QStringLiteral("UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL WHERE id = 22;"));
    const QString text = outpatient({}).join(u'\n');
    ASSERT_FALSE(text.isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("Kepala Bagian Keuangan")));
    EXPECT_FALSE(text.contains(QStringLiteral("Bagus Santoso")));
    EXPECT_TRUE(text.contains(QStringLiteral("NIP. -"))) << text.toStdString();
}

TEST_F(OutpatientFeeForService, TheRecapsSumEachDoctorsFeeAndQuantityPerProcedure)
{
    Request r;
    r.tipe = "1";
    const QStringList lines = preview("cetak-rekap-ffs-jalan", r);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN REKAP FEE FOR SERVICE DOKTER RAWAT JALAN",
                             "Periode : 2018 Mei 11 s/d 2018 Mei 23", "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    const QStringList expected[] = {
        {"Pelaksana : dr. Bambang Wicaksono, Sp.PD"},
        {"Konsultasi Dokter Spesialis", "3 340.000,00"},
        {"Rekam Jantung EKG", "1 75.000,00"},
        {"Jumlah dr. Bambang Wicaksono, Sp.PD", "4 415.000,00"},
        {"Pelaksana : dr. Rudi Hartono"},
        {"Konsultasi Dokter Spesialis", "1 140.000,00"},
        {"TOTAL", "5 555.000,00"},
    };
    qsizetype last = -1;
    for (const QStringList &parts : expected) {
        const qsizetype at = lines.indexOf(linesWith(lines, parts).value(0), last + 1);
        EXPECT_GT(at, last) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
        last = std::max(at, last);
    }
    // The recap sets no title of the second signer: the definition's own stands.
    EXPECT_TRUE(text.contains(QStringLiteral("Bagus Santoso, S.E.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Kepala Bagian Keuangan dan Akuntansi")));

    const QStringList ravazevi = preview("cetak-rekap-ffs-ravazevi", {});
    ASSERT_FALSE(ravazevi.isEmpty());
    EXPECT_TRUE(ravazevi.join(u'\n').contains(QStringLiteral("LAPORAN REKAP FEE FOR SERVICE RAVAZEVI")));
    EXPECT_FALSE(lineWith(ravazevi, {"Rekam Jantung EKG", "2 410.000,00"}).isEmpty())
        << ravazevi.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(ravazevi, {"TOTAL", "2 410.000,00"}).isEmpty());
}
