// The online reservations, the inpatient medical fees, the doctors' service detail and
// recap and the unit revenue recap and detail, requested over HTTP like the web
// application does.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// One set of rows serves every test of the class, so a row added for one report can change
// another's counts and totals. The staff rows are shared by all of them: id 7 gives the printed-by
// name, ids 1 and 2 are the doctors. Rows that must drop out carry an amount, number or name of
// their own, so a failing check shows which one slipped in.
const char *const ServiceReportsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (1, 'dr. Budi Santoso, Sp.PD'), (2, 'dr. Sari Wulandari, Sp.A'),
  (3, 'Perawat Rina'), (7, 'dewi lestari'), (320272, 'dr. Tamu'), (13119, 'dr. Tamu Dua');
INSERT INTO pasien_m (id, nocm, namapasien) VALUES (1, '00012345', 'Ahmad Fauzi'), (2, '00012346', 'Siti Rahma');
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (10, 'Ruang Melati', 16), (20, 'Poli Anak', 18);

-- Reservations of March 2019: confirmed, pending (no patient yet), refused; one without a
-- number, one numbered '-', one of April.
INSERT INTO antrianpasienregistrasi_t (norec, noreservasi, tanggalreservasi, nocmfk, namapasien, objectruanganfk, isconfirm) VALUES
  ('r1', 'RSV-001', '2019-03-05 09:00', 1, 'AHMAD RESERVASI', 20, true),
  ('r2', 'RSV-002', '2019-03-06 10:00', NULL, 'Budi Pendaftar', 20, NULL),
  ('r3', 'RSV-003', '2019-03-07 11:00', 2, 'SITI', 10, false),
  ('r4', '-', '2019-03-08 08:00', 1, 'STRIP', 20, true),
  ('r5', NULL, '2019-03-08 08:00', 1, 'TANPA NOMOR', 20, true),
  ('r6', 'RSV-004', '2019-04-02 08:00', 2, 'APRIL', 20, true);

-- A ward visit whose service has two doctors (role 4) and a nurse (role 5), with a price
-- component of each kind and one of no fee column; the same product in a clinic, a
-- product of another group and an April service drop out.
INSERT INTO detailjenisproduk_m (id, detailjenisproduk) VALUES (481, 'Visite'), (482, 'Tindakan');
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk) VALUES
  (500, 'Visite Dokter Spesialis Penyakit Dalam', 481), (501, 'Pemasangan Infus', 482);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk) VALUES ('pd1', 'REG-101', 1), ('pd2', 'REG-102', 2);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('apd1', 'pd1', 10), ('apd2', 'pd2', 20);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan) VALUES
  ('pp1', 'apd1', 500, '2019-03-10 10:00'), ('pp2', 'apd2', 500, '2019-03-11 10:00'),
  ('pp3', 'apd1', 501, '2019-03-12 10:00'), ('pp4', 'apd1', 500, '2019-04-01 10:00');
INSERT INTO pelayananpasienpetugas_t VALUES ('t1', 'pp1', 1, 4), ('t2', 'pp1', 2, 4), ('t3', 'pp1', 3, 5),
  ('t4', 'pp2', 1, 4), ('t5', 'pp3', 1, 4), ('t6', 'pp4', 1, 4);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, hargadiscount, jumlah, produkfk) VALUES
  ('d1', 'pp1', 35, 100000, NULL, 2, 500), ('d2', 'pp1', 25, 50000, 10000, 1, 500),
  ('d3', 'pp1', 30, 20000, 0, 1, 500), ('d4', 'pp1', 38, 30000, NULL, 1, 500), ('d5', 'pp1', 99, 9999, NULL, 1, 500),
  ('d6', 'pp2', 35, 70000, NULL, 1, 500), ('d7', 'pp3', 35, 80000, NULL, 1, 501), ('d8', 'pp4', 35, 90000, NULL, 1, 500);

