/*
 * Prints the receipt for a guarantor's part of a single registration. The bill read by
 * registration number supplies the purpose, patient, guarantor and share, and the one report made
 * here is filled from it and then printed or previewed. There is no surcharge, so the grand total
 * is just the share made whole.
 */
#include "modules/Piutang/frmCetakKuitansiPiutangPenjaminPasien.h"

#include "modules/Piutang/GuarantorBill.h"
#include "modules/Piutang/ReceivableAmounts.h"
#include "printing/compose/ReportTexts.h"

frmCetakKuitansiPiutangPenjaminPasien::frmCetakKuitansiPiutangPenjaminPasien()
    : ReceivableWindow(QStringLiteral("Kwitansi"))
{
}

void frmCetakKuitansiPiutangPenjaminPasien::CetakKuitansiPiutangPenjamin(const QString &,
                                                                         const QString &Noregistrasi,
                                                                         const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crKuitansiPiutangPenjaminPasien"));
    const GuarantorBill bill = GuarantorBill::read(Noregistrasi);
    // Halves go to the even number, so a share of 2500.50 is written as 2500 in both figures and
    // words, while fldTotalPenjamin still receives 2500.50.
    const DecimalAmount grandTotal = bill.share.wholeHalfToEven();
    setTexts(report, {
        {QStringLiteral("txtUntukPembayaran"), bill.purpose},
        {QStringLiteral("txtPasien"), bill.pasien},
        {QStringLiteral("txtPenjamin"), bill.namarekanan},
        {QStringLiteral("txtGrandTotal"), ReportTexts::AmountFigures(grandTotal)},
        {QStringLiteral("txtTerbilang"), AmountWordsOf(grandTotal)},
    });
    showAmount(report, QStringLiteral("fldTotalPenjamin"), bill.share);
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
