/*
 * Prints the medicines and consumables bill of one registration. One select picks the prescribed
 * lines, a second wraps it and sums quantity and amount per group, and the result is bound to the
 * report. The figures returned by that binding feed the letter and the footer, so the rows have to
 * be bound first.
 */
#include "modules/bills/frmCRCetakRincianBiayaObat.h"

namespace {

// The web application writes a four-character mark before a prescribed product's name,
// which the bill leaves off; the room is cut to ten characters to fit its column.
const QString Prescribed = QStringLiteral(
    "SELECT *, current_user::text AS namauser, substring(ruangantindakan from 1 for 10) AS ruangan"
    " FROM temp_billing_t WHERE %1 AND penulisresep IS NOT NULL");

// Grouping is by the whole product name, so two products that differ only in their first four
// characters stay separate lines. The p. before hargajual in the sort matters: a bare hargajual
// there would mean the text column of the output, which puts 10000 before 9000.
const QString Gathered = QStringLiteral(
    "SELECT norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,"
    " dokterpj, tglregistrasi, tglpulang, namarekanan, ruangan AS ruangantindakan,"
    " substring(p.namaproduk from 5 for 255) AS namaproduk, '-' AS penulisresep, '-' AS jenisproduk, dokter,"
    " SUM(jumlah)::text AS jumlah, p.hargajual::text AS hargajual, SUM(total)::text AS total, namakamar, tipepasien,"
    " totalharusdibayar::text AS totalharusdibayar, totalprekanan::text AS totalprekanan,"
    " totalppenjamin::text AS totalppenjamin, totalbiayatambahan::text AS totalbiayatambahan, namauser, namakelaspd"
    " FROM (%1) AS p"
    " GROUP BY norec_pp, tglstruk, nobilling, nokwitansi, noregistrasi, nocm, namapasienjk, unit, objectdepartemenfk,"
    " dokterpj, tglregistrasi, tglpulang, namarekanan, ruangan, dokter, namakamar, tipepasien, totalharusdibayar,"
    " totalprekanan, totalppenjamin, totalbiayatambahan, namauser, p.hargajual, p.namaproduk, namakelaspd"
    " ORDER BY ruangan, substring(p.namaproduk from 5 for 255), p.hargajual, norec_pp");

QString prescribedLines()
{
    // The condition goes into the inner select first, and that select then becomes the subquery p.
    return Gathered.arg(Prescribed.arg(BillWindow::datedLinesWithoutFees()));
}

} // namespace

void frmCRCetakRincianBiayaObat::CetakRincianBiayaObat(const QString &strNoregistrasi, const QString &strNoStruk,
                                                       const QString &, const QString &strIdPegawai,
                                                       const QString &view)
{
    const BillFigures figures = bindRows(QStringLiteral("crRincianBiayaObat"), prescribedLines(), strNoregistrasi);
    bindBillHeader();
    report().ReportObjects().Item(QStringLiteral("jumlah2")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
    // The bill number is only compared with this one text; the rows were already chosen by the
    // registration number.
    const bool totalBill = strNoStruk == QLatin1String("TOTALTOTALTOTAL");
    report().Sections().Item(QStringLiteral("Section11")).Suppress(totalBill);
    showLetter(figures, WithoutInsuranceUse::Suppress);
    setFooterFields(figures, totalBill ? DecimalAmount() : figures.deposit, QStringLiteral("namauser"));
    finish(strIdPegawai, view, QStringLiteral("RincianObatAlkes"));
}
