// The cashier, revenue, fee and receivable documents of one period printed side by side
// and read back from their PDFs: what one of them says of the period's money, the others
// say too, and each adds up as printed. A disagreement names the two documents, the figure
// and the row. The posted-journal reports and the cash-bank documents are left out: they
// print the journal postings and the cash counts the web application prepares, which no
// document here derives from the period's bills and receipts.
#include "tests/support/CashierReportTest.h"
#include "tests/support/PrintedAmounts.h"

namespace {

// The period as the requests carry it, with plus signs for spaces. It is set into the middle of
// other queries, so it neither starts nor ends with an ampersand. Its upper bound is the last
// second of the month, and the SQL below has to keep to the same bounds.
const QByteArray October = "tglAwal=2024-10-01+00:00:00&tglAkhir=2024-10-31+23:59:59";
// The answers are compared whole. Several documents give the same one, so an answer shows that a
// request was taken but not which document came out; the figures have to show that.
const QByteArray CashierStatus = R"({"Status":"Cetak Laporan Penerimaan Kasir","by":"ul@norwik"})";
const QByteArray DetailStatus = R"({"Status":"Cetak Laporan Penerimaan Kasir Detail","by":"ul@norwik"})";
const QByteArray RecapStatus = R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})";
// Printer keys, each with a folder that SetUp() prepares. Several documents share a key: receipt
// lists, fee lists and revenue reports all come out under ListPrinter, so the lines of one print
// have to be read before the next is asked for.
const QString ListPrinter = QStringLiteral("LaporanPenerimaan");
const QString CashierPrinter = QStringLiteral("LaporanPenerimaanKasir");
const QString RecapPrinter = QStringLiteral("RekapPenerimaan");
const QString CardPrinter = QStringLiteral("LaporanKartuPiutangPerusahaan");
const QString BalancePrinter = QStringLiteral("LaporanRekapSaldoPiutangPerusahaan");
const QString PaymentPrinter = QStringLiteral("LaporanPembayaranPiutangPerusahaan");
const QString PharmacyPrinter = QStringLiteral("LaporanPenjualanHarianFarmasi");
const QString DispensingPrinter = QStringLiteral("LaporanPenjualanObatPerDokter");
const QString RegisterPrinter = QStringLiteral("RegisterPelayanan");
const QString LetterPrinter = QStringLiteral("LaporanPasienPulang");
const QString RemunerationPrinter = QStringLiteral("Billing");
const QString OrderPrinter = QStringLiteral("BuktiLayananRuangan");
const QString InpatientPrinter = QStringLiteral("LaporanPedapatan");
const QString DrugRecapPrinter = QStringLiteral("LaporanRekapPenjualanObat");
const QString JournalPrinter = QStringLiteral("LaporanJurnal");
const QString UnitPrinter = QStringLiteral("LaporanPendapatanRuangan");
const QString UnitDetailPrinter = QStringLiteral("LaporanPendapatanRuanganDetail");
const QStringList Doctors = {QStringLiteral("dr. Ahmad Fauzi, Sp.PD"), QStringLiteral("dr. Maya Sari, Sp.A")};
// Runs parallel to Doctors: the same index must mean the same doctor, as a test pairs a name from
// one list with an id from the other.
const QByteArrayList DoctorIds = {"9932", "9933"};
// The cards are checked for all three. The payment lists are checked for the last two, whose sums
// must already make up the whole list.
const QStringList Postings = {QStringLiteral("AU-PP0"), QStringLiteral("AU-PP1"), QStringLiteral("AU-PP2")};

using namespace PrintedAmounts;

// The cash and non-cash takings a document prints; -1 where it prints none.
struct Takings {
    // -1 can be told from takings of zero, so a document without the expected row fails even where
    // nothing was taken.
    Cents cash = -1;
    Cents other = -1;
};

// The amounts of the summary the cashier's revenue reports end with, in print order.
QList<Cents> summaryOf(const QStringList &lines)
{
    // The heading must be a line by itself. What follows is joined and read as one run of amounts,
    // so callers count places across lines: 0 is cash, 1 non-cash, 2 the 3 % and 4 the medical
    // fee. Without the heading the list is empty.
    const qsizetype at = lines.indexOf(QStringLiteral("RINGKASAN PENERIMAAN"));
    return at < 0 ? QList<Cents>{} : amountsOf(lines.mid(at).join(u' '));
}

// Whether a service at moment earns a doctor of the first staff type his fee for service:
// weekends whole, weekdays to 06:59:00 and from 15:30 (Fridays 16:00) to 23:59:00, each
// range closed at its two minutes.
bool inFeeHours(const QDateTime &moment)
{
    const QDate day = moment.date();
    // Qt counts Monday as 1, so this takes in Saturday, 6, and Sunday, 7.
    if (day.dayOfWeek() >= Qt::Saturday)
        return true;
    const QTime time = moment.time();
    const QTime evening = day.dayOfWeek() == Qt::Friday ? QTime(16, 0) : QTime(15, 30);
    // The upper bounds are whole minutes: 06:59:00 earns the fee, 06:59:01 does not, nor does
    // 23:59:30. A service at 15:45 earns it on a Thursday but not on a Friday, whose evening
    // starts at 16:00.
    return time <= QTime(6, 59) || (time >= evening && time <= QTime(23, 59));
}

// Holds what the documents print against each other and against sums over the fixture's own rows.
// printed() and its shorter forms send a request and return the document's lines, the amount
// helpers turn lines into cents, and fromDatabase() gives the expected cents. Amounts are picked
// by their place in a row, so a column added to a document moves the numbers used in the tests.
class MoneyOfOnePeriod : public CashierReportTest {
protected:
    void SetUp() override
    {
        givenRows(sharedFixture(QStringLiteral("money_period.sql")));
        // Every key the tests print under is listed here; a document under a further key needs its
        // key added. Rows and folders come before the base class's set-up, so what that starts
        // finds both.
        for (const QString &key : {ListPrinter, CashierPrinter, RecapPrinter, CardPrinter, BalancePrinter, PaymentPrinter,
                                   PharmacyPrinter, DispensingPrinter, RegisterPrinter, LetterPrinter, RemunerationPrinter, OrderPrinter,
                                   InpatientPrinter, DrugRecapPrinter, JournalPrinter, UnitPrinter, UnitDetailPrinter})
            usePrinterFolder(key);
        CashierReportTest::SetUp();
    }

    // The one numeric sql selects, read as the database's text of it.
    Cents fromDatabase(const QString &sql) const
    {
        // The query becomes a scalar subquery, so it must select one column and at most one row.
        // Reading the value as text keeps the database's exact decimals instead of passing them
        // through a double. The unit is hundredths, for a quantity too: a sum of 3 comes back as
        // 300. The query goes in as an argument, so a percent sign in it, as in LIKE 'OB%', stays
        // as it is.
        return centsOf(database.column(QStringLiteral("SELECT (%1)::text").arg(sql)).value(0));
    }

    // The lines of what an endpoint printed under printer for the target.
    QStringList printed(const QString &printer, const QByteArray &target, const QByteArray &status)
    {
        // Earlier prints under the same key go first, so that the first text found is the one this
        // request made.
        removePdfs(printerFolder(printer));
        EXPECT_EQ(request(target).toStdString(), status.toStdString());
        // When nothing was printed this works on an empty string; the tests check sizes or
        // emptiness where an empty result could pass for agreement.
        return oneLinesOf(printedTexts(printer).value(0));
    }

    // Cards, balance recap and payment lists alike are expected to answer with this one title.
    QStringList receivable(const QString &printer, const QByteArray &query)
    {
        return printed(printer, "/printvb/Piutang?" + query, R"({"Status":"Cetak Kartu Piutang Perusahaan"})");
    }

    QStringList cashier(const QString &printer, const QByteArray &query, const QByteArray &status = CashierStatus)
    {
        return print(printer, query, status);
    }

    // The request carries no view, and its result is read from the preview, not from a printer's
    // folder.
    QStringList revenueRecapByDoctor()
    {
        EXPECT_EQ(request("/printvb/kasir?cetak-rekap-pendapatan=&" + October +
                          "&idDepartemen=&idRuangan=&idDokter=&PrintBy=Rina&idKelompok=&NamaKasir=Rina")
                      .toStdString(),
                  R"({"Status":"Cetak Rekap Penerimaan Kasir","by":"ul@norwik"})");
        return newPreviewLines();
    }

