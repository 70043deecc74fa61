#include "modules/pendapatan/frmRekapPendapatanKeuangan.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "modules/pendapatan/RegistrationCount.h"
#include "modules/pendapatan/ServiceRowLines.h"
#include "printing/compose/ReportTexts.h"
#include "text/Protected.h"

namespace {

const QString RekapPendapatanKeuanganPrinterKey = QStringLiteral("RekapPenerimaan");

const char *const NetRevenue = "(pp.hargajual - COALESCE(pp.hargadiscount, 0)) * pp.jumlah";

// A line's fee of one price component, taken per line so that a line of several
// components or a registration of several bills counts it once.
QString feeOfLine(int component)
{
    return QStringLiteral("COALESCE((SELECT SUM((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * pp.jumlah)"
                          " FROM pelayananpasiendetail_t ppd WHERE ppd.pelayananpasien = pp.norec"
                          " AND ppd.komponenhargafk = %1), 0)::text")
        .arg(component);
}

// One row per service line. The registration number stands under NonPJ or JM, which the
// lines show.
QString lines()
{
    return QStringLiteral(
               "SELECT apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, %5,"
               " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN pd.noregistrasi END AS NonPJ,"
               " CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN pd.noregistrasi END AS JM,"
               " (CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN %1 ELSE 0 END)::text AS P_NonJM,"
               " (CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN %1 ELSE 0 END)::text AS P_JM,"
               " %2 AS M_jasa, 0 AS M_Pph, 0 AS M_Diterima, %3 AS Pr_Jasa, 0 AS Pr_Pph, 0 AS Pr_Diterima,"
               " pd.noregistrasi, pp.norec AS norec_pp%4")
        .arg(QLatin1String(NetRevenue), feeOfLine(35), feeOfLine(25), ServiceRowLines::everyRegistration(),
             RegistrationCount::visitColumns());
}

// The lines with the registration numbers the counts take: each registration once, on the
// lines of its counting visit, so the doctors' counts add up to the total.
QString countedLines(const QString &lines)
{
    return QStringLiteral("SELECT x.*, %2 AS pasien_nonpj, %3 AS pasien_jm FROM (%1) x"
                          " ORDER BY x.namalengkap, x.objectpegawaifk, x.noregistrasi, x.norec_pp")
        .arg(lines, RegistrationCount::onCountingVisit(QStringLiteral("x"), QStringLiteral("NonPJ")),
             RegistrationCount::onCountingVisit(QStringLiteral("x"), QStringLiteral("JM")));
}

// A registration counts when it has no bill or a bill that is not cancelled.
QString billNotCancelled()
{
    return QStringLiteral("(NOT EXISTS (SELECT 1 FROM strukpelayanan_t sp WHERE sp.noregistrasifk = pd.norec)"
                          " OR EXISTS (SELECT 1 FROM strukpelayanan_t sp WHERE sp.noregistrasifk = pd.norec AND %1))")
        .arg(CountedReceipts::standing(QStringLiteral("sp")));
}

} // namespace

frmRekapPendapatanKeuangan::frmRekapPendapatanKeuangan() : ReportWindow(RekapPendapatanKeuanganPrinterKey) {}

void frmRekapPendapatanKeuangan::CetakRekapPendapatanKeuangan(const QString &, const QString &tglAwal,
                                                              const QString &tglAkhir, const QString &idRuangan,
                                                              const QString &idKelompok, const QString &NamaKasir,
                                                              const QString &view)
{
    leaveSlot();
    const bool done = protectedStep(QStringLiteral("crRekapPendapatanKeuangan"), [&] {
        // A payer class that is no number ends the member: no report.
        QueryBuilder query(lines());
        query.periodAsSent(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
            .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
            .where(billNotCancelled())
            .filter(QStringLiteral("apd.objectruanganfk = ?"), idRuangan)
            .filterByNumber(idKelompok, {{0, QStringLiteral("kps.id IN (1, 3, 5)")}}, QStringLiteral("kps.id = ?"));
        ReportDesigner &report = newReport(QStringLiteral("crRekapPendapatanKeuangan"));
        bindCommand(report, countedLines(query.text()), query.values());

        setTexts(report, {{QStringLiteral("txtNamaKasir"), NamaKasir},
                          {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});

        printOrPreview(view, RekapPendapatanKeuanganPrinterKey);
    });
    if (!done && !isVisible())
        unload();
}