-- Two runs of the doctors' service reports.
INSERT INTO templaporanlayanan_t VALUES
  ('77', '2019-03-02 08:00', '00012345', 'AHMAD FAUZI', 'Poli Anak', 'dr. Sari Wulandari, Sp.A', 'Umum', 'Rawat Jalan',
   'PT Asuransi Sehat Sentosa', 'Kelas III', 'Konsultasi Dokter Spesialis Anak', 150000, 2, 'Lunas'),
  ('77', '2019-03-01 09:00', '00012346', 'SITI RAHMA', 'Poli Anak', 'dr. Sari Wulandari, Sp.A', 'BPJS', 'Rawat Jalan',
   '-', 'Kelas III', 'Nebulizer', 45000, 1, 'Belum'),
  ('77', '2019-03-03 09:00', '00012346', 'SITI RAHMA', 'Ruang Melati', 'dr. Budi Santoso, Sp.PD', 'BPJS', 'Rawat Inap',
   '-', 'Kelas I', 'Visite Dokter Spesialis', 100000, 1, 'Belum'),
  ('78', '2019-03-03 09:00', '00099999', 'LAIN RUN', 'Poli Anak', 'dr. Lain', 'Umum', 'Rawat Jalan',
   '-', 'Kelas III', 'Layanan Run Lain', 1, 1, 'Lunas');

-- Revenue of registrations: two rows of one registration (one line), the period's last
-- second, the next day, medicine, a cancelled row and the excluded staff.
INSERT INTO v_pendapatan (tglregistrasi, noregistrasi, nocm, namapasien, objectruanganfk, namaruangan, namalengkap,
  pegawaifk, kpid, prid, karcis, volkarcis, embos, volembos, konsul, volkonsul, tindakan, voltindakan, diskon,
  kelompokpasien, objectjenisprodukfk, norecbatal, objectdepartemenfk, objectkelompokpasienlastfk) VALUES
  ('2019-03-31 23:59:59', 'REG-201', '00012345', 'Ahmad Fauzi', 20, 'Poli Anak', 'dr. Sari Wulandari, Sp.A', 2,
   1, 395, 25000, 1, 0, 0, 0, 0, 0, 0, 0, 'Umum', 1, NULL, 18, 1),
  ('2019-03-31 23:59:59', 'REG-201', '00012345', 'Ahmad Fauzi', 20, 'Poli Anak', 'dr. Sari Wulandari, Sp.A', 2,
   2, 503, 0, 0, 0, 0, 0, 0, 100000, 2, 5000, 'Umum', 1, NULL, 18, 1),
  ('2019-04-01 00:00:00', 'REG-202', '00012346', 'Besok Pagi', 20, 'Poli Anak', 'dr. Sari Wulandari, Sp.A', 2,
   1, 395, 999000, 1, 0, 0, 0, 0, 0, 0, 0, 'Umum', 1, NULL, 18, 1),
  ('2019-03-01 00:00:00', 'REG-203', '00012346', 'Siti Rahma', 10, 'Ruang Melati', 'dr. Budi Santoso, Sp.PD', 1,
   1, 600, 0, 0, 0, 0, 50000, 1, 0, 0, 0, 'BPJS', 1, NULL, 16, 2),
  ('2019-03-01 00:00:00', 'REG-203', '00012346', 'Siti Rahma', 10, 'Ruang Melati', 'dr. Budi Santoso, Sp.PD', 1,
   1, 700, 0, 0, 0, 0, 0, 0, 888000, 1, 0, 'BPJS', 97, NULL, 16, 2),
  ('2019-03-01 00:00:00', 'REG-203', '00012346', 'Siti Rahma', 10, 'Ruang Melati', 'dr. Budi Santoso, Sp.PD', 1,
   1, 701, 0, 0, 0, 0, 0, 0, 777000, 1, 0, 'BPJS', 1, 'batal1', 16, 2),
  ('2019-03-02 00:00:00', 'REG-204', '00012345', 'Tamu', 10, 'Ruang Melati', 'dr. Tamu', 320272,
   1, 600, 0, 0, 0, 0, 666000, 1, 0, 0, 0, 'Umum', 1, NULL, 16, 1);
)";

// pdftotext gives the "fi" Tahoma draws as one glyph as its ligature.
QString plainLetters(QString text)
{
    // Without this "Confirm" would come out of the page with U+FB01 in its middle and never match
    // the plain text the tests look for.
    return text.replace(QChar(0xFB01), QStringLiteral("fi"));
}

// The key of the printer the reservations go to. The spelling is part of the key, so it must stay
// as it is.
const QString Pendapatan = QStringLiteral("LaporanPedapatan");
const QString ServiceReportsPenerimaan = QStringLiteral("LaporanPenerimaan");
// Starts with "&" so that it can follow a key's value directly, or the bare "=" when there is
// none. The "+" is a blank in a query, and the end is the last second of March.
const QByteArray ServiceReportsPeriod = "&tglAwal=2019-03-01+00:00:00&tglAkhir=2019-03-31+23:59:59";

