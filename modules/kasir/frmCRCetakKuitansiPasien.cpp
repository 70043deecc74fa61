/*
 * Prints a registration's receipt from a single query: the first row gives the names, room and
 * description, and its totaldibayar already holds the sum over all rows. SUM with OVER () works on
 * the whole result without folding it, so payments of 100000 and 50000 give two rows that both
 * carry 150000. The cast to text hands the amount over as decimal digits for DecimalAmount to
 * read.
 */
#include "modules/kasir/frmCRCetakKuitansiPasien.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The first payment's description and cashier; totaldibayar is what the patient paid at the
// counter for the registration's bills, every payment that stands (a cancelled receipt paid
// nothing, and a company's transfer is the company's money, not the patient's).
const QString Payments = QStringLiteral(
    "SELECT pd.noregistrasi, SUM(sbp.totaldibayar) OVER ()::text AS totaldibayar, ps.namapasien, sbp.keteranganlainnya,"
    " ru.namaruangan, pg.namalengkap, ps.nocm"
    " FROM pasiendaftar_t pd"
    " INNER JOIN strukpelayanan_t sp ON sp.noregistrasifk = pd.norec"
    " INNER JOIN strukbuktipenerimaan_t sbp ON sbp.nostrukfk = sp.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN pegawai_m pg ON pg.id = sbp.objectpegawaipenerimafk"
    " WHERE pd.noregistrasi = ? AND %1"
    " ORDER BY sbp.tglsbm, sbp.norec").arg(CountedReceipts::atCounter(QStringLiteral("sbp")));

} // namespace

// The unnamed number is the count of copies, which has no effect on this receipt.
void frmCRCetakKuitansiPasien::CetakUlangJenisKuitansi(const QString &strNoregistrasi, qint16, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crJenisKuitansiPasien"));
    const Recordset rows = Koneksi::rowsOf(Payments, {strNoregistrasi});
    // Without a payment that counts there is no receipt: the method returns before any text is
    // set, and nothing is printed.
    if (rows.eof())
        return;

    // text and amount raise Failure on a NULL, so an empty column among those read from here on
    // stops the receipt before it reaches printOrPreview.
    const QString noregistrasi = text(rows, QStringLiteral("noregistrasi"));
    const QString namapasien = text(rows, QStringLiteral("namapasien"));
    const DecimalAmount paid = amount(rows, QStringLiteral("totaldibayar"));
    setTexts(report, {
        {QStringLiteral("txtNoKwitansi"), noregistrasi},
        {QStringLiteral("txtTerimaDari"), namapasien},
        {QStringLiteral("txtNamaPasien"), namapasien},
        {QStringLiteral("txtUntukPembayaran"), text(rows, QStringLiteral("keteranganlainnya"))},
        {QStringLiteral("txtTerbilang"), ReportTexts::RupiahInWords(paid)},
        {QStringLiteral("txtJumlah"), QStringLiteral("Jumlah : ") + ReportTexts::Rupiah(paid)},
        {QStringLiteral("txtRuangan"), text(rows, QStringLiteral("namaruangan"))},
        {QStringLiteral("txtNoRegistrasi"), noregistrasi},
        {QStringLiteral("txtNoCM"), text(rows, QStringLiteral("nocm"))},
        {QStringLiteral("txtTempatTanggal"), ReportTexts::PlaceAndToday()},
        {QStringLiteral("txtKasir"), text(rows, QStringLiteral("namalengkap"))},
    });
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
