/*
 * Builds one SQL statement from one or two parts, binds it to a report and prints or previews it.
 * activeClosings puts the same period, status and closing-number conditions on both parts, and
 * appendPart joins them with UNION ALL while collecting their values. Placeholders are matched by
 * position, so text and values must grow in the same order. Both parts must also keep the same
 * columns in the same order, since the union pairs them by place.
 */
#include "modules/remun/frmLaporanDaftarRemunerasiPegawai.h"

#include "data/QueryBuilder.h"
#include "text/Failure.h"

#include <QRegularExpression>

#include <optional>

namespace {

// The detail kind of the shares closed for a room as a whole.
const QString RoomGroupKind = QStringLiteral("142");

// This part comes first, so its column names become those of the union. A room stands in the
// employee's place: its id as pgid, its name as namakaryawan, and '-' as golongan.
const QString RoomGroups = QStringLiteral(
    "SELECT ru.id AS pgid, ru.namaruangan AS namakaryawan, sc.noclosing, sc.tglawal, sc.tglakhir,"
    " COALESCE(djp.detailjenispagu, '') AS jabatan, '-' AS golongan,"
    " COALESCE(to_char(pg.tglmasuk, 'YYYY-MM-DD'), '-') AS skpertamamasukrs,"
    " SUM(dpp.jenispaginilaitotal)::text AS total"
    " FROM detailpegawaipagu_t dpp"
    " INNER JOIN pegawai_m pg ON pg.id = dpp.pegawaiid"
    " LEFT JOIN ruangan_m ru ON ru.id = dpp.ruanganfk"
    " LEFT JOIN detailjenispagu_t djp ON djp.id = dpp.djpid"
    " INNER JOIN strukclosing_t sc ON sc.norec = dpp.strukclosingfk");

// The sort has to sit inside the part, because it decides which rows a LIMIT keeps.
const QString RoomGroupsTail = QStringLiteral(
    "GROUP BY ru.id, ru.namaruangan, djp.detailjenispagu, sc.noclosing, sc.tglawal, sc.tglakhir, pg.tglmasuk"
    " ORDER BY ru.id, ru.namaruangan, sc.noclosing, pg.tglmasuk");

const QString Employees = QStringLiteral(
    "SELECT pg.id AS pgid, pg.namalengkap AS namakaryawan, sc.noclosing, sc.tglawal, sc.tglakhir,"
    " COALESCE(jb.namajabatan, '') AS jabatan, COALESCE(gl.name, '') AS golongan,"
    " COALESCE(to_char(pg.tglmasuk, 'YYYY-MM-DD'), '') AS skpertamamasukrs,"
    " SUM(dpp.jenispaginilaitotal)::text AS total"
    " FROM detailpegawaipagu_t dpp"
    " INNER JOIN pegawai_m pg ON pg.id = dpp.pegawaiid"
    " LEFT JOIN sdm_golongan_m gl ON gl.id = pg.objectgolonganfk"
    " LEFT JOIN jabatan_m jb ON jb.id = pg.objectjabatanfungsionalfk"
    " INNER JOIN strukclosing_t sc ON sc.norec = dpp.strukclosingfk");

// pg.id in the grouping keeps two employees of one name apart, and the closing columns give an
// employee with shares in two closings two lines.
const QString EmployeesTail = QStringLiteral(
    "GROUP BY pg.id, pg.namalengkap, jb.namajabatan, gl.name, pg.tglmasuk, sc.noclosing, sc.tglawal, sc.tglakhir"
    " ORDER BY pg.id, pg.namalengkap, sc.noclosing, jb.namajabatan, gl.name, pg.tglmasuk");

const QString Contains = QStringLiteral(" ILIKE '%' || ?::text || '%'");

// The closings of the period that are active, with the closing number asked for; the
// request's "/" arrives as "\".
void activeClosings(QueryBuilder &part, const QString &tglAwal, const QString &tglAkhir, QString strNoclosing)
{
    // The query passed in must name its tables sc, pg and dpp. strNoclosing is a copy, so
    // replace() can change it in place: 12\07 is searched as 12/07.
    part.periodAsSent(QStringLiteral("sc.tglclosing"), tglAwal, tglAkhir)
        .where(QStringLiteral("sc.statusenabled::int = 1"))
        .where(QStringLiteral("pg.statusenabled::int = 1"))
        .where(QStringLiteral("dpp.statusenabled::int = 1"))
        .filter(QStringLiteral("sc.noclosing = ?"), strNoclosing.replace(u'\\', u'/'));
}

// The row limit of each part: none for "", else a whole number.
std::optional<qlonglong> rowLimit(const QString &strJmlRows)
{
    if (strJmlRows.isEmpty())
        return std::nullopt;
    // toLongLong alone would take a sign, as in -5 or +5, and the digits pattern alone would pass
    // a number too large for 64 bits; together they refuse both. 0 is accepted and yields an empty
    // part.
    static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
    bool ok = false;
    const qlonglong limit = strJmlRows.toLongLong(&ok);
    if (!whole.match(strJmlRows).hasMatch() || !ok)
        throw Failure(QStringLiteral("Jumlah baris bukan bilangan bulat: ") + strJmlRows, Failure::InvalidArgument);
    return limit;
}

// A part in parentheses, limited when asked; its values followed by the limit's.
void appendPart(QString &sql, QVariantList &values, const QueryBuilder &part, std::optional<qlonglong> limit)
{
    if (!sql.isEmpty())
        sql += QStringLiteral(" UNION ALL ");
    // The parentheses tie ORDER BY and LIMIT to this part rather than to the whole union. With a
    // limit of 10 the statement has the shape (rooms LIMIT ?) UNION ALL (employees LIMIT ?), so up
    // to 20 lines can come out.
    sql += QLatin1Char('(') + part.text();
    values += part.values();
    if (limit) {
        sql += QStringLiteral(" LIMIT ?");
        values << *limit;
    }
    sql += QLatin1Char(')');
}

} // namespace

