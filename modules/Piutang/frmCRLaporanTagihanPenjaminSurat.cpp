/*
 * Bills the guarantors of one posting by letter. The public method reads the posting, throws when
 * it holds no company, and otherwise passes the companies through oneEach, which calls letterTo
 * once for each with a window to print on. letterTo then works out the surcharge and grand total
 * from that one company's total, fills the report and prints or previews it.
 */
#include "modules/Piutang/frmCRLaporanTagihanPenjaminSurat.h"

#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

frmCRLaporanTagihanPenjaminSurat::frmCRLaporanTagihanPenjaminSurat()
    : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRLaporanTagihanPenjaminSurat::CetakLaporanTagihanPenjaminSurat(const QString &, const QString &noPosting,
                                                                        const QString &, const QString &view)
{
    const GuarantorPosting posting = GuarantorPosting::read(noPosting);
    // A letter without a company or an amount bills nobody for nothing.
    if (posting.companies.isEmpty())
        throw Failure(QStringLiteral("posting %1 has no verified guarantor share").arg(noPosting));
    // letterTo runs on the window handed to the callback, not on this, so a company's letter goes
    // to the window oneEach chose for it.
    oneEach(*this, posting.companies, [&view](frmCRLaporanTagihanPenjaminSurat &window, const auto &company) {
        window.letterTo(company, view);
    });
}

void frmCRLaporanTagihanPenjaminSurat::letterTo(const GuarantorPosting::Company &company, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanTagihanPenjaminSurat"));
    // The surcharge follows this company's own total, not the posting's, so two companies on one
    // posting can carry different surcharges.
    const int surcharge = SurchargeFor(company.total);
    const DecimalAmount grandTotal = GrandTotalOf(company.total, surcharge);
    showAmount(report, QStringLiteral("fldTotal"), company.total);
    showAmount(report, QStringLiteral("fldBiayaTambahan"), DecimalAmount::fromDouble(surcharge));
    setTexts(report, {
        {QStringLiteral("txtPerusahaan"), company.namarekanan},
        {QStringLiteral("txtGrandTotal"), ReportTexts::AmountFigures(grandTotal)},
        {QStringLiteral("txtTerbilang"), AmountWordsOf(grandTotal)},
    });
    dateLetter(report);
    printOrPreview(view, QStringLiteral("LaporanTagihanPenjamin"));
}
