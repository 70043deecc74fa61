/*
 * Sums a period's allocation lines per staff member and prints the result. CetakLaporan builds the
 * query, binds it to a new report and then takes one of two ways out. A direct print with no
 * printer set under the recap's key goes to printOnCurrentPrinter, which works on the report just
 * made and unloads the window itself. Every other request ends in printOrPreview with that key.
 */
#include "modules/remun/frmLaporanRekapRemunerasi.h"

#include "data/QueryBuilder.h"
#include "data/Settings.h"
#include "modules/remun/FeeKindPivot.h"
#include "modules/remun/RoomClass.h"
#include "printing/compose/ReportTexts.h"
#include "printing/output/ReportPrinters.h"
#include "printing/output/ReportPrintJob.h"
#include "text/Failure.h"

#include <QScopeGuard>

namespace {

// The inner join on dokterid leaves out lines that name no staff member. ruangan_m is joined for
// the room class condition and strukpagu_t for the period; neither gives a column.
QString rekapRemunerasiHead()
{
    return QStringLiteral("SELECT pg.namalengkap, ") + FeeKindPivot::sums(QStringLiteral("sdp.jenispagufk"),
                                                                           QStringLiteral("sdp.jenispagunilai"))
           + QStringLiteral(" FROM strukdetailpagu_t sdp"
                            " INNER JOIN ruangan_m ru ON ru.id = sdp.ruanganfk"
                            " INNER JOIN strukpagu_t sp ON sp.norec = sdp.strukpagufk"
                            " INNER JOIN pegawai_m pg ON pg.id = sdp.dokterid");
}

const QString RecapKey = QStringLiteral("LaporanRekapRemun");

// A staff member is told apart by the id, so two people of one name keep a line each.
const QString RekapRemunerasiTail = QStringLiteral("GROUP BY pg.id, pg.namalengkap ORDER BY pg.namalengkap, pg.id");

} // namespace

frmLaporanRekapRemunerasi::frmLaporanRekapRemunerasi() : ReportWindow(QStringLiteral("Billing")) {}

void frmLaporanRekapRemunerasi::CetakLaporan(const QString &namaPrinted, const QString &tglAwal,
                                             const QString &tglAkhir, const QString &strDokter,
                                             const QString &strStatus, const QString &view)
{
    QueryBuilder query(rekapRemunerasiHead());
    query.periodAsSent(QStringLiteral("sp.periodeawal"), tglAwal, tglAkhir)
        .where(FeeKindPivot::floor(QStringLiteral("sdp.tglpelayanan")))
        .filter(QStringLiteral("pg.id = CAST(? AS integer)"), strDokter);
    RoomClass::choose(query, QStringLiteral("ru"), strStatus);
    query.tail(RekapRemunerasiTail);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanRekapRemunerasi"));
    bindCommand(report, query.text(), query.values());
    setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    bindFields(report, QStringList{QStringLiteral("namalengkap")} + FeeKindPivot::columns());
    // The print key is not offered by the printer settings window, so it is often missing;
    // then the recap prints on the workstation's current printer.
    if (view == QLatin1String("false")
        && ReadSetting(QStringLiteral("Setting.ini"), QStringLiteral("Printer"), RecapKey).isEmpty()) {
        printOnCurrentPrinter();
        return;
    }
    printOrPreview(view, RecapKey);
}

void frmLaporanRekapRemunerasi::printOnCurrentPrinter()
{
    leaveSlot();
    // Runs on a normal end and also when printing throws, so the window is unloaded either way.
    const auto unloadAtEnd = qScopeGuard([this] { unload(); });
    // CetakLaporan must have called newReport first, as the result of shownReport() is
    // dereferenced straight away.
    ReportDesigner &report = *shownReport();
    report.SelectPrinter(ReportPrinters::defaultName());
    try {
        ReportPrintJob::PrintOut(report);
    } catch (const Failure &failure) {
        // Puts the printer key in front of the text and keeps the number, so a caller that tests
        // the number still sees the same kind of failure.
        throw Failure(QStringLiteral("printer key %1: %2").arg(RecapKey, failure.description()), failure.number());
    }
}
