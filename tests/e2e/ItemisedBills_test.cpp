// The itemised bill, the bill at the guaranteed class, the national insurer's bill, the bill
// summary and the billing recap, asked for over HTTP as the cashier's page asks and read
// back from the printed PDF.
#include "BuildInfo.h"
#include "tests/support/DocumentTest.h"

#include <QDir>

#include <algorithm>

namespace {

// Registrations 1 to 5 differ in their patient group and insurance use (the letter), in the
// guarantor's share and the amount to pay (the words and totals) and in their header values;
// registration 1 holds the deposit and the discounts. 6 has a total beyond 15 digits, 7 no lines.
const char *const ItemisedBillsFixture = R"(
INSERT INTO kelompokpasien_m VALUES (1, 'Umum'), (2, 'BPJS'), (3, 'Perusahaan'), (4, 'Asuransi');
INSERT INTO produk_m (id, namaproduk) VALUES (402611, 'Deposit'), (101, 'Konsultasi'), (102, 'Laboratorium');
INSERT INTO pasiendaftar_t (norec, noregistrasi, objectkelompokpasienlastfk) VALUES
  ('pd1', '2401010001', 2), ('pd2', '2401010002', 4), ('pd3', '2401010003', 1), ('pd4', '2401010004', 2),
  ('pd5', '2401010005', NULL);
INSERT INTO pemakaianasuransi_t (norec, noregistrasifk, nosep) VALUES
  ('pa2', 'pd1', 'LATER-LETTER'), ('pa1', 'pd1', '0301R0011224V000123'), ('pa3', 'pd2', NULL), ('pa4', 'pd3', 'SEP-3'),
  ('pa5', 'pd5', 'SEP-5');
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk) VALUES ('apd1', 'pd1'), ('apd2', 'pd1');
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, jumlah, hargajual) VALUES
  ('pp-dep1', 'apd1', 402611, 2, 500000), ('pp-dep2', 'apd2', 402611, 1, 250000.50),
  ('pp1', 'apd1', 101, 1, 150000), ('pp2', 'apd2', 102, 1, 2350.5);
INSERT INTO pelayananpasiendetail_t (norec, pelayananpasien, komponenhargafk, hargadiscount) VALUES
  ('d1', 'pp1', 35, 10000.25), ('d2', 'pp1', 21, 5000), ('d3', 'pp2', 35, 2500), ('d4', 'pp1', NULL, 999),
  ('d5', 'pp-dep1', 35, 7777), ('d6', 'pp2', 22, NULL);
CREATE TEMP TABLE bill_lines (tglpelayanan timestamp, namaproduk text, jenisproduk text, namakelas text, dokter text,
  ruangantindakan text, jumlah numeric, hargajual numeric, diskon numeric, total numeric, nama_kelasasal text,
  hargajual_kelasasal numeric, total_kelasasal numeric);
INSERT INTO bill_lines VALUES
  ('2024-01-02 09:00', 'Konsultasi Dokter Spesialis', 'Jasa Dokter', 'Kelas II', 'dr. Ratna Sari, Sp.PD',
   'Poli Penyakit Dalam', 1, 150000, 0, 150000, 'Kelas I', 200000, 200000),
  ('2024-01-01 10:00', 'Pemeriksaan Laboratorium Darah Lengkap dengan Hitung Jenis Leukosit Otomatis dan Apusan Darah Tepi oleh Dokter Spesialis Patologi Klinik',
   'Laboratorium', 'Kelas II', 'dr. Budi, Sp.PK', 'Laboratorium', 1, 2350.5, 0, 2350.5, 'Kelas I', 3000, 3000),
  ('2024-01-01 10:00', 'Amoxicillin 500 mg Tablet', 'Obat', 'Kelas II', NULL, 'Depo Farmasi', 10, 1600, 1000, 15000,
   'Kelas I', 1600, 16000),
  ('2024-01-01 08:00', 'Visite Dokter', 'Jasa Dokter', 'Kelas II', 'dr. Ratna Sari, Sp.PD', 'Ruang Melati', 1, 75000,
   0, 75000, 'Kelas I', 90000, 90000),
  ('2024-01-01 11:00', 'Biaya Administrasi', 'Administrasi', 'Kelas II', NULL, 'Kasir', 1, 25000, 0, 25000, NULL,
   NULL, NULL),
  ('2024-01-03 08:00', 'BIAYA MATERAI', 'Administrasi', 'Kelas II', NULL, 'Kasir', 1, 10000, 0, 10000, NULL, NULL,
   NULL),
  (NULL, 'Obat Tanpa Tanggal', 'Obat', 'Kelas II', NULL, 'Depo Farmasi', 1, 99999, 0, 99999, NULL, NULL, NULL);
