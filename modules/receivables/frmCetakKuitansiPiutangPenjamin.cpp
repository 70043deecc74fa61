/*
 * Prints the receipt for one guarantor posting. It takes the same steps as the billing letter,
 * from reading the posting through surcharge and grand total to the report, but also shows the
 * posting number and who printed it.
 */
#include "modules/receivables/frmCetakKuitansiPiutangPenjamin.h"

#include "modules/receivables/GuarantorPosting.h"
#include "modules/receivables/ReceivableAmounts.h"
#include "printing/shell/ReportTexts.h"
#include "text/Failure.h"

frmCetakKuitansiPiutangPenjamin::frmCetakKuitansiPiutangPenjamin() : ReceivableWindow(QStringLiteral("Kwitansi")) {}

void frmCetakKuitansiPiutangPenjamin::CetakKuitansiPiutangPenjamin(const QString &, const QString &noPosting,
                                                                   const QString &namaPrinted, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crKuitansiPiutangPenjamin"));
    // The check that follows looks at the posting's shares and not at its total, and it comes
    // before any text is set, so a refused posting leaves no printout.
    const GuarantorPosting posting = GuarantorPosting::read(noPosting);
    // An official receipt with no amount on it is worth nothing to a guarantor.
    if (posting.shares == 0)
        throw Failure(QStringLiteral("posting %1 has no verified guarantor share").arg(noPosting));

    // Computed once and used twice, in the grand total and in its own field, so the printed parts
    // add up to the printed sum.
    const int surcharge = SurchargeFor(posting.total);
    const DecimalAmount grandTotal = GrandTotalOf(posting.total, surcharge);
    setTexts(report, {
        {QStringLiteral("txtPrintedBy"), namaPrinted},
        {QStringLiteral("txtNoPosting"), posting.noposting},
        {QStringLiteral("txtPenjamin"), posting.namarekanan},
        {QStringLiteral("txtGrandTotal"), ReportTexts::AmountFigures(grandTotal)},
        {QStringLiteral("txtTerbilang"), WordsOfWhole(grandTotal)},
    });
    // The total and the surcharge go in as constants that the report definition formats, whereas
    // the grand total above is already formatted text.
    showAmount(report, QStringLiteral("fldTotalPenjamin"), posting.total);
    showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
