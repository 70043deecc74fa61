#include "modules/gizi/frmCetakLabelGizi.h"

#include "modules/gizi/MealLabelQuery.h"
#include "text/Failure.h"

namespace {

const QString LabelPrinter = QStringLiteral("LabelGizi");

} // namespace

frmCetakLabelGizi::frmCetakLabelGizi() : ReportWindow(LabelPrinter) {}

void frmCetakLabelGizi::Cetak(const QString &Noregistrasi, const QString &view, const QString &qty)
{
    const LabelQuery query = MealLabelQuery::of(Noregistrasi, qty);
    ReportDesigner &report = newReport(QStringLiteral("Cr_cetakLabelGiziRevSatu"));
    bindCommand(report, query.sql, query.values);
    // A list that names no existing order would waste a blank label on the roll.
    if (report.Database().rows().rowCount() == 0)
        throw Failure(QStringLiteral("meal labels: no diet order of \"%1\"").arg(Noregistrasi));
    printOrPreview(view, LabelPrinter);
}
