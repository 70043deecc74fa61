/*
 * Completes a recap bill whose rows and line fields the derived class has already bound.
 * finishRecap sets the sections, letter and footer, attaches the receivables, registers the
 * handlers for Section14 and only then starts the output. showReceivables fills the subreport, or
 * hides it when the registration has no receivable.
 */
#include "modules/bills/RecapBillWindow.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "modules/bills/BillEvents.h"

namespace {

// Gives one row per guarantor part, so a bill shared by two guarantors is listed twice, each time
// with that guarantor's amount.
const QString Receivables = QStringLiteral(
    "SELECT 'Piutang' AS jenis, sp.nostruk, rk.namarekanan, sp.tglstruk, spd.totalppenjamin::text AS totalppenjamin"
    " FROM pasiendaftar_t pd"
    " INNER JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec AND %1"
    " INNER JOIN strukpelayananpenjamindetail_t spd ON spd.nostrukfk = sp.norec"
    " INNER JOIN rekanan_m rk ON rk.id = spd.kdrekananpenjamin"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY sp.tglstruk, sp.nostruk, spd.totalppenjamin").arg(CountedReceipts::standing(QStringLiteral("sp")));

} // namespace

void RecapBillWindow::finishRecap(const BillFigures &figures, const QString &strNoregistrasi,
                                  const QString &strNoStruk, const QString &strIdPegawai, const QString &view,
                                  BillEvents::WithoutShare wordsWithoutShare)
{
    const bool totalBill = strNoStruk == QLatin1String("TOTALTOTALTOTAL");
    report().Sections().Item(QStringLiteral("Section11")).Suppress(totalBill);
    showLetter(figures, WithoutInsuranceUse::Suppress);
    // The grouped queries supply the database user as namauser, not as the default "user" column.
    setFooterFields(figures, totalBill ? DecimalAmount() : figures.deposit, QStringLiteral("namauser"));
    showReceivables(strNoregistrasi);
    BillEvents::totalsOnFormat(report(), QStringLiteral("Section14"), BillEvents::NegativeToPay::AsItIs);
    BillEvents::wordsOfShareOnFormat(report(), QStringLiteral("Section14"), wordsWithoutShare);
    finish(strIdPegawai, view, QStringLiteral("RincianBiayaRekap"));
}

void RecapBillWindow::showReceivables(const QString &strNoregistrasi)
{
    // The query runs once here to learn whether there is a row and again for the subreport, which
    // is opened only when it will be shown.
    const bool none = Koneksi::rowsOf(Receivables, {strNoregistrasi}).eof();
    report().ReportObjects().Item(QStringLiteral("subPiutang")).Suppress(none);
    if (none)
        return;
    ReportDesigner &receivables = report().OpenSubreport(QStringLiteral("subPiutang"));
    bindCommand(receivables, Receivables, {strNoregistrasi});
}
