/*
 * Prints the daily revenue journal's detail for outpatient or inpatient care. Each member pairs
 * its care with the matching heading and leaves the query and the printing to printDetail of
 * RevenueJournalWindow.
 */
#include "modules/akuntansi/frmLaporanJurnalDetail.h"

void frmLaporanJurnalDetail::CetakLaporanJurnal(const QString & /*idKasir*/, const QString &tglAwal,
                                                const QString &tglAkhir, const QString &idDepartemen,
                                                const QString &idRuangan, const QString &namaPrinted,
                                                const QString &view)
{
    // Care and heading are set separately, so a change to one must be matched in the other:
    // Outpatient goes with RAWAT JALAN.
    printDetail({RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Care::Outpatient,
                 RevenueJournalQuery::Form::Detail},
                QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT JALAN"),
                {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}

void frmLaporanJurnalDetail::CetakLaporanJurnalInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                    const QString &tglAkhir, const QString &idDepartemen,
                                                    const QString &idRuangan, const QString &namaPrinted,
                                                    const QString &view)
{
    // Inpatient goes with RAWAT INAP here; the values keep the same positions as in the outpatient
    // call.
    printDetail({RevenueJournalQuery::Journal::DailyRevenue, RevenueJournalQuery::Care::Inpatient,
                 RevenueJournalQuery::Form::Detail},
                QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN RAWAT INAP"),
                {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}
