// The polyclinic revenue detail and recap, requested over HTTP like the web application does.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// One day of services in four rooms: the clinic and the laboratory (outpatient care in
// both reports), radiology (department 25: outpatient care in the recap only) and a ward.
// The period under test is 1 March 2024 07:00 to the bare date 2 March 2024.
const char *const PoliRevenueFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (11, 'dr. Ratna Wulandari, Sp.PD'), (12, 'dr. Hendra');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir) VALUES
  (1, 'RM-0001', 'AHMAD', 1, '1980-05-10'), (2, 'RM-0002', 'SITI', 2, '2019-01-31'),
  (3, 'RM-0003', 'BUDI', 1, NULL), (4, 'RM-0004', 'RANAP', 1, '1950-01-01'), (5, 'RM-0005', 'BATAL', 1, NULL);
INSERT INTO departemen_m VALUES (16, 'Rawat Inap'), (18, 'Rawat Jalan'), (25, 'Radiologi'), (27, 'Laboratorium');
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', 18), (34, 'Lab Klinik', 27), (36, 'Radiologi', 25), (35, 'Ruang Melati', 16);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO kelompokproduk_m VALUES (1, 'Tindakan'), (3, 'Laboratorium'), (5, 'Akomodasi'), (25, 'Karcis'), (26, 'Konsultasi');
INSERT INTO jenisproduk_m (id, jenisproduk, objectkelompokprodukfk) VALUES
  (1, 'Konsultasi', 26), (2, 'Tindakan', 1), (3, 'Laboratorium', 3), (4, 'Kamar', 5), (25, 'Karcis', 25);
INSERT INTO detailjenisproduk_m VALUES (1, 'Konsul', 1), (2, 'Tindakan', 2), (3, 'Hematologi', 3), (4, 'Kamar', 4), (25, 'Karcis', 25);
INSERT INTO produk_m VALUES (395, 'Karcis', 25), (10013116, 'Kartu', 25), (501, 'Konsultasi', 1), (503, 'Infus', 2),
  (505, 'Darah Lengkap', 3), (507, 'Kamar', 4);
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', 'REG-A', 1, '2024-03-01 07:30', 1), ('pd2', 'REG-B', 2, '2024-03-01 09:45', 2),
  ('pd3', 'REG-C', 3, '2024-03-01 10:00', 1), ('pd4', 'REG-D', 4, '2024-02-28 10:00', 1),
  ('pd5', 'REG-E', 5, '2024-03-01 11:00', 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, statuskunjungan, statusenabled) VALUES
  ('apd1', 'pd1', 31, 11, 'BARU', true), ('apd2', 'pd1', 34, NULL, 'BARU', NULL), ('apd3', 'pd2', 31, 12, 'LAMA', true),
  ('apd4', 'pd3', 36, 11, 'BARU', true), ('apd5', 'pd4', 35, 12, 'LAMA', true), ('apd6', 'pd5', 31, 11, 'BARU', false);
INSERT INTO strukpelayanan_t (norec, nostruk, nosbmlastfk) VALUES ('sp1', 'S1', 'sbm1'), ('sp2', 'S2', NULL);
-- The second bill has two guarantors.
INSERT INTO strukpelayananpenjamin_t VALUES ('sppj1', 'sp2'), ('sppj2', 'sp2');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk) VALUES
  ('pp1', 'apd1', 395, '2024-03-01 07:31', 1, 25000, NULL, 'sp1'),
  ('pp2', 'apd1', 10013116, '2024-03-01 07:31', 1, 15000, NULL, 'sp1'),
  ('pp3', 'apd1', 501, '2024-03-01 08:00', 1, 150000, NULL, 'sp1'),
  ('pp4', 'apd1', 503, '2024-03-01 08:30', 2, 60000, 10000, NULL),
  ('pp5', 'apd2', 505, '2024-03-01 09:00', 1, 85000, NULL, 'sp1'),
  ('pp7', 'apd3', 395, '2024-03-01 09:46', 1, 25000, NULL, 'sp2'),
  ('pp8', 'apd3', 501, '2024-03-01 10:00', 1, 150000, NULL, 'sp2'),
  ('pp9', 'apd3', 501, '2024-03-02 08:00', 1, 150000, NULL, 'sp2'),
  ('pp10', 'apd3', 501, '2024-03-01 06:59', 1, 150000, NULL, 'sp2'),
  ('pp11', 'apd4', 503, '2024-03-01 10:30', 1, 100000, NULL, NULL),
  ('pp12', 'apd5', 507, '2024-03-01 12:00', 1, 350000, NULL, NULL),
  ('pp13', 'apd6', 395, '2024-03-01 11:00', 1, 25000, NULL, NULL);
)";