CREATE TEMP TABLE bill_heads (noregistrasi text, namakamar text, tglpulang timestamp, namarekanan text,
  totalprekanan numeric, totalharusdibayar numeric, lines text);
INSERT INTO bill_heads VALUES
  ('2401010001', 'Melati 101', '2024-01-03 12:00', 'BPJS Kesehatan', 0, 242350.5, 'all'),
  ('2401010002', NULL, NULL, NULL, 50000, 192350.5, 'all'),
  ('2401010003', 'Melati 102', '2024-01-03 12:00', 'PT Asuransi Sehat', -1000, -25000, 'all'),
  ('2401010004', 'Melati 103', '2024-01-03 12:00', 'BPJS Kesehatan', 0, 2500.5, '2500.5'),
  ('2401010005', 'Melati 104', '2024-01-03 12:00', 'BPJS Kesehatan', 0, 2501.5, '2501.5'),
  ('2401010006', 'VIP 1', '2024-01-03 12:00', 'BPJS Kesehatan', NULL, NULL, '1234567890123.45');
INSERT INTO temp_billing_t (noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi,
  tglpulang, namarekanan, tipepasien, nobilling, totalprekanan, totalharusdibayar, "user", tglpelayanan, namaproduk,
  jenisproduk, namakelas, dokter, ruangantindakan, jumlah, hargajual, diskon, total, nama_kelasasal,
  hargajual_kelasasal, total_kelasasal)
SELECT h.noregistrasi, '00012345', 'Siti Aminah ( P )', 'Rawat Inap', h.namakamar, 'Kelas II', 'dr. Ratna Sari, Sp.PD',
  timestamp '2024-01-01 07:30', h.tglpulang, h.namarekanan, 'BPJS', 'BL2401000001', h.totalprekanan, h.totalharusdibayar,
  'admin.kasir', l.*
FROM bill_heads h CROSS JOIN bill_lines l WHERE h.lines = 'all'
UNION ALL
SELECT h.noregistrasi, '00012345', 'Siti Aminah ( P )', 'Rawat Inap', h.namakamar, 'Kelas II', 'dr. Ratna Sari, Sp.PD',
  timestamp '2024-01-01 07:30', h.tglpulang, h.namarekanan, 'BPJS', 'BL2401000001', h.totalprekanan, h.totalharusdibayar,
  'admin.kasir', timestamp '2024-01-02 10:00', 'Rawat Inap', 'Akomodasi', 'Kelas II', NULL, 'Ruang Melati', 1,
  h.lines::numeric, 0, h.lines::numeric, 'Kelas I', h.lines::numeric, h.lines::numeric
FROM bill_heads h WHERE h.lines <> 'all';
)";

const QString ItemisedBillsPrinterKey = QStringLiteral("RincianBiayaPelayanan");

struct ItemisedBillsBill {
    const char *key;
    const char *name;
    bool feeLines;
};

const ItemisedBillsBill Itemised{"cetak-RincianBiaya", "itemised", false};
const ItemisedBillsBill GuaranteedClass{"cetak-RincianBiaya-kelas-dijamin", "guaranteed class", false};
const ItemisedBillsBill Insurer{"xxx", "national insurer", true};
const ItemisedBillsBill Summary{"cetak-RekapBiaya", "summary", true};
const ItemisedBillsBill ItemisedBillsRecap{"cetak-RekapBiayaPelayanan", "recap", true};
const ItemisedBillsBill Bills[] = {Itemised, GuaranteedClass, Insurer, Summary, ItemisedBillsRecap};

