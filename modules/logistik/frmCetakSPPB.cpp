/*
 * Prints the delivery request letter of one order from a query with a row per order line and
 * mapped position of the ordering officer. The rows feed the body of the report, and the first of
 * them supplies the signature block and the login number. Binding comes first because the texts
 * are read from the recordset it returns.
 */
#include "modules/logistik/frmCetakSPPB.h"

#include "data/Recordset.h"
#include "modules/logistik/LineNumberColumn.h"
#include "modules/logistik/ProcurementColumns.h"
#include "printing/compose/FramedAmountWords.h"
#include "printing/compose/ReportTexts.h"

namespace {

// ORDER BY op.norec, jp.id also decides the title in the signature: for an officer mapped to
// positions 3 and 7, the first row holds the title of 3. The line number column is given the same
// order, so the two have to change together.
const QString OrderLetter =
    QStringLiteral(
        "SELECT %4, so.keteranganlainnya, so.tglvalidasi, so.nourutlogin, so.keterangankeperluan, so.noorder,"
        " so.noorderintern, so.tglorder, so.keteranganorder, so.nokontrakspk, so.noorderrfq, so.namarekanansales,"
        " so.alamat, so.alamattempattujuan, so.keteranganorder || ' elmb rk thn ' || so.noorderrfq AS judul,"
        " pr.namaproduk, ss.satuanstandar, op.hargasatuan::text AS hargasatuan, op.qtyproduk,"
        " op.hargadiscount::text AS hargadiscount, op.hargappn::text AS hargappn,"
        " %1::text AS persendisc, %2::text AS persenppn, %3::text AS total,"
        " pg.namalengkap, COALESCE(pg.nippns, '-') AS nippns, COALESCE(jp.namajabatan, '-') AS namajabatan"
        " FROM strukorder_t so"
        " LEFT JOIN orderpelayanan_t op ON op.strukorderfk = so.norec"
        " LEFT JOIN produk_m pr ON pr.id = op.objectprodukfk"
        " LEFT JOIN satuanstandar_m ss ON ss.id = op.objectsatuanstandarfk"
        " LEFT JOIN pegawai_m pg ON pg.id = so.objectpegawaiorderfk"
        " LEFT JOIN mapjabatanppktopegawai_m mj ON mj.objectpegawaifk = pg.id"
        " LEFT JOIN jabatanppk_m jp ON jp.id = mj.objectjabatanppkfk"
        " WHERE so.norec = ?"
        " ORDER BY op.norec, jp.id")
        .arg(ProcurementColumns::discountAmount(), ProcurementColumns::vatAmount(),
             ProcurementColumns::lineAmount(QStringLiteral("op.qtyproduk")),
             LineNumberColumn(QStringLiteral("op.norec"), QStringLiteral("op.norec, jp.id")));

// The officer's number in the login order; none for 0 or when it was never set.
QString loginNumber(const Recordset &row)
{
    const QVariant number = row.field(QStringLiteral("nourutlogin"));
    // Text that is not a number converts to 0 and so also gives an empty result, while 12 gives
    // "12".
    return number.isNull() || number.toLongLong() == 0 ? QString() : number.toString();
}

} // namespace

void frmCetakSPPB::Cetak(const QString &strNorec, const QString &view)
{
    printDocument(QStringLiteral("crLaporanSuratPermintaanPengirimanBarang"), view, [&](ReportDesigner &report) {
        const Recordset first = bindOrder(report, OrderLetter, strNorec);
        bindFields(report, {QStringLiteral("tglvalidasi")}, QStringLiteral("Ado"));
        using ReportTexts::FieldOrDash;
        // loginNumber reads the current row directly, so an empty result is caught here before the
        // call. The other fields hand the recordset itself to FieldOrDash.
        setTexts(report, {
            {QStringLiteral("txtNoUrutLogin"), first.eof() ? QString() : loginNumber(first)},
            {QStringLiteral("txtNama"), FieldOrDash(first, QStringLiteral("namalengkap"))},
            {QStringLiteral("txtNip"), FieldOrDash(first, QStringLiteral("nippns"))},
            {QStringLiteral("txtJabatan"), FieldOrDash(first, QStringLiteral("namajabatan"))},
        });
        // Only line totals come from the query, so the amount in words takes its figure from
        // sumTotal in the report.
        FramedAmountWords::onFormat(report, QStringLiteral("Section11"), QStringLiteral("sumTotal"),
                                    QStringLiteral("txtTerbilang"));
    });
}
