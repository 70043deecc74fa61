/*
 * Prints the proof of one service order, found by its order number. One query is used twice: it is
 * run here to read the patient's birth date from the first row, then bound to the report for the
 * lines of ordered services. Cetak also fills the texts, points unbound fields at query columns
 * and ties the amount in words to the total, and only at the end prints or previews.
 */
#include "modules/pendaftaran/frmBuktiLayananOrder.h"

#include "data/FirstAddress.h"
#include "data/Koneksi.h"
#include "modules/pendaftaran/BuktiLayananSteps.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Amounts go to the report as the database's decimal text, so they print to the rupiah.
// The deposit (product 402611) is money held, not a service ordered.
const QString BuktiLayananOrderOrderLines = QStringLiteral(
    "SELECT pd.noregistrasi, ps.nocm, ps.tgllahir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tglKelahiran,"
    " ps.namapasien, pd.tglregistrasi, so.tglorder, jk.reportdisplay AS jk, tujuan.namaruangan AS ruanganperiksa,"
    " asal.namaruangan AS ruangakhir, kp.kelompokpasien, op.objectprodukfk, pr.namaproduk,"
    " op.qtyproduk::text AS jumlah, COALESCE(op.hargasatuan, 0)::text AS hargasatuan,"
    " (COALESCE(op.hargadiscount, 0) * op.qtyproduk)::text AS diskon,"
    " COALESCE(op.hargasatuan * op.qtyproduk, 0)::text AS total,"
    " kl.namakelas, op.tglpelayanan, COALESCE(rk.namarekanan, '-') AS namapenjamin, dpjp.namalengkap AS dktrdpjp,"
    " al.alamatlengkap, '-' AS asalrujukan, '-' AS namakamar, pemesan.namalengkap AS namadokter"
    " FROM strukorder_t so"
    " INNER JOIN orderpelayanan_t op ON op.noorderfk = so.norec"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = so.noregistrasifk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN pegawai_m dpjp ON dpjp.id = pd.objectpegawaifk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " LEFT JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN ruangan_m asal ON asal.id = so.objectruanganfk"
    " LEFT JOIN ruangan_m tujuan ON tujuan.id = so.objectruangantujuanfk"
    " LEFT JOIN pegawai_m pemesan ON pemesan.id = so.objectpegawaiorderfk"
    " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
    " LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " WHERE so.noorder = ? AND pr.id <> 402611"
    " ORDER BY op.tglpelayanan, op.norec");

} // namespace

frmBuktiLayananOrder::frmBuktiLayananOrder()
    : RefreshOptionWindow(QStringLiteral("PasienDaftar"))
{
}

// A line's total leaves the discount out: 2 pieces at 15000 with 1000 off each give total 30000
// and diskon 2000. A line whose product is not in produk_m drops out along with the deposit,
// because comparing a NULL id with 402611 is not true.
void frmBuktiLayananOrder::Cetak(const QString &strNorec, const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("Cr_cetakbuktilayananruangan"));
    const QVariantList order{strNorec};
    // An unknown order number gives no rows; the birth date is then "-" and the steps below still
    // run.
    const QString birthDate =
        BuktiLayananSteps::firstRowText(Koneksi::rowsOf(BuktiLayananOrderOrderLines, order),
                                        BuktiLayananSteps::FirstRow::BirthDate);
    bindCommand(report, BuktiLayananOrderOrderLines, order);
    setTexts(report, {{QStringLiteral("txtTglLahir"), birthDate}});

    const auto objects = report.ReportObjects();
    // The quantity column feeds two objects, this one and totaljumlah below.
    objects.Item(QStringLiteral("jumlahkepala")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
    bindFieldsOrDash(report, {QStringLiteral("namakamar"), QStringLiteral("namakelas")});
    objects.Item(QStringLiteral("totaljumlah")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));

    setTexts(report, {{QStringLiteral("txtPrintedBy"), ReportTexts::PrintedByName(strIdPegawai)}});
    // Set before printing, since the words are written while Section4 is laid out.
    BuktiLayananSteps::wordsOnFormat(report, QStringLiteral("Section4"), QStringLiteral("txtTotal"),
                                     QStringLiteral("txtTerbilang"));

    printOrPreview(view, QStringLiteral("BuktiLayananRuangan"));
}
