/*
 * Prints the non-cash journal's summary for outpatient or inpatient care. Both public members only
 * fix the care and hand over to one print method, which gives the inherited printJournal a report
 * definition, a query and a step that fills the heading. The care decides which rows are read,
 * while the department decides the title.
 */
#include "modules/akuntansi/frmLaporanJurnalBalik.h"

#include "text/NumberText.h"

void frmLaporanJurnalBalik::CetakLaporanJurnalBalik(const QString & /*idKasir*/, const QString &tglAwal,
                                                    const QString &tglAkhir, const QString &idDepartemen,
                                                    const QString & /*idRuangan*/, const QString &namaPrinted,
                                                    const QString &view)
{
    print(NonCashJournalQuery::Care::Outpatient, tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}

void frmLaporanJurnalBalik::CetakLaporanJurnalBalikInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                        const QString &tglAkhir, const QString &idDepartemen,
                                                        const QString & /*idRuangan*/, const QString &namaPrinted,
                                                        const QString &view)
{
    print(NonCashJournalQuery::Care::Inpatient, tglAwal, tglAkhir, idDepartemen, namaPrinted, view);
}

// The department stays out of the query: "16" gives the "R. Inap" title and a department such as
// "18" the "R. Jalan" one, whichever care was passed.
void frmLaporanJurnalBalik::print(NonCashJournalQuery::Care care, const QString &tglAwal, const QString &tglAkhir,
                                  const QString &idDepartemen, const QString &namaPrinted, const QString &view)
{
    // Department 16 read as a number, as the endpoint reads it to choose the member.
    const QString title = NumberOfText(idDepartemen) == 16.0 ? QStringLiteral("Pendapatan R. Inap Non Tunai Tgl ")
                                                             : QStringLiteral("Pendapatan R. Jalan Non Tunai Tgl ");
    // Both lambdas capture this call's arguments by reference, so they may run only before print
    // returns.
    printJournal(
        QStringLiteral("crLaporanJurnalBalik2"), [&] { return NonCashJournalQuery::summary(care, tglAwal, tglAkhir); },
        [&](ReportDesigner &report) {
            setRecapTexts(report, tglAwal, namaPrinted, title);
        },
        view);
}
