/*
 * Assembles one grouped SQL statement from the fragments below and the pieces a Kind supplies,
 * binds it to the report the Kind names and prints or previews it. The inner query x sums service
 * lines per registration; the outer query adds the day count, works out the amounts from those
 * sums and takes the user's filters. The fragments are plain text joined without checks, so the
 * commas and the trailing AND at their edges are a contract with the Kind.
 */
#include "modules/kasir/InpatientListWindow.h"

#include "data/QueryBuilder.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString Keys = QStringLiteral(
    "pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, COALESCE(kl.namakelas, '') AS namakelas,"
    " kp.kelompokpasien, COALESCE(rk.namarekanan, '') AS namarekanan, ru.namaruangan,"
    " pd.objectkelompokpasienlastfk, pd.objectkelasfk, pd.objectrekananfk, pd.objectruanganlastfk");

// The inner joins to apd and pp drop a registration without a service line, while the left joins
// keep one without a kl or rk row, which Keys then shows as an empty text. The text ends in AND,
// so a Kind's condition must not be empty.
const QString InpatientListWindowJoins = QStringLiteral(
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk::text = pd.norec::text"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk::text = apd.norec::text"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " LEFT JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk"
    " WHERE ru.objectdepartemenfk IN (16, 35) AND ");

// Has to name each plain column of Keys: PostgreSQL refuses a selected column that is neither
// grouped nor aggregated.
const QString Grouping = QStringLiteral(
    " GROUP BY pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, kl.namakelas, kp.kelompokpasien,"
    " rk.namarekanan, ru.namaruangan, pd.objectkelompokpasienlastfk, pd.objectkelasfk, pd.objectrekananfk,"
    " pd.objectruanganlastfk");

// hari: the day field of the interval up to the start of today, which is the whole days.
const QString Fixed = QStringLiteral(
    "SELECT x.tglregistrasi, EXTRACT(DAY FROM current_date::timestamp - x.tglregistrasi)::integer AS hari,"
    " x.noregistrasi, x.nocm, x.namapasien, x.namakelas, x.kelompokpasien, x.namarekanan, x.namaruangan, ");

const QString KeyColumns = QStringLiteral(
    ", x.objectkelompokpasienlastfk, x.objectkelasfk, x.objectrekananfk, x.objectruanganlastfk FROM (SELECT ");

// A containment filter: the value anywhere in the column, whatever the case.
QString contains(const char *column)
{
    return QStringLiteral("x.%1 ILIKE '%' || ?::text || '%'").arg(QLatin1String(column));
}

} // namespace

InpatientListWindow::InpatientListWindow() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void InpatientListWindow::print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir,
                                const QString &idRuangan, const QString &idKelompok, const QString &Noreg,
                                const QString &noMr, const QString &namapasien, const QString &namaLogin,
                                const QString &view)
{
    ReportDesigner &report = newReport(kind.definition);

    // lineSums and amounts each need at least one item and no comma at their edges, since the
    // commas around them are added here.
    QueryBuilder query(Fixed + kind.amounts + KeyColumns + Keys + u',' + kind.lineSums + InpatientListWindowJoins + kind.condition +
                       Grouping + QStringLiteral(") x"));
    // The conditions run on x, after the grouping, so they pick registrations without changing
    // their sums; pd, ps and the other inner aliases cannot be used here.
    query.where(QStringLiteral("x.tglregistrasi BETWEEN ? AND ?"), {tglAwal, tglAkhir})
        .filter(QStringLiteral("x.objectruanganlastfk = ?"), idRuangan)
        .filter(QStringLiteral("x.objectkelompokpasienlastfk = ?"), idKelompok)
        .filter(contains("noregistrasi"), Noreg)
        .filter(contains("nocm"), noMr)
        .filter(contains("namapasien"), namapasien)
        // One row per registration: the number keeps registrations of one moment in order.
        .tail(QStringLiteral("ORDER BY x.tglregistrasi, x.noregistrasi"));
    bindCommand(report, query.text(), query.values());

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(namaLogin);
    objects.Item(QStringLiteral("txtPeriode")).SetText(ReportTexts::PeriodAsSent(tglAwal, tglAkhir));
    bindFields(report, kind.fields);

    printOrPreview(view, QStringLiteral("LaporanPenerimaan"));
}
