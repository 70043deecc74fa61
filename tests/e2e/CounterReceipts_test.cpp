// The dispensing counter's receipts (prescription, over-the-counter sale, chronic-medicine
// prescription, the earlier layout and the medicine return), asked for over HTTP as the
// counter's pages ask, read back from the printed PDF.
#include "tests/support/DocumentTest.h"

#include <QRegularExpression>
#include <QUrl>

#include <algorithm>

namespace {

// An inpatient with two addresses and a visit to each of two rooms, his prescription of
// two lines (one without discount, one without service fee), a chronic prescription, a
// prescription whose number begins "OB", an outpatient without birth date or partner, a
// walk-in sale with a line without discount or charge, and a return of two items, one
// with a discount and a fee.
const char *const CounterReceiptsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (11, 'dr. Ratna Wulandari, Sp.PD'), (23, 'Rina Apriyani');
INSERT INTO jeniskelamin_m VALUES (1, 'Laki-laki', 'L'), (2, 'Perempuan', 'P');
INSERT INTO pasien_m (id, nocm, namapasien, objectjeniskelaminfk, tgllahir, nohp) VALUES
  (1, '00012345', 'Ahmad Fauzi', 1, '1968-04-17', '081234500101'),
  (2, '00012346', 'Siti Aminah', 2, NULL, NULL);
INSERT INTO alamat_m (id, nocmfk, alamatlengkap) VALUES (8, 1, 'Jl. Kedua No. 2'), (3, 1, 'Jl. Pertama No. 1');
INSERT INTO ruangan_m (id, namaruangan) VALUES (35, 'Ruang Melati'), (41, 'Depo Farmasi'), (42, 'Apotek Rawat Jalan');
INSERT INTO kamar_m VALUES (1, 'Melati 01'), (2, 'Melati 02');
INSERT INTO rekanan_m VALUES (1, 'BPJS Kesehatan');
INSERT INTO kelompokpasien_m VALUES (1, 'Umum/Pribadi'), (2, 'BPJS');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectrekananfk, objectkelompokpasienlastfk) VALUES
  ('pd1', '2403010001', 1, '2024-03-01 08:00', 1, 2),
  ('pd2', '2403010002', 2, '2024-03-02 09:00', NULL, 1);
INSERT INTO antrianpasiendiperiksa_t (norec, noregistrasifk, objectruanganfk, objectpegawaifk, objectkamarfk, nobed,
                                      tglregistrasi) VALUES
  ('apd0', 'pd1', 35, 11, 2, 7, '2024-03-01 08:00'),
  ('apd1', 'pd1', 35, 11, 1, 3, '2024-03-01 09:00'),
  ('apd2', 'pd2', 42, NULL, NULL, NULL, '2024-03-02 09:00');
INSERT INTO jeniskemasan_m VALUES (1, 'Racikan'), (2, 'Non Racikan');
INSERT INTO satuanstandar_m VALUES (1, 'Tablet'), (2, 'Botol');
INSERT INTO produk_m (id, namaproduk) VALUES (601, 'Paracetamol 500 mg'), (602, 'Ringer Laktat 500 ml'),
  (603, 'Amoxicillin 500 mg'), (604, 'Amlodipine 10 mg'), (605, 'Minyak Kayu Putih'), (606, 'Vitamin C 500 mg');
INSERT INTO strukresep_t (norec, pasienfk, noresep, ruanganfk, penulisresepfk) VALUES
  ('sr1', 'apd1', 'RSP2403000041', 41, 11),
  ('sr2', 'apd2', 'RSP2403000050', 42, 11),
  ('sr3', 'apd1', 'OBR2403000060', 41, 11),
  ('sr4', 'apd1', 'obr2403000061', 41, 11),
  ('srk', 'apd1', 'RSP2403000042', 41, 11);
INSERT INTO pelayananpasien_t (norec, noregistrasifk, produkfk, tglpelayanan, jumlah, hargasatuan, hargadiscount, jasa,
                               strukresepfk, rke, jeniskemasanfk, satuanviewfk, qtydetailresep) VALUES
  ('pp-a', 'apd1', 601, '2024-03-01 10:15:30', 10, 500, NULL, 500, 'sr1', 2, 2, 1, 12),
  ('pp-b', 'apd1', 602, '2024-03-01 10:15:30', 2, 15000, 1500, NULL, 'sr1', 1, 1, 2, 2),
  ('pp-c', 'apd2', 603, '2024-03-02 11:00', 0.5, 1200, NULL, NULL, 'sr2', 1, 2, 1, 1),
  ('pp-d', 'apd1', 601, '2024-03-01 12:00', 1, 500, NULL, NULL, 'sr3', 1, 2, 1, 1),
  ('pp-e', 'apd1', 601, '2024-03-01 12:00', 1, 500, NULL, NULL, 'sr4', 1, 2, 1, 1);
