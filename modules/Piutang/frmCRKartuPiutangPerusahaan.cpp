/*
 * Prints the company card, its detail over a period and the balance recap through one common path.
 * Each public method describes its document as a definition, a query, a balance column, a fill
 * step and a print key, and print carries these out in a fixed order. The query runs once to total
 * the balance for the words and is bound with the same text and values to the report.
 */
#include "modules/Piutang/frmCRKartuPiutangPerusahaan.h"

#include "data/Koneksi.h"
#include "modules/Piutang/CompanyCardQuery.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/shell/FailureBox.h"
#include "text/DateText.h"
#include "text/DateWords.h"

namespace {

const QString Card = QStringLiteral("crKartuPiutangPerusahaan");

// "Desember 2024": the recap's month by our own month names, with its year.
QString monthAndYear(const QDate &date)
{
    return MonthName(date) + u' ' + date.toString(QStringLiteral("yyyy"));
}

} // namespace

frmCRKartuPiutangPerusahaan::frmCRKartuPiutangPerusahaan() : ReceivableWindow(QStringLiteral("LaporanPenerimaan")) {}

void frmCRKartuPiutangPerusahaan::Cetak(const QString &idPerusahaan, const QString &noPosting,
                                        const QString &namaPrinted, const QString &view)
{
    // The lambdas may refer to the caller's arguments because print calls them before it returns
    // and keeps none of them.
    print({Card, [&] { return CompanyCardQuery::card(idPerusahaan, noPosting); }, QStringLiteral("saldo"),
           [this](ReportDesigner &report) { bindCard(report, QStringLiteral("tglsbm")); },
           QStringLiteral("LaporanKartuPiutangPerusahaan")},
          namaPrinted, view);
}

// Summing jumlahsaldo keeps the receipt rows out of the words: a posting row of 500,000 with a
// receipt row showing the same 500,000 reads as 500,000, not 1,000,000.
void frmCRKartuPiutangPerusahaan::cetakDetailPeriode(const QString &tglAwal, const QString &tglAkhir,
                                                     const QString &idPerusahaan, const QString &noPosting,
                                                     const QString &namaPrinted, const QString &view)
{
    // The totals and the words add the posting rows alone: the receipt rows show
    // their postings' shares again, as the note under the totals says (the card,
    // whose totals add every row, goes without it).
    print({Card, [&] { return CompanyCardQuery::cardDetail(tglAwal, tglAkhir, idPerusahaan, noPosting); },
           QStringLiteral("jumlahsaldo"),
           [this](ReportDesigner &report) {
               bindCard(report, QStringLiteral("tglposting"));
               report.ReportObjects().Item(QStringLiteral("txtCatatanJumlah")).Suppress(false);
           },
           QStringLiteral("LaporanTagihanPenjamin")},
          namaPrinted, view);
}

void frmCRKartuPiutangPerusahaan::cetakRekapSaldo(const QString &tglAwal, const QString &tglAkhir,
                                                  const QString &idPerusahaan, const QString &noPosting,
                                                  const QString &namaPrinted, const QString &view)
{
    print({QStringLiteral("crRekapSaldoPiutangPerusahaan"),
           [&] { return CompanyCardQuery::balanceRecap(tglAwal, tglAkhir, idPerusahaan, noPosting); },
           QStringLiteral("saldo"),
           [&](ReportDesigner &report) {
               // The label is taken from the opening date alone; the closing date only bounds the
               // query.
               setTexts(report, {{QStringLiteral("txtPeriode"),
                                  QStringLiteral("Periode : ") + monthAndYear(DateOfText(tglAwal))}});
           },
           QStringLiteral("LaporanRekapSaldoPiutangPerusahaan")},
          namaPrinted, view);
}

void frmCRKartuPiutangPerusahaan::print(const Document &document, const QString &namaPrinted, const QString &view)
{
    leaveSlot();
    try {
        // Built inside the try, so an exception from the query's making also ends in the failure
        // box.
        const QueryBuilder query = document.query();
        ReportDesigner &report = newReport(document.definition);
        const DecimalAmount balance =
            totalOf(Koneksi::rowsOf(query.text(), query.values()), document.balanceColumn);
        bindCommand(report, query.text(), query.values());
        // The balance is not rounded, so its cents are read out too. A query without rows is no
        // failure here: the total stays 0 and the words are "# NOL RUPIAH #".
        setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                          {QStringLiteral("txtTerbilang"), AmountWordsOf(balance)}});
        document.fill(report);
        printOrPreview(view, document.printKey);
    } catch (const std::exception &failure) {
        // A window that never came up would otherwise linger unseen, while a visible one is left
        // to the user. The document belongs to the caller, so its definition name can still be
        // read after the unload.
        if (!isVisible())
            unload();
        FailureBox::show(document.definition, failure);
    }
}

void frmCRKartuPiutangPerusahaan::bindCard(ReportDesigner &report, const QString &dateColumn)
{
    // The card and the detail share one definition and differ in the column behind this field:
    // "tglsbm" becomes "{ado.tglsbm}". The column named has to be one that the bound query
    // returns.
    report.ReportObjects()
        .Item(QStringLiteral("fldTanggal"))
        .SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(dateColumn));
}
