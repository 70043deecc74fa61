// The inpatient fee-for-service detail and recap, asked for over HTTP as the cashier's
// pages ask; they always preview, so their pages are read back from the headless preview
// PDFs.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// The period is Monday 14 to Sunday 20 May 2018. Each service is a medical fee
// (component 35) of doctor 11 (employee type 1) at 100000, in a ward of department 16 or
// 26, of the general payer class, unless said otherwise. Product types: 702 visit (101),
// 703 consultation (100), 705 minor procedure (50), 706 no detail type.
// I1 Mon 10:00 visit          I2 Wed 10:00 minor procedure
// I3 Sat 09:00 visit, quantity 2 at 150000, with a paramedic row (component 25)
// I4 Sun 11:00 minor procedure
// I5 Sat 12:00 no detail type  I6 Sat 13:00 in an outpatient clinic
// I7 Tue 10:00 doctor 13 (type 2), minor procedure
// I8 Sun 10:00 doctor 13, visit, of the BPJS payer class
// I9 Thu 10:00 consultation
const char *const InpatientFeeForServiceFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Andi Pratama', NULL, NULL, 1), (13, 'dr. Citra Lestari', NULL, NULL, 2),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (26, 'Perinatal Risiko Tinggi');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (35, 'Ruang Melati', 16), (36, 'NICU', 26),
  (31, 'Poli Penyakit Dalam', 18);
INSERT INTO kelas_m VALUES (1, 'Kelas I');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (100, 'Konsultasi'), (101, 'Visite'), (50, 'Tindakan');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES
  (100, 'Konsultasi Dokter', 100), (101, 'Visite Dokter', 101), (50, 'Tindakan Kecil', 50);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES (702, 'Visite Dokter', 101),
  (703, 'Konsultasi Dokter', 100), (705, 'Tindakan Kecil', 50), (706, 'Tanpa Jenis', NULL);
INSERT INTO pasien_m (id, nocm, namapasien) SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 9) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, objectkelasfk)
  SELECT 'pd' || n, 'I' || n, n, '2018-05-01', CASE WHEN n = 8 THEN 2 ELSE 1 END, 1 FROM generate_series(1, 9) n;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n = 6 THEN 31 WHEN n = 3 THEN 36 ELSE 35 END FROM generate_series(1, 9) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
  SELECT 'pp' || n, 'apd' || n, p, t::timestamp, CASE WHEN n = 3 THEN 2 ELSE 1 END, 0
  FROM (VALUES (1, 702, '2018-05-14 10:00'), (2, 705, '2018-05-16 10:00'), (3, 702, '2018-05-19 09:00'),
               (4, 705, '2018-05-20 11:00'), (5, 706, '2018-05-19 12:00'), (6, 702, '2018-05-19 13:00'),
               (7, 705, '2018-05-15 10:00'), (8, 702, '2018-05-20 10:00'), (9, 703, '2018-05-17 10:00')) AS s (n, p, t);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual, jumlah)
  SELECT 'd' || n, 'pp' || n, pp.produkfk, pp.tglpelayanan, 35, CASE WHEN n = 3 THEN 150000 ELSE 100000 END, 1
  FROM generate_series(1, 9) n JOIN pelayananpasien_t pp ON pp.norec = 'pp' || n;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual, jumlah)
  VALUES ('d3b', 'pp3', 702, '2018-05-19 09:00', 25, 40000, 1);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
  SELECT 't' || n, 'pp' || n, CASE WHEN n IN (7, 8) THEN 13 ELSE 11 END, 4 FROM generate_series(1, 9) n;
)";

const char *const InpatientFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

const std::pair<const char *, const char *> Heads[] = {
    {"KaInstalasiPerinatal", "dr. Yosephine Hadisoebroto, Sp.A(K)"},
    {"NipKaInstalasiPerinatal", "197109152000122003"},
    {"KaInstalasiRawatInap", "dr. Hendrikus Purbonegoro, Sp.PD"},
    {"NipKaInstalasiRawatInap", "196811021997031004"},
};

class InpatientFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(InpatientFeeForServiceFixture));
        DocumentTest::SetUp();
        for (const auto &[key, value] : Heads)
            setAppSetting(QStringLiteral("TandaTangan"), QLatin1String(key), QLatin1String(value));
    }

    struct Request {
        const char *dokter = "";
        const char *kpid = "";
        const char *libur = "";
        const char *printedBy = "Dewi+Lestari~2";
        const char *awal = "2018-05-14";
        const char *akhir = "2018-05-20";
    };

    // The lines of the preview the request left; none when it showed none.
    QStringList detail(const Request &r) { return preview("cetak-laporan-ffs-ranap", r); }
    QStringList recap(const Request &r) { return preview("cetak-rekap-ffs-ranap", r); }

    QStringList preview(const char *key, const Request &r)
    {
        const QByteArray query = QByteArray(key) + "=2&tglAwal=" + r.awal + "&tglAkhir=" + r.akhir
                               + "&PrinteDBY2=" + r.printedBy + "&idDokter=" + r.dokter + "&tglLibur=" + r.libur
                               + "&kdRuangan=&kpid=" + r.kpid;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), InpatientFeeForServiceStatus);
        return newPreviewLines();
    }
};

// The services of the fixture that the detail lists are those, and no other.
void inpatientFeeForServiceExpectServices(const QStringList &lines, const QStringList &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 9; ++n) {
        const QString service = QStringLiteral("I%1").arg(n);
        const QRegularExpression row(QStringLiteral("\\b%1 \\(Kelas I\\) RM-%2\\b").arg(service).arg(n));
        EXPECT_EQ(text.contains(row), listed.contains(service)) << service.toStdString() << "\n"
                                                                << text.toStdString();
    }
}

} // namespace

