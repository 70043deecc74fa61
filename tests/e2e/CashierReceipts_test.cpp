// The cashier's receipts, voucher, service receipt and discharge card, asked for over
// HTTP as the cashier's pages ask, read back from the printed PDF.
#include "tests/support/DocumentTest.h"
#include "tests/support/PrintedWords.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace {

// Three registrations with bills and payments (one numbered in twelve digits, its first
// ten another's number), a deposit and its refund, an instalment, a non-service payment,
// two vouchers and the lines of a service receipt.
const char *const CashierReceiptsFixture = R"(
INSERT INTO pegawai_m (id, namalengkap) VALUES (5, 'Dewi Lestari'), (6, 'Budi Santoso'), (11, 'dr. Ratna');
INSERT INTO loginuser_s VALUES (5, 'kasir1', 5), (6, 'kasir2', 6), (7, 'tamu', NULL);
INSERT INTO pasien_m VALUES (1, '00012345', 'Ahmad Fauzi', NULL), (2, '00012346', 'Siti O''Neil', NULL);
INSERT INTO ruangan_m VALUES (31, 'Poli Dalam', NULL), (35, 'Ruang Melati', NULL);
INSERT INTO kelompokpasien_m VALUES (1, 'Umum');
INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, tglpulang, objectruanganlastfk,
                            objectpegawaifk, objectkelompokpasienlastfk, nosbmlastfk) VALUES
  ('pd1', '2403010001', 1, '2024-03-01 00:00', '2024-03-03 14:05', 31, 11, 1, 'sbm2'),
  ('pd2', '2403010002', 2, '2024-03-01 09:00', NULL, 35, 11, 1, NULL),
  ('pd3', '240301000100', 2, '2024-03-01 10:00', NULL, 35, 11, 1, NULL),
  ('pd4', '2403010004', 1, '2024-03-05 07:00', NULL, 31, 11, 1, NULL);
INSERT INTO strukpelayanan_t VALUES
  ('spr-1', 'SP2403000001', 'pd1', 1, NULL, 150000, false),
  ('sp2', 'SP2403000002', 'pd2', 2, NULL, 1234567890.50, true),
  ('sp3', 'SP2403000003', NULL, 2, NULL, 0, false),
  ('sp4', 'SP2403000004', NULL, NULL, 'Toko Sehat', 45000, false),
  ('sp5', 'SP2403000005', 'pd3', 2, NULL, 80000, false),
  ('sp6', 'SP2403000006', 'pd4', 1, NULL, 0, false);
INSERT INTO strukbuktipenerimaan_t VALUES
  ('sbm1', 'BKM2403000001', 'spr-1', '2024-03-02 10:00', 100000, 'Pembayaran Tagihan Pasien', 5, false),
  ('sbm2', 'BKM2403000002', 'spr-1', '2024-03-02 11:00', 50000, 'Pelunasan Tagihan', 6, false),
  ('sbm3', 'BKM2403000003', 'sp2', '2024-03-01 10:00', 1234567890.50, 'Pembayaran Tagihan Pasien', 5, true),
  ('sbm4', 'BKM2403000004', 'sp3', '2024-03-01 12:00', 1000000, 'Pembayaran Deposit', 5, false),
  ('sbm5', 'BKM2403000005', 'sp3', '2024-03-04 08:00', -250000, 'Pembayaran Kembali Deposit', 5, false),
  ('sbm6', 'BKM2403000006', 'sp2', '2024-03-03 08:00', 75000, 'Cicilan Tagihan', 6, false),
  ('sbm7', 'BKMNL240300007', 'sp4', '2024-03-03 09:00', 45000, 'Pembelian', 5, false),
  ('sbm8', 'BKM2403000008', 'sp5', '2024-03-01 13:00', 80000, 'Pembayaran Tagihan Pasien', 6, false),
  ('sbm9', 'BKM2403000009', 'sp6', '2024-03-05 08:00', 0, 'Pembayaran Tagihan Pasien', 5, false);
-- Cancelled receipts pay nothing: neither the registration's nor the transaction's sum counts them.
INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,
                                    objectpegawaipenerimafk, iscorona, statusenabled) VALUES
  ('sbm-x1', 'BKM2403000090', 'spr-1', '2024-03-02 12:00', 999999, 'Pembayaran Tagihan Pasien', 5, false, false),
  ('sbm-x2', 'BKM2403000091', 'sp2', '2024-03-03 09:00', 888888, 'Cicilan Tagihan', 6, false, false);
INSERT INTO strukbuktipengeluaran_t VALUES
  ('sbk1', 'BKK2403000001', 'spr-1', '2024-03-05 09:00', 20000, 'Ahmad Fauzi', 'Laboratorium', '2403010001', '00012345', 6),
  ('sbk2', 'BKK2403000001', 'spr-1', '2024-03-05 09:05', 5000.25, 'Ahmad Fauzi', 'Laboratorium', '2403010001', '00012345', 6),
  ('sbk3', 'BKK2403000002', 'spr-1', '2024-03-05 10:00', -10000, 'Ahmad Fauzi', 'Poli Dalam', '2403010001', '00012345', 5),
  ('sbk4', 'BKK2403000003', 'sp6', '2024-03-05 11:00', 0, 'Ahmad Fauzi', 'Poli Dalam', '2403010004', '00012345', 5);
