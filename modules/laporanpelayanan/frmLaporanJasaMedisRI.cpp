#include "modules/laporanpelayanan/frmLaporanJasaMedisRI.h"

#include "data/QueryBuilder.h"
#include "modules/ffs/FeeServiceRows.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"

namespace {

// A price component's amount: its price less its discount (none counts as 0), times its
// quantity, in the column of its component and 0 in the others.
QString feeColumn(int component, const char *name)
{
    return QStringLiteral("CASE WHEN ppd.komponenhargafk = %1"
                          " THEN (ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * ppd.jumlah ELSE 0 END AS %2")
        .arg(component)
        .arg(QLatin1String(name));
}

// One row per price component and role-4 staff member of a service: a service of two
// such staff members is listed under each, and norec_ppd lets the grand total take each
// component row once.
QString jasaMedisRIHead()
{
    return QStringLiteral("SELECT pp.tglpelayanan AS tglregistrasi, pd.noregistrasi, ru.namaruangan, ps.nocm,"
                          " upper(ps.namapasien) AS namapasien, ppd.tglpelayanan, pr.namaproduk, pg.namalengkap, ")
        + QStringList{feeColumn(35, "jasamedis"), feeColumn(25, "jasaparamedis"), feeColumn(38, "jasasarana"),
                      feeColumn(30, "jasaumum")}
              .join(QStringLiteral(", "))
        + QStringLiteral(", 0 AS diskonmedis, ppd.norec AS norec_ppd") + FeeServiceRows::from();
}

// The list groups by staff member; within one, by service time, then by key, so the
// same request prints alike.
const QString JasaMedisRITail = QStringLiteral("ORDER BY pg.namalengkap, pg.id, pp.tglpelayanan, pp.norec, ppd.norec");

QString monthDay(const QString &dateText)
{
    return DateFormat::apply(DateTimeOfText(dateText), QStringLiteral("yyyy MMM dd"));
}

} // namespace

frmLaporanJasaMedisRI::frmLaporanJasaMedisRI() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void frmLaporanJasaMedisRI::CetakLaporan(const QString &tglAwal, const QString &tglAkhir, const QString &PrinteDBY,
                                         const QString &idDokter, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanJasaMedisRI"));

    QueryBuilder query(jasaMedisRIHead());
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("ppp.objectjenispetugaspefk = 4"))
        .where(QStringLiteral("pr.objectdetailjenisprodukfk = 481"))
        .where(QStringLiteral("ru.objectdepartemenfk = 16"))
        .filter(QStringLiteral("pg.id = ?"), idDokter)
        .tail(JasaMedisRITail);
    bindCommand(report, query.text(), query.values());

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(PrinteDBY);
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(QStringLiteral("Periode : ") + monthDay(tglAwal) + QStringLiteral(" s/d ") + monthDay(tglAkhir)
                 + QStringLiteral("  "));
    bindFields(report, {QStringLiteral("jasamedis"), QStringLiteral("jasaparamedis"), QStringLiteral("jasaumum")});

    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}
