/*
 * Writes the letter that asks a guarantor to pay its part of a single registration. The bill is
 * read once by registration number, and its texts, its amount and the amount in words are set on a
 * new report before the letter is dated and printed or previewed. No surcharge is added here,
 * unlike in the letters for a whole posting.
 */
#include "modules/Piutang/frmCRLaporanTagihanSuratPasien.h"

#include "modules/Piutang/GuarantorBill.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"

frmCRLaporanTagihanSuratPasien::frmCRLaporanTagihanSuratPasien() : ReceivableWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRLaporanTagihanSuratPasien::CetakLaporanTagihanPenjaminSurat(const QString &, const QString &Noregistrasi,
                                                                      const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanTagihanSuratPasien"));
    const GuarantorBill bill = GuarantorBill::read(Noregistrasi);
    // Figures and words share this whole amount, with halves going to the even number: 1500.50
    // becomes 1500 and 1501.50 becomes 1502. fldJumlah is given the unrounded share.
    const DecimalAmount amount = bill.share.wholeHalfToEven();
    setTexts(report, {
        {QStringLiteral("txtNoCM"), bill.nocm},
        {QStringLiteral("txtNamaPasien"), bill.namapasien},
        {QStringLiteral("txtNoRegistrasi"), bill.noregistrasi},
        {QStringLiteral("txtPerusahaan"), bill.namarekanan},
        {QStringLiteral("txtJumlah"), ReportTexts::AmountFigures(amount)},
        {QStringLiteral("txtTerbilang"), AmountWordsOf(amount)},
    });
    showAmount(report, QStringLiteral("fldJumlah"), bill.share);
    dateLetter(report);
    printOrPreview(view, QStringLiteral("LaporanTagihanPenjamin"));
}
