/*
 * Prints official receipts for one posting, split by company. The posting is read once and must
 * hold at least one company, or a Failure goes to the caller before a report is made. oneEach then
 * calls receiptFor for each company, which totals, words and prints that company's receipt without
 * looking at the others.
 */
#include "modules/Piutang/frmCetakKuitansiPiutangPenjamin.h"

#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

frmCetakKuitansiPiutangPenjamin::frmCetakKuitansiPiutangPenjamin() : ReceivableWindow(QStringLiteral("Kwitansi")) {}

void frmCetakKuitansiPiutangPenjamin::CetakKuitansiPiutangPenjamin(const QString &, const QString &noPosting,
                                                                   const QString &namaPrinted, const QString &view)
{
    const GuarantorPosting posting = GuarantorPosting::read(noPosting);
    // An official receipt with no amount on it is worth nothing to a guarantor.
    if (posting.companies.isEmpty())
        throw Failure(QStringLiteral("posting %1 has no verified guarantor share").arg(noPosting));
    // The lambda keeps namaPrinted and view by reference, so it is valid only while this call is
    // running and must not be stored for later.
    oneEach(*this, posting.companies, [&](frmCetakKuitansiPiutangPenjamin &window, const auto &company) {
        window.receiptFor(company, namaPrinted, view);
    });
}

void frmCetakKuitansiPiutangPenjamin::receiptFor(const GuarantorPosting::Company &company, const QString &namaPrinted,
                                                 const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crKuitansiPiutangPenjamin"));
    // The surcharge has to come first, because the grand total takes it as an argument. Both start
    // from this company's total, so splitting a posting over more companies can change what is
    // charged in all.
    const int surcharge = SurchargeFor(company.total);
    const DecimalAmount grandTotal = GrandTotalOf(company.total, surcharge);
    setTexts(report, {
        {QStringLiteral("txtPrintedBy"), namaPrinted},
        {QStringLiteral("txtNoPosting"), company.noposting},
        {QStringLiteral("txtPenjamin"), company.namarekanan},
        {QStringLiteral("txtGrandTotal"), ReportTexts::AmountFigures(grandTotal)},
        {QStringLiteral("txtTerbilang"), AmountWordsOf(grandTotal)},
    });
    showAmount(report, QStringLiteral("fldTotalPenjamin"), company.total);
    showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