// A long day: 500 paid visits, 300 in the clinic and 200 in the laboratory, each of
// either patient type, every registration number naming its room.
const char *const LongDay = R"(
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir)
  SELECT 1000 + n, 'RM-' || lpad(n::text, 5, '0'), 'PASIEN ' || n, 1 + n % 2, '1980-05-10' FROM generate_series(1, 500) n;
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectkelompokpasienlastfk)
  SELECT 'lpd' || n, CASE WHEN n <= 300 THEN 'PD-' ELSE 'LK-' END || lpad(n::text, 4, '0'), 1000 + n,
         '2024-03-01 08:00', 1 + n % 2 FROM generate_series(1, 500) n;
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, statuskunjungan, statusenabled)
  SELECT 'lapd' || n, 'lpd' || n, CASE WHEN n <= 300 THEN 31 ELSE 34 END, 11, 'BARU', true FROM generate_series(1, 500) n;
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargajual, hargadiscount, strukfk)
  SELECT 'lpp' || n, 'lapd' || n, 395, '2024-03-01 08:05', 1, 25000, NULL, 'sp1' FROM generate_series(1, 500) n;
)";

// Both reports print under this one key, so detail and recap documents gather in the same folder
// and print() has to work out which one is new.
const QString PoliRevenuePrinterKey = QStringLiteral("LaporanPendapatanPoli");

