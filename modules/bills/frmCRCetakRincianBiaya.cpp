/*
 * Prints the itemised bill without the fee lines: bindBill opens and fills the report, the bill
 * number then decides on deposit and totals section, and finish sends it out.
 */
#include "modules/bills/frmCRCetakRincianBiaya.h"

#include "modules/bills/BillEvents.h"

void frmCRCetakRincianBiaya::CetakRincianBiaya(const QString &strNoregistrasi, const QString &strNoStruk,
                                               const QString &, const QString &strIdPegawai, const QString &view)
{
    const BillFigures figures =
        bindBill(QStringLiteral("crRincianBiayaPelayanan"), strNoregistrasi, FeeLines::LeftOut);
    const bool totalBill = strNoStruk == QLatin1String("TOTALTOTALTOTAL");
    report().Sections().Item(QStringLiteral("Section11")).Suppress(totalBill);
    showLetter(figures, WithoutInsuranceUse::Suppress);
    setFooterFields(figures, totalBill ? DecimalAmount() : figures.deposit);
    BillEvents::totalsOnFormat(report(), QStringLiteral("Section11"), BillEvents::NegativeToPay::AsItIs);
    // The words sit in Section12, so they are not hidden with Section11 on a total bill.
    BillEvents::wordsOfShareOnFormat(report(), QStringLiteral("Section12"), BillEvents::WithoutShare::PrintedTotal);
    finish(strIdPegawai, view);
}
