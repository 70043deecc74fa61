// The laboratory examination recap and the rehabilitation-medicine monthly recaps,
// requested over HTTP like the web application does and read back from the printer.
#include "tests/support/DocumentTest.h"

#include <QDir>
#include <QFile>

namespace {

// A registration owns examinations (antrianpasiendiperiksa_t), these own service rows, and those
// own fee components. Most rows sit on one side of a rule: p01 to p05 lie around the edges of
// March, p10 and lf hang on a cancelled bill, and 804 is a medicine within the laboratory's
// department. A bill whose statusenabled is NULL is not cancelled, so p03 counts. The tests
// compare totals over these rows, so a new March row or a changed price also moves the expected
// sums.
const char *const ExaminationRecapsFixture = R"(
INSERT INTO departemen_m VALUES (3, 'Laboratorium'), (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (28, 'Rehabilitasi Medik');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES
  (10, 'Ruang Melati', 16), (20, 'Poli Anak', 18), (30, 'Poli Rehabilitasi', 28), (40, 'Laboratorium Klinik', 3),
  (41, 'Laboratorium Mikrobiologi', 3);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Asuransi'), (4, 'BPJS PBI'), (5, 'Perusahaan'),
  (7, 'Sosial');
INSERT INTO jenisproduk_m (id, jenisproduk) VALUES (2, 'Tindakan'), (3, 'Laboratorium'), (97, 'Obat');
INSERT INTO detailjenisproduk_m (id, detailjenisproduk, objectjenisprodukfk) VALUES (2, 'Tindakan', 2), (3, 'Hematologi', 3),
  (97, 'Obat', 97);
INSERT INTO produk_m (id, namaproduk, objectdetailjenisprodukfk, objectdepartemenfk) VALUES
  (395, 'Karcis', 2, 18),
  (601, 'Rehab Hari Pertama', 2, 28), (602, 'Rehab Menit Terakhir', 2, 28), (603, 'Rehab Detik Terakhir', 2, 28),
  (604, 'Rehab Bulan Depan', 2, 28), (605, 'Rehab Bulan Lalu', 2, 28), (606, 'Rehab Klinik Asal', 2, 28),
  (607, 'Rehab Pasien Inap', 2, 28), (608, 'Rehab Di Poli Anak', 2, 28), (609, 'Tindakan Bukan Rehab', 2, 18),
  (701, 'Gel Diklofenak', 97, NULL), (702, 'Obat Poli Anak', 97, NULL),
  (801, 'Darah Lengkap', 3, 3), (802, 'Kolesterol', 3, 3), (803, 'Gula Darah', 3, 3), (804, 'Reagen Habis Pakai', 97, 3),
  (805, 'Lab Batal', 3, 3), (806, 'Lab April', 3, 3);
INSERT INTO strukpelayanan_t (norec, statusenabled) VALUES ('batal', false), ('aktif', NULL);

-- Rehabilitation: a clinic patient of the department itself (insured), one sent from the
-- children's clinic (insured), a ward patient, a children's-clinic patient examined there,
-- self-paying, company and other patients with a ticket each.
INSERT INTO pasiendaftar_t (norec, noregistrasi, objectruanganlastfk, objectruanganasalfk, objectkelompokpasienlastfk) VALUES
  ('r1', 'RJ-REHAB', 30, 30, 2), ('r2', 'RJ-ANAK', 20, 20, 4), ('r3', 'RI-MELATI', 10, 20, 1), ('r4', 'RJ-POLI', 20, 20, 1),
  ('r5', 'RJ-UMUM', 30, 30, 1), ('r6', 'RJ-PT', 20, 20, 5), ('r7', 'RJ-SOSIAL', 30, 30, 7),
  ('l1', 'LAB-RJ', 20, 20, 1), ('l2', 'LAB-RI', 10, 10, 2), ('l3', 'LAB-TANPA', NULL, NULL, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk) VALUES
  ('a1', 'r1', 30), ('a2', 'r2', 30), ('a3', 'r3', 30), ('a4', 'r4', 20), ('a5', 'r5', 30), ('a6', 'r6', 30), ('a7', 'r7', 30),
  ('la1', 'l1', 40), ('la2', 'l2', 40), ('la3', 'l3', 41);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('p01', 'a1', 601, '2019-03-01 00:00:00', 1, 110000, NULL, NULL),
  ('p02', 'a1', 602, '2019-03-31 23:59:00', 1, 120000, NULL, NULL),
  ('p03', 'a1', 603, '2019-03-31 23:59:30', 1, 130000, NULL, 'aktif'),
  ('p04', 'a1', 604, '2019-04-01 00:00:00', 1, 140000, NULL, NULL),
  ('p05', 'a1', 605, '2019-02-28 23:59:59', 1, 150000, NULL, NULL),
  ('p06', 'a2', 606, '2019-03-10 10:00', 2, 160000, NULL, NULL),
  ('p07', 'a3', 607, '2019-03-11 10:00', 1, 170000, NULL, NULL),
  ('p08', 'a4', 608, '2019-03-12 10:00', 1, 180000, NULL, NULL),
  ('p09', 'a1', 609, '2019-03-12 11:00', 1, 190000, NULL, NULL),
  ('p10', 'a1', 601, '2019-03-13 10:00', 1, 999000, NULL, 'batal'),
  ('t1', 'a1', 395, '2019-03-02 08:00', 1, 25000, NULL, NULL),
  ('t2', 'a2', 395, '2019-03-03 08:00', 2, 20000, NULL, NULL),
  ('t3', 'a5', 395, '2019-03-04 08:00', 1, 30000, NULL, NULL),
  ('t4', 'a6', 395, '2019-03-05 08:00', 1, 30000.25, NULL, NULL),
  ('t5', 'a7', 395, '2019-03-06 08:00', 1, 99000, NULL, NULL),
  ('t6', 'a1', 395, '2019-04-02 08:00', 1, 77000, NULL, NULL),
  ('m1', 'a3', 701, '2019-03-11 11:00', 3, 42500, NULL, NULL),
  ('m2', 'a4', 702, '2019-03-12 11:00', 1, 15000, NULL, NULL),
  ('la', 'la1', 801, '2019-03-05 09:00', 1, 50000, NULL, NULL),
  ('lb', 'la1', 801, '2019-03-05 09:00', 1, 50000, NULL, NULL),
  ('lc', 'la2', 802, '2019-03-06 09:00', 2, 40000, 5000, NULL),
  ('ld', 'la3', 803, '2019-03-07 09:00', 1, 30000, NULL, NULL),
  ('le', 'la1', 804, '2019-03-07 09:00', 1, 70000, NULL, NULL),
  ('lf', 'la1', 805, '2019-03-08 09:00', 1, 80000, NULL, 'batal'),
  ('lg', 'la1', 806, '2019-04-01 00:00:00', 1, 90000, NULL, NULL);
-- Two equal service rows of one registration, each with its own fee components (one with
-- two medical fees); a component of no fee kind adds nothing.
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargajual, jumlah) VALUES
  ('d1', 'la', 38, 10000, 1), ('d2', 'la', 35, 20000, 1), ('d3', 'la', 99, 9999, 1),
  ('d4', 'lb', 35, 20000, 1), ('d5', 'lb', 35, 5000, 1), ('d6', 'lb', 25, 3000, 1), ('d7', 'lb', 30, 2000, 1),
  ('d8', 'lc', 38, 15000, 2);
)";

