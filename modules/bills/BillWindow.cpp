/*
 * Holds the steps the bills share: the query on temp_billing_t, the binding of report fields to
 * its columns, the footer amounts, the letter and the output. A bill starts with bindBill or
 * bindRows, which open the report; the other steps reach it through report() and so need that call
 * first. The figures read there travel back to the caller, which hands them to setFooterFields and
 * showLetter. finish comes last because it prints or previews what the earlier steps have set.
 * printEveryLine runs the whole path for bills that differ only in definition, words section and
 * letter.
 */
#include "modules/bills/BillWindow.h"

#include "modules/bills/BillEvents.h"
#include "printing/compose/BuildTag.h"

namespace {

// finish repeats this key as the default of its printKey in the header, so a change here has to be
// made there too.
const QString PrinterKey = QStringLiteral("RincianBiayaPelayanan");

// Every column of the billing rows; amounts as the database's decimal text.
const QString BillWindowLines = QStringLiteral(
    "SELECT noregistrasi, nocm, namapasienjk, unit, namakamar, namakelaspd, dokterpj, tglregistrasi, tglpulang,"
    " namarekanan, tipepasien, tglstruk, nobilling, nokwitansi, tglpelayanan, namaproduk, jenisproduk,"
    " jenisprodukmaster, namakelas, dokter, ruangantindakan, objectdepartemenfk, norec_pp, penulisresep,"
    " jumlah::text AS jumlah, hargajual::text AS hargajual, diskon::text AS diskon, total::text AS total,"
    " nama_kelasasal, hargajual_kelasasal::text AS hargajual_kelasasal, total_kelasasal::text AS total_kelasasal,"
    " totalprekanan::text AS totalprekanan, totalharusdibayar::text AS totalharusdibayar,"
    " totalppenjamin::text AS totalppenjamin, totalbiayatambahan::text AS totalbiayatambahan, \"user\""
    " FROM temp_billing_t"
    " WHERE noregistrasi = ? AND tglpelayanan IS NOT NULL");

// The fee names compare as the hospital's database compares them, without regard to case;
// a line without a product name is still a line of the bill.
const QString WithoutFees =
    QStringLiteral(" AND lower(COALESCE(namaproduk, '')) NOT IN ('biaya administrasi', 'biaya materai')");

// norec_pp settles the order of lines with the same date and product, which the database could
// otherwise return in a different order at each print.
const QString Order = QStringLiteral(" ORDER BY tglpelayanan, namaproduk, norec_pp");

// Header fields sit in the BillHeader part, whose objects the definitions include as "hdr_...".
const QStringList HeaderColumns = {"noregistrasi", "nocm", "namapasienjk", "unit", "namakelaspd", "dokterpj",
                                   "tglregistrasi", "tipepasien", "nobilling"};
const QStringList HeaderColumnsOrDash = {"namakamar", "tglpulang", "namarekanan"};

const QStringList LineColumns = {"jenisproduk", "tglpelayanan", "namaproduk", "namakelas", "dokter", "jumlah",
                                 "hargajual", "diskon", "total", "ruangantindakan", "objectdepartemenfk", "norec_pp",
                                 "penulisresep"};

// The text becomes a field's whole formula, a numeric constant, so it has to be a bare number
// without currency sign or digit grouping.
QString exact(const DecimalAmount &amount)
{
    return amount.plainText();
}

} // namespace

QString BillWindow::datedLinesWithoutFees()
{
    // Holds one placeholder, and its columns carry no table alias: a query that joins another
    // table with a column of the same name would become ambiguous.
    return QStringLiteral("noregistrasi = ? AND tglpelayanan IS NOT NULL") + WithoutFees;
}

QString BillWindow::orDashSource(const QString &column)
{
    // Both places take the same column, so "tglpulang" gives: if isnull({ado.tglpulang}) then "-"
    // else {ado.tglpulang}. An empty text is not null and prints as it is.
    return QStringLiteral(R"(if isnull({ado.%1}) then "-" else {ado.%1})").arg(column);
}

BillWindow::BillWindow() : ReportWindow(PrinterKey) {}

BillFigures BillWindow::bindBill(const QString &definitionName, const QString &strNoregistrasi, FeeLines feeLines,
                                 const QStringList &extraColumns)
{
    // The fee condition continues the WHERE clause, so it has to stand before the ORDER BY; each
    // fragment brings its own leading space.
    const QString sql = BillWindowLines + (feeLines == FeeLines::LeftOut ? WithoutFees : QString()) + Order;
    const BillFigures figures = bindRows(definitionName, sql, strNoregistrasi);
    bindBillHeader();
    bindFields(report(), LineColumns + extraColumns);
    // The definition shows the service date in a second object whose name matches no column, so it
    // is bound by hand.
    report().ReportObjects().Item(QStringLiteral("tglpelayanan2"))
        .SetUnboundFieldSource(QStringLiteral("{ado.tglpelayanan}"));
    return figures;
}