    QStringList unitRevenue(const QString &printer, const QByteArray &key)
    {
        // The expected title follows from the printer, and any key but UnitPrinter gets the
        // detail's. The pieces join to one JSON object: the first raw string ends after the
        // title's opening quote and the last one closes it. The period is given as bare days here,
        // without times.
        return cashier(printer, key + "=1&tglAwal=2024-10-01&tglAkhir=2024-10-31&idRuangan=&idKelompok=&idPegawai=9931&view=false",
                       R"({"Status":")" + QByteArray(printer == UnitPrinter ? "Cetak Laporan Pendapatan Ruangan"
                                                                             : "Cetak Laporan Pendapatan Ruangan Detail") +
                           R"("})");
    }

    // Every money document of the period, as printed.
    QMap<QString, QStringList> everyMoneyDocument()
    {
        // Each of these tails starts with the equals sign, as it is joined straight to the key
        // that names the document. The filters for room and doctor are left empty so that they
        // hold nothing back.
        const QByteArray receipts = "=77&" + October + "&p=&d=&r=&dr=&view=false";
        const QByteArray byCashier = "=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false";
        const QByteArray byDoctor = "=&" + October + "&idRuangan=&idDokter=&nama=&view=false";
        const QByteArray pharmacy = "=Rina+Marlina&a=2024-10-01+00:00:00&b=2024-10-31+23:59:59&r=&k=&p=&view=false";
        // The daily journal gets the period with its times and the other two bare days, so the
        // caller passes it in.
        const auto journal = [this](const QByteArray &key, const QByteArray &period) {
            return printed(JournalPrinter, "/printvb/akuntansi?" + key + "=1&" + period + "&d=&r=&p=Rina&view=false",
                           R"({"Status":"Cetak Jurnal"})");
        };
        // A braced list is evaluated in order and each call returns the lines it has read, so
        // documents that share a printer do not get in each other's way. The names are the keys
        // under which two runs of this method are compared, so they must differ from each other.
        return {
            {"cashier receipt report", cashier(ListPrinter, "cetak-laporan-penerimaan" + byCashier)},
            {"receipt recap", cashier(RecapPrinter, "cetak-rekap-penerimaan" + byCashier, RecapStatus)},
            {"in-hours receipts", cashier(ListPrinter, "cetak-laporan-penerimaan-remun" + byCashier)},
            {"off-hours receipts", cashier(ListPrinter, "cetak-laporan-penerimaan-ffs" + byCashier)},
            {"in-hours revenue", cashier(ListPrinter, "cetak-laporan-pendapatan-remun" + byDoctor)},
            {"off-hours revenue", cashier(ListPrinter, "cetak-laporan-pendapatan-ffs" + byDoctor)},
            {"revenue recap by doctor", revenueRecapByDoctor()},
            {"revenue by unit", unitRevenue(UnitPrinter, "cetak-LaporanPendapatanRuangan")},
            {"revenue by unit in detail", unitRevenue(UnitDetailPrinter, "cetak-LaporanPendapatanRuanganDetail")},
            {"revenue by doctor", cashier(ListPrinter, "cetak-laporan-pendapatan-perdokter=&" + October +
                                                           "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false")},
            {"revenue report", cashier(ListPrinter, "cetak-laporan-pendapatan=&" + October +
                                                        "&idDepartemen=&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false")},
            {"finance revenue recap",
             cashier(RecapPrinter, "cetak-rekap-pendapatan-keuangan=&" + October + "&idRuangan=&idKelompok=&NamaKasir=Rina&view=false",
                     R"({"Status":"Cetak Rekap Pendapatan","by":"ul@norwik"})")},
            {"receipt list", cashier(ListPrinter, "cetak-laporan-penerimaan-kasir" + receipts)},
            {"receipt list of the older layout", cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-lama" + receipts)},
            {"paid services list", cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-apd" + receipts)},
            {"receipts per transaction",
             cashier(ListPrinter, "cetak-laporan-penerimaan-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai=")},
            {"receipts per transaction in detail",
             cashier(ListPrinter, "cetak-lapporan-detailkasir-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai=",
                     DetailStatus)},
            {"pharmacy receipts", printed(DispensingPrinter, "/printvb/farmasi?cetak-KwitansiApotik" + pharmacy,
                                          R"({"Status":"Cetak Detail Penjualan Obat"})")},
            {"daily revenue journal", journal("cetak-jurnal", October)},
            {"non-cash journal", journal("cetak-jurnal-balik", "tglAwal=2024-10-01&tglAkhir=2024-10-31")},
            {"guarantor journal", journal("cetak-jurnal-penjamin", "tglAwal=2024-10-01&tglAkhir=2024-10-31")},
        };
    }

    // The database as it stood at the period's end: the companies' payments dated after it
    // not made yet, each bill's last receipt the one before them.
    void withoutTheCompaniesLaterPayments()
    {
        // Picks the receipts of group 76, the companies' payments, after the last second of the
        // period. It is the text of a subquery, evaluated anew in each statement below.
        const QString later = QStringLiteral("SELECT norec FROM strukbuktipenerimaan_t"
                                             " WHERE objectkelompoktransaksifk = 76 AND tglsbm > '2024-10-31 23:59:59'");
        database.execute(QStringLiteral("DELETE FROM strukbuktipenerimaancarabayar_t WHERE nosbmfk IN (%1)").arg(later));
        // A bill whose last receipt is about to go is pointed to its newest remaining one, or to
        // none if it has no other. ORDER BY and LIMIT are needed because a bill may have several
        // receipts and the subquery may give one row at most. One arg() fills both places of %1.
        database.execute(QStringLiteral(
            "UPDATE strukpelayanan_t sp SET nosbmlastfk = (SELECT sbm.norec FROM strukbuktipenerimaan_t sbm"
            " WHERE sbm.nostrukfk = sp.norec AND sbm.norec NOT IN (%1) ORDER BY sbm.tglsbm DESC LIMIT 1)"
            " WHERE sp.nosbmlastfk IN (%1)").arg(later));
        // Comes last, because the two statements above find their rows through the receipts
        // deleted here.
        database.execute(QStringLiteral("DELETE FROM strukbuktipenerimaan_t WHERE norec IN (%1)").arg(later));
    }
};

} // namespace

