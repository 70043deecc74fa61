/*
 * Prints the billing letter of one posting. The posting is read first, then the surcharge and the
 * grand total are worked out from its total, and all of them are put on the report before it goes
 * to the printer or the preview.
 */
#include "modules/receivables/frmCRLaporanTagihanPenjaminSurat.h"

#include "modules/receivables/GuarantorPosting.h"
#include "modules/receivables/ReceivableAmounts.h"
#include "printing/shell/ReportTexts.h"
#include "text/Failure.h"

frmCRLaporanTagihanPenjaminSurat::frmCRLaporanTagihanPenjaminSurat()
    : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRLaporanTagihanPenjaminSurat::CetakLaporanTagihanPenjaminSurat(const QString &, const QString &noPosting,
                                                                        const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanTagihanPenjaminSurat"));
    // Read and checked before any field is filled; the throw leaves the method ahead of
    // printOrPreview, so nothing is printed.
    const GuarantorPosting posting = GuarantorPosting::read(noPosting);
    // A letter without a company or an amount bills nobody for nothing.
    if (posting.shares == 0)
        throw Failure(QStringLiteral("posting %1 has no verified guarantor share").arg(noPosting));

    // The surcharge depends on the bare total, so it has to be known before the grand total.
    const int surcharge = SurchargeFor(posting.total);
    const DecimalAmount grandTotal = GrandTotalOf(posting.total, surcharge);
    showAmount(report, QStringLiteral("fldTotal"), posting.total);
    showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
    setTexts(report, {
        {QStringLiteral("txtPerusahaan"), posting.namarekanan},
        {QStringLiteral("txtGrandTotal"), ReportTexts::AmountFigures(grandTotal)},
        {QStringLiteral("txtTerbilang"), WordsOfWhole(grandTotal)},
    });
    printOrPreview(view, QStringLiteral("LaporanTagihanPenjamin"));
}