void itemisedBillsExpectTexts(const QString &text, const QStringList &present, const QStringList &absent = {})
{
    for (const QString &part : present)
        EXPECT_TRUE(text.contains(part)) << "missing: " << part.toStdString() << "\nin: " << text.toStdString();
    for (const QString &part : absent)
        EXPECT_FALSE(text.contains(part)) << "present: " << part.toStdString() << "\nin: " << text.toStdString();
}

class ItemisedBills : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(ItemisedBillsFixture));
        usePrinterFolder(ItemisedBillsPrinterKey);
        DocumentTest::SetUp();
    }

    QString query(const ItemisedBillsBill &bill, const char *registration, const char *view, const char *billNumber)
    {
        return QStringLiteral("/printvb/kasir?%1=1&noreg=%2&nostruk=%3&nokw=KW-1&p=kasir+satu&view=%4")
            .arg(QLatin1String(bill.key), QLatin1String(registration), QLatin1String(billNumber),
                 QLatin1String(view));
    }

    // The one bill a request printed, on one line. Its file is taken away once read, so
    // the folder holds only the next request's bill.
    QString print(const ItemisedBillsBill &bill, const char *registration, const char *billNumber = "S-1")
    {
        EXPECT_EQ(request(query(bill, registration, "false", billNumber).toUtf8()).toStdString(),
                  R"({"Status":"Cetak Rincian Biaya"})");
        const QStringList printed = printedTexts(ItemisedBillsPrinterKey);
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        QDir folder(printerFolder(ItemisedBillsPrinterKey));
        for (const QString &file : folder.entryList({QStringLiteral("*.pdf")}, QDir::Files))
            folder.remove(file);
        return oneLine(printed.value(0));
    }
};

} // namespace

TEST_F(ItemisedBills, PrintTheDatedLinesInServiceOrderWithTheFeeLinesEachBillKeeps)
{
    for (const ItemisedBillsBill &bill : Bills) {
        SCOPED_TRACE(bill.name);
        const QString text = print(bill, "2401010001");
        QList<qsizetype> places;
        // The first words of each service: the guaranteed-class bill's service column, narrower
        // for its doctor's, wraps the rest.
        for (const char *line : {"Visite Dokter", "Amoxicillin 500 mg", "Pemeriksaan", "Konsultasi Dokter"})
            places << text.indexOf(QLatin1String(line));
        EXPECT_FALSE(places.contains(-1)) << text.toStdString();
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << text.toStdString();
        // A long name wraps onto lines of its own instead of being cut.
        EXPECT_TRUE(text.contains(QStringLiteral("Apusan Darah Tepi oleh Dokter Spesialis Patologi Klinik")))
            << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("Obat Tanpa Tanggal")));
        EXPECT_EQ(text.contains(QStringLiteral("Biaya Administrasi")), bill.feeLines);
        EXPECT_EQ(text.contains(QStringLiteral("BIAYA MATERAI")), bill.feeLines);
        itemisedBillsExpectTexts(text, {"No. Registrasi : 2401010001", "Nama Pasien : Siti Aminah ( P )",
                           "Kamar : Melati 101", "Penjamin : BPJS Kesehatan", "No. Billing : BL2401000001",
                           "Tgl. Registrasi : 01/01/2024 07:30", "Tgl. Pulang : 03/01/2024 12:00",
                           "Dicetak oleh : KASIR SATU", "Disiapkan oleh : admin.kasir",
                           TOLVANE_BUILD_COMMENT});
    }
    itemisedBillsExpectTexts(print(GuaranteedClass, "2401010001"), {"Kelas I", "200.000,00", "16.000,00"});
}

