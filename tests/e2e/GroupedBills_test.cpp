// The itemised bill recap and the inpatient itemised bill with the guarantor's receivables,
// asked for over HTTP as the cashier's page asks and read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QDir>

namespace {

// Registration 1: inpatient and outpatient rooms, a room name two rooms share (the lowest id,
// an inpatient room, counts), a room the masters do not know, two identical rows, pharmacy
// rows in both kinds of department, prescribed goods in rooms sharing their first ten
// characters, the fee lines and an undated row; two active bills with guarantors and a
// disabled one. Registration 2: one line and only a disabled bill. 3: no bill at all.
const char *const GroupedBillsFixture = R"(
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS');
INSERT INTO departemen_m VALUES (16, 'Instalasi Rawat Inap'), (25, 'Instalasi Bedah'), (18, 'Instalasi Rawat Jalan'),
  (24, 'Instalasi Gawat Darurat'), (27, 'Instalasi Laboratorium');
INSERT INTO ruangan_m (id, namaruangan, objectdepartemenfk) VALUES (1, 'Ruang Melati', 16), (2, 'Ruang Mawar', 25),
  (3, 'Poli Penyakit Dalam', 18), (4, 'Laboratorium Klinik', 27), (5, 'Ruang Melati', 18), (6, 'IGD', 24);
INSERT INTO rekanan_m VALUES (1, 'BPJS Kesehatan'), (2, 'PT Asuransi Sehat Sentosa');
INSERT INTO pasiendaftar_t (norec, noregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', '2402010001', 2), ('pd2', '2402010002', 1), ('pd3', '2402010003', 1);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep) VALUES ('pa1', 'pd1', '0301R0011224V000777');
INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, tglstruk, statusenabled) VALUES
  ('sp1', 'SP2402000001', 'pd1', '2024-02-03 10:00', NULL), ('sp2', 'SP2402000002', 'pd1', '2024-02-02 10:00', NULL),
  ('sp3', 'SP2402000003', 'pd1', '2024-02-01 10:00', true), ('sp4', 'SP2402000004', 'pd2', '2024-02-01 10:00', false);
INSERT INTO strukpelayananpenjamindetail_t VALUES ('spd1', 'sp1', 1, 300000), ('spd2', 'sp2', 2, 125000.5),
  ('spd3', 'sp3', 1, 999999), ('spd4', 'sp4', 1, 888888);
CREATE TEMP TABLE bill_lines (ruangantindakan text, namaproduk text, jenisprodukmaster text, penulisresep text,
  objectdepartemenfk integer, tglpelayanan timestamp, jumlah numeric, total numeric);
INSERT INTO bill_lines VALUES
  ('Ruang Melati', 'Visite Dokter', 'Jasa', NULL, 16, '2024-02-01 08:00', 1, 75000),
  ('Ruang Melati', 'Visite Dokter', 'Jasa', NULL, 16, '2024-02-01 08:00', 1, 75000),
  ('Ruang Mawar', 'Visite Dokter', 'Jasa', NULL, 25, '2024-02-01 09:00', 1, 80000),
  ('Poli Penyakit Dalam', 'Konsultasi', 'Jasa', NULL, 18, '2024-02-01 07:00', 1, 100000),
  ('Laboratorium Klinik', 'Darah Lengkap', 'Jasa', NULL, 27, '2024-02-01 07:30', 1, 50000),
  ('Ruang Anggrek', 'Tindakan Luka', 'Jasa', NULL, 16, '2024-02-01 10:00', 1, 30000),
  ('IGD', 'Tindakan Gawat', 'Jasa', NULL, 24, '2024-02-01 06:00', 1, 40000),
  ('IGD', 'Oksigen', 'Jenis Barang Farmasi', 'dr. Hendra', 24, '2024-02-01 06:10', 1, 15000),
  ('Ruang Melati Atas', 'Paracetamol', 'Jenis Barang Farmasi', 'dr. Ratna', 16, '2024-02-01 11:00', 10, 5000),
  ('Ruang Melati Bawah', 'Infus RL', 'Jenis Barang Farmasi', 'dr. Ratna', 16, '2024-02-01 12:00', 2, 20000),
  ('Poli Penyakit Dalam', 'Amoxicillin', 'Jenis Barang Farmasi', 'dr. Budi', 18, '2024-02-01 07:10', 5, 7500),
  ('Kasir', 'Biaya Administrasi', 'Administrasi', NULL, 16, '2024-02-01 13:00', 1, 25000),
  ('Kasir', 'biaya materai', 'Administrasi', NULL, 16, '2024-02-01 13:00', 1, 10000),
  ('Ruang Melati', 'Tanpa Tanggal', 'Jasa', NULL, 16, NULL, 1, 99999);
CREATE TEMP TABLE bill_heads (noregistrasi text, totalprekanan numeric, totalharusdibayar numeric, lines text);
INSERT INTO bill_heads VALUES ('2402010001', 0, 123456, 'all'), ('2402010002', 50000, 10, 'one');
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
  namarekanan, tipepasien, nobilling, totalprekanan, totalharusdibayar, "user", ruangantindakan, namaproduk,
  jenisprodukmaster, penulisresep, objectdepartemenfk, tglpelayanan, jumlah, total)
