/*
 * Prints the itemised bill with three further columns for the class of origin. The bill is bound
 * first because its figures feed the letter and the footer; the totals and the words are then
 * attached to their sections before finish is called. The bill and receipt numbers are not used.
 */
#include "modules/bills/frmCRCetakRincianBiaya_kelasdijamin.h"

#include "modules/bills/BillEvents.h"

void frmCRCetakRincianBiaya_kelasdijamin::CetakRincianBiaya(const QString &strNoregistrasi, const QString &,
                                                            const QString &, const QString &strIdPegawai,
                                                            const QString &view)
{
    const BillFigures figures =
        bindBill(QStringLiteral("crRincianBiayaPelayanan_kelasdijamin"), strNoregistrasi, FeeLines::LeftOut,
                 {QStringLiteral("nama_kelasasal"), QStringLiteral("hargajual_kelasasal"),
                  QStringLiteral("total_kelasasal")});
    showLetter(figures, WithoutInsuranceUse::Suppress);
    setFooterFields(figures, figures.deposit);
    BillEvents::totalsOnFormat(report(), QStringLiteral("Section11"), BillEvents::NegativeToPay::AsZero);
    BillEvents::wordsOfPrintedTotalOnFormat(report(), QStringLiteral("Section14"), QStringLiteral("WordsTotal"));
    finish(strIdPegawai, view);
}