// Tests send one or more requests through print() and check the lines it returns. GoogleTest
// builds a new object for each test, so printedBefore_ starts at zero and is shared by the calls
// within one test. printedPages() reads the printer folder, so it gives pages only after a print()
// call that produced a document.
class PoliRevenue : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(PoliRevenueFixture));
        usePrinterFolder(PoliRevenuePrinterKey);
        DocumentTest::SetUp();
    }

    // The lines of what the key printed for these values (department, room, patient
    // group, doctor); none when it printed nothing. The answer is the key's status either way.
    QStringList print(const char *key, const QString &filters, const QString &end = QStringLiteral("2024-03-02"))
    {
        // The filters go into the URL as they stand, so callers pass them in query form, such as
        // "d=&r=31&k=2&dr=". A plus sign stands for a space in a query, which is why an end with a
        // time is passed as "2024-03-02+08:00".
        const QByteArray answer = request("/printvb/laporanPelayanan?" + QByteArray(key)
                                          + "=1&tglAwal=2024-03-01+07:00&tglAkhir=" + end.toUtf8() + "&"
                                          + filters.toUtf8() + "&idPegawai=5&view=false");
        // Wrapping the key in QByteArray compares its characters, where two const char pointers
        // would compare addresses. Any key other than the detail's is taken to be the recap's.
        const char *status = QByteArray(key) == "cetak-LaporanPendapatanPoli" ? "Cetak Laporan Pendapatan Poli"
                                                                              : "Cetak Rekap Laporan Pendapatan Poli";
        EXPECT_EQ(answer.toStdString(), std::string(R"({"Status":")") + status + R"("})");
        const QStringList printed = printedTexts(PoliRevenuePrinterKey);
        // An unchanged number of documents means that this request printed nothing. That is a
        // valid result here, not a failure, so the test that called decides whether an empty list
        // is right.
        if (printed.size() == printedBefore_)
            return {};
        EXPECT_EQ(printed.size(), printedBefore_ + 1);
        // Set to the number found instead of being raised by one: if a request printed two
        // documents, the check above would fail for that call, but the next call would still count
        // from the right place.
        printedBefore_ = printed.size();
        return linesOf(printed.last());
    }

    // Each printed line on its own (DocumentTest::oneLine).
    static QStringList linesOf(const QString &text)
    {
        QStringList lines;
        for (const QString &line : text.split(u'\n')) {
            // Lines with nothing left after oneLine() are dropped, so neighbours in the returned
            // list may have had blank lines between them on paper.
            const QString simple = oneLine(line);
            if (!simple.isEmpty())
                lines << simple;
        }
        return lines;
    }

    // The lines of each page of the last PDF printed, as pdftotext -bbox places their
    // words: top to bottom, each line's words left to right.
    QList<QStringList> printedPages() const
    {
        // QDir::Time sorts the newest file first, so first() is the document printed last.
        const QFileInfoList pdfs = QDir(printerFolder(PoliRevenuePrinterKey)).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
        if (pdfs.isEmpty())
            return {};
        const PrintedWords printed = PrintedWords::of(pdfs.first().filePath());
        QList<QList<PrintedWords::Word>> pages;
        for (const PrintedWords::Word &word : printed.words()) {
            // The page number serves as an index from zero, so the list grows until that index
            // exists. A page without words that comes before one with words keeps an empty entry,
            // and the later pages keep their positions.
            while (pages.size() <= word.page)
                pages.append(QList<PrintedWords::Word>());
            pages[word.page] << word;
        }
        QList<QStringList> lines;
        for (QList<PrintedWords::Word> &words : pages) {
            // The comparison is exact on purpose: std::sort needs a consistent order, and a
            // tolerance inside the comparator would break it, since a can be close to b and b to c
            // while a and c lie apart. The tolerance is applied afterwards, when the rows are
            // formed.
            std::sort(words.begin(), words.end(), [](const auto &a, const auto &b) {
                return a.box.bottom() < b.box.bottom() || (a.box.bottom() == b.box.bottom() && a.box.left() < b.box.left());
            });
            // Words of one line share their baseline to within a point or two; lines lie
            // a good 10 points apart.
            QList<QList<PrintedWords::Word>> rows;
            for (const auto &word : words) {
                // The distance is measured from the first word of the row, not the latest, so
                // small shifts cannot add up: bottoms of 100, 102 and 104 give a new row at 104,
                // because 4 is more than 3. The isEmpty() test must come first, as last() needs a
                // row to exist.
                if (rows.isEmpty() || word.box.bottom() - rows.last().first().box.bottom() > 3)
                    rows.append(QList<PrintedWords::Word>());
                rows.last() << word;
            }
            QStringList pageLines;
            for (auto &row : rows) {
                // Within the tolerance, words are still ordered by their bottoms, so a word at the
                // right edge that sits slightly higher would come first. Sorting again by the left
                // edge restores the reading order.
                std::sort(row.begin(), row.end(), [](const auto &a, const auto &b) { return a.box.left() < b.box.left(); });
                QStringList texts;
                for (const auto &word : row)
                    texts << word.text;
                pageLines << texts.join(u' ');
            }
            lines << pageLines;
        }
        return lines;
    }

private:
    // Number of documents under the key after the latest print(), against which the next call
    // measures. A document printed by a request that bypasses print() would be counted against the
    // next call.
    qsizetype printedBefore_ = 0;
};

// These are the request parameters that select a report. print() also derives the expected status
// from them, so the detail's name must stay equal to the literal it compares with.
const char *const PoliRevenueDetail = "cetak-LaporanPendapatanPoli";
const char *const PoliRevenueRecap = "cetak-RekapLaporanPendapatanPoli";

} // namespace