frmLaporanDaftarRemunerasiPegawai::frmLaporanDaftarRemunerasiPegawai() : ReportWindow(QStringLiteral("Billing")) {}

void frmLaporanDaftarRemunerasiPegawai::CetakLaporan(const QString &tglAwal, const QString &tglAkhir,
                                                     const QString &strruangan, const QString &strDokter,
                                                     const QString &strKelPenghasil, const QString &strNoclosing,
                                                     const QString &strJmlRows, const QString &strUser,
                                                     const QString &view)
{
    Q_UNUSED(strUser);
    // Read first, so a bad row count fails before a report is made.
    const std::optional<qlonglong> limit = rowLimit(strJmlRows);

    QueryBuilder roomGroups(RoomGroups);
    activeClosings(roomGroups, tglAwal, tglAkhir, strNoclosing);
    // Room shares need a room and kind 142, employee shares no room and another kind, so no amount
    // can be counted in both parts.
    roomGroups.where(QStringLiteral("dpp.ruanganfk IS NOT NULL"))
        .where(QStringLiteral("dpp.djpid = ") + RoomGroupKind)
        .filter(QStringLiteral("ru.namaruangan") + Contains, strruangan)
        .tail(RoomGroupsTail);
    QString sql;
    QVariantList values;
    appendPart(sql, values, roomGroups, limit);

    if (strKelPenghasil != QLatin1String("true")) {
        QueryBuilder employees(Employees);
        activeClosings(employees, tglAwal, tglAkhir, strNoclosing);
        employees.where(QStringLiteral("dpp.ruanganfk IS NULL"))
            .where(QStringLiteral("dpp.djpid <> ") + RoomGroupKind)
            .filter(QStringLiteral("pg.namalengkap") + Contains, strDokter)
            .tail(EmployeesTail);
        appendPart(sql, values, employees, limit);
    }

    ReportDesigner &report = newReport(QStringLiteral("crLaporanDaftarRemunerasiPegawai"));
    bindCommand(report, sql, values);
    setTexts(report, {{QStringLiteral("txtPeriode"), QStringLiteral("Periode Pagu : ") + tglAwal + u'-' + tglAkhir}});
    printOrPreview(view, QStringLiteral("Billing"));
}