INSERT INTO temp_kwitansilayanan (nostrukfk, tglpelayanan, keteranganlayanan, noregistrasi, nocm, namapasien, jk,
                                  tgllahir, tglkelahiran, ruanganperiksa, namaproduk, jumlah, hargasatuan, diskon,
                                  jasa, qtyoranglast, dpjp) VALUES
  ('sp2', '2024-03-01 09:30', 'Rawat Inap', '2403010002', '00012346', 'Siti O''Neil', NULL, '1990-05-17',
   '17-05-1990', 'Ruang Melati', 'Operasi Besar', 1, 1234567890.10, 0, 500000, 2, 'dr. Ratna'),
  ('sp2', '2024-03-01 10:30', 'Rawat Inap', '2403010002', '00012346', 'Siti O''Neil', NULL, '1990-05-17',
   '17-05-1990', 'Ruang Melati', 'Ambulans', 3, 25000.10, 5000.10, 0, 15, 'dr. Ratna'),
  ('sp2', '2024-03-01 11:30', 'Rawat Inap', '2403010002', '00012346', 'Siti O''Neil', NULL, '1990-05-17',
   '17-05-1990', 'Ruang Melati', 'Visite Dokter', 2, 0.05, 0.02, NULL, 1, 'dr. Ratna');
)";

// Text read back from a PDF breaks where the page layout breaks it, so an expected phrase may be
// split over two lines. With each run of blanks and line breaks made one blank, a phrase can be
// looked for as a single string. The parameter is a copy, so the caller's text stays as it was.
QString oneSpaced(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

// Each test gets a fresh object of this class, and with it an empty printed_. A test asks through
// print(), printOne() or patientReceipt(), each built on the one before, and compares the text it
// gets back. Tests that need more rows or another setting add them in their own body, after
// SetUp().
class CashierReceipts : public DocumentTest {
protected:
    // The rows, both printer folders and the place are handed over before the base class's own
    // SetUp() runs.
    void SetUp() override
    {
        givenRows(QString::fromUtf8(CashierReceiptsFixture));
        usePrinterFolder(QStringLiteral("Kwitansi"));
        usePrinterFolder(QStringLiteral("KwitansiLayananRajal"));
        // This place comes back in the expected texts: before the date, as in "Wenhaven,
        // 02-03-2024", and in capitals as the payer of a deposit's refund.
        setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Tempat"), QStringLiteral("Wenhaven"));
        DocumentTest::SetUp();
    }

    // The receipts one request printed under a Printer key, as text with every run of
    // blanks made one; answer is what the endpoint must answer.
    QStringList print(const QString &query, const char *answer, const QString &key = QStringLiteral("Kwitansi"))
    {
        // The query is written plainly and encoded here, with "=" and "&" left alone because they
        // separate the parameters. A blank goes out as %20, a quote as %27 and a plus sign as %2B.
        // A query that is already encoded would be encoded twice, and a value cannot itself
        // contain "=" or "&". The check is an EXPECT because the ASSERT macros need a function
        // returning void.
        EXPECT_EQ(request("/printvb/kasir?" + QUrl::toPercentEncoding(query, "=&")).toStdString(), answer);
        // The list holds the earlier receipts of this key too. Only those past the remembered
        // count are new, which relies on the list growing at its end and never shrinking between
        // two calls.
        const QStringList printed = printedTexts(key);
        QStringList fresh;
        // For a key not asked for before, operator[] puts in a count of zero, so the first call
        // returns all that is there. If two receipts were handed out and the list now has three,
        // only index 2 is returned.
        for (qsizetype i = printed_[key]; i < printed.size(); ++i)
            fresh << oneSpaced(printed.at(i));
        // The count moves on even when the request printed nothing, so the next call starts from
        // here and a loop over many cases sees just its own receipt each time.
        printed_[key] = printed.size();
        return fresh;
    }

    // For requests that must print exactly one receipt. Requests that may print none or two go to
    // print() directly.
    QString printOne(const QString &query, const char *answer = R"({"Status":"Cetak Kwitansi"})")
    {
        const QStringList fresh = print(query, answer);
        // The program's output is added to the failure message, since the HTTP answer is the same
        // whether or not a receipt was printed.
        EXPECT_EQ(fresh.size(), 1) << program.output().toStdString();
        // value(0) gives an empty string when nothing was printed, so the caller's text checks
        // fail in the ordinary way instead of reading past the end of the list.
        return fresh.value(0);
    }

    // The patient receipt of an identifier, printed by kasir1 with no payer's name of its own.
    QString patientReceipt(const char *identifier)
    {
        return printOne(QStringLiteral("cetak-kwitansiv2=1&no=%1&p=kasir1&std=&view=false").arg(QLatin1String(identifier)));
    }

private:
    // How many texts of each Printer key print() has already handed out. The keys are counted
    // apart, so a service receipt does not shift the count of the ordinary ones.
    QMap<QString, qsizetype> printed_;
};

// One request for a patient receipt and the phrases its print must contain.
struct ReceiptCase {
    // A registration number, the same followed by a bill's norec as in 2403010001spr-1, a receipt
    // number such as BKMNL240300007, or a number behind a prefix such as DEPOSIT.
    const char *identifier;
    // What the std parameter does depends on the identifier. "Keluarga Pasien" replaces the
    // patient as payer on a registration's receipt, KWITANSITOTAL takes its amount from it, and a
    // deposit's refund names the hospital as payer whatever stands here.
    const char *std;
    // Phrases as they read after oneSpaced(), so they must be written with single blanks, also
    // where the page has a gap or a new line.
    QStringList texts;
};

// Each phrase is looked for anywhere in the text, without regard to order, and each missing one is
// reported because EXPECT goes on after a failure. Extra text passes unnoticed, so a test that
// must rule something out needs its own EXPECT_FALSE.
void cashierReceiptsExpectTexts(const QString &text, const QStringList &expected)
{
    for (const QString &part : expected)
        EXPECT_TRUE(text.contains(part)) << "missing: " << part.toStdString() << "\nin: " << text.toStdString();
}

} // namespace

