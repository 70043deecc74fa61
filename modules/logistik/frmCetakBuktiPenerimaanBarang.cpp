/*
 * Prints the lines of one goods receipt on a design made for pharmacy receipts. That is why the
 * query gives receipt data patient-like column names, such as the supplier's name as penjamin and
 * the invoice date as tglregistrasi. Cetak reads the rows once for the heading texts, binds the
 * same query for the printed lines, then hides the patient texts and connects the amount fields.
 */
#include "modules/logistik/frmCetakBuktiPenerimaanBarang.h"

#include "data/Koneksi.h"
#include "modules/logistik/LineNumberColumn.h"
#include "printing/compose/BuildTag.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"

namespace {

// A line's amount: its price less its discount, times its quantity, plus its additional
// charge; a discount or charge never entered counts 0.
const QString LineAmount = QStringLiteral(
    "((spd.hargasatuan - COALESCE(spd.hargadiscount, 0)) * spd.qtyproduk + COALESCE(spd.hargatambahan, 0))::text");

// Every line of the receipt by product name, each with the receipt's header.
const QString ReceiptLines = QStringLiteral(
    "SELECT %2, sp.nostruk AS noresep, '-' AS noregistrasi, sp.nostruk_intern AS nocm, sp.tglfaktur AS tglregistrasi,"
    " sp.namapasien_klien AS namapasienjk, pg.namalengkap, sp.noteleponfaks, sp.namatempattujuan,"
    " ru.namaruangan, ru.namaruangan AS ruanganpasien, sp.namarekanan AS penjamin, '' AS umur,"
    " sp.tglfaktur AS tgllahir, %1 AS totalharga, %1 AS totalbiaya, pr.namaproduk AS namaprodukstandar,"
    " spd.qtyproduk AS qtyhrg, spd.qtyproduk AS jumlah,"
    " (COALESCE(spd.hargadiscount, 0) * spd.qtyproduk)::text AS totaldiscound, spd.resepke AS rke,"
    " jkm.jeniskemasan"
    " FROM strukpelayanan_t sp"
    " JOIN strukpelayanandetail_t spd ON spd.nostrukfk = sp.norec"
    " LEFT JOIN pegawai_m pg ON pg.id = sp.objectpegawaipenanggungjawabfk"
    " LEFT JOIN ruangan_m ru ON ru.id = sp.objectruanganfk"
    " LEFT JOIN produk_m pr ON pr.id = spd.objectprodukfk"
    " LEFT JOIN jeniskemasan_m jkm ON jkm.id = spd.objectjeniskemasanfk"
    " WHERE sp.norec = ?"
    " ORDER BY pr.namaproduk, spd.norec")
                                 .arg(LineAmount, LineNumberColumn(QStringLiteral("spd.norec"),
                                                                   QStringLiteral("pr.namaproduk, spd.norec")));

} // namespace

void frmCetakBuktiPenerimaanBarang::Cetak(const QString &strNores, const QString &view, const QString &strUser)
{
    printDocument(QStringLiteral("cr_RincianPenerimaanBarang"), view, [&](ReportDesigner &report) {
        // The lines are joined with an inner join, so a receipt without lines, like an unknown
        // key, gives no row at all. This must be checked before the heading texts read the first
        // row.
        const Recordset first = Koneksi::rowsOf(ReceiptLines, {strNores});
        if (first.eof())
            throw Failure(QStringLiteral("no lines of goods receipt %1").arg(strNores), Recordset::NoCurrentRecord);
        bindQuery(report, ReceiptLines, {strNores});
        using ReportTexts::FieldOrDash;
        // The header columns repeat on every row, so the first row is enough for the heading. Both
        // room texts come from the same ru.namaruangan and show the same room.
        setTexts(report, {
            {QStringLiteral("txtRuanganPasien"), FieldOrDash(first, QStringLiteral("ruanganpasien"))},
            {QStringLiteral("txtRuangan"), FieldOrDash(first, QStringLiteral("namaruangan"))},
            {QStringLiteral("txtPenjamin"), FieldOrDash(first, QStringLiteral("penjamin"))},
            {QStringLiteral("txtUser"), strUser},
        });
        // The receipt shares its design with the pharmacy's, whose patient lines a goods
        // receipt has no values for.
        const auto objects = report.ReportObjects();
        // These names must match the objects in the design exactly, as they are looked up by text
        // at run time.
        for (const char *patientText : {"txtNoRegistrasi", "txtNoCM", "txtNamaPasien", "txtUmur", "txtTglLahir",
                                        "txtDokter"})
            objects.Item(QLatin1String(patientText)).Suppress(true);

        bindFields(report, {QStringLiteral("qtyhrg")}, QStringLiteral("Ado"));
        // The object's name ends in 2 but the column's does not, so the source is spelled out.
        // Price 1000, discount 100, quantity 5 and an extra charge of 50 give (1000 - 100) * 5 +
        // 50 = 4550.
        objects.Item(QStringLiteral("totalharga2")).SetUnboundFieldSource(QStringLiteral("{Ado.totalharga}"));
        bindFields(report, {QStringLiteral("totalbiaya")}, QStringLiteral("Ado"));
        BuildTag::onFormat(report, QStringLiteral("Section9"), QStringLiteral("txtBuildTag"));
    });
}