// No filter is set, so all four rooms print. Counts and amounts come in pairs for Karcis, Kartu,
// Konsultasi and procedures, followed by the discount and the payment state. REG-B's bill sp2 has
// no receipt, so its line ends in "Belum"; if its two guarantors repeated the services, the line
// would read "2 50.000,00" and "2 300.000,00".
TEST_F(PoliRevenue, TheDetailListsEachRegistrationsServicesByRoomAndPatientTypeWithTotals)
{
    const QStringList lines = print(PoliRevenueDetail, QStringLiteral("d=&r=&k=&dr="));
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("LAPORAN PENDAPATAN POLI")));
    // The bare end date means midnight, and that is the real limit: pp9 at 08:00 on 2 March falls
    // after it, just as pp10 at 06:59 on 1 March falls before the start.
    EXPECT_TRUE(text.contains(QStringLiteral("01-03-2024 07:00 s/d 02-03-2024 00:00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SEMUA TIPE PASIEN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Dicetak oleh : DEWI LESTARI")));

    // The paid services of a visit make one line, its unpaid ones another.
    const QString paid =
        lineWith(lines, {"REG-A", "RM-0001", "AHMAD", "dr. Ratna", "BARU", "1 25.000,00 1 15.000,00 1 150.000,00 0 0,00 0,00 Sudah"});
    // Services pp1, pp2 and pp3 share bill sp1, which has a receipt, hence "Sudah". Products 395
    // and 10013116 have the same detail kind, 25, yet the first two column pairs keep them apart.
    EXPECT_FALSE(paid.isEmpty()) << text.toStdString();
    // Service pp4 has no bill, hence "Belum". Price and discount are both per unit: 2 x 60.000
    // gives 120.000 before discount, and 2 x 10.000 gives 20.000.
    EXPECT_FALSE(lineWith(lines, {"REG-A", "0 0,00 0 0,00 0 0,00 2 120.000,00 20.000,00 Belum"}).isEmpty()) << text.toStdString();
    // The age in the hospital's own words.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("AHMAD \\d+ thn")).match(paid).hasMatch()) << paid.toStdString();
    // A guarantor's bill counts its services once, however many guarantors it has.
    EXPECT_FALSE(lineWith(lines, {"REG-B", "SITI", "dr. Hendra", "LAMA", "1 25.000,00 0 0,00 1 150.000,00 0 0,00 0,00 Belum"}).isEmpty())
        << text.toStdString();
    // A visit without a doctor prints " - "; laboratory tests are procedures.
    EXPECT_FALSE(lineWith(lines, {"REG-A", "AHMAD", " - ", "BARU", "0 0,00 0 0,00 0 0,00 1 85.000,00 0,00 Sudah"}).isEmpty());

    // The rooms in name order, the patient types within each.
    const qsizetype lab = text.indexOf(QStringLiteral("Ruangan : Lab Klinik"));
    const qsizetype clinic = text.indexOf(QStringLiteral("Ruangan : Poli Dalam"));
    ASSERT_GE(lab, 0) << text.toStdString();
    // Being greater than lab, which is at least 0 by now, also proves that the clinic's heading
    // was found, since indexOf() returns -1 for a missing text.
    ASSERT_GT(clinic, lab);
    // Both searches start at the clinic's heading. The laboratory stands earlier and has an "Umum"
    // group of its own, which a search from the top would find first.
    EXPECT_LT(text.indexOf(QStringLiteral("Tipe Pasien : BPJS"), clinic), text.indexOf(QStringLiteral("Tipe Pasien : Umum"), clinic));
    // REG-A and REG-B together: two tickets of 25.000, one card, two consultations of 150.000, and
    // pp4 with its 120.000 and 20.000 discount.
    EXPECT_FALSE(lineWith(lines, {"Jumlah Poli Dalam", "2 50.000,00 1 15.000,00 2 300.000,00 2 120.000,00 20.000,00"}).isEmpty())
        << text.toStdString();
    // The ward's accommodation counts in none of the columns; services outside the period,
    // and the visit switched off, not at all.
    EXPECT_FALSE(lineWith(lines, {"Jumlah Ruang Melati", "0 0,00 0 0,00 0 0,00 0 0,00 0,00"}).isEmpty());
    // Visit apd6 is switched off with false. The laboratory visit apd2 has NULL in the same column
    // and still prints, so NULL must not be treated as switched off.
    EXPECT_FALSE(text.contains(QStringLiteral("BATAL")));
    // The four procedures are two in the clinic (120.000), one in the laboratory (85.000) and one
    // in radiology (100.000), which makes 305.000.
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "2 50.000,00 1 15.000,00 2 300.000,00 4 305.000,00 20.000,00"}).isEmpty()) << text.toStdString();
}