class ServiceReports : public DocumentTest {
protected:
    // LaporanPasienPulang gets a folder although no test expects a document there: the tests of
    // the previewed reports check that it stays empty.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ServiceReportsFixture));
        usePrinterFolder(Pendapatan);
        usePrinterFolder(ServiceReportsPenerimaan);
        usePrinterFolder(QStringLiteral("LaporanPasienPulang"));
        DocumentTest::SetUp();
    }

    void clearPrinted(const QString &key) const
    {
        // The list of files is read once before the loop, so removing files does not disturb it.
        // Only files directly in the folder go; the folder itself stays for the next print.
        for (const QFileInfo &file : QDir(printerFolder(key)).entryInfoList(QDir::Files))
            QFile::remove(file.filePath());
    }

    // The one document a request printed under key, on one line; "" when it printed none.
    QString printedBy(const QByteArray &query, const QByteArray &answer, const QString &key)
    {
        // Emptying the folder first makes whatever is found afterwards the work of this request
        // alone. The document then stays until the next call for the same key, and some tests read
        // it again from there.
        clearPrinted(key);
        EXPECT_EQ(request("/printvb/laporanPelayanan?" + query), answer);
        const QStringList texts = printedTexts(key);
        // None is allowed, because some requests must print nothing; a caller that needs a
        // document checks for the empty text itself.
        EXPECT_LE(texts.size(), 1);
        return texts.isEmpty() ? QString() : oneLine(plainLetters(texts.last()));
    }

    // The preview a request opened, as lines (each request opens one more).
    QStringList previewed(const QByteArray &query, const QByteArray &answer)
    {
        // Previews cannot be cleared like prints, so the ones already open are noted before the
        // request and taken away from the list afterwards.
        QStringList shown = previewTexts();
        EXPECT_EQ(request("/printvb/laporanPelayanan?" + query), answer);
        QStringList previews = previewTexts();
        // removeOne takes away a single equal text for each earlier preview. If two equal previews
        // were open and the request opens a third, one is left; removing all equal texts would
        // leave none and hide the new one.
        for (const QString &earlier : shown)
            previews.removeOne(earlier);
        // Exactly one is expected even for a report without rows, which still opens its preview.
        EXPECT_EQ(previews.size(), 1) << program.output().toStdString();
        return previews.isEmpty() ? QStringList() : linesOf(previews.first());
    }
};

// The four fixed answers, one per group of reports. The recap and the detail of a group share
// theirs, so the answer alone does not tell which of the two was made; the tests read the document
// for that.
const QByteArray Reservasi = R"({"Status":"Cetak Laporan Reservasi Online"})";
const QByteArray JasaMedis = R"({"Status":"Cetak Laporan Jasa Medis"})";
const QByteArray Layanan = R"({"Status":"Cetak Laporan Rekap Layanan"})";
const QByteArray Ruangan = R"({"Status":"Cetak Laporan Rekap Pendapatan Ruangan"})";

} // namespace

