// The emergency fee-for-service detail and recap, asked for over HTTP as the cashier's
// pages ask; they always preview, so their pages are read back from the headless preview
// PDFs.
#include "printing/engine/DateFormat.h"
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// The period is Tuesday 15 to Saturday 19 May 2018; Thursday the 17th lies in the fixed
// period of early evenings, which the emergency reports do not know. Each registration
// has one consultation (product 400) in the emergency department, its medical fee
// (component 35) and doctor 11, unless said otherwise; what counts is the registration
// time, never the service's:
// E1  Tue 06:59                E2  Tue 07:00, served at 20:00   E3  Tue 14:30
// E4  Tue 15:29                E5  Tue 15:30, served the next morning, quantity 3 at 200000 less 20000
// E6  Thu 14:30, served 20:00  E7  Thu 15:30, doctors 11 and 12 and an anaesthetist (role 6)
// E8  Sat 10:00, components 35 and 25
// E9  Wed 10:00                E10 Fri 15:45                    E11 Fri 16:00
// E12 Sat 11:00, another product                               E13 Sat 12:00, in an outpatient clinic
// E14 Tue 10:00, doctor 13 (type 2)                            E15 Sat 09:00, doctor 13
// E16 Sat 13:00, of the BPJS payer class
const char *const EmergencyFeeForServiceFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan'),
  (438, 'Kepala Instalasi Gawat Darurat');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Andi Pratama', NULL, NULL, 1), (12, 'dr. Budi Santoso', NULL, NULL, 1),
  (13, 'dr. Citra Lestari', NULL, NULL, 2), (14, 'dr. Dedi Anestesi', NULL, NULL, 1),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1);
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk, objectjabatanlamarfk)
  VALUES (23, 'dr. Rahmat Hidayat, Sp.EM', '197505052000031003', 438, 1, 438);
INSERT INTO departemen_m VALUES (18, 'Rawat Jalan'), (24, 'Instalasi Gawat Darurat');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (61, 'IGD', 24), (62, 'Ruang Resusitasi', 24),
  (31, 'Poli Penyakit Dalam', 18);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO produk_m (id, namaproduk) VALUES (400, 'Konsultasi Dokter Jaga IGD'), (401, 'Hecting Luka');
INSERT INTO pasien_m (id, nocm, namapasien) SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 16) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
  SELECT 'pd' || n, 'E' || n, n, t::timestamp, CASE WHEN n = 16 THEN 2 ELSE 1 END
  FROM (VALUES (1, '2018-05-15 06:59'), (2, '2018-05-15 07:00'), (3, '2018-05-15 14:30'), (4, '2018-05-15 15:29'),
               (5, '2018-05-15 15:30'), (6, '2018-05-17 14:30'), (7, '2018-05-17 15:30'), (8, '2018-05-19 10:00'),
               (9, '2018-05-16 10:00'), (10, '2018-05-18 15:45'), (11, '2018-05-18 16:00'), (12, '2018-05-19 11:00'),
               (13, '2018-05-19 12:00'), (14, '2018-05-15 10:00'), (15, '2018-05-19 09:00'), (16, '2018-05-19 13:00'))
       AS r (n, t);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n = 13 THEN 31 WHEN n = 5 THEN 62 ELSE 61 END FROM generate_series(1, 16) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
  SELECT 'pp' || n, 'apd' || n, CASE WHEN n = 12 THEN 401 ELSE 400 END,
         pd.tglregistrasi + interval '15 minutes', CASE WHEN n = 5 THEN 3 ELSE 1 END, 0
  FROM generate_series(1, 16) n JOIN pasiendaftar_t pd ON pd.norec = 'pd' || n;
UPDATE pelayananpasien_t SET tglpelayanan = '2018-05-15 20:00' WHERE norec = 'pp2';
UPDATE pelayananpasien_t SET tglpelayanan = '2018-05-16 08:00' WHERE norec = 'pp5';
UPDATE pelayananpasien_t SET tglpelayanan = '2018-05-17 20:00' WHERE norec = 'pp6';
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual,
                                     hargadiscount, jumlah)
  SELECT 'd' || n, 'pp' || n, pp.produkfk, pp.tglpelayanan, 35, CASE WHEN n = 5 THEN 200000 ELSE 100000 END,
         CASE WHEN n = 5 THEN 20000 END, 1
  FROM generate_series(1, 16) n JOIN pelayananpasien_t pp ON pp.norec = 'pp' || n;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual, jumlah)
  VALUES ('d8b', 'pp8', 400, '2018-05-19 10:15', 25, 40000, 1);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
  SELECT 't' || n, 'pp' || n, CASE WHEN n IN (14, 15) THEN 13 ELSE 11 END, 4 FROM generate_series(1, 16) n;
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk) VALUES
  ('t7b', 'pp7', 12, 4), ('t7c', 'pp7', 14, 6);
)";

const char *const EmergencyFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

class EmergencyFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(EmergencyFeeForServiceFixture));
        DocumentTest::SetUp();
    }

    struct Request {
        const char *dokter = "";
        const char *kpid = "";
        const char *libur = "";
        const char *ruangan = "";
        const char *awal = "2018-05-15";
        const char *akhir = "2018-05-19";
    };

    // The lines of the preview the request left; none when it showed none.
    QStringList detail(const Request &r) { return preview("cetak-laporan-ffs-gawatdarurat", r); }
    QStringList recap(const Request &r) { return preview("cetak-rekap-ffs-gawatdarurat", r); }

    QStringList preview(const char *key, const Request &r)
    {
        const QByteArray query = QByteArray(key) + "=2&tglAwal=" + r.awal + "&tglAkhir=" + r.akhir
                               + "&PrinteDBY=Dewi+Lestari&idDokter=" + r.dokter + "&tglLibur=" + r.libur
                               + "&kdRuangan=" + r.ruangan + "&kpid=" + r.kpid;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), EmergencyFeeForServiceStatus);
        return newPreviewLines();
    }

    // Lines with these parts, each after the one before.
    static void expectInOrder(const QStringList &lines, const std::vector<QStringList> &expected)
    {
        qsizetype at = 0;
        for (const QStringList &parts : expected) {
            while (at < lines.size() && linesWith({lines[at]}, parts).isEmpty())
                ++at;
            EXPECT_LT(at, lines.size()) << parts.join(u' ').toStdString() << "\n" << lines.join(u'\n').toStdString();
            ++at;
        }
    }
};

// The registrations of the fixture that the lines list are those, each as often as given.
void emergencyFeeForServiceExpectRegistrations(const QStringList &lines, const QMap<QString, int> &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 16; ++n) {
        const QString registration = QStringLiteral("E%1").arg(n);
        const QRegularExpression row(QStringLiteral("\\b%1 RM-%2\\b").arg(registration).arg(n));
        EXPECT_EQ(text.count(row), listed.value(registration)) << registration.toStdString() << "\n"
                                                               << text.toStdString();
    }
}

const QMap<QString, int> OffHoursForAll = {{"E1", 1}, {"E5", 1},  {"E7", 2},  {"E8", 1},
                                           {"E11", 1}, {"E15", 1}, {"E16", 1}};

} // namespace