INSERT INTO pelayananpasienobatkronis_t (norec, noregistrasifk, strukresepfk, produkfk, tglpelayanan, rke,
                                         jeniskemasanfk, satuanviewfk, jumlah, qtydetailresep, hargasatuan,
                                         hargadiscount, jasa) VALUES
  ('ppk', 'apd1', 'srk', 604, '2024-03-05 08:30', 1, 2, 1, 30, 60, 2500, NULL, 500);
INSERT INTO strukpelayanan_t (norec, nostruk, nostruk_intern, namapasien_klien, tglstruk, tglfaktur, namarekanan,
                              noteleponfaks, namatempattujuan, objectruanganfk, objectpegawaipenanggungjawabfk) VALUES
  ('sp-ob', 'OB2403000007', 'NL-00007', 'Bapak Sutrisno', '2024-03-03 10:05:09', '2024-03-03 10:05', 'Umum',
   '081298760007', 'Jl. Kenanga No. 5', 42, 23);
INSERT INTO strukpelayanandetail_t (norec, nostrukfk, objectprodukfk, objectjeniskemasanfk, resepke, qtyproduk,
                                    qtydetailresep, hargasatuan, hargadiscount, hargatambahan) VALUES
  ('spd-2', 'sp-ob', 606, 2, 2, 20, 25, 1500, NULL, NULL),
  ('spd-1', 'sp-ob', 605, 2, 1, 1, 1, 27500, 2500, 1000);
INSERT INTO strukretur_t (norec, noretur, tglretur, strukresepfk, objectpegawaifk, objectruanganfk) VALUES
  ('srt1', 'RET2403000003', '2024-03-04 09:10', 'sr1', 23, 41);
INSERT INTO pelayananpasienretur_t (norec, strukreturfk, produkfk, jeniskemasanfk, rke, jumlah, hargasatuan,
                                    hargadiscount, jasa) VALUES
  ('ppr-2', 'srt1', 603, 2, 3, 10, 1200, NULL, NULL),
  ('ppr-1', 'srt1', 601, 2, 1, 4, 500, 100, 500);
)";

const char *const Tbo = R"({"Status":"Sedang Dicetak!!","by":"tbo@norwik"})";
const char *const Ul = R"({"Status":"Sedang Dicetak!!","by":"ul@norwik"})";

class CounterReceipts : public DocumentTest {
protected:
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CounterReceiptsFixture));
        usePrinterFolder(QStringLiteral("CetakResep"));
        DocumentTest::SetUp();
    }

    // The receipts one request printed, each on one line; answer is what the endpoint must answer.
    QStringList print(const QString &query, const char *answer = Tbo)
    {
        EXPECT_EQ(request("/printvb/farmasiApotik?" + QUrl::toPercentEncoding(query, "=&")).toStdString(), answer);
        const QStringList printed = printedTexts(QStringLiteral("CetakResep"));
        QStringList fresh;
        for (qsizetype i = seen_; i < printed.size(); ++i)
            fresh << oneLine(printed.at(i));
        seen_ = printed.size();
        return fresh;
    }

    QString printOne(const QString &query, const char *answer = Tbo)
    {
        const QStringList fresh = print(query, answer);
        EXPECT_EQ(fresh.size(), 1) << program.output().toStdString();
        return fresh.value(0);
    }

private:
    qsizetype seen_ = 0;
};

void counterReceiptsExpectTexts(const QString &text, const QStringList &expected, const QStringList &absent = {})
{
    for (const QString &part : expected)
        EXPECT_TRUE(text.contains(part)) << "missing: " << part.toStdString() << "\nin: " << text.toStdString();
    for (const QString &part : absent)
        EXPECT_FALSE(text.contains(part)) << "unexpected: " << part.toStdString() << "\nin: " << text.toStdString();
}

struct CounterReceiptsReceiptCase {
    const char *key;
    QStringList texts;
    QStringList absent;
};

} // namespace