TEST_F(ServiceReports, ReservationsByStatusWithTheirCountsOnTheRevenuePrinter)
{
    // Each row gives a status, the numbers it must list and the two counts, which always add up to
    // the length of the list. Status 1 keeps the confirmed and 2 the pending; 3, 0 and an empty
    // status narrow nothing.
    const struct {
        const char *statusId;
        QStringList listed;
        const char *confirmed;
        const char *pending;
    } cases[] = {
        {"", {"RSV-001", "RSV-002", "RSV-003"}, "1", "2"},
        {"1", {"RSV-001"}, "1", "0"},
        {"2", {"RSV-002"}, "0", "1"},
        {"3", {"RSV-001", "RSV-002", "RSV-003"}, "1", "2"},
        {"0", {"RSV-001", "RSV-002", "RSV-003"}, "1", "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statusId);
        const QString text = printedBy("cetak-LaporanReservasiOnline=" + ServiceReportsPeriod + "&s=" + c.statusId
                                           + "&p=Dewi+Lestari&view=false",
                                       Reservasi, Pendapatan);
        // Ends the test at once, as the checks that a text is absent would all pass on an empty
        // document.
        ASSERT_FALSE(text.isEmpty()) << program.output().toStdString();
        // Compares both ways: a listed number must be there and every other one must not.
        for (const char *number : {"RSV-001", "RSV-002", "RSV-003"})
            EXPECT_EQ(text.contains(QLatin1String(number)), c.listed.contains(QLatin1String(number))) << number;
        // The numbered '-', the unnumbered and April's reservations are never listed.
        EXPECT_FALSE(text.contains(QStringLiteral("STRIP")));
        EXPECT_FALSE(text.contains(QStringLiteral("TANPA NOMOR")));
        EXPECT_FALSE(text.contains(QStringLiteral("RSV-004")));
        // The count comes from the list itself, so for an empty status it reads "Jumlah reservasi
        // : 3", with 1 confirmed and 2 pending.
        EXPECT_TRUE(text.contains(QStringLiteral("Jumlah reservasi : %1").arg(c.listed.size()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Confirm : %1").arg(QLatin1String(c.confirmed))))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Reservasi (belum confirm) : %1").arg(QLatin1String(c.pending))));
        EXPECT_TRUE(text.contains(QStringLiteral("Periode : 01-03-2019 s/d 31-03-2019")));
        EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : Dewi Lestari")));
    }
    // The patient master's name wins over the reservation's; without a patient the
    // reservation's own name shows. A refused reservation is pending.
    const QStringList lines = linesOf(plainLetters(printedTexts(Pendapatan).last()));
    // The reservation row says "AHMAD RESERVASI", while patient 1 is "Ahmad Fauzi".
    EXPECT_FALSE(lineWith(lines, {"00012345", "Ahmad Fauzi", "Poli Anak", "RSV-001", "05-03-2019 09:00", "Confirm"})
                     .isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Budi Pendaftar", "Poli Anak", "RSV-002", "06-03-2019 10:00", "Reservasi"}).isEmpty());
    // RSV-003 has isconfirm false and RSV-002 has NULL; both show the same status word.
    EXPECT_FALSE(lineWith(lines, {"00012346", "Siti Rahma", "Ruang Melati", "RSV-003", "Reservasi"}).isEmpty());
    EXPECT_TRUE(printedTexts(ServiceReportsPenerimaan).isEmpty());

    // A status that is no number makes no page; the key still answers.
    EXPECT_TRUE(printedBy("cetak-LaporanReservasiOnline=" + ServiceReportsPeriod + "&s=x&p=Dewi&view=false", Reservasi, Pendapatan)
                    .isEmpty());
}

TEST_F(ServiceReports, MedicalFeesPerComponentUnderEachDoctorOfTheService)
{
    // An empty d asks for all doctors.
    const QString all =
        printedBy("cetak-rekapJasaMedisRI=" + ServiceReportsPeriod + "&p=Dewi+Lestari&d=&view=false", JasaMedis, ServiceReportsPenerimaan);
    ASSERT_FALSE(all.isEmpty()) << program.output().toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Periode : 2019 Mar 01 s/d 2019 Mar 31"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Dicetak oleh : Dewi Lestari")));
    // Taken again from the folder as lines, because the counts below are per printed line.
    const QStringList lines = linesOf(printedTexts(ServiceReportsPenerimaan).last());
    // Each component on its line: the medical fee (price × 2), the paramedic fee less its
    // discount, the general fee; the facility fee and a component of no column print 0s.
    const struct {
        // The texts one line must hold, and how many such lines there are. pp1 stands under both
        // of its doctors, so each component prints twice. The line of three 0s comes from two
        // components, d4 and d5, and so is found 2 × 2 = 4 times. The fee of d1 is 100.000 × 2,
        // and d2 gives 50.000 - 10.000 = 40.000.
        QStringList parts;
        int lines;
    } components[] = {
        {{"REG-101", "00012345", "AHMAD FAUZI", "Ruang Melati", "Visite Dokter", "200.000 0 0"}, 2},
        {{"REG-101", "AHMAD FAUZI", "0 40.000 0"}, 2},
        {{"REG-101", "AHMAD FAUZI", "0 0 20.000"}, 2},
        {{"REG-101", "AHMAD FAUZI", "Penyakit Dalam 0 0 0"}, 4},
    };
    for (const auto &c : components)
        EXPECT_EQ(linesWith(lines, c.parts).size(), c.lines) << c.parts.join(u' ').toStdString() << all.toStdString();
    // Both doctors list the service in full; the nurse, the clinic, the other product
    // group and April do not count; the grand total counts each component once.
    EXPECT_FALSE(lineWith(lines, {"Dokter :", "dr. Budi Santoso, Sp.PD"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Dokter :", "dr. Sari Wulandari, Sp.A"}).isEmpty());
    EXPECT_FALSE(all.contains(QStringLiteral("Perawat Rina")));
    EXPECT_FALSE(all.contains(QStringLiteral("Pemasangan Infus")));
    // 70.000 belongs to the clinic's service pp2 and 90.000 to April's pp4.
    EXPECT_FALSE(all.contains(QStringLiteral("70.000")));
    EXPECT_FALSE(all.contains(QStringLiteral("90.000")));
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Budi Santoso, Sp.PD", "200.000 40.000 20.000"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Jumlah dr. Sari Wulandari, Sp.A", "200.000 40.000 20.000"}).isEmpty());
    // The two subtotals above would add up to 400.000 80.000 40.000. The service was given once,
    // so the total has to equal one doctor's subtotal and not their sum.
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "200.000 40.000 20.000"}).isEmpty()) << all.toStdString();

    // One doctor keeps only the lines of his staff row.
    const QString one =
        printedBy("cetak-rekapJasaMedisRI=" + ServiceReportsPeriod + "&p=Dewi&d=2&view=false", JasaMedis, ServiceReportsPenerimaan);
    // pp1 has both doctors, yet with d=2 it is listed under the second alone.
    EXPECT_TRUE(one.contains(QStringLiteral("dr. Sari Wulandari, Sp.A")));
    EXPECT_FALSE(one.contains(QStringLiteral("dr. Budi Santoso")));

    // Any other view than "false" previews.
    EXPECT_EQ(previewed("cetak-rekapJasaMedisRI=" + ServiceReportsPeriod + "&p=Dewi&d=&view=False", JasaMedis).isEmpty(), false);
}

