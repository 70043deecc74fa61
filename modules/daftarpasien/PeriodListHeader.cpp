#include "modules/daftarpasien/PeriodListHeader.h"

#include "printing/shell/PatientTypeText.h"
#include "printing/engine/ReportDesigner.h"
#include "printing/shell/ReportTexts.h"

void setPeriodListHeader(ReportDesigner &report, const QString &tglAwal, const QString &tglAkhir,
                         const QString &strIdKelompokPasien, const QString &strIdPegawai)
{
    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode")).SetText(ReportTexts::PeriodText(tglAwal, tglAkhir));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));
}