// The shape of the identifier decides which payments are added up, where the date and receipt
// number come from and who signs. The cases run in one test against the same rows, and print()
// keeps their receipts apart.
TEST_F(CashierReceipts, PrintsEveryKindOfPatientReceiptByItsIdentifier)
{
    const ReceiptCase cases[] = {
        // A registration's payments add up; number and date come from the first.
        {"2403010001", "",
         {"No. Kwitansi : 2403010001", "BKM2403000001", "Sudah terima dari : AHMAD FAUZI",
          "BIAYA LAYANAN POLI DALAM", "Rp. 150.000,00", "# SERATUS LIMA PULUH RIBU RUPIAH #", "Wenhaven, 02-03-2024",
          "Dewi Lestari", "NAMA/MR/NO.REG/KET : AHMAD FAUZI/ 00012345/ 2403010001/ -", "Dicetak oleh : kasir1"}},
        // A ten-digit amount with its cents, and the outbreak mark.
        {"2403010002", "Keluarga Pasien",
         {"Sudah terima dari : KELUARGA PASIEN", "Nama Pasien : SITI O'NEIL", "Rp. 1.234.642.890,50",
          "# SATU MILYAR DUA RATUS TIGA PULUH EMPAT JUTA ENAM RATUS EMPAT PULUH DUA RIBU DELAPAN RATUS SEMBILAN "
          "PULUH KOMA LIMA PULUH RUPIAH #",
          "BIAYA LAYANAN RUANG MELATI", "/ KLB"}},
        {"BKMNL240300007", "",
         {"No. Kwitansi : SP2403000004", "TOKO SEHAT", "BIAYA LAYANAN TINDAKAN NON LAYANAN", "No. RM : -",
          "Rp. 45.000,00", "# EMPAT PULUH LIMA RIBU RUPIAH #"}},
        {"DEPOSITBKM2403000004", "",
         {"No. Kwitansi : SP2403000003", "Sudah terima dari : SITI O'NEIL", "Untuk pembayaran : PEMBAYARAN DEPOSIT",
          "Rp. 1.000.000,00", "# SATU JUTA RUPIAH #", "Dewi Lestari"}},
        // A refund shows what went back as a positive amount, from the hospital, signed by the patient.
        {"KEMBALIDEPOSITBKM2403000005", "Siapa Saja",
         {"No. Kwitansi : BKM2403000005", "Sudah terima dari : WENHAVEN",
          "Untuk pembayaran : PENGEMBALIAN KEMBALI DEPOSIT", "Rp. 250.000,00", "# DUA RATUS LIMA PULUH RIBU RUPIAH #",
          "Yang Menerima, Siti O'Neil"}},
        // The cashier's amount, the registration's last payment, the printing user's name.
        {"KWITANSITOTAL2403010001", "150000",
         {"No. Kwitansi : 2403010001", "BKM2403000002", "Sudah terima dari : AHMAD FAUZI", "POLI DALAM",
          "Rp. 150.000,00", "# SERATUS LIMA PULUH RIBU RUPIAH #", "Dewi Lestari"}},
        {"CICILANTAGIHANBKM2403000006", "",
         {"No. Kwitansi : 2403010002", "BKM2403000006", "BIAYA LAYANAN RUANG MELATI", "Rp. 75.000,00",
          "# TUJUH PULUH LIMA RIBU RUPIAH #", "Budi Santoso"}},
        {"2403010001spr-1", "",
         {"No. Kwitansi : 2403010001", "Rp. 150.000,00", "# SERATUS LIMA PULUH RIBU RUPIAH #"}},
        // A registration of twelve digits is its own, not the one its first ten digits number.
        {"240301000100", "",
         {"No. Kwitansi : 240301000100", "BKM2403000008", "Rp. 80.000,00", "Budi Santoso",
          "NAMA/MR/NO.REG/KET : SITI O'NEIL/ 00012346/ 240301000100/ -"}},
        {"240301000100sp5", "", {"No. Kwitansi : 240301000100", "Rp. 80.000,00", "# DELAPAN PULUH RIBU RUPIAH #"}},
    };
    for (const ReceiptCase &c : cases) {
        SCOPED_TRACE(c.identifier);
        // Both values go into one arg() call, which fills the two places in a single pass, so a
        // percent sign in the first value cannot be taken for a place of the second.
        cashierReceiptsExpectTexts(printOne(QStringLiteral("cetak-kwitansiv2=1&no=%1&p=kasir1&std=%2&view=false")
                                 .arg(QLatin1String(c.identifier), QString::fromUtf8(c.std))),
                    c.texts);
    }
}