const QString Penerimaan = QStringLiteral("LaporanPenerimaan");
// The answer names the kind of recap and is the same whether or not a document was printed, so the
// tests judge success by the printed lines.
const QByteArray Pemeriksaan = R"({"Status":"Cetak Laporan Rekap Pemeriksaan"})";
const QByteArray Obat = R"({"Status":"Cetak Pendapatan Obat"})";

// Loads the fixture, sends a recap request over HTTP and reads the resulting PDF back as lines of
// text. Each test goes through printed(), which empties the printer folder, checks the JSON answer
// and returns the lines, and then searches them for the expected rows, totals and headings. An
// empty list means that nothing was printed, which some tests expect and the others rule out
// before looking further.
class ExaminationRecaps : public DocumentTest {
protected:
    void SetUp() override
    {
        // The rows and the printer folder are set before the base SetUp runs, so that both are
        // already known when it does its work.
        givenRows(QString::fromUtf8(ExaminationRecapsFixture));
        usePrinterFolder(Penerimaan);
        DocumentTest::SetUp();
    }

    // The lines of the one document a request printed; none when it printed none.
    QStringList printed(const QByteArray &query, const QByteArray &answer)
    {
        // Documents of an earlier request in the same test must go first, or they would be counted
        // and read as the result of this one.
        removePdfs(printerFolder(Penerimaan));
        EXPECT_EQ(request("/printvb/laporanPelayanan?" + query), answer);
        const QStringList texts = printedTexts(Penerimaan);
        // More than one document is a failure, but none is allowed here; the caller decides
        // whether an empty result is right.
        EXPECT_LE(texts.size(), 1);
        return texts.isEmpty() ? QStringList() : oneLinesOf(texts.last());
    }

