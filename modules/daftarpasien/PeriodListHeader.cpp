/*
 * Fills the three header texts shared by the period lists. The report must already be created and
 * hold objects with these names; the patient type text comes from the same id that the lists use
 * as their filter.
 */
#include "modules/daftarpasien/PeriodListHeader.h"

#include "printing/compose/PatientTypeText.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"

void setPeriodListHeader(ReportDesigner &report, const QString &tglAwal, const QString &tglAkhir,
                         const QString &strIdKelompokPasien, const QString &strIdPegawai)
{
    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode")).SetText(ReportTexts::PeriodText(tglAwal, tglAkhir));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));
}