// Eight printed totals are held against sums of the method rows. The sums differ in what they
// count: receipts by their own date, general patients' bills by bill date, and services shared out
// by how their bill was paid, the last in two forms. The table below says which sum belongs to
// which document. The 3 % of two summaries is then checked on the same sums.
TEST_F(MoneyOfOnePeriod, EveryCashierAndRevenueReportTellsTheTakingsOfTheCountersMethodRows)
{
    // The counter's receipts of the period (23:59:59 of its last day in, 00:00:00 of the next
    // out): neither a cancelled one nor a company's payment of its receivable.
    const QString counter = QStringLiteral(
        " FROM strukbuktipenerimaancarabayar_t sbmc JOIN strukbuktipenerimaan_t sbm ON sbm.norec = sbmc.nosbmfk"
        " JOIN strukpelayanan_t b ON b.norec = sbm.nostrukfk"
        " WHERE sbm.statusenabled IS DISTINCT FROM false AND b.statusenabled IS DISTINCT FROM false"
        " AND sbm.objectkelompoktransaksifk IS DISTINCT FROM 76");
    // Starts with a space and names no column, as it is appended to a column or an expression.
    // Both ends are included.
    const QString inPeriod = QStringLiteral(" BETWEEN '2024-10-01 00:00:00' AND '2024-10-31 23:59:59'");
    // Leaves %1 open for the method. COALESCE gives zero rather than null where no receipt
    // matches, so an empty result can still be compared.
    const QString ofReceipts = QStringLiteral("SELECT COALESCE(SUM(sbmc.totaldibayar), 0)") + counter +
                               QStringLiteral(" AND sbm.tglsbm") + inPeriod + QStringLiteral(" AND sbmc.objectcarabayarfk %1");
    // The receipt report's summary and the recap take the bills of the period (by bill date,
    // not cancelled) and put a guarantor's patient's bill under the guarantors.
    const QString ofGeneralBills =
        ofReceipts + QStringLiteral(" AND sbm.nostrukfk IN (SELECT sp.norec FROM strukpelayanan_t sp"
                                    " JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk"
                                    " WHERE sp.statusenabled IS DISTINCT FROM false AND pd.objectkelompokpasienlastfk = 1"
                                    " AND sp.tglstruk") +
        inPeriod + u')';
    // The paid services and revenue by doctor count a bill's services, split as its counter
    // receipts split what they took by method; the paid services those of the bills whose last
    // counter receipt is of the period (a company's payment is none), split by the receipts up
    // to the period's end, revenue by doctor those of the bills the period's receipts paid
    // (each paid in full in one period here), split by those receipts.
    const QString ofServices = QStringLiteral(
        "SELECT COALESCE(SUM(ROUND(s.net * COALESCE(m.part, 0) / NULLIF(m.whole, 0), 2)), 0) FROM"
        " (SELECT pp.strukfk AS bill, SUM((pp.hargajual - COALESCE(pp.hargadiscount, 0)) * pp.jumlah) AS net"
        " FROM pelayananpasien_t pp WHERE pp.strukfk IS NOT NULL GROUP BY pp.strukfk) s"
        " JOIN (SELECT sbm.nostrukfk AS bill, SUM(sbmc.totaldibayar) FILTER (WHERE sbmc.objectcarabayarfk %1) AS part,"
        " SUM(sbmc.totaldibayar) AS whole") + counter + QStringLiteral(" AND sbm.tglsbm %3"
        " GROUP BY sbm.nostrukfk) m ON m.bill = s.bill"
        " JOIN strukpelayanan_t sp ON sp.norec = s.bill JOIN pasiendaftar_t pd ON pd.norec = sp.noregistrasifk WHERE %2");
    // A subquery tied to the sp of the statement it is put into: the bill's newest counter receipt
    // must fall in the period. A bill paid partly in October and finished at the counter in
    // November is therefore out, although it has an October receipt.
    const QString lastReceiptInPeriod = QStringLiteral(
        "(SELECT MAX(sbm.tglsbm)") + counter + QStringLiteral(" AND sbm.nostrukfk = sp.norec)") + inPeriod;
    // Has no lower bound, as a bill last paid in October may have had its first receipt in
    // September, which belongs to the split as well.
    const QString upToPeriodEnd = QStringLiteral("<= '2024-10-31 23:59:59'");
    // Runs a query twice, with method 1 for cash and every higher one for the rest. The query
    // handed in must still have its %1.
    const auto truth = [this](const QString &sql) {
        return Takings{fromDatabase(sql.arg(QStringLiteral("= 1"))), fromDatabase(sql.arg(QStringLiteral("> 1")))};
    };
    const Takings receiptRows = truth(ofReceipts);
    // 1.505.000,00 in cash and, below, 300.000,00 otherwise. The fixed numbers tie the fixture
    // down: without its rows, printed zeros would agree with summed zeros. A change to the
    // fixture's October receipts has to be carried over here.
    ASSERT_EQ(receiptRows.cash, 150500000);
    ASSERT_EQ(receiptRows.other, 30000000);
    const Takings generalBills = truth(ofGeneralBills);
    // The first argument puts %1 back in its own place, so that truth() can still fill in the
    // method; %2 chooses the bills and %3 the receipts that split them. A bill with services of
    // 100.000 and receipts of 60.000 in cash and 20.000 by another method counts 75.000 as cash
    // and 25.000 as other, each rounded to the cent.
    const Takings paidServices = truth(ofServices.arg(QStringLiteral("%1"), lastReceiptInPeriod, upToPeriodEnd));
    // The bill condition is plain true here; a bill without a counter receipt in the period drops
    // out through the join with the receipts.
    const Takings paidInPeriod = truth(ofServices.arg(QStringLiteral("%1"), QStringLiteral("true"), inPeriod));

    const auto total = [](const QStringList &lines, int cash, int other) {
        const QList<Cents> amounts = amountsOf(DocumentTest::lineWith(lines, {QStringLiteral("TOTAL")}));
        // A row too short for the places asked for yields the -1 of Takings instead of reading
        // past the end.
        return amounts.size() > std::max(cash, other) ? Takings{amounts[cash], amounts[other]} : Takings{};
    };
    const auto summary = [](const QStringList &lines) {
        const QList<Cents> amounts = summaryOf(lines);
        // Asks for a third amount although two are returned, so a summary cut short before its 3 %
        // counts as not printed.
        return amounts.size() >= 3 ? Takings{amounts[0], amounts[1]} : Takings{};
    };
    const QByteArray receipts = "=77&" + October + "&p=&d=&r=&dr=&view=false";
    // The printed column is filled while the table is built, so all eight documents have been
    // asked for before the first comparison. The places given to total() are the document's own:
    // the detail per transaction has another amount before its cash, hence 1 and 2 instead of 0
    // and 1.
    const struct {
        const char *document;
        Takings printed;
        const char *rows;
        Takings expected;
    } documents[] = {
        {"cashier receipt report, summary",
         summary(cashier(ListPrinter, "cetak-laporan-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false")),
         "general patients' bills of the period", generalBills},
        {"receipt recap, TOTAL",
         total(cashier(RecapPrinter,
                       "cetak-rekap-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false", RecapStatus),
               0, 1),
         "general patients' bills of the period", generalBills},
        {"revenue by doctor, summary",
         summary(cashier(ListPrinter, "cetak-laporan-pendapatan-perdokter=&" + October +
                                          "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false")),
         "services of the bills the period's receipts paid", paidInPeriod},
        {"receipt list, TOTAL", total(cashier(ListPrinter, "cetak-laporan-penerimaan-kasir" + receipts), 0, 1),
         "receipts of the period", receiptRows},
        {"receipt list of the older layout, TOTAL",
         total(cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-lama" + receipts), 0, 1), "receipts of the period",
         receiptRows},
        {"paid services list, TOTAL", total(cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-apd" + receipts), 0, 1),
         "services of the bills last paid in the period", paidServices},
        {"receipts per transaction, TOTAL",
         total(cashier(ListPrinter, "cetak-laporan-penerimaan-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai="), 0,
               1),
         "receipts of the period", receiptRows},
        {"receipts per transaction in detail, TOTAL",
         total(cashier(ListPrinter, "cetak-lapporan-detailkasir-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai=",
                       DetailStatus),
               1, 2),
         "receipts of the period", receiptRows},
    };
    for (const auto &document : documents) {
        // Compared as formatted money, so that a failure shows amounts as a reader knows them and
        // not counts of cents.
        EXPECT_EQ(rupiah(document.printed.cash), rupiah(document.expected.cash))
            << document.document << " against the counter's method rows (" << document.rows << "): cash";
        EXPECT_EQ(rupiah(document.printed.other), rupiah(document.expected.other))
            << document.document << " against the counter's method rows (" << document.rows << "): non-cash";
    }
    // The 3 % of the summaries is taken on the non-cash takings, never on a company's transfer.
    EXPECT_EQ(summaryOf(cashier(ListPrinter, "cetak-laporan-penerimaan=&" + October +
                                                 "&idRuangan=&idDokter=&NamaKasir=&view=false"))
                  .value(2),
              generalBills.other * 3 / 100)
        << "cashier receipt report, summary: 3 % against 3 % of the non-cash method rows";
    // Multiplied before it is divided, in whole cents, so that a remainder is cut once, at the
    // end: non-cash takings of 300.000,00 would give 9.000,00.
    EXPECT_EQ(summaryOf(cashier(ListPrinter, "cetak-laporan-pendapatan-perdokter=&" + October +
                                                 "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false"))
                  .value(2),
              paidInPeriod.other * 3 / 100)
        << "revenue by doctor, summary: 3 % against 3 % of the non-cash method rows";
}

// Adds each column twice, over the groups' closing rows and over the registrations' rows, and
// wants both to equal the TOTAL. The lists of sums are compared as a whole, so a different number
// of columns fails as well.
TEST_F(MoneyOfOnePeriod, EveryCashierListsTotalIsTheSumOfItsGroupsAndOfItsRows)
{
    // The receipt lists print a bill's amount due once, on the first of its receipts' rows, so
    // that column adds up too.
    const QByteArray receipts = "=77&" + October + "&p=&d=&r=&dr=&view=false";
    const struct {
        const char *document;
        QStringList lines;
    } documents[] = {
        {"receipt recap",
         cashier(RecapPrinter, "cetak-rekap-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false",
                 RecapStatus)},
        {"receipt list", cashier(ListPrinter, "cetak-laporan-penerimaan-kasir" + receipts)},
        {"receipt list of the older layout", cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-lama" + receipts)},
        {"paid services list", cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-apd" + receipts)},
        {"receipts per transaction",
         cashier(ListPrinter, "cetak-laporan-penerimaan-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai=")},
    };
    for (const auto &document : documents) {
        SCOPED_TRACE(document.document);
        const QString total = lineWith(document.lines, {QStringLiteral("TOTAL")});
        // Without this, a document with neither rows nor TOTAL would compare empty lists and pass.
        ASSERT_FALSE(total.isEmpty()) << document.lines.join(u'\n').toStdString();
        EXPECT_EQ(columnSums(linesWith(document.lines, {QStringLiteral("Jumlah ")})), amountsOf(total))
            << document.document << ": the groups' Jumlah rows against the TOTAL";
        // A registration's row is known by its number. A closing row that named a registration
        // would be added here a second time, so the documents must keep REG- out of theirs.
        EXPECT_EQ(columnSums(linesWith(document.lines, {QStringLiteral("REG-")})), amountsOf(total))
            << document.document << ": the registrations' rows against the TOTAL";
    }
}

// Follows each doctor's medical fee through the receipt recap and the two fee lists, then the
// doctors' sum into the fee rows of the database and the receipt report's summary. The fee lists
// divide the services by hour, so it takes both to give the recap's amount.
TEST_F(MoneyOfOnePeriod, EachDoctorsFeesAreTheSameInTheReceiptRecapAndTheFeeLists)
{
    const QStringList recap = cashier(
        RecapPrinter, "cetak-rekap-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false", RecapStatus);
    const QByteArray lists = "=&" + October + "&idRuangan=&idDokter=&nama=&view=false";
    const QStringList inHours = cashier(ListPrinter, "cetak-laporan-pendapatan-remun" + lists);
    const QStringList offHours = cashier(ListPrinter, "cetak-laporan-pendapatan-ffs" + lists);
    // A fee list's group: karcis, embos, konsul, tindakan and discount.
    const auto listed = [](const QStringList &lines, const QString &doctor) {
        const QList<Cents> amounts = amountsOf(lineWith(lines, {QStringLiteral("Jumlah ") + doctor}));
        // The net of a group is its four fees less the discount: 40, 10, 0, 150 and 20 give 180. A
        // doctor without a group in one list adds nothing from it, as his services may all lie in
        // the other list's hours.
        return amounts.size() == 5 ? amounts[0] + amounts[1] + amounts[2] + amounts[3] - amounts[4] : 0;
    };
    Cents all = 0;
    for (const QString &doctor : Doctors) {
        SCOPED_TRACE(doctor.toStdString());
        const QList<Cents> group = amountsOf(lineWith(recap, {QStringLiteral("Jumlah ") + doctor}));
        // The medical fee is the fourth of the group's five amounts. The size is checked first,
        // because group[3] is read below without a bound.
        ASSERT_EQ(group.size(), 5) << recap.join(u'\n').toStdString();
        EXPECT_EQ(rupiah(group[3]), rupiah(listed(inHours, doctor) + listed(offHours, doctor)))
            << "receipt recap against the in-hours and out-of-hours fee lists: medical fee of " << doctor.toStdString();
        // Added up from the recap's groups of the listed doctors, so a doctor who earns fees in
        // the fixture but is not in Doctors makes the comparison with the database fail.
        all += group[3];
    }
    // The bills' own fee rows, the doctors' together.
    EXPECT_EQ(rupiah(all), rupiah(fromDatabase(QStringLiteral(
                               "SELECT SUM((hargajual - COALESCE(hargadiscount, 0)) * jumlah) FROM pelayananpasiendetail_t"
                               " WHERE komponenhargafk = 35 AND strukfk IN (SELECT norec FROM strukpelayanan_t"
                               " WHERE tglstruk BETWEEN '2024-10-01' AND '2024-10-31 23:59:59'"
                               " AND statusenabled IS DISTINCT FROM false)"))))
        << "receipt recap against the bills' fee rows: medical fee";
    // The third witness for the same sum. Place 4 is the medical fee, right after the four amounts
    // of the takings.
    const QList<Cents> summary = summaryOf(
        cashier(ListPrinter, "cetak-laporan-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false"));
    EXPECT_EQ(rupiah(summary.value(4)), rupiah(all)) << "cashier receipt report's summary against the receipt recap: medical fee";
}

// Checks billed, paid and owed of each posting three ways: on its own card, in its rows on the
// whole card and in its shares in the database. What the single cards leave owed must then be the
// closing figure of the whole card and the one amount of the balance recap.
TEST_F(MoneyOfOnePeriod, EveryPostingBillsPaysAndOwesTheSameOnEveryCard)
{
    // An empty posting number asks for the card of all postings, against which the single cards
    // are held.
    const QStringList whole =
        receivable(CardPrinter, "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=&view=false");
    ASSERT_FALSE(whole.isEmpty());
    Cents owed = 0;
    for (const QString &posting : Postings) {
        SCOPED_TRACE(posting.toStdString());
        const QStringList own = receivable(CardPrinter, "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=" +
                                                            posting.toUtf8() + "&namaPrinted=&view=false");
        const QList<Cents> ownTotal = amountsOf(lineWith(own, {QStringLiteral("Jumlah")}));
        ASSERT_EQ(ownTotal.size(), 3) << own.join(u'\n').toStdString();
        // Puts %1 back for the amount to be summed and sets in the posting. The shares are reached
        // through the posting's rows, so a posting may hold several of them.
        const QString shares = QStringLiteral(
                                   "SELECT SUM(%1) FROM strukpelayananpenjamin_t WHERE norec IN"
                                   " (SELECT nostrukfk FROM postinghutangpiutang_t WHERE noposting = '%2')")
                                   .arg(QStringLiteral("%1"), posting);
        const Cents billed = fromDatabase(shares.arg(QStringLiteral("totalppenjamin")));
        const Cents paid = fromDatabase(shares.arg(QStringLiteral("COALESCE(totalsudahdibayar, 0)")));
        // Owed is worked out here as billed less paid; a share without a stored paid amount counts
        // as nothing paid.
        EXPECT_EQ(ownTotal, (QList<Cents>{billed, paid, billed - paid}))
            << "card of " << posting.toStdString() << " against its shares: billed, paid, owed";
        // The space after the number keeps AU-PP1 from matching a longer number that begins with
        // it.
        const QStringList rows = linesWith(whole, {posting + u' '});
        EXPECT_EQ(columnSums(rows), ownTotal)
            << "whole card against the card of " << posting.toStdString() << ": billed, paid, owed of its rows";
        owed += ownTotal[2];
    }
    EXPECT_EQ(amountsOf(lineWith(whole, {QStringLiteral("Jumlah")})).value(2), owed)
        << "whole card against the postings' own cards: owed";
    const QStringList balance = receivable(BalancePrinter, "cetak-RekapKartuPiutangPerusahaan=1&" + October +
                                                               "&idPerusahaan=&noPosting=&namaPrinted=&view=false");
    // The line is compared as a whole list, so it must hold this one amount and no other.
    EXPECT_EQ(amountsOf(lineWith(balance, {QStringLiteral("KPS - 9931 PT Andalan Utama")})), QList<Cents>{owed})
        << "balance recap against the cards: owed by PT Andalan Utama";
}

// A company's receipt may belong to a bill with shares under several postings and would count
// again for each if a document added it per share. Both documents must therefore come to the plain
// sum of the receipts.
TEST_F(MoneyOfOnePeriod, ThePaymentListCountsEachReceiptOnceAsTheDayRecapDoes)
{
    const Cents received = fromDatabase(QStringLiteral(
        "SELECT SUM(totaldibayar) FROM strukbuktipenerimaan_t WHERE objectkelompoktransaksifk = 76"
        " AND tglsbm BETWEEN '2024-10-01' AND '2024-10-31 23:59:59'"));
    // 2.250.000,00, pinned so that the comparisons below cannot agree on an empty period.
    ASSERT_EQ(received, 225000000);
    const QStringList list = receivable(PaymentPrinter, "cetak-DaftarPembayaranPiutangPerusahaanPeriode=1&" + October +
                                                            "&idPerusahaan=&noCollecting=&namaPrinted=&view=false");
    const QStringList recap = receivable(PaymentPrinter, "cetak-DaftarRekapPembayaranPiutangPerusahaanPeriode=1&" +
                                                             October + "&idPerusahaan=&namaPrinted=&view=false");
    EXPECT_EQ(rupiah(amountsOf(lineWith(list, {QStringLiteral("Jumlah")})).value(0)), rupiah(received))
        << "payment list against the receipts of company payments: Jumlah";
    // The received amount stands second in the recap's closing row and first in the list's, hence
    // value(1) here and value(0) above.
    EXPECT_EQ(rupiah(amountsOf(lineWith(recap, {QStringLiteral("Jumlah")})).value(1)), rupiah(received))
        << "daily payment recap against the receipts of company payments: Jumlah";
    // Adds the list's own rows, so a receipt printed twice would show even if the closing row were
    // right. The rows are found by the transfer's wording; a new October transfer in the fixture
    // has to carry it to be counted.
    EXPECT_EQ(columnSums(linesWith(list, {QStringLiteral("Transfer Oktober")})).value(0), received)
        << "payment list: its rows against its Jumlah";
}

TEST_F(MoneyOfOnePeriod, EachPostingsPaymentListFillsItsSharesInTurnAndThePostingsAddUpToTheWholeList)
{
    // Of every date. A receipt names its bill, not the share it pays, so a bill's transfers fill
    // its shares in key order, each up to its billed amount (the card's paid amounts are those
    // stored today): Transfer Oktober II's 500.000 goes to the 750.000 of AU-PP1's share before
    // AU-PP2's, which the November transfer and the other bills' transfers pay.
    const QStringList whole =
        receivable(PaymentPrinter, "cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=&namaPrinted=&view=false");
    // The expected sums are 800.000,00 and 2.350.000,00, so the whole list has to come to
    // 3.150.000,00. They follow from the fixture's transfers and the order in which a bill's
    // shares are filled, and a change to either has to be worked through again here. The names
    // refer to the elements of Postings, which outlives the test.
    const struct {
        const QString &posting;
        Cents paid;
    } postings[] = {{Postings[1], 80000000}, {Postings[2], 235000000}};
    Cents listed = 0;
    for (const auto &posting : postings) {
        SCOPED_TRACE(posting.posting.toStdString());
        const QStringList own = receivable(PaymentPrinter, "cetak-DaftarPembayaranPiutangPerusahaan=1&noPosting=" +
                                                               posting.posting.toUtf8() + "&namaPrinted=&view=false");
        // Zero when no closing row is found, which the fixed sum below then catches.
        const Cents paid = amountsOf(lineWith(own, {QStringLiteral("Jumlah")})).value(0);
        EXPECT_EQ(rupiah(paid), rupiah(posting.paid))
            << "payment list of " << posting.posting.toStdString() << ": Jumlah paid\n" << own.join(u'\n').toStdString();
        // Adds the first amount of each row that carries the posting's number, so a closing row
        // that leaves out or repeats a row is noticed.
        EXPECT_EQ(columnSums(linesWith(own, {posting.posting + u' '})).value(0), paid)
            << "payment list of " << posting.posting.toStdString() << ": its rows against its Jumlah";
        listed += paid;
    }
    // The whole list may hold no payment beyond those of the two postings, and none of theirs
    // twice.
    EXPECT_EQ(rupiah(listed), rupiah(amountsOf(lineWith(whole, {QStringLiteral("Jumlah")})).value(0)))
        << "payment lists of the active postings against the whole payment list: Jumlah";
}

// A patient's own payment at the counter shows on the company's card, but with zeros in all three
// columns; billed, paid and owed stand on the row of the company's transfer.
TEST_F(MoneyOfOnePeriod, TheCardPutsEveryShareOnTheCompanysPaymentAndNoneOnTheCounters)
{
    const QStringList card =
        receivable(CardPrinter, "cetak-KartuPiutangPerusahaan=1&idPerusahaan=&noPosting=&namaPrinted=&view=false");
    const QStringList counter = linesWith(card, {QStringLiteral("Pembayaran Tagihan Pasien")});
    // The loop below would pass without looking at anything if the card held no such row.
    ASSERT_FALSE(counter.isEmpty()) << card.join(u'\n').toStdString();
    for (const QString &row : counter)
        EXPECT_EQ(amountsOf(row), (QList<Cents>{0, 0, 0}))
            << "company card against the payment list: a patient's receipt at the counter pays no share\n"
            << row.toStdString();
    // A share of 1.000.000,00, billed and paid in full, with nothing left owed.
    EXPECT_EQ(amountsOf(lineWith(card, {QStringLiteral("AU-PP2"), QStringLiteral("Transfer Oktober III")})),
              (QList<Cents>{100000000, 100000000, 0}))
        << "company card against the shares of AU-PP2: REG-C3's share on the company's transfer\n"
        << card.join(u'\n').toStdString();
}

// Matches the detail, one row per vaccination, with the recap, one count per vaccine. If a
// patient's addresses were joined without choosing one, each address would repeat the row and
// raise both count and amount; the single row and the two totals would show it.
TEST_F(MoneyOfOnePeriod, TheVaccineDetailCountsWhatItsRecapCountsWhateverThePatientsAddresses)
{
    const QByteArray period = "=&a=2024-10-01&b=2024-10-31+23:59:59&c=&view=false";
    const QByteArray answer = R"({"Status":"Cetak Detail Penjualan Obat Non Layanan"})";
    const QStringList detail = printed(PharmacyPrinter, "/printvb/farmasi?cetak-detailPemakaianVaksin" + period, answer);
    const QStringList recap = printed(PharmacyPrinter, "/printvb/farmasi?cetak-RekapPemakaianVaksin" + period, answer);
    const QStringList given = linesWith(detail, {QStringLiteral("Vaksin BCG")});
    EXPECT_EQ(given.size(), 1) << "vaccine detail against the service lines: BCG vaccinations\n"
                               << detail.join(u'\n').toStdString();
    EXPECT_TRUE(given.value(0).contains(QStringLiteral("Jl. Cempaka 3"))) << given.value(0).toStdString();
    // The detail's TOTAL: the count, then the amount; the recap's: a count per vaccine, BCG first.
    const QStringList total = lineWith(detail, {QStringLiteral("TOTAL")}).split(u' ');
    const QStringList recapTotal = lineWith(recap, {QStringLiteral("TOTAL")}).split(u' ');
    // Word 0 is TOTAL itself and word 1 the count, compared as text. Past the end value() gives an
    // empty string, so two absent TOTAL rows would agree here; the comparison of the amount below
    // fails in that case.
    EXPECT_EQ(total.value(1), recapTotal.value(1)) << "vaccine detail against the vaccine recap: TOTAL of BCG";
    // One amount is expected, as the count is a whole number without decimals and does not read as
    // an amount. The query takes every line of the product whatever its date, so a line of it
    // outside October in the fixture would upset the comparison.
    EXPECT_EQ(amountsOf(total.join(u' ')), (QList<Cents>{fromDatabase(QStringLiteral(
                                                 "SELECT SUM(jumlah * hargajual) FROM pelayananpasien_t"
                                                 " WHERE produkfk = 10017198"))}))
        << "vaccine detail against the service lines: TOTAL amount";
}

// Checks one very large amount digit by digit, then adds the printed rows and holds them against
// the printed TOTAL. The second part needs no database: the register has to add up by itself.
TEST_F(MoneyOfOnePeriod, TheServiceRegisterPrintsEveryAmountAsTheDatabaseHoldsItAndAddsItsRows)
{
    const QStringList lines = printed(RegisterPrinter,
                                      "/printvb/laporanPelayanan?cetak-BukuRegisterPelayanan=1&tglAwal=2024-10-01"
                                      "&tglAkhir=2024-10-31+23:59:59&r=&d=&k=&dr=&idPegawai=9931&view=false",
                                      R"({"Status":"Cetak Buku Register Pelayanan!!"})");
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_FALSE(lineWith(lines, {QStringLiteral("REG-P6"), QStringLiteral("Paket Bedah 1 9.876.543.210,50 0,00 9.876.543.210,50")})
                     .isEmpty())
        << "service register against the service line: 9.876.543.210,50\n" << lines.join(u'\n').toStdString();
    // The rows (quantity, price, discount, amount) against the TOTAL (discount, amount).
    Cents discount = 0;
    Cents amount = 0;
    for (const QString &line : lines) {
        const QList<Cents> amounts = amountsOf(line);
        // A service's row is known by its three amounts, price, discount and amount; the quantity
        // is a whole number and is not read as one. The TOTAL row is shut out by its first word,
        // so that it cannot be added to its own rows.
        if (amounts.size() == 3 && !line.startsWith(QStringLiteral("TOTAL"))) {
            discount += amounts[1];
            amount += amounts[2];
        }
    }
    EXPECT_EQ(amountsOf(lineWith(lines, {QStringLiteral("TOTAL")})), (QList<Cents>{discount, amount}))
        << "service register: its rows against its TOTAL";
}

// Total and deposit are both 150.000, so the shortfall is 0,00, and the words must say zero
// instead of staying empty.
TEST_F(MoneyOfOnePeriod, ADepositLetterWithoutShortfallWordsItsZero)
{
    const QStringList letter = printed(LetterPrinter,
                                       "/printvb/kasir?cetak-suratTagihanDeposit=1&no=REG-P1&total=150000&deposit=150000"
                                       "&view=false",
                                       R"({"Status":"Cetak Laporan","by":"ul@norwik"})");
    // Joined with spaces, so that a phrase the page breaks over two lines is still found.
    const QString text = letter.join(u' ');
    EXPECT_TRUE(text.contains(QStringLiteral("Kekurangan Deposit : Rp. 0,00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Terbilang : NOL RUPIAH")))
        << "deposit letter against its shortfall of 0,00: the words\n" << text.toStdString();
}

// One service can bring an amount to several staff, each with a row of its own. The staff amounts
// are added row by row, but the price of the service may enter the TOTAL once.
TEST_F(MoneyOfOnePeriod, TheRemunerationTotalPricesEachServiceOnceAndAddsEveryStaffAmount)
{
    const QStringList lines = printed(RemunerationPrinter, "/printvb/remun?cetak-laporan-remunerasi=&r=&d=&c=&p=&view=false",
                                      R"({"Status":"Cetak Laporan Remunerasi!!"})");
    // The staff rows whose closing stands, each with the service it belongs to. The join wants the
    // status to be true, so a closing without a status is out, unlike the bills above, where IS
    // DISTINCT FROM false lets a missing status stand.
    const QString closed = QStringLiteral(
        " FROM detailpegawaipagu_t d JOIN strukclosing_t sc ON sc.norec = d.strukclosingfk AND sc.statusenabled"
        " JOIN strukdetailpagu_t sdp ON sdp.norec = d.norec_sdp");
    // IN takes a service once, however many staff rows point to it; a join would price a service
    // with two staff twice.
    const Cents prices = fromDatabase(
        QStringLiteral("SELECT SUM(hargasatuan * jumlah) FROM pelayananpasien_t WHERE norec IN (SELECT sdp.pelayananpasienfk")
        + closed + u')');
    const Cents staff = fromDatabase(QStringLiteral("SELECT SUM(d.jenispaginilaitotal)") + closed);
    // Makes sure that one registration really has two rows, so that the totals are tested on a
    // report with a repeated registration.
    ASSERT_EQ(linesWith(lines, {QStringLiteral("REG-P2")}).size(), 2) << lines.join(u'\n').toStdString();
    EXPECT_EQ(amountsOf(lineWith(lines, {QStringLiteral("TOTAL")})), (QList<Cents>{prices, staff}))
        << "remuneration report against the closed services and staff amounts: TOTAL Harga Layanan, remuneration\n"
        << lines.join(u'\n').toStdString();
}

// Each ordered service must have one row, and the TOTAL has to fit both the order's lines, by
// quantity, and the printed rows, by amount. A row repeated for a second address would upset all
// three checks.
TEST_F(MoneyOfOnePeriod, TheOrderProofListsEachOrderedServiceOnceWhateverThePatientsAddresses)
{
    const QStringList lines = printed(OrderPrinter, "/printvb/Pendaftaran?cetak-buktilayanan-order-penunjang=1&norec=OR-P5"
                                                    "&pegawai=9931&view=false",
                                      R"({"Status":"Sedang Dicetak!!","by":"ir@norwik"})");
    const QString text = lines.join(u'\n');
    // Whole rupiahs: the last figure of a line is its amount.
    const auto lastFigure = [](const QString &line) { return line.section(u' ', -1).remove(u'.').toLongLong(); };
    // Counts whole rupiahs, not cents: lastFigure() drops the dots and reads 150.000 as 150000.
    // Both sides of the amount comparison below go through it, so the unit is the same.
    qint64 rows = 0;
    for (const char *service : {"Bilirubin Total", "Darah Lengkap"}) {
        const QStringList listed = linesWith(lines, {QLatin1String(service)});
        EXPECT_EQ(listed.size(), 1) << "order proof against the order's lines: rows of " << service << "\n"
                                    << text.toStdString();
        // A service without a row adds zero, as the last word of an empty string converts to 0.
        rows += lastFigure(listed.value(0));
    }
    const QString total = lineWith(lines, {QStringLiteral("TOTAL")});
    // The second word of the closing row is the quantity. fromDatabase() gives hundredths, hence
    // the division: a sum of 3 comes as 300.
    EXPECT_EQ(total.section(u' ', 1, 1).toLongLong(),
              fromDatabase(QStringLiteral("SELECT SUM(qtyproduk) FROM orderpelayanan_t WHERE noorderfk = 'so-p5'")) / 100)
        << "order proof against the order's lines: TOTAL quantity\n" << text.toStdString();
    EXPECT_EQ(lastFigure(total), rows) << "order proof: its rows against its TOTAL\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Jl. Cempaka 3"))) << text.toStdString();
    // One address is printed and the other is not: the proof has to settle on a single one instead
    // of listing the services under each.
    EXPECT_FALSE(text.contains(QStringLiteral("Jl. Flamboyan 7"))) << text.toStdString();
}

// The discount is stored per unit, so 5.000 on a line with quantity 3 has to count as 15.000 in
// the TOTAL.
TEST_F(MoneyOfOnePeriod, TheInpatientRevenueRecapTakesEachLinesDiscountTimesItsQuantity)
{
    const QStringList lines = printed(InpatientPrinter,
                                      "/printvb/laporanPelayanan?cetak-LaporanRekapPendapataninap=1&" + October +
                                          "&d=&r=&p=&view=false",
                                      R"({"Status":"Cetak Laporan Volume Kegiatan dan Pendapatan Per Kelas"})");
    // Sums the lines of one room without looking at the date, so a discounted line of that room
    // outside October in the fixture would upset the comparison. SUM passes over lines whose
    // discount is null.
    const Cents discount = fromDatabase(QStringLiteral(
        "SELECT SUM(pp.hargadiscount * pp.jumlah) FROM pelayananpasien_t pp"
        " JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk WHERE apd.objectruanganfk = 9934"));
    // The discount is the sixth amount of the TOTAL. A shorter row reads as zero, which fails as
    // long as the fixture grants a discount in that room.
    EXPECT_EQ(amountsOf(lineWith(lines, {QStringLiteral("TOTAL")})).value(5), discount)
        << "inpatient revenue recap against the lines: TOTAL discount\n" << lines.join(u'\n').toStdString();
}

// Compares two documents and the prescription lines pair by pair over four figures, so the
// failures tell which of the three stands alone.
TEST_F(MoneyOfOnePeriod, TheDispensingDetailDispensesWhatTheDailySalesRecapSells)
{
    // The detail lists the period's over-the-counter sales beside its prescriptions, the
    // prescription recap does not; the period has no over-the-counter sale, so both TOTALs
    // count the prescription lines alone: quantity, subtotal, discount total and fee.
    const QString ofPeriod = QStringLiteral(
        "SELECT COALESCE(SUM(%1), 0) FROM pelayananpasien_t pp JOIN strukresep_t sr ON sr.norec = pp.strukresepfk"
        " WHERE sr.tglresep BETWEEN '2024-10-01 00:00:00' AND '2024-10-31 23:59:59'");
    ASSERT_EQ(fromDatabase(QStringLiteral("SELECT COUNT(*) FROM strukpelayanan_t WHERE nostruk LIKE 'OB%'")), 0)
        << "the fixture's over-the-counter sales, which the dispensing detail alone would count";
    // In the order of the TOTAL's columns, since the loop below pairs them by index. Price and
    // discount are multiplied by the quantity of their line, but the fee is taken once per line
    // whatever its quantity.
    const struct {
        const char *figure;
        Cents rows;
    } figures[] = {
        {"quantity", fromDatabase(ofPeriod.arg(QStringLiteral("pp.jumlah")))},
        {"subtotal", fromDatabase(ofPeriod.arg(QStringLiteral("pp.jumlah * pp.hargajual")))},
        {"discount total", fromDatabase(ofPeriod.arg(QStringLiteral("pp.jumlah * COALESCE(pp.hargadiscount, 0)")))},
        {"fee", fromDatabase(ofPeriod.arg(QStringLiteral("COALESCE(pp.jasa, 0)")))},
    };
    const QByteArray period = "=Rina+Marlina&a=2024-10-01+00:00:00&b=2024-10-31+23:59:59&r=&k=&p=&view=false";
    // A TOTAL line: the quantity, a whole number, then the three amounts.
    const auto total = [](const QStringList &lines) {
        const QString line = lineWith(lines, {QStringLiteral("TOTAL ")});
        // The quantity has no decimals and is therefore not among amountsOf(); it is read as the
        // second word and brought to hundredths, as fromDatabase() gives it: 12 becomes 1200.
        // Without a TOTAL row the list holds a single zero, and the size checks below stop the
        // test.
        return QList<Cents>{line.section(u' ', 1, 1).toLongLong() * 100} + amountsOf(line);
    };
    const QStringList detail = printed(DispensingPrinter, "/printvb/farmasi?cetak-DetailPengeluaranObat" + period,
                                       R"({"Status":"Cetak Penjualan Obat Per Dokter"})");
    const QStringList recap = printed(PharmacyPrinter, "/printvb/farmasi?cetak-RekapPenjualanHarian" + period,
                                      R"({"Status":"Cetak Rekap Penjualan Harian Farmasi"})");
    const QList<Cents> detailTotal = total(detail);
    const QList<Cents> recapTotal = total(recap);
    ASSERT_EQ(detailTotal.size(), 4) << detail.join(u'\n').toStdString();
    ASSERT_EQ(recapTotal.size(), 4) << recap.join(u'\n').toStdString();
    for (qsizetype i = 0; i < 4; ++i) {
        EXPECT_EQ(rupiah(detailTotal[i]), rupiah(recapTotal[i]))
            << "dispensing detail against the daily sales recap: TOTAL " << figures[i].figure;
        EXPECT_EQ(rupiah(detailTotal[i]), rupiah(figures[i].rows))
            << "dispensing detail against the period's prescription lines: TOTAL " << figures[i].figure;
        EXPECT_EQ(rupiah(recapTotal[i]), rupiah(figures[i].rows))
            << "daily sales recap against the period's prescription lines: TOTAL " << figures[i].figure;
    }
}

// Prints the receipt report once for each doctor and once with no doctor given. A doctor's run
// must credit him what his group in the recap does, and the runs together must give the run of
// all, so no fee is lost or credited twice.
TEST_F(MoneyOfOnePeriod, EachDoctorsRunOfTheReceiptReportCreditsHimWhatTheRecapDoesAndTheDoctorsAddUp)
{
    const QStringList recap = cashier(
        RecapPrinter, "cetak-rekap-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false", RecapStatus);
    const auto receiptReport = [this](const QByteArray &doctor) {
        return summaryOf(cashier(ListPrinter, "cetak-laporan-penerimaan=&" + October + "&idRuangan=&idDokter=" + doctor +
                                                  "&NamaKasir=&view=false"));
    };
    Cents doctors = 0;
    // The index ties the id sent with the request to the name looked up in the recap.
    for (qsizetype i = 0; i < Doctors.size(); ++i) {
        SCOPED_TRACE(Doctors[i].toStdString());
        const Cents own = receiptReport(DoctorIds[i]).value(4);
        const QList<Cents> group = amountsOf(lineWith(recap, {QStringLiteral("Jumlah ") + Doctors[i]}));
        EXPECT_EQ(rupiah(own), rupiah(group.value(3)))
            << "cashier receipt report of " << Doctors[i].toStdString() << ", summary, against the receipt recap's group of "
            << Doctors[i].toStdString() << ": medical fee";
        doctors += own;
    }
    // An empty id asks for every doctor. A doctor who earns fees in the fixture but is not in
    // DoctorIds would make the two sides differ.
    EXPECT_EQ(rupiah(doctors), rupiah(receiptReport("").value(4)))
        << "cashier receipt report of each doctor against the cashier receipt report of every doctor: medical fee";
}

// Compares two doctors whose hours follow different rules. For the one of the second type the
// whole group of the recap counts; for the one of the first type the recap's lines are sorted with
// inFeeHours() and those outside the hours are left out.
TEST_F(MoneyOfOnePeriod, TheOutpatientFeeForServiceTakesTheRecapsFeesOfTheServicesInItsHours)
{
    const QStringList recap = cashier(
        RecapPrinter, "cetak-rekap-penerimaan=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false", RecapStatus);
    // The fee for service counts a service by its time and the recap a bill by its date; the
    // two agree on this period's services, which were billed in it.
    const auto feeForService = [this](const QByteArray &doctor, const QByteArray &type) {
        // The type is sent beside the doctor's id and has to be the one that doctor has in the
        // fixture. There is no view in the request, and the result is read from the preview.
        EXPECT_EQ(request("/printvb/kasir?cetak-laporan-ffs-jalan=3&tglAwal=2024-10-01&tglAkhir=2024-10-31"
                          "&PrinteDBY=Rina+Marlina&personKa=1&idDokter=" + doctor +
                          "&tglLibur=&kdRuangan=&kpid=&tipeDokter=" + type)
                      .toStdString(),
                  R"({"Status":"Cetak Laporan","by":"ul@norwik"})");
        return newPreviewLines();
    };
    // The fee of a TOTAL line: its last amount.
    const auto fee = [](const QStringList &lines) {
        const QList<Cents> amounts = amountsOf(lineWith(lines, {QStringLiteral("TOTAL")}));
        // -1 for an absent TOTAL, so that it cannot agree with a fee of zero.
        return amounts.isEmpty() ? -1 : amounts.last();
    };
    // dr. Ahmad, of the second staff type, earns on every day whole.
    const QStringList ahmad = feeForService("9932", "2");
    EXPECT_EQ(rupiah(fee(ahmad)), rupiah(amountsOf(lineWith(recap, {QStringLiteral("Jumlah ") + Doctors[0]})).value(3)))
        << "outpatient fee for service of " << Doctors[0].toStdString() << " against the receipt recap's group: medical fee\n"
        << ahmad.join(u'\n').toStdString();
    // dr. Maya, of the first, in the off hours alone: of the lines of her group, those of a
    // registration whose service lies in them.
    static const QRegularExpression number(QStringLiteral("REG-\\S+"));
    const qsizetype group = recap.indexOf(lineWith(recap, {QStringLiteral("Dokter : ") + Doctors[1]}));
    const qsizetype groupEnd = recap.indexOf(lineWith(recap, {QStringLiteral("Jumlah ") + Doctors[1]}));
    // Also guards the call of mid() below: were both indexes the same, the length would be -1,
    // which Qt takes as everything to the end.
    ASSERT_LT(group, groupEnd) << recap.join(u'\n').toStdString();
    // Means the fee-for-service hours that inFeeHours() knows, the opposite of the in-hours lists
    // for which other tests use this name.
    Cents inHours = 0;
    // The lines between the doctor's heading and the closing row of the group, without those two,
    // so the group's sum is not added to its own lines.
    for (const QString &line : recap.mid(group + 1, groupEnd - group - 1)) {
        const QString registration = number.match(line).captured();
        if (registration.isEmpty())
            continue;
        // One time decides for the whole line: the earliest service of that registration with this
        // doctor. The fixture must therefore not give a registration services of hers on both
        // sides of a limit, as the line's fee could not be divided here.
        const QDateTime served = database
                                     .column(QStringLiteral(
                                         "SELECT MIN(pp.tglpelayanan) FROM pelayananpasien_t pp"
                                         " JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
                                         " JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                                         " WHERE pd.noregistrasi = '%1' AND apd.objectpegawaifk = 9933").arg(registration))
                                     .value(0)
                                     .toDateTime();
        if (inFeeHours(served))
            inHours += amountsOf(line).value(3);
    }
    const QStringList maya = feeForService("9933", "1");
    EXPECT_EQ(rupiah(fee(maya)), rupiah(inHours))
        << "outpatient fee for service of " << Doctors[1].toStdString()
        << " against the receipt recap's lines of her services at 06:59:00 and before or in the evening: medical fee\n"
        << maya.join(u'\n').toStdString() << "\n" << recap.join(u'\n').toStdString();
}

// The two sales recaps divide the prescription lines into drugs and consumables. Together they
// must give the recap of all of them, with no line left out and none in both.
TEST_F(MoneyOfOnePeriod, TheDrugAndConsumablesSalesTogetherSellWhatThePharmacySalesRecapSells)
{
    const QByteArray period = "=Rina+Marlina&a=2024-10-01+00:00:00&b=2024-10-31+23:59:59&r=&k=&p=&view=false";
    // A TOTAL line's quantity, a whole number, and its first amount; nothing where none prints.
    const auto total = [](const QStringList &lines) {
        const QString line = lineWith(lines, {QStringLiteral("TOTAL ")});
        // Has two elements in every case. Without a TOTAL row both are zero, so a recap that sold
        // nothing of its kind adds nothing instead of failing.
        return QList<Cents>{line.section(u' ', 1, 1).toLongLong() * 100, amountsOf(line).value(0)};
    };
    const QStringList recap = printed(PharmacyPrinter, "/printvb/farmasi?cetak-RekapPenjualanHarian" + period,
                                      R"({"Status":"Cetak Rekap Penjualan Harian Farmasi"})");
    const QByteArray sold = R"({"Status":"Cetak Rekap Penjualan Obat"})";
    const QList<Cents> drugs = total(printed(DrugRecapPrinter, "/printvb/farmasi?cetak-RekapPenjualanObat" + period, sold));
    const QList<Cents> supplies =
        total(printed(DrugRecapPrinter, "/printvb/farmasi?cetak-RekapPenjualanObat-Bhp" + period, sold));
    const QList<Cents> all = total(recap);
    // Keeps zero plus zero against zero from passing as agreement.
    ASSERT_GT(all.value(1), 0) << recap.join(u'\n').toStdString();
    const char *const figures[] = {"quantity", "subtotal"};
    for (qsizetype i = 0; i < 2; ++i)
        EXPECT_EQ(rupiah(drugs.value(i) + supplies.value(i)), rupiah(all.value(i)))
            << "drug sales recap and consumables sales recap together against the pharmacy sales recap: TOTAL "
            << figures[i];
}

// Goes in steps: the twelve fee amounts of two documents place by place, the net revenue of the
// revenue report, the finance recap and the database's rows, the finance recap's two fees, and
// last that the cancelled bill has a row in neither of the two.
TEST_F(MoneyOfOnePeriod, TheRevenueReportAndTheFinanceRecapCountTheFeesOfRevenueByDoctorAndTheSameRevenue)
{
    // The three take the services of the period's registrations: revenue by doctor and the
    // finance recap by the registration's time, the revenue report by the visit's (the
    // fixture's visits take their registration's). Revenue by doctor splits its rows by how
    // their bills were paid, so what it shares with the two is its fees; the revenue report
    // and the finance recap share the rows' net amount as well. None counts a cancelled bill.
    const QStringList byDoctor = cashier(ListPrinter, "cetak-laporan-pendapatan-perdokter=&" + October +
                                                          "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false");
    const QStringList revenue = cashier(ListPrinter, "cetak-laporan-pendapatan=&" + October +
                                                         "&idDepartemen=&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false");
    const QStringList recap =
        cashier(RecapPrinter, "cetak-rekap-pendapatan-keuangan=&" + October + "&idRuangan=&idKelompok=&NamaKasir=Rina&view=false",
                R"({"Status":"Cetak Rekap Pendapatan","by":"ul@norwik"})");
    // Revenue by doctor's summary: the takings (four amounts), then the two fees' five amounts
    // each, zero and the paramedic remainder, which the revenue report's tallies print alike.
    const QList<Cents> doctorFees = summaryOf(byDoctor).mid(4);
    // Five amounts for each of the two fees and two more. Checked first, as the comparisons below
    // index the list directly.
    ASSERT_EQ(doctorFees.size(), 12) << byDoctor.join(u'\n').toStdString();
    // The tallies begin at this heading. What stands before it is cut off, so that place 0 is the
    // medical fee here as it is in doctorFees.
    const qsizetype tallies = revenue.indexOf(QStringLiteral("JASA MEDIS DAN PARAMEDIS"));
    ASSERT_GE(tallies, 0) << revenue.join(u'\n').toStdString();
    const QList<Cents> revenueFees = amountsOf(revenue.mid(tallies).join(u' '));
    // Labels for the failure text, in the order of the amounts. An amount added to the summary
    // needs a label here, a new size above and a new end of the loop.
    const char *const fees[] = {"medical fee",       "medical fee, 10 % in office hours", "medical fee",
                                "medical fee, 7.5 %", "medical fee received",            "paramedic fee",
                                "paramedic fee, 10 % in office hours", "paramedic fee",  "paramedic fee, 7.5 %",
                                "paramedic fee received", "others", "paramedic fee received"};
    // A tally that is not printed reads as -1 and so fails at its own place, with its own label.
    for (qsizetype i = 0; i < 12; ++i)
        EXPECT_EQ(rupiah(revenueFees.value(i, -1)), rupiah(doctorFees[i]))
            << "revenue report's tallies against revenue by doctor's summary: " << fees[i];
    // 657.500,00, fixed here because the loop above compares two documents with each other and
    // would not notice if both were off by the same amount.
    EXPECT_EQ(doctorFees[0], 65750000) << "revenue by doctor's summary against the fee rows of the period: medical fee";

    // The revenue report's TOTAL: karcis, embos, konsul, tindakan and discount; the finance
    // recap's: general and guarantor revenue, then the medical and paramedic fee.
    const QList<Cents> listed = amountsOf(lineWith(revenue, {QStringLiteral("TOTAL")}));
    const QList<Cents> recapped = amountsOf(lineWith(recap, {QStringLiteral("TOTAL")}));
    ASSERT_EQ(listed.size(), 5) << revenue.join(u'\n').toStdString();
    ASSERT_EQ(recapped.size(), 4) << recap.join(u'\n').toStdString();
    // The left join keeps services that are on no bill: their status is null, which is distinct
    // from false. Services of a cancelled bill go, as do those of product type 97. The period is
    // that of the registration, not of the service.
    const Cents net = fromDatabase(QStringLiteral(
        "SELECT SUM((pp.hargajual - COALESCE(pp.hargadiscount, 0)) * pp.jumlah) FROM pelayananpasien_t pp"
        " JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
        " JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
        " JOIN produk_m pr ON pr.id = pp.produkfk JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
        " LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk"
        " WHERE pd.tglregistrasi BETWEEN '2024-10-01 00:00:00' AND '2024-10-31 23:59:59'"
        " AND djp.objectjenisprodukfk <> 97 AND sp.statusenabled IS DISTINCT FROM false"));
    // The report has four fee columns and the discount in a fifth, the recap two net amounts by
    // kind of patient. Fees of 400 with a discount of 50 therefore have to equal general and
    // guarantor revenue of 350 together.
    EXPECT_EQ(rupiah(listed[0] + listed[1] + listed[2] + listed[3] - listed[4]), rupiah(recapped[0] + recapped[1]))
        << "revenue report against the finance recap: TOTAL net revenue";
    EXPECT_EQ(rupiah(recapped[0] + recapped[1]), rupiah(net))
        << "finance recap against the service rows of the period's registrations, no cancelled bill's: TOTAL revenue";
    EXPECT_EQ(rupiah(recapped[2]), rupiah(doctorFees[0])) << "finance recap against revenue by doctor's summary: medical fee";
    // Place 5 is the first of the second fee's five amounts, as place 0 is the first of the
    // medical fee's.
    EXPECT_EQ(rupiah(recapped[3]), rupiah(doctorFees[5]))
        << "finance recap against revenue by doctor's summary: paramedic fee";
    // The space after the number keeps REG-P9 from matching a longer number. Comparing the pointer
    // tells the message which document it is looking at.
    for (const QStringList *document : {&revenue, &recap})
        EXPECT_TRUE(linesWith(*document, {QStringLiteral("REG-P9 ")}).isEmpty())
            << (document == &revenue ? "revenue report" : "finance recap")
            << " against the cancelled bill of REG-P9: a row\n" << document->join(u'\n').toStdString();
}

// Holds four journals against the finance recap and the database: the daily and the
// administration-fee journal together against revenue, the non-cash and the guarantor journal
// against shares and discounts. A cancelled bill must stay out of the amounts and out of the
// lines.
TEST_F(MoneyOfOnePeriod, TheJournalsBookWhatTheRevenueDocumentsCountAndNoCancelledBill)
{
    // The daily revenue and administration-fee journals take a service by its time, the
    // finance recap by its registration's: they share the services of a period whose
    // services and registrations fall in it alike, as October's of a product type do.
    const QString inOctober = QStringLiteral(" BETWEEN '2024-10-01 00:00:00' AND '2024-10-31 23:59:59'");
    // Both sides of <> are conditions, so it counts the services that meet one of them and not the
    // other. There must be none: otherwise the journals, which go by service time, and the recap,
    // which goes by registration, would differ by right and the comparisons below would say
    // nothing.
    ASSERT_EQ(fromDatabase(QStringLiteral(
                  "SELECT COUNT(*) * 100 FROM pelayananpasien_t pp JOIN antrianpasiendiperiksa_t apd"
                  " ON apd.norec = pp.noregistrasifk JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
                  " JOIN produk_m pr ON pr.id = pp.produkfk JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
                  " WHERE (pp.tglpelayanan%1) <> (pd.tglregistrasi%1)").arg(inOctober)),
              0)
        << "the services of October registered in another month, or October's registrations served in another";
    const auto journal = [this](const QByteArray &key, const QByteArray &period) {
        return printed(JournalPrinter, "/printvb/akuntansi?" + key + "=1&" + period + "&d=&r=&p=Rina&view=false",
                       R"({"Status":"Cetak Jurnal"})");
    };
    // Bare days for the non-cash and the guarantor journal; the daily and the administration-fee
    // journal get October with its times.
    const QByteArray days = "tglAwal=2024-10-01&tglAkhir=2024-10-31";
    const QStringList daily = journal("cetak-jurnal", October);
    const QStringList fees = journal("cetak-jurnal-administrasi", October);
    const QStringList nonCash = journal("cetak-jurnal-balik", days);
    const QStringList guarantors = journal("cetak-jurnal-penjamin", days);
    const QList<Cents> recap = amountsOf(lineWith(
        cashier(RecapPrinter, "cetak-rekap-pendapatan-keuangan=&" + October + "&idRuangan=&idKelompok=&NamaKasir=&view=false",
                R"({"Status":"Cetak Rekap Pendapatan","by":"ul@norwik"})"),
        {QStringLiteral("TOTAL")}));
    ASSERT_EQ(recap.size(), 4);
    const auto journalled = [](const QStringList &lines) {
        // The first amount of the closing line, or -1, so that a journal without one is not taken
        // for a journal of zero.
        return amountsOf(lineWith(lines, {QStringLiteral("Total Pendapatan")})).value(0, -1);
    };
    // The recap has the administration fees within its revenue, while the journals book them
    // apart, so it takes both journals to match it.
    EXPECT_EQ(rupiah(journalled(daily) + journalled(fees)), rupiah(recap[0] + recap[1]))
        << "daily revenue journal and administration-fee journal together against the finance recap: Total Pendapatan"
           " against TOTAL revenue\n" << daily.join(u'\n').toStdString() << "\n" << fees.join(u'\n').toStdString();
    // Counts the fees that are on no bill, at price times quantity and with no discount taken off.
    EXPECT_EQ(rupiah(journalled(fees)), rupiah(fromDatabase(QStringLiteral(
                                            "SELECT SUM(hargajual * jumlah) FROM pelayananpasien_t"
                                            " WHERE produkfk = 10011571 AND strukfk IS NULL AND tglpelayanan%1").arg(inOctober))))
        << "administration-fee journal against the administration fees of no bill: Total Pendapatan";

    // The guarantors' shares and the discounts: the non-cash journal takes a share by its
    // bill's date and a discount by its service's day, the guarantor journal both by the
    // registration's day, so REG-P6's ward discount stands on 22 October in one and on the
    // 21st in the other; the month's totals are what they share.
    const Cents shares = fromDatabase(QStringLiteral(
        "SELECT SUM(totalprekanan) FROM strukpelayanan_t WHERE statusenabled IS DISTINCT FROM false AND tglstruk%1").arg(inOctober));
    // On a left join, IS NOT false keeps services on no bill, whose status is null, and drops
    // those of a cancelled bill. The discount is per unit, hence the quantity.
    const Cents discounts = fromDatabase(QStringLiteral(
        "SELECT SUM(pp.hargadiscount * pp.jumlah) FROM pelayananpasien_t pp LEFT JOIN strukpelayanan_t sp"
        " ON sp.norec = pp.strukfk WHERE sp.statusenabled IS NOT false AND pp.tglpelayanan%1").arg(inOctober));
    // Umum, Perusahaan, BPJS, Diskon, Total.
    const QList<Cents> guaranteed = amountsOf(lineWith(guarantors, {QStringLiteral("Jumlah Pendapatan")}));
    ASSERT_EQ(guaranteed.size(), 5) << guarantors.join(u'\n').toStdString();
    // The spaces on both sides pick lines where the words stand between other text, and the first
    // amount of each such line is added up.
    EXPECT_EQ(rupiah(columnSums(linesWith(nonCash, {QStringLiteral(" Piutang Perusahaan ")})).value(0)), rupiah(shares))
        << "non-cash journal against the guarantor shares of October's bills: Piutang Perusahaan";
    // Place 1 is the Perusahaan column and, below, place 3 the Diskon column.
    EXPECT_EQ(rupiah(guaranteed[1]), rupiah(shares))
        << "guarantor journal against the guarantor shares of October's bills: Jumlah Perusahaan";
    EXPECT_EQ(rupiah(columnSums(linesWith(nonCash, {QStringLiteral(" Potongan ")})).value(0)), rupiah(discounts))
        << "non-cash journal against October's discounts, no cancelled bill's: Potongan\n" << nonCash.join(u'\n').toStdString();
    EXPECT_EQ(rupiah(guaranteed[3]), rupiah(discounts))
        << "guarantor journal against October's discounts, no cancelled bill's: Jumlah Diskon\n"
        << guarantors.join(u'\n').toStdString();
    // Nothing else may be in the non-cash total: the two kinds of entry checked above have to make
    // up all of it.
    EXPECT_EQ(rupiah(journalled(nonCash)), rupiah(shares + discounts))
        << "non-cash journal against the guarantor shares and discounts: Total Pendapatan Non Tunai";
    for (const QStringList *document : {&daily, &fees})
        EXPECT_TRUE(linesWith(*document, {QStringLiteral("REG-P9 ")}).isEmpty())
            << (document == &daily ? "daily revenue journal" : "administration-fee journal")
            << " against the cancelled bill of REG-P9: a line";
}

// Prints every money document twice, with the companies' later payments in the database and
// without them, and compares the prints row by row. A document of October may not change because
// of what a company paid in November.
TEST_F(MoneyOfOnePeriod, EveryMoneyDocumentPrintsThePeriodAlikeWhetherOrNotTheCompaniesHavePaidSince)
{
    // REG-C5's company paid in November, REG-C3's partly: neither payment is the counter's,
    // so none moves a bill, its cashier or its period.
    const QMap<QString, QStringList> paidSince = everyMoneyDocument();
    // The payments are deleted and not put back within the test, so the state that has them had to
    // be printed first.
    withoutTheCompaniesLaterPayments();
    const QMap<QString, QStringList> notYet = everyMoneyDocument();
    for (auto document = paidSince.cbegin(); document != paidSince.cend(); ++document) {
        const std::string name = document.key().toStdString();
        const QMap<QString, QList<Cents>> after = figuresOf(document.value());
        const QMap<QString, QList<Cents>> before = figuresOf(notYet.value(document.key()));
        // Two prints without any figure would be equal to each other; this turns that into a
        // failure.
        EXPECT_FALSE(before.isEmpty()) << name << " printed no figure";
        // The rows of both prints, each once after the next step. A row found in one print alone
        // is compared with an empty list and fails instead of being passed over.
        QStringList rows = after.keys() + before.keys();
        rows.removeDuplicates();
        for (const QString &row : rows)
            EXPECT_EQ(after.value(row), before.value(row))
                << name << " with the companies' November payments against " << name << " without them: row \""
                << row.toStdString() << "\"";
    }
}

// The medical fee is followed through six documents: the two lists by hour add up to the recap,
// and revenue by doctor and its recap give the amount of the receipt report. A cancelled and a
// standing bill then show that rows are chosen by the bill's status.
TEST_F(MoneyOfOnePeriod, TheFeeListsAndRecapsCountTheFeesOfTheReceiptReportAndTheRecap)
{
    const QByteArray byCashier = "=&" + October + "&idRuangan=&idDokter=&NamaKasir=&view=false";
    const QStringList recap = cashier(RecapPrinter, "cetak-rekap-penerimaan" + byCashier, RecapStatus);
    const QStringList report = cashier(ListPrinter, "cetak-laporan-penerimaan" + byCashier);
    // A fee list's line: karcis, embos, konsul, tindakan and discount.
    const auto fee = [](const QString &line) {
        const QList<Cents> amounts = amountsOf(line);
        // -1 for a line without exactly five amounts, so that an absent TOTAL is not taken for a
        // fee of zero.
        return amounts.size() == 5 ? amounts[0] + amounts[1] + amounts[2] + amounts[3] - amounts[4] : -1;
    };
    const QList<Cents> recapTotal = amountsOf(lineWith(recap, {QStringLiteral("TOTAL")}));
    ASSERT_EQ(recapTotal.size(), 5) << recap.join(u'\n').toStdString();
    const QStringList inHours = cashier(ListPrinter, "cetak-laporan-penerimaan-remun" + byCashier);
    const QStringList offHours = cashier(ListPrinter, "cetak-laporan-penerimaan-ffs" + byCashier);
    // The two lists divide the receipts by hour, so neither gives the recap's fee alone. Their
    // discount has to come off first, which fee() does.
    EXPECT_EQ(rupiah(fee(lineWith(inHours, {QStringLiteral("TOTAL")})) + fee(lineWith(offHours, {QStringLiteral("TOTAL")}))),
              rupiah(recapTotal[3]))
        << "in-hours and off-hours receipts together against the receipt recap: TOTAL medical fee";

    // The revenue documents by registration count the medical fee of the receipt report's
    // bills: this period's registrations are its bills'.
    const Cents medical = summaryOf(report).value(4, -1);
    const QList<Cents> byDoctor = summaryOf(cashier(ListPrinter, "cetak-laporan-pendapatan-perdokter=&" + October +
                                                                     "&idRuangan=&idDokter=&idKelompok=&namaPrinted=&view=false"));
    EXPECT_EQ(rupiah(byDoctor.value(4, -1)), rupiah(medical))
        << "revenue by doctor against the cashier receipt report: summary medical fee";
    const QStringList doctorRecap = revenueRecapByDoctor();
    const QList<Cents> doctorRecapTotal = amountsOf(lineWith(doctorRecap, {QStringLiteral("TOTAL")}));
    // Looks for the amount at any place of the TOTAL, so it shows that the fee is printed there
    // but not in which column.
    EXPECT_TRUE(doctorRecapTotal.contains(medical))
        << "revenue recap by doctor against the cashier receipt report: TOTAL medical fee " << rupiah(medical) << "\n"
        << doctorRecap.join(u'\n').toStdString();
    // The cancelled bill of REG-P14 earned nothing in any of them.
    const QStringList unitDetail = unitRevenue(UnitDetailPrinter, "cetak-LaporanPendapatanRuanganDetail");
    // The match is on part of a line and without a space after the number, so a later registration
    // such as REG-P140 would be caught here too.
    for (const auto &[name, lines] : {std::pair{"revenue recap by doctor", doctorRecap}, std::pair{"revenue by unit in detail", unitDetail},
                                      std::pair{"in-hours receipts", inHours}, std::pair{"off-hours receipts", offHours},
                                      std::pair{"receipt recap", recap}, std::pair{"cashier receipt report", report}})
        EXPECT_TRUE(linesWith(lines, {QStringLiteral("REG-P14")}).isEmpty())
            << name << " against the cancelled bill of REG-P14: a row\n" << lines.join(u'\n').toStdString();
    // The bill whose status is true stands in each.
    for (const auto &[name, lines] : {std::pair{"receipt recap", recap}, std::pair{"cashier receipt report", report},
                                      std::pair{"revenue by unit in detail", unitDetail}})
        EXPECT_FALSE(linesWith(lines, {QStringLiteral("REG-P15")}).isEmpty())
            << name << " against the standing bill of REG-P15: no row\n" << lines.join(u'\n').toStdString();
}

// A bill with two receipts in the period has two rows in the lists but is due once: 500.000 paid
// in two parts counts as 500.000, not 1.000.000. EXISTS in the query likewise takes a bill once,
// where a join would add it for each of its receipts.
TEST_F(MoneyOfOnePeriod, TheReceiptListsTotalAmountDueTakesEachListedBillOnce)
{
    const QByteArray receipts = "=77&" + October + "&p=&d=&r=&dr=&view=false";
    // The bills of the counter's receipts of the period, each once.
    const Cents due = fromDatabase(QStringLiteral(
        "SELECT SUM(sp.totalharusdibayar) FROM strukpelayanan_t sp WHERE COALESCE(sp.statusenabled, true)"
        " AND EXISTS (SELECT 1 FROM strukbuktipenerimaan_t sbm WHERE sbm.nostrukfk = sp.norec"
        " AND COALESCE(sbm.statusenabled, true) AND sbm.objectkelompoktransaksifk IS DISTINCT FROM 76"
        " AND sbm.tglsbm BETWEEN '2024-10-01 00:00:00' AND '2024-10-31 23:59:59')"));
    // These are the three lists that go by receipts, where a bill can appear on more than one row.
    const struct {
        const char *document;
        QStringList lines;
    } documents[] = {
        {"receipt list", cashier(ListPrinter, "cetak-laporan-penerimaan-kasir" + receipts)},
        {"receipt list of the older layout", cashier(CashierPrinter, "cetak-laporan-penerimaan-kasir-lama" + receipts)},
        {"receipts per transaction",
         cashier(ListPrinter, "cetak-laporan-penerimaan-pertransaksi=&" + October + "&r=&dr=&view=false&pegawai=")},
    };
    // The amount due is the fifth amount of the TOTAL in all three; -1 stands in for an absent
    // one, so it cannot agree with a sum of zero.
    for (const auto &document : documents)
        EXPECT_EQ(rupiah(amountsOf(lineWith(document.lines, {QStringLiteral("TOTAL")})).value(4, -1)), rupiah(due))
            << document.document << " against the bills of the counter's receipts, each once: TOTAL Harus Dibayar\n"
            << document.lines.join(u'\n').toStdString();
}