// Uses the same rows and period as the detail but sums the patients away, so its room and grand
// totals have to equal the detail's.
TEST_F(PoliRevenue, TheRecapGivesOneLinePerRoomAndPatientType)
{
    const QStringList lines = print(PoliRevenueRecap, QStringLiteral("d=&r=&k=&dr="));
    ASSERT_FALSE(lines.isEmpty()) << program.output().toStdString();
    const QString text = lines.join(u'\n');

    EXPECT_TRUE(text.contains(QStringLiteral("REKAP LAPORAN PENDAPATAN POLI")));
    EXPECT_TRUE(text.contains(QStringLiteral("01-03-2024 07:00 s/d 02-03-2024 00:00")));
    EXPECT_FALSE(text.contains(QStringLiteral("AHMAD")));
    EXPECT_FALSE(lineWith(lines, {"Poli Dalam BPJS", "1 25.000,00 0 0,00 1 150.000,00 0 0,00 0,00"}).isEmpty()) << text.toStdString();
    // REG-A's paid and unpaid lines of the detail come together here: the three services of bill
    // sp1 and the 2 x 60.000 that has no bill.
    EXPECT_FALSE(lineWith(lines, {"Poli Dalam Umum", "1 25.000,00 1 15.000,00 1 150.000,00 2 120.000,00 20.000,00"}).isEmpty())
        << text.toStdString();
    EXPECT_FALSE(lineWith(lines, {"Jumlah Poli Dalam", "2 50.000,00 1 15.000,00 2 300.000,00 2 120.000,00 20.000,00"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"Lab Klinik Umum", "1 85.000,00 0,00"}).isEmpty());
    EXPECT_FALSE(lineWith(lines, {"TOTAL", "2 50.000,00 1 15.000,00 2 300.000,00 4 305.000,00 20.000,00"}).isEmpty()) << text.toStdString();
}

TEST_F(PoliRevenue, OutpatientCareIsTheClinicsAndUnitsInTheDetailAndAllButTheWardsInTheRecap)
{
    // Department 18 is the clinic's own number, but the laboratory of department 27 comes with it,
    // so this value stands for a group of departments.
    const QStringList detail = print(PoliRevenueDetail, QStringLiteral("d=18&r=&k=&dr="));
    const QString detailText = detail.join(u'\n');
    EXPECT_TRUE(detailText.contains(QStringLiteral("Poli Dalam")));
    EXPECT_TRUE(detailText.contains(QStringLiteral("Lab Klinik")));
    EXPECT_FALSE(detailText.contains(QStringLiteral("Radiologi")));
    EXPECT_FALSE(detailText.contains(QStringLiteral("Ruang Melati")));
    // Without radiology's 100.000 the procedures drop from 4 and 305.000 to 3 and 205.000. The
    // ward adds nothing to any column, so its absence shows only in the missing room name above.
    EXPECT_FALSE(lineWith(detail, {"TOTAL", "2 50.000,00 1 15.000,00 2 300.000,00 3 205.000,00 20.000,00"}).isEmpty());

    const QString recap = print(PoliRevenueRecap, QStringLiteral("d=18&r=&k=&dr=")).join(u'\n');
    EXPECT_TRUE(recap.contains(QStringLiteral("Radiologi")));
    EXPECT_FALSE(recap.contains(QStringLiteral("Ruang Melati")));

    // Another department is that department alone.
    const QString radiology = print(PoliRevenueRecap, QStringLiteral("d=25&r=&k=&dr=")).join(u'\n');
    EXPECT_TRUE(radiology.contains(QStringLiteral("Radiologi")));
    EXPECT_FALSE(radiology.contains(QStringLiteral("Poli Dalam")));
}

TEST_F(PoliRevenue, NarrowsToARoomAPatientTypeAndADoctor)
{
    // Room 31 and patient type 2 apply together, which leaves REG-B. The heading then names the
    // type in place of "SEMUA TIPE PASIEN".
    const QString bpjs = print(PoliRevenueDetail, QStringLiteral("d=&r=31&k=2&dr=")).join(u'\n');
    EXPECT_TRUE(bpjs.contains(QStringLiteral("TIPE PASIEN BPJS")));
    EXPECT_TRUE(bpjs.contains(QStringLiteral("SITI")));
    EXPECT_FALSE(bpjs.contains(QStringLiteral("AHMAD")));

    // A visit without a doctor never matches a doctor.
    const QString ratna = print(PoliRevenueDetail, QStringLiteral("d=&r=&k=&dr=11")).join(u'\n');
    // Doctor 11 saw BUDI in radiology. SITI's doctor is 12, and the laboratory visit has NULL, so
    // neither of those may appear.
    EXPECT_TRUE(ratna.contains(QStringLiteral("BUDI")));
    EXPECT_FALSE(ratna.contains(QStringLiteral("Lab Klinik")));
    EXPECT_FALSE(ratna.contains(QStringLiteral("SITI")));
}