// One value is bound, so sql must hold exactly one placeholder.
BillFigures BillWindow::bindRows(const QString &definitionName, const QString &sql, const QString &strNoregistrasi)
{
    ReportDesigner &bill = newReport(definitionName);
    const BillFigures figures = BillFigures::read(strNoregistrasi);
    bindCommand(bill, sql, {strNoregistrasi});
    return figures;
}

void BillWindow::bindBillHeader()
{
    bindHeader(HeaderColumns, HeaderColumnsOrDash);
}

// Column "nocm" binds the object "hdr_nocm" to {ado.nocm}, so the name has to exist both in the
// definition and in the query. A column in both lists would end with the dash form, as the second
// loop runs later.
void BillWindow::bindHeader(const QStringList &columns, const QStringList &orDash)
{
    const auto objects = report().ReportObjects();
    for (const QString &column : columns)
        objects.Item(QStringLiteral("hdr_") + column).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(column));
    for (const QString &column : orDash)
        objects.Item(QStringLiteral("hdr_") + column).SetUnboundFieldSource(orDashSource(column));
}

// The deposit comes apart from the figures so that a total bill can pass an empty amount and still
// show both discounts. Deposit and discounts are constants from the figures, while the guarantor
// total and the amount to pay come from the bound rows.
void BillWindow::setFooterFields(const BillFigures &figures, const DecimalAmount &deposit, const QString &userColumn)
{
    const auto objects = report().ReportObjects();
    const QPair<const char *, QString> sources[] = {
        {"fldDeposit", exact(deposit)},
        {"fldDiskon35", exact(figures.serviceDiscount)},
        {"fldDiskonLain", exact(figures.otherDiscounts)},
        {"fldTotalPrekanan", QStringLiteral("{ado.totalprekanan}")},
        {"fldNol1", QStringLiteral("0")},
        {"fldHarusDibayar", QStringLiteral("{ado.totalharusdibayar}")},
        {"fldNol2", QStringLiteral("0")},
    };
    for (const auto &[object, source] : sources)
        objects.Item(QLatin1String(object)).SetUnboundFieldSource(source);
    // The name serves as both object and column: "user" fits the line query of this class,
    // "namauser" the grouped queries.
    objects.Item(userColumn).SetUnboundFieldSource(QStringLiteral("{ado.%1}").arg(userColumn));
}

void BillWindow::showLetter(const BillFigures &figures, WithoutInsuranceUse withoutUse)
{
    const auto objects = report().ReportObjects();
    if (figures.showsLetter()) {
        objects.Item(QStringLiteral("txtSep")).SetText(figures.letterNumber);
        return;
    }
    // Only a registration with no insurance use at all is left as designed. One with a use of
    // patient group 1, say, goes on to be suppressed even under LeaveAsDesigned.
    if (!figures.hasInsuranceUse && withoutUse == WithoutInsuranceUse::LeaveAsDesigned)
        return;
    for (const char *object : {"txtSep", "lblSep", "colonSep"})
        objects.Item(QLatin1String(object)).Suppress(true);
}

void BillWindow::printEveryLine(const QString &definitionName, const QString &wordsSection, Letter letter,
                                const QString &strNoregistrasi, const QString &strIdPegawai, const QString &view)
{
    const BillFigures figures = bindBill(definitionName, strNoregistrasi, FeeLines::Printed);
    setFooterFields(figures, figures.deposit);
    // Letter::None does not touch the letter objects, neither filling nor suppressing them.
    if (letter != Letter::None)
        showLetter(figures, letter == Letter::AsDesignedWithoutUse ? WithoutInsuranceUse::LeaveAsDesigned
                                                                   : WithoutInsuranceUse::Suppress);
    // The handler acts while the section is formatted, so it has to be registered before finish
    // starts the output.
    BillEvents::wordsOnFormat(report(), wordsSection, BillEvents::DesignTotal);
    finish(strIdPegawai, view);
}

void BillWindow::finish(const QString &strIdPegawai, const QString &view, const QString &printKey)
{
    ReportDesigner &bill = report();
    bill.ReportObjects().Item(QStringLiteral("txtPrintedBy")).SetText(strIdPegawai.toUpper());
    BuildTag::onFormat(bill, QStringLiteral("Section20"), QStringLiteral("txtBuildTag"));
    printOrPreview(view, printKey);
}
