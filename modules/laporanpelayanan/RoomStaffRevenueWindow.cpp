/*
 * Prepares and previews revenue by staff member and room through two query layers. revenueRows
 * selects and narrows the rows of the view, outerQuery wraps that text in a grouping SELECT, and
 * showRevenue binds the wrapped text with the inner builder's values. The perPatient flag has to
 * reach both the SQL and the field list, since the pasien field exists only when the outer query
 * selects it.
 */
#include "modules/laporanpelayanan/RoomStaffRevenueWindow.h"

#include "data/QueryBuilder.h"
#include "modules/laporanpelayanan/ExcludedRevenueStaff.h"
#include "printing/compose/ReportTexts.h"

namespace {

// Each name is both a column of the inner select and the alias of its sum, and showRevenue binds
// the same nine names. A new amount has to be added in all three places.
const QString Amounts[] = {QStringLiteral("karcis"),   QStringLiteral("volkarcis"),   QStringLiteral("embos"),
                           QStringLiteral("volembos"), QStringLiteral("konsul"),      QStringLiteral("volkonsul"),
                           QStringLiteral("tindakan"), QStringLiteral("voltindakan"), QStringLiteral("diskon")};

// Ids 7 and 9, for example, would give "pegawaifk NOT IN (7, 9)". The list must not be empty, as
// PostgreSQL rejects "NOT IN ()". Rows whose pegawaifk is NULL drop out too, because the
// comparison is then not true.
QString excludedStaff()
{
    QStringList ids;
    for (const int id : ExcludedRevenueStaff)
        ids << QString::number(id);
    return QStringLiteral("pegawaifk NOT IN (%1)").arg(ids.join(QStringLiteral(", ")));
}

// The revenue rows of the period, each id filter compared as a text.
QueryBuilder revenueRows(const QString &tglAwal, const QString &tglAkhir, const QString &strIdDepartemen,
                         const QString &strIdRuangan, const QString &strIdKelompokPasien, const QString &strIdDokter)
{
    QueryBuilder rows(QStringLiteral(
        "SELECT tglregistrasi, statusenabled, objectruanganfk, namaruangan, namalengkap, nocm,"
        " upper(namapasien) AS namapasien, kpid, prid, karcis, volkarcis, embos, volembos, konsul, volkonsul,"
        " tindakan, voltindakan, diskon, noregistrasi, kelompokpasien, nonpj, pj, verif, pegawaifk"
        " FROM v_pendapatan p"));
    // As the ids are compared as texts, a value "07" does not match id 7, and a value that is no
    // number matches nothing instead of raising a type error. Rows with a NULL objectjenisprodukfk
    // fail the <> 97 test and drop out as well.
    rows.period(QStringLiteral("tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("objectjenisprodukfk <> 97"))
        .where(QStringLiteral("norecbatal IS NULL"))
        .where(excludedStaff())
        .filter(QStringLiteral("objectdepartemenfk::text = ?"), strIdDepartemen)
        .filter(QStringLiteral("objectruanganfk::text = ?"), strIdRuangan)
        .filter(QStringLiteral("objectkelompokpasienlastfk::text = ?"), strIdKelompokPasien)
        .filter(QStringLiteral("pegawaifk::text = ?"), strIdDokter);
    return rows;
}

// One line per registration, room, staff member and payer state, the amounts summed; the
// lines come in the order the reports group them (staff member, room), then by
// registration.
QString outerQuery(const QString &inner, bool perPatient)
{
    QStringList sums;
    // arg replaces both marks, so karcis becomes "SUM(karcis) AS karcis".
    for (const QString &amount : Amounts)
        sums << QStringLiteral("SUM(%1) AS %1").arg(amount);
    // The inner text is joined with + and not through arg, so a percent sign in it would stay
    // untouched. pasien need not stand in the GROUP BY, because it is built from nocm and
    // noregistrasi, which do.
    return QStringLiteral("SELECT tglregistrasi, nocm, noregistrasi, namapasien, objectruanganfk, namaruangan,"
                          " namalengkap, ")
        + (perPatient ? QStringLiteral("nocm || '  /  ' || noregistrasi AS pasien, ") : QString())
        + sums.join(QStringLiteral(", "))
        + QStringLiteral(", kelompokpasien, nonpj, pj, verif FROM (") + inner
        + QStringLiteral(") p GROUP BY tglregistrasi, noregistrasi, nocm, namapasien, objectruanganfk, namaruangan,"
                         " namalengkap, kelompokpasien, nonpj, pj, verif"
                         " ORDER BY namalengkap, namaruangan, objectruanganfk, tglregistrasi, noregistrasi,"
                         " kelompokpasien, nonpj, pj, verif");
}

} // namespace

RoomStaffRevenueWindow::RoomStaffRevenueWindow() : ReportWindow(QStringLiteral("LaporanPasienPulang")) {}

void RoomStaffRevenueWindow::showRevenue(const Document &document, const QString &ID, const QString &tglAwal,
                                    const QString &tglAkhir, const QString &strIdDepartemen,
                                    const QString &strIdRuangan, const QString &strIdKelompokPasien,
                                    const QString &strIdDokter)
{
    ReportDesigner &report = newReport(document.definition);
    const QueryBuilder rows =
        revenueRows(tglAwal, tglAkhir, strIdDepartemen, strIdRuangan, strIdKelompokPasien, strIdDokter);
    // The outer layer adds no placeholder of its own, so the inner builder's values still fit the
    // wrapped text in number and order.
    bindCommand(report, outerQuery(rows.text(), document.perPatient), rows.values());

    QStringList fields{QStringLiteral("namalengkap"), QStringLiteral("namaruangan")};
    // The query returns a row per registration with or without perPatient; the flag just decides
    // whether the patient's fields are bound.
    if (document.perPatient)
        fields << QStringLiteral("tglregistrasi") << QStringLiteral("pasien") << QStringLiteral("namapasien")
               << QStringLiteral("kelompokpasien");
    fields << QStringLiteral("karcis") << QStringLiteral("embos") << QStringLiteral("konsul")
           << QStringLiteral("tindakan") << QStringLiteral("diskon") << QStringLiteral("volkarcis")
           << QStringLiteral("volembos") << QStringLiteral("volkonsul") << QStringLiteral("voltindakan");
    bindFields(report, fields);

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(QStringLiteral("TANGGAL ")
                 + ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy")));
    // ID is the staff member who asks for the report; it does not narrow the rows.
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(ID));
    preview();
}