TEST_F(ServiceReports, DoctorServiceReportsShowTheRowsOfOneRunAsPreviews)
{
    // The run number alone chooses the rows. Department 16 is the inpatient one and no doctor has
    // id 9, yet the outpatient rows of run 77 are expected below, so the other values must not
    // narrow the report.
    const QByteArray values = ServiceReportsPeriod + "&run=77&dep=16&r=&k=&l=&d=9";
    // The 7 behind the key is the staff id of the person printing, stored as "dewi lestari" and
    // shown in capitals.
    const QStringList detail = previewed("cetak-detaillayanan=7" + values, Layanan);
    const QString text = detail.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("TANGGAL 01-03-2019 s/d 31-03-2019"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DEWI LESTARI")));
    // The row holds a price of 150.000 and a count of 2; the amount of 300.000 is worked out by
    // the report.
    EXPECT_FALSE(lineWith(detail, {"02-03-2019", "00012345", "AHMAD FAUZI", "Umum", "Rawat Jalan",
                                   "Konsultasi Dokter Spesialis Anak", "150.000", "2", "300.000", "Lunas"})
                     .isEmpty())
        << text.toStdString();
    // Counts 2 + 1 and amounts 300.000 + 45.000 of the unit's two rows. With the ward's single
    // visit of 100.000 the total becomes 4 and 445.000.
    EXPECT_FALSE(lineWith(detail, {"Jumlah Poli Anak", "3 345.000"}).isEmpty());
    EXPECT_FALSE(lineWith(detail, {"Jumlah dr. Budi Santoso, Sp.PD", "1 100.000"}).isEmpty());
    EXPECT_FALSE(lineWith(detail, {"TOTAL", "4 445.000"}).isEmpty());
    EXPECT_FALSE(text.contains(QStringLiteral("Layanan Run Lain")));
    // Within a doctor and unit, the run's rows come by service time.
    EXPECT_LT(text.indexOf(QStringLiteral("Nebulizer")), text.indexOf(QStringLiteral("Konsultasi Dokter")));

    // The same values with nothing behind the key's "=", hence no staff id.
    const QStringList recap = previewed("cetak-rekaplayanan=" + values, Layanan);
    EXPECT_FALSE(lineWith(recap, {"01-03-2019", "Kelas III", "Nebulizer", "45.000", "1", "45.000"}).isEmpty())
        << recap.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(recap, {"TOTAL", "4 445.000"}).isEmpty());
    // No staff member of that id: the printed-by name is "-".
    EXPECT_FALSE(lineWith(recap, {"Dicetak oleh : -"}).isEmpty());

    // A run of no rows still opens its (empty) preview.
    const QStringList empty = previewed("cetak-detaillayanan=7" + ServiceReportsPeriod + "&run=99&a=&b=&c=&d=&e=", Layanan);
    EXPECT_FALSE(lineWith(empty, {"TOTAL"}).isEmpty());
    EXPECT_FALSE(empty.join(u'\n').contains(QStringLiteral("Poli Anak"))) << empty.join(u'\n').toStdString();
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPasienPulang")).isEmpty());
}