// The number, date and cashier come from the earliest payment, so a cancelled row dated before it
// shows more than a wrong sum would. If it were picked, the receipt would read BKM2403000019,
// 01-03-2024 and Budi Santoso.
TEST_F(CashierReceipts, ACancelledPaymentIsNoPartOfItsRegistrationsReceipt)
{
    // Cancelled the day before the first payment that stands.
    givenRows(QStringLiteral(
        "INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectpegawaipenerimafk, iscorona, statusenabled) VALUES ('sbm-c1', 'BKM2403000019', 'spr-1',"
        " '2024-03-01 10:00', 999999, 'Pembayaran Tagihan Pasien', 6, false, false);"));
    // The whole registration and its single bill are asked for in turn, as both must leave the
    // cancelled payment out.
    for (const char *identifier : {"2403010001", "2403010001spr-1"}) {
        SCOPED_TRACE(identifier);
        const QString text = patientReceipt(identifier);
        cashierReceiptsExpectTexts(text, {"BKM2403000001", "02-03-2024", "Rp. 150.000,00",
                                          "# SERATUS LIMA PULUH RIBU RUPIAH #", "Dewi Lestari"});
        EXPECT_FALSE(text.contains(QStringLiteral("BKM2403000019"))) << text.toStdString();
    }
}

// A receipt can be no money in two ways: its own row is cancelled, as with BKM2403000091, or its
// bill is, as with BKM2403000092. Asked for by number, either is still printed with its amount and
// marked. Asked for by registration, it is left out of the sum.
TEST_F(CashierReceipts, AReceiptReprintedByItsNumberIsMarkedCancelledWhereItIsNoMoney)
{
    // A receipt of 50.000 left standing on a cancelled bill of registration 2403010001.
    givenRows(QStringLiteral(
        "INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, totalharusdibayar, iscorona, statusenabled)"
        " VALUES ('sp-x', 'SP2403000099', 'pd1', 1, 50000, false, false);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectpegawaipenerimafk, iscorona) VALUES ('sbm-x3', 'BKM2403000092', 'sp-x', '2024-03-02 13:00', 50000,"
        " 'Pembayaran Tagihan Pasien', 5, false);"));
    // The third receipt stands on a bill that stands, and shows that the mark is not printed on
    // every reprint by number.
    const struct {
        const char *identifier;
        const char *amount;
        bool cancelled;
    } cases[] = {
        {"CICILANTAGIHANBKM2403000091", "Rp. 888.888,00", true},
        {"CICILANTAGIHANBKM2403000092", "Rp. 50.000,00", true},
        {"CICILANTAGIHANBKM2403000006", "Rp. 75.000,00", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.identifier);
        const QString text = patientReceipt(c.identifier);
        cashierReceiptsExpectTexts(text, {c.amount});
        // Comparing the two truth values checks both directions: the mark must be there on a
        // cancelled receipt and absent from a valid one.
        EXPECT_EQ(text.contains(QStringLiteral("DIBATALKAN")), c.cancelled) << text.toStdString();
    }
    // The registration's receipts add neither the cancelled receipt nor the cancelled bill's.
    for (const char *key : {"cetak-kwitansiv2=1&no=2403010001&p=kasir1&std=&view=false", "cetak-kwitansi=1&no=2403010001&view=false"}) {
        SCOPED_TRACE(key);
        const QString text = printOne(QString::fromLatin1(key));
        // Were the receipt of the cancelled bill added, the amount would be 150.000 + 50.000 =
        // 200.000.
        cashierReceiptsExpectTexts(text, {"Rp. 150.000,00", "# SERATUS LIMA PULUH RIBU RUPIAH #"});
        EXPECT_FALSE(text.contains(QStringLiteral("DIBATALKAN"))) << text.toStdString();
    }
}

