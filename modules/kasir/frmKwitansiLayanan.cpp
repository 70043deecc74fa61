/*
 * Prints the receipt of one transaction from three queries: its lines, its payments, and whether
 * its bill was cancelled. The lines query is bound to the report, whose objects then read its
 * columns row by row, while payment and cancellation results are set as fixed texts. The remark
 * passed to Cetak selects between two forms of one column, and the SQL subtotal follows the same
 * choice, so the two have to change together.
 */
#include "modules/kasir/frmKwitansiLayanan.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

#include <QCoreApplication>

namespace {

// Amounts come as the database's decimal text, so they print to the rupiah. A line's
// subtotal is its quantity at the unit price less the unit's discount, plus the fee where
// the receipt prints the fee column (a missing one counting 0): the receipt prints it
// beside them and totals it, so every figure on the page adds up to the total.
QString kwitansiLayananLines(bool withFee)
{
    // With quantity 2, price 50000, discount 5000 and fee 10000 the subtotal is 2 * 45000 + 10000
    // = 100000, or 90000 without the fee. The COALESCE calls keep one NULL figure from turning the
    // whole subtotal NULL.
    return QStringLiteral(
               "SELECT nostrukfk, tglpelayanan, keteranganlayanan, tglregistrasi, noregistrasi, nocm, namapasien, jk,"
               " tgllahir, tglkelahiran, ruanganperiksa, ruangakhir, kelompokpasien, iscorona, asalrujukan, namakamar,"
               " namakelas, namapenjamin, keteranganlainnya, namaproduk, jumlah::text AS jumlah,"
               " hargasatuan::text AS hargasatuan, diskon::text AS diskon, jasa::text AS jasa, qtyoranglast,"
               " alamatlengkap, dpjp,"
               " (COALESCE(jumlah, 0) * (COALESCE(hargasatuan, 0) - COALESCE(diskon, 0)) + %1)::text AS subtotal"
               " FROM temp_kwitansilayanan WHERE nostrukfk = ? ORDER BY tglpelayanan, namaproduk")
        .arg(withFee ? QStringLiteral("COALESCE(jasa, 0)") : QStringLiteral("0"));
}

// The payments that stand: a cancelled receipt paid nothing.
const QString Payment = QStringLiteral(
    "SELECT to_char(sbp.tglsbm, 'DD-MM-YYYY') AS tglsbm, SUM(SUM(sbp.totaldibayar)) OVER ()::text AS totaldibayar,"
    " pg.namalengkap AS namakasir, sbp.nosbm"
    " FROM strukbuktipenerimaan_t sbp"
    " LEFT JOIN loginuser_s lu ON lu.id = sbp.objectpegawaipenerimafk"
    " LEFT JOIN pegawai_m pg ON pg.id = lu.objectpegawaifk"
    " WHERE sbp.nostrukfk = ? AND %1"
    " GROUP BY sbp.tglsbm, pg.namalengkap, sbp.nosbm"
    " ORDER BY sbp.tglsbm, sbp.nosbm").arg(CountedReceipts::standingReceipt(QStringLiteral("sbp")));

// Whether the bill was cancelled: its receipt is reprinted marked so, never as money owed.
const QString CancelledBill = QStringLiteral("SELECT NOT %1 AS dibatalkan FROM strukpelayanan_t sp WHERE sp.norec = ?")
                                  .arg(CountedReceipts::standing(QStringLiteral("sp")));

// Takes the bare column name, without the {ado.} wrapper that field() adds; it serves the columns
// that print a dash when the row holds NULL.
QString orNull(const char *column)
{
    return ReportTexts::DashWhenNull(QLatin1String(column));
}

// field("jk") gives "{ado.jk}", the form in which a report object names a column of the bound
// command.
QString field(const char *column)
{
    return QStringLiteral("{ado.%1}").arg(QLatin1String(column));
}

} // namespace

frmKwitansiLayanan::frmKwitansiLayanan() : KwitansiWindow(QStringLiteral("LaporanPasienPulang")) {}

