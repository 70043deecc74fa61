/*
 * Prints a voucher on the patient receipt's form. The voucher number selects the rows, their paid
 * amounts are summed, and the payee, room and registration come from the row the set stands on.
 * The sum appears twice, in figures and in words, both from the same value so that they cannot
 * differ.
 */
#include "modules/kasir/frmCetakKuitansiSbk.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The inner join leaves out a voucher without its service bill, while the left joins keep one
// whose paying user or employee is not found. The amount travels as text, which keeps its exact
// decimals.
const QString Vouchers = QStringLiteral(
    "SELECT pg.namalengkap, sk.nosbk, sk.totaldibayar::text AS totaldibayar, sk.namapasien, sk.namaruangan,"
    " sk.noregistrasi, sk.nocm"
    " FROM strukbuktipengeluaran_t sk"
    " INNER JOIN strukpelayanan_t sp ON sp.norec = sk.nostrukfk"
    " LEFT JOIN loginuser_s lu ON lu.id = sk.objectpegawaipembayarfk"
    " LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk"
    " WHERE sk.nosbk = ?"
    " ORDER BY sk.norec");

} // namespace

void frmCetakKuitansiSbk::CetakUlangJenisKuitansi(const QString &strNoSbk, qint16, const QString &strIdPegawai,
                                                  const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crKuitansiPasien"));
    Recordset rows = Koneksi::rowsOf(Vouchers, {strNoSbk});
    // The sum is taken before the empty check, and the texts below read the same set afterwards,
    // so this relies on total() leaving it on its first row.
    const DecimalAmount sum = total(rows, QStringLiteral("totaldibayar"));
    if (rows.eof())
        return;

    const QString namapasien = text(rows, QStringLiteral("namapasien"));
    const QString room = text(rows, QStringLiteral("namaruangan"));
    const QString noregistrasi = text(rows, QStringLiteral("noregistrasi"));
    const QString nocm = text(rows, QStringLiteral("nocm"));
    setTexts(report, {
        {QStringLiteral("txtNoKwitansi"), text(rows, QStringLiteral("nosbk"))},
        {QStringLiteral("txtTerimaDari"), namapasien.toUpper()},
        {QStringLiteral("txtNamaPasien"), namapasien.toUpper()},
        {QStringLiteral("txtUntukPembayaran"), (QStringLiteral("Biaya Layanan ") + room).toUpper()},
        {QStringLiteral("txtJumlah"), ReportTexts::Rupiah(sum)},
        {QStringLiteral("txtTerbilang"), ReportTexts::RupiahInWords(sum)},
        {QStringLiteral("txtRuangan"), room.toUpper()},
        {QStringLiteral("txtNoRegistrasi"), noregistrasi},
        {QStringLiteral("txtNoCM"), nocm},
        {QStringLiteral("txtTanggal"), ReportTexts::PlaceAndToday()},
        {QStringLiteral("txtKasir"), text(rows, QStringLiteral("namalengkap"))},
        {QStringLiteral("txtKeterangan"),
         (QStringLiteral("NAMA/MR/No.REG  : ") + namapasien + "/ " + nocm + "/ " + noregistrasi).toUpper()},
        {QStringLiteral("txtPrintedBy"), strIdPegawai},
    });
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
