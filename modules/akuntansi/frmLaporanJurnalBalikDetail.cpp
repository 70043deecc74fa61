/*
 * Prints the non-cash journal's detail per registration. The two public members differ only in the
 * care they pass to print, and that one value then selects the report definition, the query and
 * the list of bound fields. The room narrows the query, and the heading shows the first day of the
 * period alone.
 */
#include "modules/akuntansi/frmLaporanJurnalBalikDetail.h"

#include "printing/engine/DateFormat.h"
#include "text/DateText.h"

void frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetail(const QString & /*idKasir*/, const QString &tglAwal,
                                                                const QString &tglAkhir,
                                                                const QString & /*idDepartemen*/,
                                                                const QString &idRuangan, const QString &namaPrinted,
                                                                const QString &view)
{
    print(NonCashJournalQuery::Care::Outpatient, tglAwal, tglAkhir, idRuangan, namaPrinted, view);
}

void frmLaporanJurnalBalikDetail::CetakLaporanJurnalBalikDetailInap(const QString & /*idKasir*/, const QString &tglAwal,
                                                                    const QString &tglAkhir,
                                                                    const QString & /*idDepartemen*/,
                                                                    const QString &idRuangan,
                                                                    const QString &namaPrinted, const QString &view)
{
    print(NonCashJournalQuery::Care::Inpatient, tglAwal, tglAkhir, idRuangan, namaPrinted, view);
}

// The end date and the room go to the query only; the printed name and the start date are what the
// heading takes from the request.
void frmLaporanJurnalBalikDetail::print(NonCashJournalQuery::Care care, const QString &tglAwal, const QString &tglAkhir,
                                        const QString &idRuangan, const QString &namaPrinted, const QString &view)
{
    const bool inpatient = care == NonCashJournalQuery::Care::Inpatient;
    // The definition and the query must follow the same care, since the fields bound below are
    // looked for in both.
    printJournal(
        inpatient ? QStringLiteral("crLaporanJurnalBalikDetailInap") : QStringLiteral("crLaporanJurnalBalikDetail"),
        [&] { return NonCashJournalQuery::detail(care, tglAwal, tglAkhir, idRuangan); },
        [&](ReportDesigner &report) {
            QStringList fields{
                QStringLiteral("tgl"),        QStringLiteral("tglregistrasi"), QStringLiteral("noregistrasi"),
                QStringLiteral("nocm"),       QStringLiteral("namapasien"),    QStringLiteral("umum"),
                QStringLiteral("perusahaan"), QStringLiteral("bpjs"),          QStringLiteral("diskon"),
                QStringLiteral("total"),      QStringLiteral("namaruangan")};
            // Deposits belong to the inpatient form: it binds twelve fields, the outpatient form
            // the eleven above. Adding the name for both would ask the outpatient definition for a
            // field meant for the other one.
            if (inpatient)
                fields << QStringLiteral("uangmuka");
            bindFields(report, fields);
            // Midnight only completes the date for the formatter; 5 March 2024 is printed as
            // 05/03/2024.
            const QDateTime start(DateOfText(tglAwal), QTime(0, 0));
            setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                              {QStringLiteral("txtTanggal"), DateFormat::apply(start, QStringLiteral("dd/MM/yyyy"))}});
        },
        view);
}