TEST_F(ServiceReports, UnitRevenueByDoctorAndRoomForWholeDaysAsPreviews)
{
    // Four empty filters take in every department, room, payer group and doctor.
    const QStringList recap = previewed("cetak-pendapatanruangan=7" + ServiceReportsPeriod + "&d=&r=&k=&dok=", Ruangan);
    const QString text = recap.join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("TANGGAL 01-03-2019 s/d 31-03-2019"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("DEWI LESTARI")));
    // The last second of the period counts and its two rows make one line; the next day,
    // medicine, a cancelled row and the excluded staff do not.
    EXPECT_FALSE(lineWith(recap, {"Poli Anak", "25.000 1 0 0 0 0 100.000 2 5.000"}).isEmpty()) << text.toStdString();
    EXPECT_FALSE(lineWith(recap, {"Ruang Melati", "0 0 0 0 50.000 1 0 0 0"}).isEmpty());
    // Each column is the sum of the two room lines above, which shows that no dropped row is
    // hidden in the total.
    EXPECT_FALSE(lineWith(recap, {"TOTAL", "25.000 1 0 0 50.000 1 100.000 2 5.000"}).isEmpty());
    // Each amount marks one reason to drop out: 999.000 the next day, 888.000 product group 97,
    // 777.000 a cancelled row, 666.000 the excluded staff member, who is also looked for by name.
    for (const char *absent : {"999.000", "888.000", "777.000", "666.000", "dr. Tamu"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;

    const QStringList detail = previewed("cetak-detailpendapatanruangan=7" + ServiceReportsPeriod + "&d=&r=&k=&dok=", Ruangan);
    // The record number and, under it, the registration.
    EXPECT_FALSE(lineWith(detail, {"31-03-2019", "00012345 /", "AHMAD FAUZI", "Umum", "25.000 1"}).isEmpty())
        << detail.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(detail, {"01-03-2019", "00012346 /", "SITI RAHMA", "BPJS", "50.000 1"}).isEmpty());
    // The registration number wraps below the record number and its slash, so it is looked for as
    // a line of its own.
    for (const char *registration : {"REG-201", "REG-203"})
        EXPECT_FALSE(lineWith(detail, {registration}).isEmpty()) << registration;

    // Each filter compares its column as a text.
    const struct {
        // Each of the first four rows sets one filter that fits only one of the two rooms. The
        // last asks for the excluded staff member by id: he stays out even then, and the preview
        // opens without either room.
        QByteArray filters;
        bool poliAnak;
        bool melati;
    } cases[] = {
        {"&d=16&r=&k=&dok=", false, true},   {"&d=&r=20&k=&dok=", true, false},
        {"&d=&r=&k=2&dok=", false, true},    {"&d=&r=&k=&dok=2", true, false},
        {"&d=&r=&k=&dok=320272", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters.toStdString());
        // The period follows the "=" directly, so there is no staff id and the printed-by name
        // must be "-" in every case.
        const QString shown = previewed("cetak-pendapatanruangan=" + ServiceReportsPeriod + c.filters, Ruangan).join(u'\n');
        EXPECT_EQ(shown.contains(QStringLiteral("Poli Anak")), c.poliAnak) << shown.toStdString();
        EXPECT_EQ(shown.contains(QStringLiteral("Ruang Melati")), c.melati);
        EXPECT_TRUE(shown.contains(QStringLiteral("Dicetak oleh : -")));
    }
    // Every request in this test left out view, and none of them may have reached the printer.
    EXPECT_TRUE(printedTexts(QStringLiteral("LaporanPasienPulang")).isEmpty());
}