TEST_F(EmergencyFeeForService, TheDetailListsTheRegistrationsOfFeeTimeAtTheFlatFee)
{
    const QStringList lines = detail({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN FEE FOR SERVICE INSTALASI GAWAT DARURAT", "Periode : 2018 Mei 15 s/d 2018 Mei 19",
                             "Dicetak oleh : Dewi Lestari"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    // No payer text, no place and date, no signers.
    const QString today = DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"));
    for (const QString &absent : {QStringLiteral("Pasien :"), QStringLiteral("PASIEN :"), today,
                                  QStringLiteral("NIP."), QStringLiteral("Sri Wahyuni")})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();

    // By the registration time: Tuesday's 06:59 and 15:30 count, its 07:00, 14:30 and
    // 15:29 do not, whenever they were served; Thursday keeps 15:30 (no fixed period),
    // Friday starts at 16:00, Saturday counts whole; only consultations with their
    // medical fee, in the emergency department, of role 4 (two doctors, two rows).
    emergencyFeeForServiceExpectRegistrations(lines, OffHoursForAll);
    expectInOrder(lines, {
                             {"Pelaksana : dr. Andi Pratama"},
                             {"Selasa 15/05/2018 06:59 E1 RM-1 PASIEN 1 IGD Konsultasi Dokter Jaga IGD 30.000,00"},
                             // Quantity 3 at any price is the flat fee.
                             {"Selasa 15/05/2018 15:30 E5 RM-5 PASIEN 5 Ruang Resusitasi", "30.000,00"},
                             {"Kamis 17/05/2018 15:30 E7"},
                             {"Jumat 18/05/2018 16:00 E11"},
                             {"Sabtu 19/05/2018 10:00 E8", "30.000,00"},
                             {"Sabtu 19/05/2018 13:00 E16"},
                             {"Jumlah dr. Andi Pratama", "180.000,00"},
                             {"Pelaksana : dr. Budi Santoso"},
                             {"Kamis 17/05/2018 15:30 E7"},
                             {"Jumlah dr. Budi Santoso", "30.000,00"},
                             {"Pelaksana : dr. Citra Lestari"},
                             {"Sabtu 19/05/2018 09:00 E15"},
                             {"TOTAL", "240.000,00"},
                         });
}

TEST_F(EmergencyFeeForService, DetailAndRecapNarrowTheRowsByDoctorHolidayPayerAndRoom)
{
    const struct {
        Request request;
        QMap<QString, int> registrations;
    } cases[] = {
        // The detail keeps the off-hours for a doctor of type 2: a filter only.
        {{"13"}, {{"E15", 1}}},
        {{"", "153"}, {{"E1", 1}, {"E5", 1}, {"E7", 2}, {"E8", 1}, {"E11", 1}, {"E15", 1}}},
        {{"", "2"}, {{"E16", 1}}},
        // A payer class that is not in the list: no rows, and no name to read.
        {{"", "9"}, {}},
        {{"", "", "", "62"}, {{"E5", 1}}},
        {{"", "", "", "31"}, {}},
        // Wednesday the 16th a holiday: its 10:00 counts, labelled as such.
        {{"", "", "16"}, [] {
             QMap<QString, int> withHoliday = OffHoursForAll;
             withHoliday.insert("E9", 1);
             return withHoliday;
         }()},
        // An unknown doctor only filters.
        {{"99"}, {}},
        // A period that ends before it starts lists the holidays alone.
        {{"", "", "19", "", "2018-05-19", "2018-05-15"}, {{"E8", 1}, {"E15", 1}, {"E16", 1}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.request.dokter) + "/" + c.request.kpid + "/" + c.request.libur + "/"
                     + c.request.ruangan);
        const QStringList lines = detail(c.request);
        ASSERT_FALSE(lines.isEmpty());
        emergencyFeeForServiceExpectRegistrations(lines, c.registrations);
    }
    Request holiday;
    holiday.libur = "16";
    EXPECT_FALSE(lineWith(detail(holiday), {"OT/Libur 16/05/2018 10:00 E9"}).isEmpty());

    // The recap counts whole days for a doctor of type 2; a doctor unknown, a holiday that
    // is no day of May and a period ending before it starts show nothing.
    Request typeTwo;
    typeTwo.dokter = "13";
    const QStringList citra = recap(typeTwo);
    EXPECT_FALSE(lineWith(citra, {"TOTAL", "2 60.000,00"}).isEmpty()) << citra.join(u'\n').toStdString();
    const Request failing[] = {{"99"}, {"", "", "32"}, {"", "", "", "", "2018-05-19", "2018-05-15"}};
    for (const Request &r : failing)
        EXPECT_TRUE(recap(r).isEmpty()) << r.dokter << "/" << r.libur << "/" << r.awal;
    EXPECT_TRUE(detail(failing[2]).isEmpty());
}

TEST_F(EmergencyFeeForService, TheRecapSumsEachDoctorsQuantitiesAndFlatFeesAndShowsThreeSigners)
{
    const QStringList lines = recap({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"REKAP FEE FOR SERVICE INSTALASI GAWAT DARURAT", "Periode : 2018 Mei 15 s/d 2018 Mei 19",
                             "Dicetak oleh : Dewi Lestari", "Sri Wahyuni, S.E.", "NIP. 196501011990032001",
                             "Bagus Santoso, S.E.", "NIP. 197002021995031002", "dr. Rahmat Hidayat, Sp.EM",
                             "NIP. 197505052000031003", "Kepala Instalasi Gawat Darurat"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    const QString today = DateFormat::apply(QDateTime::currentDateTime(), QStringLiteral("dd MMMM yyyy"));
    for (const QString &absent : {QStringLiteral("PASIEN :"), today})
        EXPECT_FALSE(text.contains(absent)) << absent.toStdString() << "\n" << text.toStdString();
    // E5's quantity 3 is in the quantities, never in the fee.
    expectInOrder(lines, {
                             {"Pelaksana : dr. Andi Pratama"},
                             {"Konsultasi Dokter Jaga IGD", "8 180.000,00"},
                             {"Jumlah dr. Andi Pratama", "8 180.000,00"},
                             {"Pelaksana : dr. Budi Santoso"},
                             {"Jumlah dr. Budi Santoso", "1 30.000,00"},
                             {"Pelaksana : dr. Citra Lestari"},
                             {"Jumlah dr. Citra Lestari", "1 30.000,00"},
                             {"TOTAL", "10 240.000,00"},
                         });
}

TEST_F(EmergencyFeeForService, TheThirdSignerIsTheHolderOfTheAppliedPositionWithAStructuralOne)
{
    const struct {
        const char *change;
        int dashes;
    } cases[] = {
        // Nobody applied for position 438.
        {"UPDATE pegawai_m SET objectjabatanlamarfk = NULL", 1},
        // Its applicant holds no structural position, so the join finds nobody.
        {"UPDATE pegawai_m SET objectjabatanlamarfk = 438, objectjabatanstrukturalfk = NULL WHERE id = 23", 1},
        // Nobody holds 82 and 155 either.
        {"UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        givenRows(QString::fromLatin1(c.change));
        const QString text = recap({}).join(u'\n');
        ASSERT_FALSE(text.isEmpty());
        EXPECT_FALSE(text.contains(QStringLiteral("dr. Rahmat Hidayat"))) << text.toStdString();
        EXPECT_EQ(text.count(QStringLiteral("NIP. -")), c.dashes) << text.toStdString();
    }
}
