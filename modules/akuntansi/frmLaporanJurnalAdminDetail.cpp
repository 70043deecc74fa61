/*
 * Prints the detail form of the inpatient administration fees through RevenueJournalWindow, which
 * receives the query choice, the heading and the request's values.
 */
#include "modules/akuntansi/frmLaporanJurnalAdminDetail.h"

void frmLaporanJurnalAdminDetail::CetakLaporanJurnalInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                         const QString &tglAkhir, const QString &idDepartemen,
                                                         const QString &idRuangan, const QString &namaPrinted,
                                                         const QString &view)
{
    // Form::Detail goes with printDetail as Form::Recap goes with printRecap; change the two
    // together.
    printDetail({RevenueJournalQuery::Journal::AdministrationFee, RevenueJournalQuery::Care::Inpatient,
                 RevenueJournalQuery::Form::Detail},
                QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"),
                {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}