// Here no valid payment is left to add up. The cancelled bill's receipt is then printed and
// marked, whereas a registration that also has valid payments leaves such a receipt out. Where
// there is no payment row at all, nothing is printed.
TEST_F(CashierReceipts, AReceiptOfARegistrationWhoseBillIsCancelledIsReprintedMarkedAndOneOfNoPaymentSaysWhy)
{
    // Registration 2403010005's only bill is cancelled with its receipt of 60.000 left standing;
    // 2403010006 has a bill and no payment.
    givenRows(QStringLiteral(
        "INSERT INTO pasiendaftar_t (norec, noregistrasi, nocmfk, tglregistrasi, objectruanganlastfk, objectpegawaifk,"
        " objectkelompokpasienlastfk) VALUES ('pd5', '2403010005', 1, '2024-03-06 07:00', 31, 11, 1),"
        " ('pd6', '2403010006', 1, '2024-03-06 08:00', 31, 11, 1);"
        "INSERT INTO strukpelayanan_t (norec, nostruk, noregistrasifk, nocmfk, totalharusdibayar, iscorona, statusenabled)"
        " VALUES ('sp-cnl', 'SP2403000098', 'pd5', 1, 60000, false, false),"
        " ('sp-o', 'SP2403000097', 'pd6', 1, 10000, false, NULL);"
        "INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectpegawaipenerimafk, iscorona) VALUES ('sbm-c', 'BKM2403000093', 'sp-cnl', '2024-03-06 09:00', 60000,"
        " 'Pembayaran Tagihan Pasien', 5, false);"));
    // The number alone and the number with the bill's norec must both lead to the same marked
    // receipt.
    for (const char *identifier : {"2403010005", "2403010005sp-cnl"}) {
        SCOPED_TRACE(identifier);
        const QString text = patientReceipt(identifier);
        cashierReceiptsExpectTexts(text, {"BKM2403000093", "Rp. 60.000,00", "DIBATALKAN"});
    }
    // The HTTP answer is the usual one although nothing is printed.
    EXPECT_TRUE(print(QStringLiteral("cetak-kwitansiv2=1&no=2403010006&p=kasir1&std=&view=false"),
                      R"({"Status":"Cetak Kwitansi"})")
                    .isEmpty());
    // The reason appears only in the program's output, so that is where it is looked for.
    EXPECT_TRUE(program.output().contains(QStringLiteral("2403010006 names no payment to print a receipt of")))
        << program.output().toStdString();
}

// The transfer is a valid receipt on the same bill as the patient's two payments, so neither a
// cancelled row nor another bill keeps it out of the sum.
TEST_F(CashierReceipts, ARegistrationsReceiptsTellWhatThePatientPaidNotTheCompanysTransfer)
{
    givenRows(QStringLiteral(
        "INSERT INTO strukbuktipenerimaan_t (norec, nosbm, nostrukfk, tglsbm, totaldibayar, keteranganlainnya,"
        " objectpegawaipenerimafk, iscorona, objectkelompoktransaksifk) VALUES ('sbm-t', 'BKM2403000094', 'spr-1',"
        " '2024-03-04 10:00', 100000000000.25, 'Transfer Perusahaan', 5, false, 76);"));
    for (const char *key : {"cetak-kwitansiv2=1&no=2403010001&p=kasir1&std=&view=false", "cetak-kwitansi=1&no=2403010001&view=false"}) {
        SCOPED_TRACE(key);
        const QString text = printOne(QString::fromLatin1(key));
        cashierReceiptsExpectTexts(text, {"Rp. 150.000,00", "# SERATUS LIMA PULUH RIBU RUPIAH #"});
        EXPECT_FALSE(text.contains(QStringLiteral("100.000.000.000"))) << text.toStdString();
    }
}

// An identifier that leads to no receipt gets the usual answer and prints nothing, and must not
// fall back on something similar.
TEST_F(CashierReceipts, PrintsNothingForAnIdentifierOfNoKnownShape)
{
    // 2403010001 is a registration, so 24030100011, 2403010001AB and 240301000123 show that its
    // number is not accepted as the mere beginning of a longer one. KWITANSITOTAL2403010001 has a
    // good shape and prints elsewhere, but here std is empty and gives it no amount.
    for (const char *identifier : {"240301000", "24030100011", "2403010001AB", "240301000123", "DEPOSITBKM24030", "deposit2403010001x",
                                   "KWITANSITOTAL2403010001"}) {
        SCOPED_TRACE(identifier);
        EXPECT_TRUE(print(QStringLiteral("cetak-kwitansiv2=1&no=%1&p=kasir1&std=&view=false").arg(QLatin1String(identifier)),
                          R"({"Status":"Cetak Kwitansi"})")
                        .isEmpty());
    }
}