// The fourth argument, the room id, is left unnamed because nothing here depends on it.
void frmKwitansiLayanan::Cetak(const QString &strNorec, const QString &strKeterangan, const QString &strIdPegawai,
                               const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("Cr_cetakkwitansiayanan"));
    // The match is exact, so case and blanks count; any other remark, an empty one included,
    // prints the receipt with the fee column.
    const bool nonService = strKeterangan == QLatin1String("Pembayaran Tagihan Non Layanan");

    // The fee enters the subtotal only when its column is printed, which is why this takes the
    // opposite of nonService.
    const QString linesSql = kwitansiLayananLines(!nonService);
    // These rows serve only the birth date below; the report gets its own through bindCommand,
    // from the same text and value.
    const Recordset lines = Koneksi::rowsOf(linesSql, {strNorec});
    // The windowed sum repeats the total of all standing payments on every row: payments of 100000
    // and 50000 give two rows that both say 150000. The first row is therefore enough for the
    // amount, while date, cashier and number are those of the earliest payment.
    const Recordset payment = Koneksi::rowsOf(Payment, {strNorec});
    bindCommand(report, linesSql, {strNorec});

    // The eof test has to come before the field is read. tgllahir decides whether there is a birth
    // date, but the text printed comes from tglkelahiran.
    QString birthDate = QStringLiteral("-");
    if (!lines.eof() && !lines.field(QStringLiteral("tgllahir")).isNull())
        birthDate = ReportTexts::FieldOrDash(lines, QStringLiteral("tglkelahiran"));
    // A receipt not yet paid, or a payment without a cashier's name, still prints, with
    // "-" in the place of what is missing.
    const auto paymentText = [&](const char *column) {
        return ReportTexts::FieldOrDash(payment, QString::fromLatin1(column));
    };
    // Text that does not parse as a decimal, such as the "-" of an unpaid receipt, skips the
    // formatting and prints as it is.
    QString amountPaid = paymentText("totaldibayar");
    if (const auto amount = DecimalAmount::fromText(amountPaid))
        amountPaid = ReportTexts::AmountFigures(*amount);

    const auto objects = report.ReportObjects();
    // Each pair is a report object and its source. Object and column names may differ, and one
    // column can feed several objects: ruanganperiksa fills both the object of that name and
    // ruanganlayanan.
    const QList<QPair<const char *, QString>> headFields = {
        {"keteranganlayanan", field("keteranganLayanan")}, {"tglregistrasi", field("tglregistrasi")},
        {"noregistrasi", field("noregistrasi")},           {"nocm", orNull("nocm")},
        {"namapasien", field("namapasien")},               {"jk", orNull("jk")},
        {"ruanganperiksa", field("ruanganperiksa")},       {"kelompokpasien", field("kelompokpasien")},
        {"iscorona", field("iscorona")},                   {"asalrujukan", field("asalrujukan")},
        {"ruangakhir", field("ruangakhir")},               {"jumlahkepala", field("jumlah")},
        {"namakamar", orNull("namakamar")},                {"namakelas", orNull("namakelas")},
        {"namapenjamin", field("namapenjamin")},           {"keteranganlainnya", field("keteranganlainnya")},
        {"ruanganlayanan", field("ruanganperiksa")},       {"tglpelayanan", field("tglpelayanan")},
        {"namaproduk", field("namaproduk")},               {"hargasatuan", field("hargasatuan")},
        {"diskon", field("diskon")},                       {"jumlah", field("jumlah")},
        {"totaljumlah", field("jumlah")},
    };
    for (const auto &[object, source] : headFields)
        objects.Item(QLatin1String(object)).SetUnboundFieldSource(source);

    // These values come from the caller, the payment query and the birth date worked out above,
    // not straight from columns of the bound command, so they are set once as text.
    setTexts(report, {
        {QStringLiteral("txtPrintedBy"), strIdPegawai.toUpper()},
        {QStringLiteral("txtTglBayar"), paymentText("tglsbm")},
        {QStringLiteral("txtTglLahir"), birthDate},
        {QStringLiteral("txtJumlahBayar"), amountPaid},
        {QStringLiteral("txtKasir"), paymentText("namakasir")},
        {QStringLiteral("txtNoBayar"), paymentText("nosbm")},
    });
    const Recordset bill = Koneksi::rowsOf(CancelledBill, {strNorec});
    // A transaction without a bill row counts as not cancelled.
    const bool cancelled = !bill.eof() && bill.field(QStringLiteral("dibatalkan")).toBool();
    objects.Item(QStringLiteral("txtDibatalkan")).SetText(cancelled ? QStringLiteral("DIBATALKAN") : QString());

    objects.Item(QStringLiteral("alamatlengkap")).SetUnboundFieldSource(field("alamatlengkap"));
    objects.Item(QStringLiteral("dpjp")).SetUnboundFieldSource(field("dpjp"));
    objects.Item(QStringLiteral("qtyoranglast")).SetUnboundFieldSource(field("qtyoranglast"));
    // Heading and source must switch on the same flag: "Qty Per Org/Per Km" goes with
    // qtyoranglast, "Jasa" with jasa.
    objects.Item(QStringLiteral("lblKolom")).SetText(nonService ? QStringLiteral("Qty Per Org/Per Km") : QStringLiteral("Jasa"));
    objects.Item(QStringLiteral("kolom")).SetUnboundFieldSource(nonService ? field("qtyoranglast") : field("jasa"));

    // The handler runs when Section7 is laid out, so it has to be registered before
    // printOrPreview. It holds the report by reference, which must stay alive as long as the
    // handler can run.
    report.Sections().Item(QStringLiteral("Section7")).onFormat([&report] {
        report.ReportObjects().Item(QStringLiteral("txtBuildTag")).SetText(QCoreApplication::applicationVersion());
    });
    printOrPreview(view, QStringLiteral("KwitansiLayananRajal"));
}
