/*
 * Supplies the steps that dispensing receipts share: it passes the print job to printPrepared and
 * turns columns of a query row into header texts. A derived window calls printReceipt with a fill
 * callback and uses the static helpers on the report given to that callback. The helpers keep no
 * state of their own, so what they show follows from the row and arguments alone.
 */
#include "modules/farmasi/CounterReceiptWindow.h"

#include "data/AgeText.h"
#include "data/Koneksi.h"
#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"

#include <QDateTime>

void CounterReceiptWindow::printReceipt(const QString &definition, const QString &view,
                                        const std::function<void(ReportDesigner &report)> &fill)
{
    printPrepared(definition, view, QStringLiteral("CetakResep"), fill);
}

void CounterReceiptWindow::setPatientTexts(ReportDesigner &report, const Recordset &row, const PatientColumns &columns,
                                           const QString &age, const QString &strUser)
{
    using ReportTexts::FieldOrDash;
    // The row must carry the column names written here; only the patient's and the doctor's column
    // are named by the caller. The age arrives as finished text because it is worked out from two
    // columns.
    setTexts(report, {
        {QStringLiteral("txtNoRegistrasi"), FieldOrDash(row, QStringLiteral("noregistrasi"))},
        {QStringLiteral("txtNoCM"), FieldOrDash(row, QStringLiteral("nocm"))},
        {QStringLiteral("txtNamaPasien"), FieldOrDash(row, columns.name)},
        {QStringLiteral("txtRuanganPasien"), FieldOrDash(row, QStringLiteral("ruanganpasien"))},
        {QStringLiteral("txtRuangan"), FieldOrDash(row, QStringLiteral("namaruangan"))},
        {QStringLiteral("txtPenjamin"), FieldOrDash(row, QStringLiteral("penjamin"))},
        {QStringLiteral("txtUmur"), age},
        {QStringLiteral("txtDokter"), FieldOrDash(row, columns.doctor)},
        {QStringLiteral("txtPrintedBy"), strUser},
    });
}

void CounterReceiptWindow::markCancelled(ReportDesigner &report, const QString &sql, const QVariantList &values)
{
    const Recordset row = Koneksi::rowsOf(sql, values);
    // No row counts as not cancelled. The text is set in both cases, so whatever the definition
    // holds in txtDibatalkan is replaced.
    const bool cancelled = !row.eof() && row.field(QStringLiteral("dibatalkan")).toBool();
    report.ReportObjects().Item(QStringLiteral("txtDibatalkan")).SetText(cancelled ? QStringLiteral("DIBATALKAN") : QString());
}

void CounterReceiptWindow::showSaleContact(ReportDesigner &report, bool shown)
{
    // Two lines times three prefixes address six objects, lblTelepon to txtTujuan, so renaming one
    // in the definition needs a change here.
    const auto objects = report.ReportObjects();
    for (const char *line : {"Telepon", "Tujuan"})
        for (const char *part : {"lbl", "sep", "txt"})
            objects.Item(QLatin1String(part) + QLatin1String(line)).Suppress(!shown);
}

QString CounterReceiptWindow::ageText(const Recordset &row)
{
    const QVariant born = row.field(QStringLiteral("tgllahir"));
    const QVariant registered = row.field(QStringLiteral("tglregistrasi"));
    if (born.isNull() || registered.isNull())
        return QStringLiteral("-");
    const QString iso = QStringLiteral("yyyy-MM-dd");
    // Both moments are cut to their day, so the hour of birth or registration does not affect the
    // age.
    return AgeTextFromDateTime(born.toDate().toString(iso), registered.toDate().toString(iso));
}

bool CounterReceiptWindow::isSaleNumber(const QVariant &number)
{
    return !number.isNull() && number.toString().startsWith(QLatin1String("OB"));
}

QString CounterReceiptWindow::dateText(const Recordset &row, const QString &column, const QString &format)
{
    const QVariant value = row.field(column);
    return value.isNull() ? QStringLiteral("-") : value.toDateTime().toString(format);
}