    static bool listsProduct(const QStringList &lines, const char *product)
    {
        // Any text can be looked for, not just a product: the laboratory test passes registration
        // numbers. Joining with line breaks keeps a name from matching across two neighbouring
        // lines.
        return lines.join(u'\n').contains(QLatin1String(product));
    }
};

} // namespace

TEST_F(ExaminationRecaps, LaboratoryRecapByCareSettingRoomAndPatientGroup)
{
    // The care setting d follows the department of the patient's last room: 20 belongs to 18, 10
    // to 16. LAB-TANPA has no room and so appears only while d is empty. The filter r means the
    // examining room, which is 41 for LAB-TANPA alone, and k is the patient group. Only d changes
    // the title.
    const struct {
        QByteArray filters;
        const char *title;
        QList<const char *> listed;
    } cases[] = {
        {"&d=&r=&k=", "SEMUA INSTALASI", {"LAB-RJ", "LAB-RI", "LAB-TANPA"}},
        {"&d=18&r=&k=", "RAWAT JALAN", {"LAB-RJ"}},
        {"&d=16&r=&k=", "RAWAT INAP", {"LAB-RI"}},
        {"&d=&r=41&k=", "SEMUA INSTALASI", {"LAB-TANPA"}},
        {"&d=&r=&k=2", "SEMUA INSTALASI", {"LAB-RI"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.filters.toStdString());
        // The plus signs stand for blanks in the query, both within the times and in the name,
        // which is printed in the case it was sent.
        const QStringList lines = printed("cetak-rekapLaboratorium=1&a=2019-03-01+00:00:00&b=2019-03-31+23:59:59"
                                              + c.filters + "&n=dewi+lestari&view=false",
                                          Pemeriksaan);
        ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
        const QString text = lines.join(u'\n');
        EXPECT_TRUE(text.contains(QLatin1String(c.title))) << text.toStdString();
        for (const char *registration : {"LAB-RJ", "LAB-RI", "LAB-TANPA"})
            EXPECT_EQ(listsProduct(lines, registration), c.listed.contains(registration)) << registration;
        EXPECT_FALSE(lineWith(lines, {"Periode : 2019-03-01 00:00:00 s/d 2019-03-31 23:59:59"}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {"Dicetak oleh : dewi lestari"}).isEmpty());
        // Medicine, a cancelled bill and the next month's first instant are never listed.
        for (const char *absent : {"Reagen", "Lab Batal", "Lab April"})
            EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    }

    const QStringList all = printed(
        "cetak-rekapLaboratorium=1&a=2019-03-01+00:00:00&b=2019-03-31+23:59:59&d=&r=&k=&n=Dewi&view=false", Pemeriksaan);
    // The two equal rows stay two, each with its own fees: price, quantity and subtotal once
    // each; the unit cost 0; under the prices the fee shares, where a fee kind without a
    // component prints nothing.
    const auto rowWith = [&all](const QStringList &first, const QString &shares) {
        // A match needs two neighbouring lines: the first holds all the given pieces, the second
        // is exactly the fee shares. Only the second tells the two equal Darah Lengkap rows apart.
        // The loop ends one line early because it reads i + 1.
        for (qsizetype i = 0; i + 1 < all.size(); ++i)
            if (!linesWith({all.at(i)}, first).isEmpty() && all.at(i + 1).trimmed() == shares)
                return true;
        return false;
    };
    // Row la has components of 10000 and 20000; the third, of kind 99, is left out.
    EXPECT_TRUE(rowWith({"LAB-RJ", "Darah Lengkap", "Umum", "Rawat Jalan", "1 50.000 0 50.000 0"}, "10.000 20.000"))
        << all.join(u'\n').toStdString();
    // Row lb has two components of kind 35, added up as 20000 + 5000 = 25.000. It has none of kind
    // 38, so the line starts with that sum.
    EXPECT_TRUE(rowWith({"LAB-RJ", "Darah Lengkap", "1 50.000 0 50.000 0"}, "25.000 3.000 2.000"));
    // The subtotal is price times quantity, 2 x 40.000 = 80.000, with the discount of 5.000 shown
    // but not taken off. The fee share is multiplied too: 2 x 15000 = 30.000.
    EXPECT_TRUE(rowWith({"LAB-RI", "Kolesterol", "BPJS", "Rawat Inap", "2 40.000 5.000 80.000 0"}, "30.000"));
    EXPECT_FALSE(lineWith(all, {"LAB-TANPA", "Gula Darah", "1 30.000 0 30.000 0"}).isEmpty());
    // The total covers la, lb, lc and ld: quantity 1 + 1 + 2 + 1 = 5 and 50.000 + 50.000 + 80.000
    // + 30.000 = 210.000. The shares add up by kind, the first being 10.000 + 30.000 = 40.000 and
    // the second 20.000 + 25.000 = 45.000.
    EXPECT_TRUE(rowWith({"TOTAL", "5 5.000 210.000 0"}, "40.000 45.000 3.000 2.000"));

    // A care setting that is no number prints nothing; the key still answers.
    EXPECT_TRUE(printed("cetak-rekapLaboratorium=1&a=2019-03-01&b=2019-03-31&d=x&r=&k=&n=Dewi&view=false", Pemeriksaan)
                    .isEmpty());
}

TEST_F(ExaminationRecaps, RehabilitationRecapsCoverTheWholeMonthOfTheirCareSetting)
{
    const QList<const char *> products{"Rehab Hari Pertama", "Rehab Menit Terakhir", "Rehab Detik Terakhir",
                                       "Rehab Bulan Depan",  "Rehab Bulan Lalu",     "Rehab Klinik Asal",
                                       "Rehab Pasien Inap",  "Rehab Di Poli Anak",   "Tindakan Bukan Rehab"};
    // The month's first instant and every moment of its last day count; the next
    // month's first instant and the month before do not, whatever day is sent.
    const QList<const char *> wholeMonth{"Rehab Hari Pertama", "Rehab Menit Terakhir", "Rehab Detik Terakhir"};
    // With d=18 a patient last in the department's own room counts as an outpatient, like one sent
    // from the children's clinic. Rehab Di Poli Anak was done in room 20, outside the department,
    // and is listed only when d is empty. Tindakan Bukan Rehab is never listed: its product
    // belongs to department 18, although it was given in room 30.
    const struct {
        QByteArray query;
        const char *setting;
        QList<const char *> listed;
    } cases[] = {
        {"cetak-rekapPemeriksaan=K1&t=2019-03-31&d=18", "Rawat Jalan", wholeMonth + QList{"Rehab Klinik Asal"}},
        {"cetak-rekapPemeriksaan=K1&t=2019-03-14+10:00&d=16", "Rawat Inap", {"Rehab Pasien Inap"}},
        {"cetak-rekapPemeriksaan=K1&t=2019-03-01&d=",
         "Rawat Jalan dan Rawat Inap",
         wholeMonth + QList{"Rehab Klinik Asal", "Rehab Pasien Inap", "Rehab Di Poli Anak"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        const QStringList lines = printed(c.query + "&n=Dewi+Lestari&view=false", Pemeriksaan);
        ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
        const QString text = lines.join(u'\n');
        // This compares whole lines, so the setting Rawat Jalan is not satisfied by the longer
        // heading Rawat Jalan dan Rawat Inap.
        EXPECT_TRUE(lines.contains(QLatin1String(c.setting))) << text.toStdString();
        EXPECT_FALSE(lineWith(lines, {"Bulan Maret"}).isEmpty());
        EXPECT_FALSE(lineWith(lines, {"Dicetak oleh : Dewi Lestari"}).isEmpty());
        for (const char *product : products)
            EXPECT_EQ(listsProduct(lines, product), c.listed.contains(product)) << product;
        // The cancelled bill's row never counts; the tickets are no examination line.
        EXPECT_FALSE(text.contains(QStringLiteral("999.000")));
        // The tickets may still appear in a summary by payer, but not as a row with their own name
        // and price.
        EXPECT_TRUE(lineWith(lines, {"Karcis", "25.000"}).isEmpty());
    }

    const QStringList outpatients = printed("cetak-rekapPemeriksaan=K1&t=2019-03-31&d=18&n=Dewi&view=false", Pemeriksaan);
    // The row was given at 23:59:30 and is printed to the minute. The department shown is that of
    // the patient's last room, hence Rehabilitasi Medik here and Rawat Jalan for the patient sent
    // from the clinic.
    EXPECT_FALSE(lineWith(outpatients, {"31-03-2019 23:59", "Rehabilitasi Medik", "Rehab Detik Terakhir", "BPJS",
                                        "1 130.000 130.000"})
                     .isEmpty())
        << outpatients.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(outpatients, {"Rawat Jalan", "Rehab Klinik Asal", "BPJS PBI", "2 160.000 320.000"}).isEmpty());
    // Three single services and one of quantity 2 make 5; 110.000 + 120.000 + 130.000 + 320.000 =
    // 680.000.
    EXPECT_FALSE(lineWith(outpatients, {"TOTAL", "5 680.000"}).isEmpty());
    // The tickets by payer: the insured (groups 2 and 4) at the first ticket's tariff,
    // the self-paying and company patients exactly to the cent; group 7 in neither.
    EXPECT_FALSE(lineWith(outpatients, {"BPJS", "3 25.000 65.000"}).isEmpty());
    // The tariff is again 25.000, from the insured patient's ticket of 2 March, although these two
    // tickets cost 30000 and 30000.25. The sum uses their real prices: 60.000,25. The insured line
    // works alike: 25000 + 2 x 20000 = 65.000 for 3 tickets.
    EXPECT_FALSE(lineWith(outpatients, {"Non BPJS", "2 25.000 60.000,25"}).isEmpty());
    EXPECT_FALSE(outpatients.join(u'\n').contains(QStringLiteral("99.000")));

    // The ward recap has no ticket summary.
    const QStringList inpatients = printed("cetak-rekapPemeriksaan=K1&t=2019-03-14&d=16&n=Dewi&view=false", Pemeriksaan);
    EXPECT_TRUE(lineWith(inpatients, {"Karcis"}).isEmpty()) << inpatients.join(u'\n').toStdString();

    // A month without tickets: no tariff, totals of 0.
    const QStringList may = printed("cetak-rekapPemeriksaan=K1&t=2019-05-20&d=18&n=Dewi&view=false", Pemeriksaan);
    EXPECT_FALSE(lineWith(may, {"Bulan Mei"}).isEmpty()) << may.join(u'\n').toStdString();
    // Whole lines are compared here, so the BPJS line cannot be mistaken for the Non BPJS one.
    // Only the count and the sum remain, since no ticket supplies a tariff.
    EXPECT_TRUE(may.contains(QStringLiteral("BPJS 0 0")));
    EXPECT_TRUE(may.contains(QStringLiteral("Non BPJS 0 0")));

    // A date that is no date, or a care setting that is no number, prints nothing.
    for (const QByteArray &query : {QByteArray("cetak-rekapPemeriksaan=K1&t=bukan&d=18"),
                                    QByteArray("cetak-rekapPendapatanObat=K1&t=bukan")})
        EXPECT_TRUE(printed(query + "&n=Dewi&view=false", query.contains("Obat") ? Obat : Pemeriksaan).isEmpty());
}

TEST_F(ExaminationRecaps, MedicinesGivenInTheRehabilitationRoomsWithTheirRoomOfOrigin)
{
    const QStringList lines = printed("cetak-rekapPendapatanObat=K1&t=2019-03-02&n=Dewi+Lestari&view=false", Obat);
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    // The patient is now in ward room 10 but was registered from room 20, so the origin reads
    // Rawat Jalan. The date sent is 2 March, yet the medicine of 11 March is listed, as the whole
    // month counts: 3 x 42.500 = 127.500.
    EXPECT_FALSE(lineWith(lines, {"11-03-2019 11:00", "Rawat Jalan", "Gel Diklofenak", "3 42.500 127.500"}).isEmpty())
        << lines.join(u'\n').toStdString();
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "3 127.500"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Bulan Maret"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Dicetak oleh : Dewi Lestari"}).isEmpty());
    // Obat Poli Anak is a medicine of the same month but was given in room 20; the other two are a
    // service and a ticket.
    for (const char *absent : {"Obat Poli Anak", "Rehab Hari Pertama", "Karcis"})
        EXPECT_FALSE(lines.join(u'\n').contains(QLatin1String(absent))) << absent;
}

TEST_F(ExaminationRecaps, OnAnEnglishWorkstationTheMonthIsNamedInEnglish)
{
    // The restart comes before the request, because the month name depends on the locale the
    // program runs under. The word Bulan stays as it is; only the name after it changes.
    restartWithLocale(QStringLiteral("C.UTF-8"));
    const QStringList lines = printed("cetak-rekapPemeriksaan=K1&t=2019-03-31&d=18&n=Dewi+Lestari&view=false", Pemeriksaan);
    EXPECT_FALSE(lineWith(lines, {"Bulan March"}).isEmpty()) << lines.join(u'\n').toStdString();
    // The Indonesian name must be gone as well, not just joined by the English one.
    EXPECT_TRUE(lineWith(lines, {"Bulan Maret"}).isEmpty());
}