TEST_F(ItemisedBills, TotalTheLinesAsPrintedAndShowTheDepositAndDiscountsByComponent)
{
    // The deposit counts each deposit row's price times its quantity (2 x 500000 is 1000000);
    // the discounts split component 35 from the others, without the deposit's or a
    // component-less row.
    const QStringList figures = {"Deposit : 1.250.000,50", "Diskon Jasa : 12.500,25", "Diskon Lain-lain : 5.000,00"};
    const struct {
        const ItemisedBillsBill &bill;
        const char *registration;
        QStringList texts;
    } cases[] = {
        // The lines' total rounded to a whole amount, halves to the even neighbour.
        {Itemised, "2401010001", figures + QStringList{"Total : 242.350,00", "Harus Dibayar : 242.350,50"}},
        {Itemised, "2401010004", {"Total : 2.500,00", "Deposit : 0,00", "Diskon Jasa : 0,00", "Harus Dibayar : 2.500,50"}},
        {Itemised, "2401010005", {"Total : 2.502,00"}},
        {Itemised, "2401010003", {"Ditanggung Penjamin : -1.000,00", "Harus Dibayar : -25.000,00"}},
        // Below 0 the amount to pay shows 0 at the guaranteed class.
        {GuaranteedClass, "2401010003", {"Harus Dibayar : 0,00", "Ditanggung Penjamin : -1.000,00"}},
        {GuaranteedClass, "2401010001", figures + QStringList{"Total : 242.350,00", "Pembayaran Lain : 0,00"}},
        // The bills of every line show the total with the fee lines, as it is.
        {Insurer, "2401010001", figures + QStringList{"Total : 277.350,50", "Pengembalian : 0,00"}},
        {Summary, "2401010001", figures + QStringList{"Total : 277.350,50"}},
        {ItemisedBillsRecap, "2401010001", figures + QStringList{"Total : 277.350,50"}},
        // Without lines the figures are still set; a missing share and amount count as 0.
        {Itemised, "2401010007", {"Total : 0,00", "Ditanggung Penjamin : 0,00", "Harus Dibayar : 0,00"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.bill.name) + " " + c.registration);
        itemisedBillsExpectTexts(print(c.bill, c.registration), c.texts);
    }
}

TEST_F(ItemisedBills, PutTheShareOrTheTotalIntoWordsByEachBillsRule)
{
    // 242.350,50 prints "Total : 242.350,00", its words say that figure.
    const char *const Total = "# DUA RATUS EMPAT PULUH DUA RIBU TIGA RATUS LIMA PULUH RUPIAH #";
    const char *const EveryLine = "# DUA RATUS TUJUH PULUH TUJUH RIBU TIGA RATUS LIMA PULUH KOMA LIMA PULUH RUPIAH #";
    const struct {
        const ItemisedBillsBill &bill;
        const char *registration;
        const char *words;
    } cases[] = {
        // The itemised bill: the share when it is not 0, else the lines' total as it prints.
        {Itemised, "2401010001", Total},
        {Itemised, "2401010002", "# LIMA PULUH RIBU RUPIAH #"},
        {Itemised, "2401010003", "# #"},
        {Itemised, "2401010007", "# NOL RUPIAH #"},
        {Itemised, "2401010004", "# DUA RIBU LIMA RATUS RUPIAH #"},
        {GuaranteedClass, "2401010005", "# DUA RIBU LIMA RATUS DUA RUPIAH #"},
        // The others: the lines' total whatever the share.
        {GuaranteedClass, "2401010002", Total},
        {Insurer, "2401010002", EveryLine},
        {Summary, "2401010002", EveryLine},
        {ItemisedBillsRecap, "2401010002", EveryLine},
        {Summary, "2401010006", "# (maksimal 15 digit) #"},
        // Rounded to the whole rupiah it prints, the total has words; with its cents it is too long.
        {Itemised, "2401010006",
         "# SATU TRILYUN DUA RATUS TIGA PULUH EMPAT MILYAR LIMA RATUS ENAM PULUH TUJUH JUTA DELAPAN RATUS SEMBILAN "
         "PULUH RIBU SERATUS DUA PULUH TIGA RUPIAH #"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.bill.name) + " " + c.registration);
        const QString text = print(c.bill, c.registration);
        itemisedBillsExpectTexts(text.simplified(), {QStringLiteral("Terbilang : ") + QString::fromUtf8(c.words)});
    }
    // A negative amount asks nobody: it is written down and the words stay empty.
    EXPECT_TRUE(program.output().contains(QStringLiteral("below 0 and has no words"))) << program.output().toStdString();
}