// One request can print two receipts, named by no and no2, and they share a single std. The total
// takes its 150.000 from there, and the second receipt must then be made as if std were empty.
TEST_F(CashierReceipts, TheSecondReceiptOfARequestSeesTheTotalsAmountUsedUp)
{
    const QStringList receipts =
        print(QStringLiteral("cetak-kwitansiv2-kembali-deposit=1&no=KWITANSITOTAL2403010001&p=tamu&std=150000"
                             "&view=false&no2=DEPOSITBKM2403000004"),
              R"({"Status":"Cetak Kwitansi"})");
    // ASSERT ends the test here, since the lines below index both receipts.
    ASSERT_EQ(receipts.size(), 2) << program.output().toStdString();
    // No login "tamu" has a staff member: the total is signed "-".
    // The total's receipt has no date of its own: its place stands before the gap for one.
    cashierReceiptsExpectTexts(receipts[0], {"Rp. 150.000,00", "Kasir, -", "Wenhaven,"});
    // The payer is the patient, as for the same deposit asked for with an empty std, and the
    // amount is the deposit's own 1.000.000.
    cashierReceiptsExpectTexts(receipts[1],
                               {"Sudah terima dari : SITI O'NEIL", "Rp. 1.000.000,00", "Wenhaven, 01-03-2024"});
}

// This older request takes no p or std, so the signature can only come from the payment rows. It
// writes the payer's name as stored, where the cetak-kwitansiv2 receipt puts it in capitals.
TEST_F(CashierReceipts, PrintsTheRegistrationReceiptOfWhatItsPaymentsPaid)
{
    // Two payments of 100.000 and 50.000 and a cancelled one: the amount is the two that stand,
    // the description and cashier the first's.
    const QString text = printOne(QStringLiteral("cetak-kwitansi=1&no=2403010001&view=false"));
    cashierReceiptsExpectTexts(text, {"No. Registrasi : 2403010001", "Sudah terima dari : Ahmad Fauzi", "Pembayaran Tagihan Pasien",
                       "# SERATUS LIMA PULUH RIBU RUPIAH #", "Jumlah : Rp. 150.000,00", "Poli Dalam", "Wenhaven, ",
                       "Dewi Lestari"});
    // The first payment lends its description and cashier but not its amount: its 100.000 must not
    // appear anywhere.
    EXPECT_FALSE(text.contains(QStringLiteral("100.000")));
}

// A payment of zero is still a payment: its receipt is printed, with the figure 0,00 and words for
// it. That differs from a registration without any payment, which prints nothing, and from a
// negative voucher, which has no words.
TEST_F(CashierReceipts, SayNothingPaidInWordsAsNolRupiah)
{
    // The only payment of registration 2403010004 and the only row of voucher BKK2403000003 both
    // have the amount 0.
    const struct {
        const char *query;
        const char *figure;
    } cases[] = {
        {"cetak-kwitansi=1&no=2403010004&view=false", "Jumlah : Rp. 0,00"},
        {"cetak-kwitansiv2=1&no=2403010004&p=kasir1&std=&view=false", "Rp. 0,00"},
        {"cetak-kwitansi-sbk=1&no=BKK2403000003&p=kasir1&std=&view=false", "Rp. 0,00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        cashierReceiptsExpectTexts(printOne(QString::fromLatin1(c.query)),
                                   {QString::fromLatin1(c.figure), QStringLiteral("# NOL RUPIAH #")});
    }
}

// A voucher number may stand on several rows. BKK2403000001 has 20.000 and 5.000,25, which make
// one receipt of 25.000,25. The std value "abc" does not become the payer; the name stored on the
// voucher does.
TEST_F(CashierReceipts, PrintsTheVoucherWithItsRowsAddedUpExactly)
{
    cashierReceiptsExpectTexts(printOne(QStringLiteral("cetak-kwitansi-sbk=1&no=BKK2403000001&p=kasir1&std=abc&view=false")),
                {"No. Kwitansi : BKK2403000001", "Sudah terima dari : AHMAD FAUZI", "BIAYA LAYANAN LABORATORIUM",
                 "Rp. 25.000,25", "# DUA PULUH LIMA RIBU KOMA DUA PULUH LIMA RUPIAH #", "Wenhaven, ", "Budi Santoso",
                 "NAMA/MR/NO.REG : AHMAD FAUZI/ 00012345/ 2403010001", "Dicetak oleh : kasir1"});
    // Money paid out as a negative amount keeps its sign and has no words.
    const QString negative = printOne(QStringLiteral("cetak-kwitansi-sbk=1&no=BKK2403000002&p=kasir1&std=&view=false"));
    // "# #" is the pair of marks that encloses the words, with nothing between them.
    cashierReceiptsExpectTexts(negative, {"Rp. -10.000,00", "# #"});
    // The minus sign must not reach the conversion to words as a character it complains about in
    // the program's output.
    EXPECT_FALSE(program.output().contains(QStringLiteral("Harus karakter angka"))) << program.output().toStdString();
}