TEST_F(InpatientFeeForService, TheDetailCountsWholeDaysByStaffTypeWithItsSignersAndHead)
{
    Request perinatal;
    perinatal.printedBy = "Dewi+Lestari~1~x";
    const QStringList lines = detail(perinatal);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN FEE FOR SERVICE INSTALASI RAWAT INAP", "Periode : 2018 Mei 14 s/d 2018 Mei 20",
                             "Dicetak oleh : Dewi Lestari Tanggal", "Sri Wahyuni, S.E.", "NIP. 196501011990032001",
                             "Bagus Santoso, S.E.", "Kepala Bagian Keuangan", "Ka. Instalasi Perinatal Risiko Tinggi",
                             "dr. Yosephine Hadisoebroto, Sp.A(K)", "Nip. 197109152000122003"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Pasien : "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Lestari~"))) << text.toStdString();

    // For all staff every day counts; only medical fees of products with a detail type,
    // in the wards.
    inpatientFeeForServiceExpectServices(lines, {"I1", "I2", "I3", "I4", "I7", "I8", "I9"});
    const QStringList expected[] = {
        {"Senin 14/05/2018 10:00 I1 (Kelas I) RM-1 PASIEN 1 (UMUM) Ruang Melati Visite Dokter 100.000,00"},
        {"Sabtu 19/05/2018 09:00 I3 (Kelas I) RM-3 PASIEN 3 (UMUM) NICU Visite Dokter 300.000,00"},
        {"Jumlah dr. Andi Pratama", "700.000,00"},
        {"Minggu 20/05/2018 10:00 I8 (Kelas I) RM-8 PASIEN 8 (BPJS)"},
        {"Jumlah dr. Citra Lestari", "200.000,00"},
        {"TOTAL", "900.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();

    const struct {
        Request request;
        QStringList services;
    } cases[] = {
        // Type 1: weekends (and holidays) only, and only consultations and visits.
        {{"11"}, {"I3"}},
        {{"11", "", "17"}, {"I3", "I9"}},
        // Type 2: every day, every product type.
        {{"13"}, {"I7", "I8"}},
        {{"", "153"}, {"I1", "I2", "I3", "I4", "I7", "I9"}},
        {{"", "2"}, {"I8"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.request.dokter) + "/" + c.request.kpid + "/" + c.request.libur);
        const QStringList narrowed = detail(c.request);
        ASSERT_FALSE(narrowed.isEmpty());
        inpatientFeeForServiceExpectServices(narrowed, c.services);
    }
    Request holiday;
    holiday.dokter = "11";
    holiday.libur = "17";
    EXPECT_FALSE(lineWith(detail(holiday), {"OT/Libur 17/05/2018 10:00 I9"}).isEmpty());
}

TEST_F(InpatientFeeForService, TheRecapCountsWeekendsForAllStaffAndSumsQuantitiesAndFees)
{
    const QStringList lines = recap({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"REKAP FEE FOR SERVICE INSTALASI RAWAT INAP", "Ka. Instalasi Rawat Inap",
                             "dr. Hendrikus Purbonegoro, Sp.PD", "Nip. 196811021997031004", "Bagus Santoso, S.E."})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kepala Bagian Keuangan dan Akuntansi"))) << text.toStdString();
    // Saturday's and Sunday's services alone: I3 (quantity 2), I4, I8.
    const QStringList expected[] = {
        {"Jumlah dr. Andi Pratama", "3 400.000,00"},
        {"Jumlah dr. Citra Lestari", "1 100.000,00"},
        {"TOTAL", "4 500.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();

    // A type-2 doctor gets every day; a holiday adds its day.
    Request typeTwo;
    typeTwo.dokter = "13";
    EXPECT_FALSE(lineWith(recap(typeTwo), {"TOTAL", "2 200.000,00"}).isEmpty());
    Request holiday;
    holiday.libur = "17";
    EXPECT_FALSE(lineWith(recap(holiday), {"TOTAL", "5 600.000,00"}).isEmpty());
}

TEST_F(InpatientFeeForService, WithoutAnInstallationOrADayThatCountsNothingIsShown)
{
    const Request failing[] = {
        // No "~", or an installation that is no number.
        {"", "", "", "Dewi+Lestari"},
        {"", "", "", "Dewi+Lestari~satu"},
        // A type-1 doctor over weekdays without a holiday; an unknown doctor.
        {"11", "", "", "Dewi+Lestari~2", "2018-05-14", "2018-05-18"},
        {"99"},
    };
    for (const Request &r : failing) {
        SCOPED_TRACE(std::string(r.dokter) + "/" + r.printedBy + "/" + r.akhir);
        EXPECT_TRUE(detail(r).isEmpty());
        EXPECT_TRUE(recap(r).isEmpty());
    }
    // The recap for all staff over weekdays has no day either; the detail has every day.
    Request weekdays;
    weekdays.akhir = "2018-05-18";
    EXPECT_TRUE(recap(weekdays).isEmpty());
    EXPECT_FALSE(detail(weekdays).isEmpty());
}

TEST_F(InpatientFeeForService, UnsetHeadsAndUnheldPositionsShowDashes)
{
    for (const auto &[key, value] : Heads)
        setAppSetting(QStringLiteral("TandaTangan"), QLatin1String(key), QString());
    givenRows(QStringLiteral("UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL;"));
    for (const char *selector : {"Dewi+Lestari~0", "Dewi+Lestari~1"}) {
        SCOPED_TRACE(selector);
        Request r;
        r.printedBy = selector;
        const QString text = detail(r).join(u'\n');
        ASSERT_FALSE(text.isEmpty());
        EXPECT_EQ(text.count(QStringLiteral("NIP. -")), 2) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Nip. -"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Kepala Bagian Keuangan")));
    }
}
