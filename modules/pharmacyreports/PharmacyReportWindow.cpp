/*
 * Holds the steps the pharmacy reports share, from the room heading and the bound query to the
 * choice of print key. A derived window gets its report from newPharmacyReport, sets texts and
 * fields on the reference it returns, and prints last. The print key is fixed at construction.
 */
#include "modules/pharmacyreports/PharmacyReportWindow.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

PharmacyReportWindow::PharmacyReportWindow(const QString &loadKey, QString printKey)
    : ReportWindow(loadKey), printKey_(std::move(printKey))
{
}

QString PharmacyReportWindow::roomHeading(const QString &idRuangan)
{
    QString name;
    // Without an id there is nothing to look up, so the connection is not touched.
    if (!idRuangan.isEmpty()) {
        Koneksi::OpenConnection();
        const Recordset room = Koneksi::rowsOf(
            QStringLiteral("SELECT id, namaruangan FROM ruangan_m WHERE id = CAST(? AS integer)"), {idRuangan});
        if (!room.bof())
            name = room.field(QStringLiteral("namaruangan")).toString();
    }
    return QStringLiteral("Ruangan : ") + (name.isEmpty() ? QStringLiteral("SEMUA DEPO") : name);
}

ReportDesigner &PharmacyReportWindow::newPharmacyReport(const QString &definitionName, const QString &sql,
                                                        const QVariantList &values)
{
    ReportDesigner &report = newReport(definitionName);
    bindCommand(report, sql, values);
    return report;
}

void PharmacyReportWindow::setHeadingTexts(ReportDesigner &report, const QString &namaPrinted,
                                           const QString &tglAwal, const QString &tglAkhir)
{
    setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
}

void PharmacyReportWindow::setTitle(ReportDesigner &report, const QString &title)
{
    report.ReportObjects().Item(QStringLiteral("txtJudul")).SetText(title);
}

void PharmacyReportWindow::output(const QString &view)
{
    // Uses the key from the constructor; a report that prints under another key calls
    // printOrPreview itself, as cetakRekap in DrugSalesWindow does.
    printOrPreview(view, printKey_);
}
