#include "modules/logistik/ProcurementLetterWindow.h"

#include "data/Koneksi.h"

const Recordset &ProcurementLetterWindow::bindOrder(ReportDesigner &report, const QString &sql,
                                                     const QString &strNorec)
{
    Koneksi::OpenRecordset1(sql, {strNorec});
    bindQuery(report, sql, {strNorec});
    return Koneksi::rsKoneksi1;
}

void ProcurementLetterWindow::bindProposalLine(ReportDesigner &report)
{
    report.ReportObjects().Item(QStringLiteral("tglkebutuhan2")).SetUnboundFieldSource(
        QStringLiteral("{Ado.tglkebutuhan}"));
}