TEST_F(CounterReceipts, PrintsTheLinesOfTheRecordTheKeyNames)
{
    // The sale's age counts from its invoice date, 3 March 2024, to the server's day.
    const QDate today = QDate::currentDate();
    const int saleYears = today.year() - 2024 - (QDate(today.year(), 3, 3) > today ? 1 : 0);
    const CounterReceiptsReceiptCase cases[] = {
        // Lines by item number; one address of two, the latest visit's own bed, the payer
        // with its partner, the amounts and totals to the rupiah.
        {"sr1",
         {"No. Resep : RSP2403000041", "No. Registrasi : 2403010001", "No. RM : 00012345",
          "Nama Pasien : Ahmad Fauzi ( L )", "Penjamin : BPJS ( BPJS Kesehatan )", "Alamat : Jl. Pertama No. 1",
          "No. Telepon : 081234500101", "Kamar / Bed : Melati 01 / No. 3", "Ruangan Pasien : Ruang Melati",
          "Depo : Depo Farmasi", "Dokter : dr. Ratna Wulandari, Sp.PD", "Alergi : -",
          "Tgl. Pelayanan : 01/03/2024 10:15:30", "Loket : Loket 2", "Dicetak oleh : Rina Apriyani",
          "Ringer Laktat 500 ml / Botol 2 2 15.000,00 3.000,00 0,00 27.000,00",
          "Paracetamol 500 mg / Tablet 12 10 500,00 0,00 500,00 5.500,00", "Total Qty : 12",
          "Total Diskon : 3.000,00", "Total Bayar : 32.500,00"},
         {"Jl. Kedua", "Melati 02"}},
        // A walk-in sale: its number, buyer, room and staff; a line without discount or
        // charge counts them as 0; the invoice date stands as the birth date, the age
        // counted from it.
        {"NonLayanansp-ob",
         {"No. Resep : OB2403000007", "No. Registrasi : -", "No. RM : NL-00007", "Nama Pasien : Bapak Sutrisno",
          "Penjamin : Umum", QStringLiteral("Umur : %1 thn ").arg(saleYears), "Tgl. Lahir : 03/03/2024", "No. Telepon : 081298760007", "Alamat : Jl. Kenanga No. 5",
          "Tgl. Pelayanan : 03/03/2024 10:05:09", "Depo : Apotek Rawat Jalan", "Dokter : Rina Apriyani",
          "Minyak Kayu Putih 1 1 27.500,00 2.500,00 1.000,00 26.000,00",
          "Vitamin C 500 mg 25 20 1.500,00 0,00 0,00 30.000,00", "Total Diskon : 2.500,00",
          "Total Bayar : 56.000,00"},
         {"Kamar / Bed : Melati"}},
        // No patient partner: the joined payer text is missing as a whole. No birth date:
        // no age and no birth date. Half a capsule prints as such.
        {"sr2",
         {"Penjamin : -", "Umur : -", "Tgl. Lahir : -", "No. Telepon : -", "Alamat : -", "Kamar / Bed : -",
          "Amoxicillin 500 mg / Tablet 1 0,5 1.200,00 0,00 0,00 600,00", "Total Bayar : 600,00"},
         {}},
    };
    for (const CounterReceiptsReceiptCase &c : cases) {
        SCOPED_TRACE(c.key);
        const QString receipt =
            printOne(QStringLiteral("cetak-strukresep=Loket 2&nores=%1&view=false&user=Rina Apriyani")
                         .arg(QLatin1String(c.key)));
        counterReceiptsExpectTexts(receipt, c.texts, c.absent);
    }
}

TEST_F(CounterReceipts, AKeyOfNoRecordPrintsTheCounterAlone)
{
    // The sale prefix is exact: in other letter cases the key names a prescription.
    for (const char *key : {"nonlayanansp-ob", "NONLAYANANsp-ob", "sr-none", "sp-ob"}) {
        SCOPED_TRACE(key);
        const QString receipt = printOne(
            QStringLiteral("cetak-strukresep=Loket 2&nores=%1&view=false&user=Rina").arg(QLatin1String(key)));
        // Without a line no header text is set, the printing user's name included.
        counterReceiptsExpectTexts(receipt, {"Loket : Loket 2", "Total Bayar : 0,00"}, {"Rina", "Sutrisno", "Ahmad", "Minyak"});
    }
}

TEST_F(CounterReceipts, TheOBRuleChoosesTheBirthDateFormAndTheRoomTexts)
{
    const QString ob = printOne(QStringLiteral("cetak-strukresep=1&nores=sr3&view=false&user=Rina"));
    // Fixed form, and the room, bed and allergy keep what the design holds.
    counterReceiptsExpectTexts(ob, {"No. Resep : OBR2403000060", "Tgl. Lahir : 17/04/1968", "Kamar / Bed : -", "Alergi : -",
                     "Tgl. Pelayanan : 01/03/2024 12:00:00"},
                {"Melati 01"});
    for (const char *key : {"sr1", "sr4"}) {
        SCOPED_TRACE(key);
        const QString other =
            printOne(QStringLiteral("cetak-strukresep=1&nores=%1&view=false&user=Rina").arg(QLatin1String(key)));
        // The workstation's own date form, which a hospital workstation sets to four year digits.
        counterReceiptsExpectTexts(other, {"Tgl. Lahir : 17/04/1968", "Kamar / Bed : Melati 01 / No. 3"}, {"17/04/68"});
    }
}

