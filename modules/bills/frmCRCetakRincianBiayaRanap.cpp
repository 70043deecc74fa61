/*
 * Binds the inpatient lines of one registration to the report, sets the header and the total
 * field, and leaves the footer and the rest to finishRecap. The receipt number is accepted but not
 * used.
 */
#include "modules/bills/frmCRCetakRincianBiayaRanap.h"

#include "modules/bills/GroupedBillQueries.h"

void frmCRCetakRincianBiayaRanap::CetakRincianBiayaRanap(const QString &strNoregistrasi, const QString &strNoStruk,
                                                         const QString &, const QString &strIdPegawai,
                                                         const QString &view)
{
    const BillFigures figures =
        bindRows(QStringLiteral("crRincianBiayaRanap"), GroupedBillQueries::inpatientLines(), strNoregistrasi);
    bindBillHeader();
    report().ReportObjects().Item(QStringLiteral("jumlah2")).SetUnboundFieldSource(QStringLiteral("{ado.jumlah}"));
    finishRecap(figures, strNoregistrasi, strNoStruk, strIdPegawai, view, BillEvents::WithoutShare::PrintedTotal);
}