SELECT h.noregistrasi, '00012345', 'Siti Aminah ( P )', 'Rawat Inap', 'Melati 101', 'Kelas II', 'dr. Ratna',
  timestamp '2024-02-01 05:30', 'BPJS Kesehatan', 'BPJS', 'BL2402000001', h.totalprekanan, h.totalharusdibayar,
  'admin.kasir', l.*
FROM bill_heads h CROSS JOIN bill_lines l
WHERE h.lines = 'all' OR l.namaproduk = 'Konsultasi';
INSERT INTO pasiendaftar_t (norec, noregistrasi, objectkelompokpasienlastfk) VALUES ('pd4', '2402010004', 1);
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
  namarekanan, tipepasien, nobilling, totalprekanan, totalharusdibayar, "user", ruangantindakan, namaproduk,
  jenisprodukmaster, penulisresep, objectdepartemenfk, tglpelayanan, jumlah, total) VALUES
  ('2402010004', '00012346', 'Budi ( L )', 'Rawat Inap', 'Melati 102', 'Kelas II', 'dr. Ratna', '2024-02-01 05:30',
   'Umum', 'Umum', 'BL2402000004', 0, 982500.50, 'admin.kasir', 'Ruang Melati', 'Operasi', 'Jasa', NULL, 16,
   '2024-02-01 08:00', 1, 982500.50);
)";

// Both bills of this test are printed under this key, the inpatient one included.
const QString GroupedBillsRecapKey = QStringLiteral("RincianBiayaRekap");
// This printer gets a folder only so that print() can check that nothing lands in it.
const QString BillKey = QStringLiteral("RincianBiayaPelayanan");

struct Bill {
    // The query parameter that selects the document; print() sends it with the value 1.
    const char *key;
    // Only labels failure messages.
    const char *name;
};
const Bill GroupedBillsRecap{"cetak-RekapRincianBiaya", "recap"};
const Bill Inpatient{"cetak-RincianBiayaRanap", "inpatient"};

// Looks for each part behind the end of the previous one, so it checks order as well as presence,
// and other text may stand between the parts. A missing part is reported without moving the
// position, and the remaining parts are still checked.
void groupedBillsExpectInOrder(const QString &text, const QStringList &parts)
{
    qsizetype from = 0;
    for (const QString &part : parts) {
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, 0) << "missing in order: " << part.toStdString() << "\nin: " << text.toStdString();
        if (at >= 0)
            from = at + part.size();
    }
}

class GroupedBills : public DocumentTest {
protected:
    void SetUp() override
    {
        // The rows and both printer folders are set before the base class's SetUp runs; anything
        // else the program should find at its start belongs above that call too.
        givenRows(QString::fromUtf8(GroupedBillsFixture));
        usePrinterFolder(GroupedBillsRecapKey);
        usePrinterFolder(BillKey);
        DocumentTest::SetUp();
    }

    // The one bill a request printed on the recap printer, on one line; its file is taken
    // away once read.
    QString print(const Bill &bill, const char *registration, const char *billNumber = "S-1")
    {
        // The multi-argument arg() replaces all three places in one pass, so a percent sign inside
        // a value is not taken for a further place. The values are not escaped and must already
        // fit a URL.
        const QString query = QStringLiteral("/printvb/kasir?%1=1&noreg=%2&nostruk=%3&nokw=&p=kasir&view=false")
                                  .arg(QLatin1String(bill.key), QLatin1String(registration), QLatin1String(billNumber));
        // Both bills answer with the same status text, so the reply cannot tell which one was
        // printed; only the PDF can. The checks in this method are EXPECT because ASSERT needs a
        // function that returns void.
        EXPECT_EQ(request(query.toUtf8()).toStdString(), R"({"Status":"Cetak Rincian Biaya"})");
        const QStringList printed = printedTexts(GroupedBillsRecapKey);
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        EXPECT_TRUE(printedTexts(BillKey).isEmpty());
        // Several tests call print() more than once, and a file left behind would make the next
        // call count two prints.
        QDir folder(printerFolder(GroupedBillsRecapKey));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            folder.remove(file);
        // value(0) gives an empty string when nothing was printed, so the caller's checks fail in
        // the ordinary way instead of reading past the end of the list.
        return oneLine(printed.value(0));
    }
};

} // namespace