TEST_F(ItemisedBills, TheTotalBillOfTheItemisedBillAloneHidesItsTotalsAndDeposit)
{
    const struct {
        const ItemisedBillsBill &bill;
        const char *billNumber;
        bool totals;
    } cases[] = {
        {Itemised, "TOTALTOTALTOTAL", false}, {Itemised, "totaltotaltotal", true}, {Itemised, "TOTALTOTALTOTALX", true},
        {GuaranteedClass, "TOTALTOTALTOTAL", true}, {Insurer, "TOTALTOTALTOTAL", true},
        {Summary, "TOTALTOTALTOTAL", true}, {ItemisedBillsRecap, "TOTALTOTALTOTAL", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.bill.name) + " " + c.billNumber);
        const QString text = print(c.bill, "2401010001", c.billNumber);
        EXPECT_EQ(text.contains(QStringLiteral("Deposit : 1.250.000,50")), c.totals) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Harus Dibayar")), c.totals);
        EXPECT_TRUE(text.contains(QStringLiteral("Terbilang")));
    }
}

TEST_F(ItemisedBills, ShowTheInsurersLetterForGroupsTwoAndFourByEachBillsRule)
{
    // 1: group 2 with two letters (the first by record key counts), 2: group 4 without a
    // letter number, 3: group 1, 4: no insurance use, 5: no group.
    const char *const Letter = "No. SEP : 0301R0011224V000123";
    const char *const NoNumber = "No. SEP : -";
    const struct {
        const ItemisedBillsBill &bill;
        const char *expected[5];
    } cases[] = {
        {Itemised, {Letter, NoNumber, nullptr, nullptr, nullptr}},
        {GuaranteedClass, {Letter, NoNumber, nullptr, nullptr, nullptr}},
        {Insurer, {nullptr, nullptr, nullptr, nullptr, nullptr}},
        // The summary leaves the letter as designed without an insurance use.
        {Summary, {Letter, NoNumber, nullptr, NoNumber, nullptr}},
        {ItemisedBillsRecap, {Letter, NoNumber, nullptr, nullptr, nullptr}},
    };
    for (const auto &c : cases) {
        for (int i = 0; i < 5; ++i) {
            const QByteArray registration = "240101000" + QByteArray::number(i + 1);
            SCOPED_TRACE(std::string(c.bill.name) + " " + registration.toStdString());
            const QString text = print(c.bill, registration.constData());
            if (c.expected[i])
                EXPECT_TRUE(text.contains(QLatin1String(c.expected[i]))) << text.toStdString();
            else
                EXPECT_FALSE(text.contains(QStringLiteral("No. SEP"))) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("LATER-LETTER")));
            EXPECT_FALSE(text.contains(QStringLiteral("SEP-")));
        }
    }
}

TEST_F(ItemisedBills, MissingRoomDischargeAndGuarantorShowADash)
{
    for (const ItemisedBillsBill &bill : Bills) {
        SCOPED_TRACE(bill.name);
        itemisedBillsExpectTexts(print(bill, "2401010002"), {"Kamar : - ", "Tgl. Pulang : - ", "Penjamin : - "});
    }
}

TEST_F(ItemisedBills, ThePreviewShowsWhatPrints)
{
    for (const ItemisedBillsBill &bill : {Itemised, GuaranteedClass}) {
        SCOPED_TRACE(bill.name);
        const QString printed = print(bill, "2401010001");
        EXPECT_EQ(request(query(bill, "2401010001", "False", "S-1").toUtf8()).toStdString(),
                  R"({"Status":"Cetak Rincian Biaya"})");
        const QStringList previews = previewTexts();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_EQ(oneLine(previews.first()).toStdString(), printed.toStdString());
        EXPECT_TRUE(printedTexts(ItemisedBillsPrinterKey).isEmpty());
        QDir(QDir(program.driveRoot()).filePath(QStringLiteral("preview"))).removeRecursively();
    }
}