// The remark in ket selects the column beside the service's name: quantity per person or
// kilometre, which is shown but not multiplied, or the fee, which is added. The Ambulans line is 3
// x (25.000,10 - 5.000,10) = 60.000,00 in both, its 15 left out of the sum. Visite Dokter is 2 x
// (0,05 - 0,02) = 0,06, which rounding in a ten-digit total would lose.
TEST_F(CashierReceipts, PrintsTheServiceReceiptWithExactTotals)
{
    // A line is its quantity at the unit price less the unit's discount, plus the fee where the
    // receipt prints the fee column; "Dibayar" is what both payments of the transaction that
    // stand paid, not the cancelled third.
    const struct {
        const char *remark;
        QStringList texts;
    } cases[] = {
        {"Pembayaran Tagihan Non Layanan",
         {"Qty Per Org/Per Km", "Operasi Besar 2,00 1 1.234.567.890,10 0,00 1.234.567.890,10",
          "Ambulans 15,00 3 25.000,10 5.000,10 60.000,00", "Visite Dokter 1,00 2 0,05 0,02 0,06", "TOTAL 1.234.627.890,16"}},
        {"Pembayaran Tagihan Layanan",
         {"Jasa", "Operasi Besar 500.000,00 1 1.234.567.890,10 0,00 1.235.067.890,10",
          "Ambulans 0,00 3 25.000,10 5.000,10 60.000,00", "Visite Dokter 2 0,05 0,02 0,06", "TOTAL 1.235.127.890,16"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.remark);
        // Service receipts go to their own Printer key, so print() must be told to look there and
        // not under "Kwitansi".
        const QStringList printed = print(QStringLiteral("cetak-kwitansi-layanan=1&norec=sp2&ket=%1&p=dewi&r=31&view=false")
                                              .arg(QLatin1String(c.remark)),
                                          R"({"Status":"Cetak Kwitansi Layanan","by":"ul@norwik"})",
                                          QStringLiteral("KwitansiLayananRajal"));
        ASSERT_EQ(printed.size(), 1) << program.output().toStdString();
        cashierReceiptsExpectTexts(printed[0], c.texts + QStringList{"KWITANSI LAYANAN", "Siti O'Neil", "17-05-1990",
                                                                     "Jenis Kelamin : -", "Dibayar : Rp. 1.234.642.890,50",
                                                                     "BKM2403000003", "DEWI"});
        // The transaction has a cancelled payment, but that alone does not mark its service
        // receipt. Only a cancelled bill does, as the next step shows.
        EXPECT_FALSE(printed[0].contains(QStringLiteral("DIBATALKAN"))) << printed[0].toStdString();
    }
    // A cancelled bill's receipt is reprinted marked so, its lines as they stand.
    givenRows(QStringLiteral("UPDATE strukpelayanan_t SET statusenabled = false WHERE norec = 'sp2';"));
    // print() sends these plus signs as %2B, unlike the blanks of the remarks above, which go as
    // %20. The expected total is still the one with the fees.
    const QStringList cancelled = print(QStringLiteral("cetak-kwitansi-layanan=1&norec=sp2&ket=Pembayaran+Tagihan+Layanan"
                                                       "&p=dewi&r=31&view=false"),
                                        R"({"Status":"Cetak Kwitansi Layanan","by":"ul@norwik"})",
                                        QStringLiteral("KwitansiLayananRajal"));
    ASSERT_EQ(cancelled.size(), 1) << program.output().toStdString();
    cashierReceiptsExpectTexts(cancelled[0], {"TOTAL 1.235.127.890,16", "DIBATALKAN"});
}

// The name is too long for one line of the card. oneSpaced() joins the lines again, so the name
// can be compared whole and directly followed by the card's title.
TEST_F(CashierReceipts, TheDischargeCardPrintsAHospitalNameOfTwoLinesWhole)
{
    const QString name = QStringLiteral("RUMAH SAKIT UMUM DAERAH DR. SOEKARDJO KOTA TASIKMALAYA, UNIT PELAKSANA TEKNIS"
                                        " DAERAH DINAS KESEHATAN PROVINSI");
    setAppSetting(QStringLiteral("RumahSakit"), QStringLiteral("Nama"), name);
    const QString card = printOne(QStringLiteral("cetak-kip-pasien=1&no=2403010001&p=Petugas Jaga&view=false"),
                                  R"({"Status":"Cetak Kartu Pulang Pasien"})");
    // "Halaman 1 dari 1" also checks that the taller heading does not push the card onto a second
    // page.
    cashierReceiptsExpectTexts(card, {name + QStringLiteral(" KARTU IZIN PULANG"), "Petugas Jaga Halaman 1 dari 1"});
    // An ellipsis would mean that the name was cut to fit its box.
    EXPECT_FALSE(card.contains(QStringLiteral("…"))) << card.toStdString();
}

TEST_F(CashierReceipts, PrintsTheDischargeCard)
{
    cashierReceiptsExpectTexts(printOne(QStringLiteral("cetak-kip-pasien=1&no=2403010001&p=Petugas Jaga&view=false"),
                         R"({"Status":"Cetak Kartu Pulang Pasien"})"),
                {"KARTU IZIN PULANG", "No. Registrasi : 2403010001", "Ahmad Fauzi", "Poli Dalam", "dr. Ratna",
                 "01/03/2024 00:00", "03/03/2024 14:05", "Wenhaven, ", "Petugas Jaga"});
    // This registration has no discharge date. The place following directly after "Tgl. Pulang :"
    // shows that the field is left empty.
    cashierReceiptsExpectTexts(printOne(QStringLiteral("cetak-kip-pasien=1&no=2403010002&p=&view=false"),
                         R"({"Status":"Cetak Kartu Pulang Pasien"})"),
                {"Tgl. Pulang : Wenhaven, "});
    // The quote belongs to the value, so the number matches no registration and nothing is
    // printed, while the answer stays the same.
    EXPECT_TRUE(print(QStringLiteral("cetak-kip-pasien=1&no=2403010001'&p=x&view=false"),
                      R"({"Status":"Cetak Kartu Pulang Pasien"})")
                    .isEmpty());

    // Any view but "false" shows the card instead of printing it.
    EXPECT_TRUE(print(QStringLiteral("cetak-kip-pasien=1&no=2403010001&p=x&view=False"),
                      R"({"Status":"Cetak Kartu Pulang Pasien"})")
                    .isEmpty());
    // Exactly one preview shows that the earlier requests with view=false made none, and that
    // "False" with a capital does not count as "false".
    ASSERT_EQ(previewTexts().size(), 1);
    EXPECT_TRUE(previewTexts().first().contains(QStringLiteral("KARTU IZIN PULANG")));
}

// This test needs the position of each word and not just the text, so it sends its request itself
// and reads the PDF's word boxes instead of going through print().
TEST_F(CashierReceipts, TheCashiersNameStandsAMillimetreClearOfThePageCount)
{
    // The name signs the receipt above the page count at the right of the foot.
    constexpr double Millimetre = 72 / 25.4;
    // A one-word name and a long one of four words, as a long name takes more room and comes
    // closer to the page count.
    for (const char *cashier : {"Administrator", "Theresia Avila Kusumawardhani Setyaningrum"}) {
        SCOPED_TRACE(cashier);
        // Staff member 5 received the first payment of registration 2403010001, whose cashier
        // signs this receipt.
        givenRows(QStringLiteral("UPDATE pegawai_m SET namalengkap = '%1' WHERE id = 5;").arg(QLatin1String(cashier)));
        const QString folder = printerFolder(QStringLiteral("Kwitansi"));
        // The folder is emptied first so that the one PDF found afterwards is certainly this
        // round's. print() keeps a count of earlier receipts and should not be used after this in
        // the same test.
        removePdfs(folder);
        EXPECT_EQ(request("/printvb/kasir?cetak-kwitansi=1&no=2403010001&view=false").toStdString(),
                  R"({"Status":"Cetak Kwitansi"})");
        const QFileInfoList pdfs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files);
        ASSERT_EQ(pdfs.size(), 1);
        const PrintedWords printed = PrintedWords::of(pdfs.first().filePath());
        int names = 0, counts = 0;
        for (const PrintedWords::Word &name : printed.words()) {
            // Words are recognised by the report object that drew them, so each word of a long
            // name is measured separately.
            if (!name.object.endsWith(QLatin1String("/txtKasir")))
                continue;
            ++names;
            for (const PrintedWords::Word &count : printed.words()) {
                // Only words on the same page are compared. The page count is found by its
                // object's name or by its own words "Halaman" and "dari"; its digits are found
                // through the object's name alone.
                if (count.page != name.page
                    || (!count.object.contains(QLatin1String("Halaman")) && count.text != QLatin1String("Halaman")
                        && count.text != QLatin1String("dari")))
                    continue;
                ++counts;
                // The gap from side to side, whichever of the two boxes is on the left, and zero
                // where they overlap in that direction. With a name ending at 500 and a count
                // starting at 503 it is 3 points.
                const double across = qMax(0.0, qMax(count.box.left() - name.box.right(), name.box.left() - count.box.right()));
                const double down = qMax(0.0, qMax(count.box.top() - name.box.bottom(), name.box.top() - count.box.bottom()));
                // The shortest distance between the two boxes, also when they lie diagonally. A
                // millimetre is about 2,83 points, so a gap of 3 across and 0 down passes, and
                // overlapping boxes give 0 and fail.
                EXPECT_GE(std::hypot(across, down), Millimetre) << name.text.toStdString() << " and " << count.text.toStdString();
            }
        }
        // Without these two checks a renamed report object would leave the loops with nothing to
        // compare, and the test would pass without having measured anything.
        EXPECT_GT(names, 0);
        EXPECT_GT(counts, 0);
    }
}