TEST_F(GroupedBills, TheRecapCountsEveryBillRowOnceUnderItsGroup)
{
    const QString text = print(GroupedBillsRecap, "2402010001");
    // Ruang Melati is the name of rooms 1 and 5; matching both would double its two visits to 4
    // and 300.000. Ruang Mawar's visit of 80.000 belongs to department 25, which counts as
    // inpatient too. Ruang Anggrek is in no master table, so its 30.000 goes to the outpatient
    // group under a dash. The prescribed goods make 15.000 + 5.000 + 20.000 + 7.500 = 47.500 with
    // a count of 0, and 230.000 + 220.000 + 47.500 = 497.500.
    groupedBillsExpectInOrder(text, {"RAWAT INAP", "Visite Dokter 1 80.000,00", "Visite Dokter 2 150.000,00",
                         "Subtotal 230.000,00", "RAWAT JALAN", "- 1 30.000,00", "Instalasi Gawat Darurat 1 40.000,00",
                         "Instalasi Laboratorium 1 50.000,00", "Instalasi Rawat Jalan 1 100.000,00",
                         "Subtotal 220.000,00", "FARMASI", "Pemakaian Obat & Alkes 0 47.500,00", "Subtotal 47.500,00",
                         "Total : 497.500,00"});
    // The two fee lines differ in the case of their first letter, and both must be left out.
    // Counting them would raise the total by 35.000, and the undated row by another 99.999.
    // Paracetamol is in the sum, but only within the pharmacy line.
    for (const char *absent : {"Biaya Administrasi", "biaya materai", "Tanpa Tanggal", "Paracetamol"})
        EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
    EXPECT_TRUE(text.contains(QStringLiteral("Kamar : Melati 101 / Kelas II"))) << text.toStdString();
}

