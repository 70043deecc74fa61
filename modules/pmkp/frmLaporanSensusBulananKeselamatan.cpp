#include "modules/pmkp/frmLaporanSensusBulananKeselamatan.h"

#include "data/QueryBuilder.h"
#include "modules/pmkp/IncidentSet.h"
#include "text/DateWords.h"

#include <QStringList>

namespace {

// The five classes of the national patient-safety reporting scheme, by class id 1 to 5:
// sentinel event, adverse event, no-injury incident, near miss, potential-injury condition.
const char *const ClassColumns[] = {"sentinel", "ktd", "ktc", "knc", "kpc"};

QString classFlags()
{
    QStringList flags;
    int classId = 0;
    for (const char *column : ClassColumns)
        flags << QStringLiteral("CASE WHEN ik.jeniskesalamatanfk = %1 THEN 1 ELSE 0 END AS %2")
                     .arg(++classId)
                     .arg(QString::fromLatin1(column));
    return flags.join(QStringLiteral(", "));
}

// The incident's month as the hospital names it, and its year: "Maret 2024".
QString monthLabel()
{
    QStringList names;
    for (int month = 1; month <= 12; ++month)
        names << u'\'' + MonthName(month) + u'\'';
    return QStringLiteral("(ARRAY[%1])[EXTRACT(MONTH FROM li.tglinsiden)::int] || ' '"
                          " || EXTRACT(YEAR FROM li.tglinsiden)::int AS bulan")
        .arg(names.join(QStringLiteral(", ")));
}

// One row per incident and regrading: worksheets of one incident with the same regrading
// make one row, which counts the incident once in its class column.
QString sensusBulananKeselamatanHead()
{
    return QStringLiteral("SELECT ps.namapasien || ' (' || ps.nocm || ')' AS namapasien, pd.noregistrasi,"
                          " COALESCE(ru.namaruangan, '') AS namaruangan,"
                          " to_char(li.tglinsiden, 'DD-MM-YYYY') AS tglinsiden, li.insiden, ")
           + classFlags() + QStringLiteral(", lk.regrading, ") + monthLabel() + IncidentSetFrom();
}

const QString SensusBulananKeselamatanTail = QStringLiteral(
    "GROUP BY li.norec, li.tglinsiden, li.insiden, ps.namapasien, ps.nocm, pd.noregistrasi, ru.namaruangan,"
    " ik.jeniskesalamatanfk, lk.regrading"
    " ORDER BY li.tglinsiden, li.norec, lk.regrading");

} // namespace

void frmLaporanSensusBulananKeselamatan::Cetak(const QString &tglAwal, const QString &tglAkhir,
                                               const QString &strIdRuangan, const QString &strUser,
                                               const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusBulananKeselamatan"));

    QueryBuilder query(sensusBulananKeselamatanHead());
    if (!tglAwal.isEmpty() && !tglAkhir.isEmpty())
        query.periodAsSent(QStringLiteral("li.tglinsiden"), tglAwal, tglAkhir);
    query.filter(IncidentRoomCondition(), strIdRuangan).tail(SensusBulananKeselamatanTail);
    bindCommand(report, query.text(), query.values());

    QStringList fields{QStringLiteral("namapasien"), QStringLiteral("bulan"), QStringLiteral("noregistrasi"),
                       QStringLiteral("tglinsiden"), QStringLiteral("namaruangan"), QStringLiteral("regrading"),
                       QStringLiteral("insiden")};
    for (const char *column : ClassColumns)
        fields << QString::fromLatin1(column);
    bindFields(report, fields);

    const QString pattern = QStringLiteral("dd/MM/yyyy");
    finish(report, dateText(tglAwal, pattern) + QStringLiteral("  s/d  ") + dateText(tglAkhir, pattern), strUser,
           view);
}
