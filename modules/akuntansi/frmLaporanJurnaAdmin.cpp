/*
 * Prints the recap of inpatient administration fees by handing RevenueJournalWindow three choices
 * (journal, care, form), a title and the request's values.
 */
#include "modules/akuntansi/frmLaporanJurnaAdmin.h"

void frmLaporanJurnaAdmin::CetakLaporanJurnalInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                  const QString &tglAkhir, const QString &idDepartemen,
                                                  const QString &idRuangan, const QString &namaPrinted,
                                                  const QString &view)
{
    // The last list is six strings taken by position, so two swapped values would still compile.
    printRecap({RevenueJournalQuery::Journal::AdministrationFee, RevenueJournalQuery::Care::Inpatient,
                RevenueJournalQuery::Form::Recap},
               QStringLiteral("Rekapitulasi Pendapatan R. Inap Tgl "),
               {tglAwal, tglAkhir, idDepartemen, idRuangan, namaPrinted, view});
}
