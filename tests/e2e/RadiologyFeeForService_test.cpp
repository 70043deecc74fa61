// The radiology fee-for-service detail and recap, asked for over HTTP as the cashier's
// pages ask; they always preview, so their pages are read back from the headless preview
// PDFs.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>

namespace {

// Every service is a radiology examination of doctor 11 (employee type 1) on Saturday
// 26 May 2018 in room 35, with a medical-fee row (component 35) at the unit price 100000,
// quantity 1, unless said otherwise. What tells the patients apart is their latest room:
// R1 outpatient clinic (department 18), with a film row (component 30, unit 40000)
// R2 emergency room (24), ultrasound, quantity 2 at 50000
// R3 ward (16)   R4 operating theatre (25)   R5 a room of department 30
// R6 outpatient clinic, examined in room 36     R7 outpatient clinic, Thursday 24th 15:00
const char *const RadiologyFeeForServiceFixture = R"(
INSERT INTO jabatan_m VALUES (82, 'Direktur Keuangan'), (155, 'Kepala Bagian Keuangan'), (823, 'Kepala Radiologi');
INSERT INTO pegawai_m (id, namalengkap, nippns, objectjabatanstrukturalfk, objecttypepegawaifk) VALUES
  (11, 'dr. Andi Pratama, Sp.Rad', NULL, NULL, 1),
  (21, 'Sri Wahyuni, S.E.', '196501011990032001', 82, 1), (22, 'Bagus Santoso, S.E.', '197002021995031002', 155, 1),
  (23, 'dr. Rina Kartika, Sp.Rad', '197808082005012004', 823, 1);
INSERT INTO departemen_m VALUES (3, 'Penunjang'), (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (24, 'Gawat Darurat'),
  (25, 'Bedah Sentral'), (30, 'Lain');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (35, 'Radiologi', 3), (36, 'CT Scan', 3),
  (31, 'Poli Dalam', 18), (61, 'IGD', 24), (71, 'Melati', 16), (72, 'Kamar Operasi', 25), (81, 'Lain', 30);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (5, 'Perusahaan');
INSERT INTO produk_m (id, namaproduk) VALUES (901, 'Foto Thorax'), (902, 'USG Abdomen');
INSERT INTO pasien_m (id, nocm, namapasien) SELECT n, 'RM-' || n, 'Pasien ' || n FROM generate_series(1, 7) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk, objectruanganlastfk)
  SELECT 'pd' || n, 'R' || n, n, '2018-05-01', 1, r FROM (VALUES (1, 31), (2, 61), (3, 71), (4, 72), (5, 81), (6, 31),
  (7, 31)) AS l (n, r);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk)
  SELECT 'apd' || n, 'pd' || n, CASE WHEN n = 6 THEN 36 ELSE 35 END FROM generate_series(1, 7) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual)
  SELECT 'pp' || n, 'apd' || n, CASE WHEN n = 2 THEN 902 ELSE 901 END,
         CASE WHEN n = 7 THEN '2018-05-24 15:00' ELSE '2018-05-26 10:00' END::timestamp,
         CASE WHEN n = 2 THEN 2 ELSE 1 END, 0
  FROM generate_series(1, 7) n;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual,
                                     hargasatuan, jumlah)
  SELECT 'd' || n, 'pp' || n, pp.produkfk, pp.tglpelayanan, 35, 999000, CASE WHEN n = 2 THEN 50000 ELSE 100000 END, 1
  FROM generate_series(1, 7) n JOIN pelayananpasien_t pp ON pp.norec = 'pp' || n;
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, produkfk, tglpelayanan, komponenhargafk, hargajual,
                                     hargasatuan, jumlah)
  VALUES ('d1b', 'pp1', 901, '2018-05-26 10:00', 30, 45000, 40000, 1);
INSERT INTO pelayananpasienpetugas_t (norec, pelayananpasien, objectpegawaifk, objectjenispetugaspefk)
  SELECT 't' || n, 'pp' || n, 11, 4 FROM generate_series(1, 7) n;
)";

const char *const RadiologyFeeForServiceStatus = R"({"Status":"Cetak Laporan","by":"ul@norwik"})";

