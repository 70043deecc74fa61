/*
 * Adds the logistics printer key and signature texts to the guarded window, passing the caller's
 * fill through unchanged to printPrepared.
 */
#include "modules/logistik/LogistikReportWindow.h"

#include "modules/logistik/SignatoryLookup.h"

void LogistikReportWindow::printDocument(const QString &definition, const QString &view,
                                         const std::function<void(ReportDesigner &report)> &fill)
{
    printPrepared(definition, view, QStringLiteral("Logistik_A4"), fill);
}

void LogistikReportWindow::setSignatory(ReportDesigner &report, const QString &role, const Signatory &signatory,
                                        const QString &position)
{
    // The role is appended to three fixed prefixes, so it must match the layout's text names
    // exactly, letter case included.
    setTexts(report, {
        {QStringLiteral("txtNama") + role, signatory.name},
        {QStringLiteral("txtNip") + role, signatory.nip},
        {QStringLiteral("txtJabatan") + role, position},
    });
}