TEST_F(CounterReceipts, CountsTheAgeToTheServersDayFromTheBirthDate)
{
    const QString receipt = printOne(QStringLiteral("cetak-strukresep=1&nores=sr1&view=false&user=Rina"));
    const QRegularExpressionMatch age =
        QRegularExpression(QStringLiteral("Umur : (\\d+) thn (\\d+) bln (\\d+) hari")).match(receipt);
    ASSERT_TRUE(age.hasMatch()) << receipt.toStdString();
    const QDate today = QDate::currentDate();
    const int years = today.year() - 1968 - (QDate(today.year(), 4, 17) > today ? 1 : 0);
    EXPECT_EQ(age.captured(1).toInt(), years);
}

TEST_F(CounterReceipts, TheChronicReceiptShowsItsNumberWithTheYearMark)
{
    const QString receipt = printOne(QStringLiteral("cetak-strukresep-ok=Loket 1&nores=srk&view=false&user=Rina"));
    // Its prescribed quantity is the quantity dispensed.
    counterReceiptsExpectTexts(receipt, {"No. Resep : RSP2403000042/23", "Nama Pasien : Ahmad Fauzi ( L )",
                          "Kamar / Bed : Melati 01 / No. 3", "Amlodipine 10 mg / Tablet 30 30 2.500,00 0,00 500,00 75.500,00",
                          "Total Bayar : 75.500,00", "Loket : Loket 1"},
                {" 60 "});
    for (const char *key : {"NonLayanansp-ob", "sr1"}) {
        SCOPED_TRACE(key);
        const QString empty =
            printOne(QStringLiteral("cetak-strukresep-ok=Loket 1&nores=%1&view=false&user=Rina").arg(QLatin1String(key)));
        counterReceiptsExpectTexts(empty, {"Loket : Loket 1", "Total Bayar : 0,00"}, {"Sutrisno", "Ahmad", "Paracetamol"});
    }
}