TEST_F(GroupedBills, TheInpatientBillNumbersItsLinesByRoomWithThePrescribedGoodsPerRoomPrefix)
{
    const QString text = print(Inpatient, "2402010001");
    // Prescribed goods are grouped by the first ten characters of the room name, so Ruang Melati
    // Atas and Ruang Melati Bawah share the heading Ruang Mela with 5.000 + 20.000 = 25.000. IGD
    // is shorter than ten characters, so its goods stay under the room's own heading. The
    // numbering runs on across the rooms, and the total equals the recap's.
    groupedBillsExpectInOrder(text, {"IGD", "1 Tindakan Gawat 1 40.000,00", "2 Pemakaian Obat & Alkes 0 15.000,00",
                         "Laboratorium Klinik", "3 Darah Lengkap", "Poli Penya", "4 Pemakaian Obat & Alkes 0 7.500,00",
                         "Poli Penyakit Dalam", "5 Konsultasi", "Ruang Anggrek", "6 Tindakan Luka", "Ruang Mawar",
                         "7 Visite Dokter 1 80.000,00", "Ruang Mela", "8 Pemakaian Obat & Alkes 0 25.000,00",
                         "Ruang Melati", "9 Visite Dokter 2 150.000,00", "Total : 497.500,00"});
    // Nine lines are expected, so a standalone 10 would mean one line too many, or Paracetamol's
    // quantity of 10 printed where the goods should show 0.
    EXPECT_FALSE(text.contains(QStringLiteral(" 10 "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Paracetamol")));
}

TEST_F(GroupedBills, ListTheActiveBillsReceivablesOrOmitTheTable)
{
    for (const Bill &bill : {GroupedBillsRecap, Inpatient}) {
        // The loop runs both documents through the same expectations, and this label tells which
        // of them failed.
        SCOPED_TRACE(bill.name);
        // A bill whose status is true stands as one without a status does; SP2402000004 was cancelled.
        groupedBillsExpectInOrder(print(bill, "2402010001"),
                      {"PIUTANG PENJAMIN", "Piutang SP2402000003 BPJS Kesehatan 01/02/2024 999.999,00",
                       "Piutang SP2402000002 PT Asuransi Sehat Sentosa 02/02/2024 125.000,50",
                       "Piutang SP2402000001 BPJS Kesehatan 03/02/2024 300.000,00"});
        // Registration 2 has only a disabled bill and registration 3 none at all. Both leave the
        // table out together with its heading.
        for (const char *registration : {"2402010002", "2402010003"}) {
            const QString text = print(bill, registration);
            EXPECT_FALSE(text.contains(QStringLiteral("PIUTANG"))) << registration << text.toStdString();
        }
    }
}

TEST_F(GroupedBills, WordsTotalBillAndLetterFollowEachBillsRule)
{
    // For registration 1 the share is 0, so the recap spells out 123.456 and the inpatient bill
    // 497.500. For registration 2 the share of 50.000 goes into words on both, and the 10 to pay
    // is ignored. Registration 3 has no billing rows, yet its page is printed with dashes and
    // zeros. Only registration 1 has an insurance letter, hence No. SEP appears for it alone.
    const struct {
        // A reference is enough here, because the two bills are constants that outlive the table.
        const Bill &bill;
        const char *registration;
        // The value TOTALTOTALTOTAL leaves the deposit off both documents, and the recap's service
        // discount with it. The comparison heeds case: the same word in small letters still prints
        // the deposit line.
        const char *billNumber;
        QStringList present;
        // Texts that must not occur. KOMA is the spoken decimal mark, so its absence shows that
        // the inpatient words carry no cents for a total of 982.500,50.
        QStringList absent;
    } cases[] = {
        // While the share is 0 the recap puts the amount to pay into words, the inpatient bill its total.
        {GroupedBillsRecap, "2402010001", "S", {"# SERATUS DUA PULUH TIGA RIBU EMPAT RATUS LIMA PULUH ENAM RUPIAH #",
                                    "No. SEP : 0301R0011224V000777", "Harus Dibayar : 123.456,00"}, {}},
        {Inpatient, "2402010001", "S", {"# EMPAT RATUS SEMBILAN PULUH TUJUH RIBU LIMA RATUS RUPIAH #"}, {}},
        {GroupedBillsRecap, "2402010002", "S", {"# LIMA PULUH RIBU RUPIAH #"}, {"No. SEP"}},
        {Inpatient, "2402010002", "S", {"# LIMA PULUH RIBU RUPIAH #", "1 Konsultasi"}, {"No. SEP"}},
        {GroupedBillsRecap, "2402010003", "S", {"Kamar : - /", "Total : 0,00", "Deposit : 0,00"}, {"No. SEP"}},
        // A total of 982.500,50 prints as 982.500,00, and the inpatient bill's words say that; the
        // recap's say the amount to pay it prints with its cents.
        {Inpatient, "2402010004", "S", {"Total : 982.500,00", "# SEMBILAN RATUS DELAPAN PULUH DUA RIBU LIMA RATUS RUPIAH #"},
         {"KOMA"}},
        {GroupedBillsRecap, "2402010004", "S", {"Total : 982.500,00", "Harus Dibayar : 982.500,50",
                                               "# SEMBILAN RATUS DELAPAN PULUH DUA RIBU LIMA RATUS KOMA LIMA PULUH RUPIAH #"},
         {}},
        {GroupedBillsRecap, "2402010001", "TOTALTOTALTOTAL", {"Total : 497.500,00"}, {"Deposit", "Diskon Jasa"}},
        {Inpatient, "2402010001", "TOTALTOTALTOTAL", {"Total : 497.500,00"}, {"Deposit"}},
        {Inpatient, "2402010001", "totaltotaltotal", {"Deposit : 0,00"}, {}},
    };
    for (const auto &c : cases) {
        // Some registrations appear in several cases, so bill, registration and bill number are
        // all needed to identify the one that failed.
        SCOPED_TRACE(std::string(c.bill.name) + " " + c.registration + " " + c.billNumber);
        // Runs of white space shrink to single spaces, so the expected texts do not depend on the
        // gaps between a label, its colon and the amount.
        const QString text = print(c.bill, c.registration, c.billNumber).simplified();
        for (const QString &part : c.present)
            EXPECT_TRUE(text.contains(part)) << "missing: " << part.toStdString() << "\nin: " << text.toStdString();
        for (const QString &part : c.absent)
            EXPECT_FALSE(text.contains(part)) << "present: " << part.toStdString();
    }
}