// The end is inclusive: pp9 happens at exactly 08:00, the end requested here, and joins pp8 to
// make two consultations of 300.000.
TEST_F(PoliRevenue, AnEndDateWithoutATimeEndsAtItsFirstInstant)
{
    // The service at 08:00 on 2 March is in once the end has that time.
    const QStringList lines = print(PoliRevenueDetail, QStringLiteral("d=&r=31&k=2&dr="), QStringLiteral("2024-03-02+08:00"));
    EXPECT_TRUE(lines.join(u'\n').contains(QStringLiteral("s/d 02-03-2024 08:00")));
    EXPECT_FALSE(lineWith(lines, {"SITI", "1 25.000,00 0 0,00 2 300.000,00"}).isEmpty()) << lines.join(u'\n').toStdString();
}

// Patient type 9 is not among the rows, and "rawat" cannot be read as a department number. print()
// still expects the usual status, so the answer alone does not tell the caller that nothing was
// printed.
TEST_F(PoliRevenue, AnUnknownPatientTypeOrADepartmentThatIsNoNumberPrintsNothing)
{
    for (const char *key : {PoliRevenueDetail, PoliRevenueRecap}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(print(key, QStringLiteral("d=&r=&k=9&dr=")).isEmpty());
        EXPECT_TRUE(print(key, QStringLiteral("d=rawat&r=&k=&dr=")).isEmpty());
    }
    EXPECT_TRUE(printedTexts(PoliRevenuePrinterKey).isEmpty());
}

TEST_F(PoliRevenue, ALongDayKeepsEachHeadingWithItsRowsAndRepeatsItWhereItsRoomGoesOn)
{
    // These rows come on top of the fixture's own, so the REG- visits are printed among the 500.
    givenRows(QString::fromUtf8(LongDay));
    ASSERT_FALSE(print(PoliRevenueDetail, QStringLiteral("d=&r=&k=&dr=")).isEmpty()) << program.output().toStdString();
    const QList<QStringList> pages = printedPages();
    // Enough pages are needed for rooms to run over page ends; on a short document the checks
    // below would prove little.
    ASSERT_GT(pages.size(), 10);
    // LongDay puts the room into the registration number, so a row's first three characters tell
    // which heading it must stand under.
    const QMap<QString, QString> roomOfPrefix = {{"PD-", "Poli Dalam"}, {"LK-", "Lab Klinik"}};
    QSet<QString> roomsBegun;
    int rows = 0;
    for (qsizetype number = 0; number < pages.size(); ++number) {
        SCOPED_TRACE(number + 1);
        // Both start empty on each page, so a row printed before any room heading on its page is
        // compared with an empty name and fails.
        QString room, lastBodyLine;
        for (const QString &line : pages[number]) {
            if (line.startsWith("Halaman"))
                continue;
            lastBodyLine = line;
            if (line.startsWith("Ruangan")) {
                room = line.section(u':', 1).trimmed();
                const bool continued = room.endsWith(" (lanjutan)");
                // The suffix " (lanjutan)" is 11 characters long with its leading space; chop(0)
                // leaves a first heading as it is.
                room.chop(continued ? 11 : 0);
                // A room is marked where it goes on, never where it begins.
                EXPECT_EQ(continued, roomsBegun.contains(room)) << line.toStdString();
                // Inserted after the comparison, since otherwise a room's first heading would
                // already count as begun. The set outlives the page loop, so it remembers rooms
                // from earlier pages.
                roomsBegun.insert(room);
            }
            const QString prefix = line.left(3);
            if (roomOfPrefix.contains(prefix) && line.contains(QStringLiteral("PASIEN"))) {
                // Every row stands under its own room's heading on its own page.
                EXPECT_EQ(room, roomOfPrefix[prefix]) << line.toStdString();
                ++rows;
            }
        }
        // A heading as the last line, page footer aside, would be cut off from the rows it
        // introduces.
        EXPECT_FALSE(lastBodyLine.startsWith("Ruangan") || lastBodyLine.startsWith("Tipe Pasien")) << lastBodyLine.toStdString();
        // Rooms print in name order, so the fixture's ward comes last and the final rows may be
        // REG- ones, which is why the pattern admits them too.
        if (number == pages.size() - 1)
            EXPECT_TRUE(pages[number].filter(QRegularExpression("^(PD-\\d+|LK-\\d+|REG-[A-Z]) ")).size() > 0) << "TOTAL without rows";
    }
    // Catches rows lost or printed twice at a page break. REG- rows have another prefix and are
    // not counted.
    EXPECT_EQ(rows, 500);
}