TEST_F(CounterReceipts, TheEarlierReceiptListsEveryLineAndShowsContactsOnlyForASale)
{
    const QString prescription =
        printOne(QStringLiteral("cetak-strukresep_old=1&nores=sr1&view=false&user=Rina Apriyani"));
    counterReceiptsExpectTexts(prescription,
                {"No. Resep : RSP2403000041", "Penjamin : BPJS ( BPJS Kesehatan )", "Dokter : dr. Ratna Wulandari, Sp.PD",
                 "Dicetak oleh : Rina Apriyani", "Ringer Laktat 500 ml / Botol", "Paracetamol 500 mg / Tablet",
                 "Total Bayar : 32.500,00"},
                {"No. Telepon", "Tujuan"});
    EXPECT_LT(prescription.indexOf(QStringLiteral("Ringer")), prescription.indexOf(QStringLiteral("Paracetamol")));

    const QString sale = printOne(QStringLiteral("cetak-strukresep_old=1&nores=NonLayanansp-ob&view=false&user=Rina"));
    counterReceiptsExpectTexts(sale, {"No. Resep : OB2403000007", "No. Telepon : 081298760007", "Tujuan : Jl. Kenanga No. 5",
                       "Umur : -", "Minyak Kayu Putih", "Vitamin C 500 mg", "Total Bayar : 56.000,00"});

    // A key that finds no line makes no receipt.
    for (const char *key : {"nonlayanansp-ob", "sr-none"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(print(QStringLiteral("cetak-strukresep_old=1&nores=%1&view=false&user=Rina").arg(QLatin1String(key)))
                        .isEmpty());
    }
}

TEST_F(CounterReceipts, TheReturnReceiptListsEveryReturnedItem)
{
    const QString receipt = printOne(QStringLiteral("cetak-struk-retur=1&nores=srt1&view=false&user=Rina Apriyani"), Ul);
    counterReceiptsExpectTexts(receipt,
                {"No. Retur : RET2403000003", "Tgl. Retur : 04/03/2024 09:10", "No. Registrasi : 2403010001",
                 "No. RM : 00012345", "Nama Pasien : Ahmad Fauzi", "Unit Retur : Depo Farmasi",
                 "Ruangan Pasien : Ruang Melati", "Penjamin : BPJS", "Dokter : dr. Ratna Wulandari, Sp.PD",
                 "Dicetak oleh : Rina Apriyani",
                 // Quantity, unit price, discount, fee, and the line as the return recap counts it.
                 "Paracetamol 500 mg 4 500,00 400,00 500,00 2.100,00",
                 "Amoxicillin 500 mg 10 1.200,00 0,00 0,00 12.000,00", "Total Qty : 14", "Total Retur : 14.100,00"},
                {"No. Telepon", "Tujuan"});
    EXPECT_TRUE(receipt.contains(QRegularExpression(QStringLiteral("Umur : \\d+ thn \\d+ bln \\d+ hari"))));
    EXPECT_LT(receipt.indexOf(QStringLiteral("Paracetamol")), receipt.indexOf(QStringLiteral("Amoxicillin")));

    EXPECT_TRUE(print(QStringLiteral("cetak-struk-retur=1&nores=srt-none&view=false&user=Rina"), Ul).isEmpty());
}

TEST_F(CounterReceipts, ACancelledReturnSaleOrPrescriptionIsReprintedMarkedCancelled)
{
    const struct {
        const char *query;
        const char *answer;
        const char *amount;
    } receipts[] = {
        {"cetak-struk-retur=1&nores=srt1&view=false&user=Rina", Ul, "Total Retur : 14.100,00"},
        {"cetak-strukresep=1&nores=NonLayanansp-ob&view=false&user=Rina", Tbo, "Total Bayar"},
        {"cetak-strukresep=1&nores=sr1&view=false&user=Rina", Tbo, "Total Bayar : 32.500,00"},
    };
    // The receipt one request printed alone in the counter's folder.
    const auto receiptOf = [this](const char *query, const char *answer) {
        removePdfs(printerFolder(QStringLiteral("CetakResep")));
        EXPECT_EQ(request("/printvb/farmasiApotik?" + QByteArray(query)).toStdString(), answer);
        const QStringList printed = printedTexts(QStringLiteral("CetakResep"));
        EXPECT_EQ(printed.size(), 1) << program.output().toStdString();
        return oneLine(printed.value(0));
    };
    for (const auto &receipt : receipts)
        EXPECT_FALSE(receiptOf(receipt.query, receipt.answer).contains(QStringLiteral("DIBATALKAN"))) << receipt.query;
    givenRows(QStringLiteral(
        "UPDATE strukretur_t SET statusenabled = false WHERE norec = 'srt1';"
        "UPDATE strukpelayanan_t SET statusenabled = false WHERE norec = 'sp-ob';"
        "INSERT INTO strukpelayanan_t (norec, nostruk, statusenabled) VALUES ('sp-batal', 'SP-BATAL', false);"
        "UPDATE pelayananpasien_t SET strukfk = 'sp-batal' WHERE strukresepfk = 'sr1';"));
    for (const auto &receipt : receipts) {
        SCOPED_TRACE(receipt.query);
        counterReceiptsExpectTexts(receiptOf(receipt.query, receipt.answer), {receipt.amount, "DIBATALKAN"}, {});
    }
}

TEST_F(CounterReceipts, AnyViewButFalseWritesThePreview)
{
    const struct {
        const char *key;
        const char *answer;
        const char *text;
    } receipts[] = {
        {"cetak-strukresep=1&nores=sr1", Tbo, "RSP2403000041"},
        {"cetak-strukresep-ok=1&nores=srk", Tbo, "RSP2403000042/23"},
        {"cetak-strukresep_old=1&nores=sr1", Tbo, "RSP2403000041"},
        {"cetak-struk-retur=1&nores=srt1", Ul, "RET2403000003"},
    };
    const auto showing = [](const QStringList &previews, const char *text) {
        return std::count_if(previews.cbegin(), previews.cend(),
                             [text](const QString &preview) { return preview.contains(QLatin1String(text)); });
    };
    for (const auto &receipt : receipts) {
        for (const char *view : {"False", "", "true"}) {
            SCOPED_TRACE(std::string(receipt.key) + " view=" + view);
            const QStringList before = previewTexts();
            EXPECT_TRUE(print(QStringLiteral("%1&view=%2&user=Rina").arg(QLatin1String(receipt.key), QLatin1String(view)),
                              receipt.answer)
                            .isEmpty());
            const QStringList after = previewTexts();
            ASSERT_EQ(after.size(), before.size() + 1) << program.output().toStdString();
            EXPECT_EQ(showing(after, receipt.text), showing(before, receipt.text) + 1);
        }
    }
}
