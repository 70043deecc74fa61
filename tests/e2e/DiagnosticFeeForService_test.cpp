// The diagnostic-support fee-for-service detail and recap, asked for over HTTP as the
// cashier's pages ask; they always preview, so their pages are read back from the headless
// preview PDFs.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// The period is Thursday 24 May to Friday 1 June 2018: no fixed period here. Each service
// is of doctor 11 (employee type 1) in the laboratory of department 3, of the general payer
// class, quantity 1, with a medical-fee row (component 35) only, unless said otherwise; the
// fee comes from the unit price (hargasatuan), never the selling price.
// P1 Thu 24th 15:00   P2 Thu 24th 15:30, components 35 (unit 100000 less 10000) and 30 (unit 50000)
// P3 Fri 1st 15:45    P4 Fri 1st 16:00, quantity 2 at unit 70000
// P5 Sat 26th 10:00, of the BPJS class   P6 Sat 26th 11:00, in a laboratory of another department
// P7 Tue 29th 10:00, doctor 13 (type 2)
const char *const DiagnosticFeeForServiceFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Andi Pratama, Sp.PK', NULL, NULL, 1), (13, 'dr. Citra Lestari, Sp.PK', NULL, NULL, 2),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1);
INSERT INTO departemen_m VALUES (3, 'Penunjang Medik'), (27, 'Laboratorium Lain');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (41, 'Laboratorium Klinik', 3), (34, 'Lab Luar', 27);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO produk_m (id, namaproduk) VALUES (801, 'Analisa Gas Darah'), (802, 'Darah Lengkap');
INSERT INTO pasien_m (id, nocm, namapasien) SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 7) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
  SELECT 'pd' || n, 'P' || n, n, '2018-05-01', CASE WHEN n = 5 THEN 2 ELSE 1 END FROM generate_series(1, 7) n;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n = 6 THEN 34 ELSE 41 END FROM generate_series(1, 7) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
  SELECT 'pp' || n, 'apd' || n, CASE WHEN n = 4 THEN 802 ELSE 801 END, t::timestamp, CASE WHEN n = 4 THEN 2 ELSE 1 END, 0
  FROM (VALUES (1, '2018-05-24 15:00'), (2, '2018-05-24 15:30'), (3, '2018-06-01 15:45'), (4, '2018-06-01 16:00'),
               (5, '2018-05-26 10:00'), (6, '2018-05-26 11:00'), (7, '2018-05-29 10:00')) AS s (n, t);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual,
                                     hargasatuan, hargadiscount, jumlah)
  SELECT 'd' || n, 'pp' || n, pp.produkfk, pp.tglpelayanan, 35, 999000, CASE WHEN n = 4 THEN 70000 ELSE 100000 END,
         CASE WHEN n = 2 THEN 10000 END, 1
  FROM generate_series(1, 7) n JOIN pelayananpasien_t pp ON pp.norec = 'pp' || n;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual,
                                     hargasatuan, jumlah)
  VALUES ('d2b', 'pp2', 801, '2018-05-24 15:30', 30, 60000, 50000, 1);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
  SELECT 't' || n, 'pp' || n, CASE WHEN n = 7 THEN 13 ELSE 11 END, 4 FROM generate_series(1, 7) n;
)";

const char *const DiagnosticFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

const std::pair<const char *, const char *> Pathologists[] = {
    {"PatologiKlinik", "dr. Theodora Wirjodiprodjo, Sp.PK"},
    {"NipPatologiKlinik", "197402142003122002"},
    {"PatologiAnatomi", "dr. Benediktus Soerjadarma, Sp.PA"},
    {"NipPatologiAnatomi", "197011081998031006"},
};

class DiagnosticFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(DiagnosticFeeForServiceFixture));
        DocumentTest::SetUp();
        for (const auto &[key, value] : Pathologists)
            setAppSetting(QStringLiteral("TandaTangan"), QLatin1String(key), QLatin1String(value));
    }

    struct Request {
        const char *kpid = "";
        const char *dokter = "";
        const char *ruangan = "";
        const char *printedBy = "Dewi+Lestari~1";
        const char *libur = "";
    };

    // The lines of the preview the request left; none when it showed none.
    QStringList detail(const Request &r) { return preview("cetak-laporan-ffs-penunjang", r); }
    QStringList recap(const Request &r) { return preview("cetak-rekap-ffs-penunjang", r); }

    QStringList preview(const char *key, const Request &r)
    {
        const QByteArray query = QByteArray(key) + "=" + r.kpid + "&tglAwal=2018-05-24&tglAkhir=2018-06-01&PrinteDBY2="
                               + r.printedBy + "&idDokter=" + r.dokter + "&tglLibur=" + r.libur
                               + "&kdRuangan=" + r.ruangan;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), DiagnosticFeeForServiceStatus);
        return newPreviewLines();
    }
};

// The services of the fixture that the lines list are those, each as often as given.
void diagnosticFeeForServiceExpectServices(const QStringList &lines, const QMap<QString, int> &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 7; ++n) {
        const QString service = QStringLiteral("P%1").arg(n);
        const QRegularExpression row(QStringLiteral("\\b%1 RM-%2\\b").arg(service).arg(n));
        EXPECT_EQ(text.count(row), listed.value(service)) << service.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace

TEST_F(DiagnosticFeeForService, TheDetailListsEachComponentWithTheFeeFromTheUnitPrice)
{
    const QStringList lines = detail({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN FEE FOR SERVICE INSTALASI PENUNJANG MEDIK", "Type Pasien : ALL",
                             "Periode : 2018 Mei 24 s/d 2018 Jun 01", "Dicetak oleh : Dewi Lestari Tanggal",
                             "Sri Wahyuni, S.E.", "Bagus Santoso, S.E.", "Kepala Bagian Keuangan",
                             "dr. Theodora Wirjodiprodjo, Sp.PK", "Nip. 197402142003122002"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();

    // Thursday from 15:30 and Friday from 16:00, the Saturday whole; the second component of
    // P2 is a row of the tariff without a fee.
    diagnosticFeeForServiceExpectServices(lines, {{"P2", 2}, {"P4", 1}, {"P5", 1}});
    const QStringList expected[] = {
        {"Kamis 24/05/2018 15:30 P2 RM-2 PASIEN 2 (UMUM) Laboratorium Klinik Analisa Gas Darah 90.000,00 90.000,00"},
        {"Kamis 24/05/2018 15:30 P2 RM-2", "50.000,00 0,00"},
        {"Jumat 01/06/2018 16:00 P4 RM-4", "Darah Lengkap 140.000,00 140.000,00"},
        {"Sabtu 26/05/2018 10:00 P5 RM-5 PASIEN 5 (BPJS)"},
        {"Jumlah dr. Andi Pratama, Sp.PK", "380.000,00 330.000,00"},
        {"TOTAL", "380.000,00 330.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();

    const struct {
        Request request;
        QMap<QString, int> services;
        const char *payerText;
    } cases[] = {
        {{"153"}, {{"P2", 2}, {"P4", 1}}, "Type Pasien : Non BPJS"},
        {{"2"}, {{"P5", 1}}, "Type Pasien : BPJS"},
        // A doctor of type 2 counts whole days.
        {{"", "13"}, {{"P7", 1}}, "Type Pasien : ALL"},
        {{"", "", "34"}, {}, "Type Pasien : ALL"},
        // The 24th a holiday: its 15:00 counts too.
        {{"", "", "", "Dewi+Lestari~1", "24"}, {{"P1", 1}, {"P2", 2}, {"P4", 1}, {"P5", 1}}, "Type Pasien : ALL"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.request.kpid) + "/" + c.request.dokter + "/" + c.request.ruangan + "/"
                     + c.request.libur);
        const QStringList narrowed = detail(c.request);
        ASSERT_FALSE(narrowed.isEmpty());
        diagnosticFeeForServiceExpectServices(narrowed, c.services);
        EXPECT_TRUE(narrowed.join(u'\n').contains(QLatin1String(c.payerText)));
    }
}

TEST_F(DiagnosticFeeForService, TheRecapKeepsTheMedicalFeeRowsPerProcedure)
{
    const QStringList lines = recap({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"REKAP FEE FOR SERVICE INSTALASI PENUNJANG MEDIK", "TIPE PASIEN : ALL",
                             "Bagus Santoso, S.E.", "dr. Theodora Wirjodiprodjo, Sp.PK"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Kepala Bagian Keuangan dan Akuntansi"))) << text.toStdString();
    const QStringList expected[] = {
        {"Analisa Gas Darah", "2 190.000,00"},
        {"Darah Lengkap", "2 140.000,00"},
        {"Jumlah dr. Andi Pratama, Sp.PK", "4 330.000,00"},
        {"TOTAL", "4 330.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();

    Request nonBpjs;
    nonBpjs.kpid = "153";
    const QStringList narrowed = recap(nonBpjs);
    EXPECT_TRUE(narrowed.join(u'\n').contains(QStringLiteral("TIPE PASIEN : Non BPJS")));
    EXPECT_FALSE(lineWith(narrowed, {"TOTAL", "3 230.000,00"}).isEmpty()) << narrowed.join(u'\n').toStdString();
}

TEST_F(DiagnosticFeeForService, ThePrintedByValueChoosesThePathologist)
{
    const struct {
        const char *printedBy;
        const char *name;
        const char *number;
    } cases[] = {
        {"Dewi+Lestari~1~x", "dr. Theodora Wirjodiprodjo, Sp.PK", "Nip. 197402142003122002"},
        {"Dewi+Lestari~0", "dr. Benediktus Soerjadarma, Sp.PA", "Nip. 197011081998031006"},
        {"Dewi+Lestari~2", "dr. Benediktus Soerjadarma, Sp.PA", "Nip. 197011081998031006"},
    };
    // All details first: the previews are told apart by their file names, which begin with
    // the definition's name.
    for (const char *report : {"detail", "recap"}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(report) + " " + c.printedBy);
            Request r;
            r.printedBy = c.printedBy;
            const QStringList lines = report == std::string("detail") ? detail(r) : recap(r);
            ASSERT_FALSE(lines.isEmpty());
            const QString text = lines.join(u' ');
            EXPECT_TRUE(text.contains(QLatin1String(c.name))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1String(c.number))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("Lestari~"))) << text.toStdString();
        }
    }
    // No "~", or a choice that is no number: nothing to preview.
    for (const char *printedBy : {"Dewi+Lestari", "Dewi+Lestari~klinik"}) {
        Request r;
        r.printedBy = printedBy;
        EXPECT_TRUE(detail(r).isEmpty()) << printedBy;
        EXPECT_TRUE(recap(r).isEmpty()) << printedBy;
    }
}

TEST_F(DiagnosticFeeForService, AnUnheldSecondPositionShowsDashesAndItsTitleADash)
{
    givenRows(QStringLiteral("UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL WHERE id = 22;"));
    for (const QString &key : {QStringLiteral("PatologiKlinik"), QStringLiteral("NipPatologiKlinik")})
        setAppSetting(QStringLiteral("TandaTangan"), key, QString());
    const QStringList lines = detail({});
    ASSERT_FALSE(lines.isEmpty());
    const QString text = lines.join(u'\n');
    // The second title a dash between the definition's positions of the first and third.
    EXPECT_TRUE(lines.contains(QStringLiteral("Wakil Direktur Umum dan Keuangan - Dokter Spesialis Patologi")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("NIP. -")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Nip. -"))) << text.toStdString();
    const QString recapText = recap({}).join(u'\n');
    EXPECT_EQ(recapText.count(QStringLiteral("NIP. -")), 1) << recapText.toStdString();
    EXPECT_FALSE(recapText.split(u'\n').contains(QStringLiteral("-"))) << recapText.toStdString();
}
