/*
 * Prints the daily revenue journal's recap for outpatient or inpatient care. Each member picks the
 * care and its title and passes the request's values on to printRecap of RevenueJournalWindow.
 */
#include "modules/akuntansi/frmLaporanJurnalHarian.h"

void frmLaporanJurnalHarian::CetakLaporanJurnal(const QString & /*idKasir*/, const QString &tglAwal,
                                                const QString &tglAkhir, const QString &idDepartemen,
                                                const QString &idRuangan, const QString &namaPrinted,
                                                const QString &view)
{
    // The title ends in a space so that text placed after "Tgl" stands apart from it.
    printRecap({RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Care::Outpatient,
                RevenueJournalQuery::Form::Recap},
               QStringLiteral("Pendapatan R. Jalan Tgl "),
               {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}

void frmLaporanJurnalHarian::CetakLaporanJurnalInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                    const QString &tglAkhir, const QString &idDepartemen,
                                                    const QString &idRuangan, const QString &namaPrinted,
                                                    const QString &view)
{
    // Only the care and the title differ from the outpatient call; the department and the room are
    // passed on in both.
    printRecap({RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Care::Inpatient,
                RevenueJournalQuery::Form::Recap},
               QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl "),
               {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}