class RadiologyFeeForService : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(RadiologyFeeForServiceFixture));
        DocumentTest::SetUp();
    }

    struct Request {
        const char *personKa = "1";
        const char *ruangan = "";
    };

    // The lines of the preview the request left; none when it showed none.
    QStringList detail(const Request &r) { return preview("cetak-laporan-ffs-penunjangRad", r); }
    QStringList recap(const Request &r) { return preview("cetak-rekap-ffs-penunjangRad", r); }

    QStringList preview(const char *key, const Request &r)
    {
        const QByteArray query = QByteArray(key) + "=&tglAwal=2018-05-24&tglAkhir=2018-05-26&PrinteDBY=Dewi~Lestari"
                                                   "&idDokter=&tglLibur=&kdRuangan="
                               + r.ruangan + "&personKa=" + r.personKa;
        EXPECT_EQ(request("/printvb/kasir?" + query).toStdString(), RadiologyFeeForServiceStatus);
        return newPreviewLines();
    }
};

// The services of the fixture that the lines list are those, each as often as given.
void radiologyFeeForServiceExpectServices(const QStringList &lines, const QMap<QString, int> &listed)
{
    const QString text = lines.join(u'\n');
    for (int n = 1; n <= 7; ++n) {
        const QString service = QStringLiteral("R%1").arg(n);
        const QRegularExpression row(QStringLiteral("\\b%1 RM-%2\\b").arg(service).arg(n));
        EXPECT_EQ(text.count(row), listed.value(service)) << service.toStdString() << "\n" << text.toStdString();
    }
}

} // namespace

TEST_F(RadiologyFeeForService, TheDetailListsTheRadiologyRoomsServicesOfOnePatientGroup)
{
    const QStringList lines = detail({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"LAPORAN FEE FOR SERVICE RADIOLOGI", "Type Pasien : ALL", "Dicetak oleh : Dewi~Lestari",
                             "Kepala Bagian Keuangan", "dr. Rina Kartika, Sp.Rad", "NIP. 197808082005012004"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    // Outpatients and emergency patients; the film row is a row of the tariff without a fee.
    radiologyFeeForServiceExpectServices(lines, {{"R1", 2}, {"R2", 1}});
    const QStringList expected[] = {
        {"Sabtu 26/05/2018 10:00 R1 RM-1", "Foto Thorax 100.000,00 100.000,00"},
        {"Sabtu 26/05/2018 10:00 R1 RM-1", "Foto Thorax 40.000,00 0,00"},
        {"Sabtu 26/05/2018 10:00 R2 RM-2", "USG Abdomen 100.000,00 100.000,00"},
        {"TOTAL", "240.000,00 200.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();

    // Inpatients and surgery patients; no service of another room, whatever the request's.
    radiologyFeeForServiceExpectServices(detail({"2"}), {{"R3", 1}, {"R4", 1}});
    radiologyFeeForServiceExpectServices(detail({"1", "36"}), {});
    // No group of that number: nothing shown, nothing of the report before.
    for (const char *group : {"3", "x", ""})
        EXPECT_TRUE(detail({group}).isEmpty()) << group;
}

TEST_F(RadiologyFeeForService, TheRecapKeepsEveryComponentCountingTheQuantityOnce)
{
    const QStringList lines = recap({});
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');
    for (const char *part : {"REKAP FEE FOR SERVICE RADIOLOGI", "TIPE PASIEN : ALL", "dr. Rina Kartika, Sp.Rad"})
        EXPECT_TRUE(text.contains(QLatin1String(part))) << part << "\n" << text.toStdString();
    const QStringList expected[] = {
        {"Foto Thorax", "1 100.000,00"},
        {"USG Abdomen", "2 100.000,00"},
        {"TOTAL", "3 200.000,00"},
    };
    for (const QStringList &parts : expected)
        EXPECT_FALSE(lineWith(lines, parts).isEmpty()) << parts.join(u' ').toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(recap({"3"}).isEmpty());

    // Nobody holds position 823.
    givenRows(QStringLiteral("UPDATE pegawai_m SET objectjabatanstrukturalfk = NULL WHERE id = 23;"));
    const QString unheld = recap({}).join(u'\n');
    EXPECT_FALSE(unheld.contains(QStringLiteral("Rina Kartika"))) << unheld.toStdString();
    EXPECT_EQ(unheld.count(QStringLiteral("NIP. -")), 1) << unheld.toStdString();
}
