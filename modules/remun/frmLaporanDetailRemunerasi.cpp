/*
 * Prints allocation lines in three forms: sums per room and fee kind, service rows for doctors,
 * and service rows for paramedics. The summary groups directly in its own query. The two detailed
 * forms take their lines from dischargedLines, narrow them further, and let serviceRows wrap the
 * finished query as a subselect that does the grouping, so their bound values come from the inner
 * builder. All three filter through narrow, which relies on the alias ru for the allocation's
 * room.
 */
#include "modules/remun/frmLaporanDetailRemunerasi.h"

#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/remun/FeeKindPivot.h"
#include "modules/remun/RoomClass.h"
#include "printing/compose/ReportTexts.h"

namespace {

const QString DetailRemunerasiPrintKey = QStringLiteral("Billing");

// The filters every detail report shares, on the allocation line's room.
void narrow(QueryBuilder &query, const QString &strDept, const QString &strruangan, const QString &strStatus)
{
    // The ids are cast inside the SQL, so a text that is no integer makes the database reject the
    // query.
    query.filter(QStringLiteral("ru.id = CAST(? AS integer)"), strruangan)
        .filter(QStringLiteral("ru.objectdepartemenfk = CAST(? AS integer)"), strDept);
    RoomClass::choose(query, QStringLiteral("ru"), strStatus);
}

QString summaryHead()
{
    // strukpagu_t adds no column of its own; it is joined for periodeawal, on which CetakLaporan
    // sets the period.
    return QStringLiteral("SELECT ru.namaruangan, ")
           + FeeKindPivot::sums(QStringLiteral("sdp.jenispagufk"), QStringLiteral("sdp.jenispagunilai"))
           + QStringLiteral(" FROM strukdetailpagu_t sdp"
                            " INNER JOIN ruangan_m ru ON ru.id = sdp.ruanganfk"
                            " INNER JOIN strukpagu_t sp ON sp.norec = sdp.strukpagufk");
}

// Grouped by name, not by id, so rooms that share a name share a line.
const QString DetailRemunerasiSummaryTail = QStringLiteral("GROUP BY ru.namaruangan ORDER BY ru.namaruangan");

// The service lines of discharged patients; serviceText is how the line's service moment
// is shown and grouped.
QString detailRemunerasiServiceLines(const QString &serviceText)
{
    // One row comes out per allocation line, so a service split over several fee kinds appears
    // several times with the same jumlah; the caller of serviceRows has to choose a quantity that
    // allows for this. hari keeps the real date for sorting, since the shown text may begin with
    // the month.
    return QStringLiteral(
               "SELECT %1 AS tglpelayanan, pp.tglpelayanan::date AS hari, ps.nocm, pd.noregistrasi, ps.namapasien,"
               " ru.namaruangan, pr.namaproduk, pp.jumlah, pp.hargasatuan,"
               " CASE WHEN pp.isparamedis::int = 1 THEN 'V' ELSE '' END AS isparamedis,"
               " CASE WHEN pp.iscito::int = 1 THEN 'V' ELSE '' END AS iscito, sdp.jenispagunilai"
               " FROM strukdetailpagu_t sdp"
               " INNER JOIN pelayananpasien_t pp ON pp.norec = sdp.pelayananpasienfk"
               " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
               " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
               " INNER JOIN produk_m pr ON pr.id = sdp.produkfk"
               " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
               " INNER JOIN ruangan_m ru ON ru.id = sdp.ruanganfk")
        .arg(serviceText);
}

// The lines grouped into one row each; qtyColumn is the row's quantity, and a
// quantity that is not summed is one of the grouping columns.
QString serviceRows(const QueryBuilder &lines, const QString &qtyColumn, const QString &quantityGroup)
{
    // d.hari is not selected but must be grouped, or the ORDER BY could not use it.
    const QString groups = QStringLiteral("d.tglpelayanan, d.hari, d.nocm, d.noregistrasi, d.namapasien, d.namaruangan,"
                                          " d.namaproduk, d.isparamedis, d.iscito, d.hargasatuan")
                           + quantityGroup;
    // One arg() call with three texts fills the markers in a single pass, so a percent sign in the
    // inner query is not taken for a marker. The inner query appears once, which keeps its
    // placeholders in the order of lines.values().
    return QStringLiteral("SELECT d.tglpelayanan, d.nocm, d.noregistrasi, d.namapasien, d.namaruangan, d.namaproduk,"
                          " d.isparamedis, d.iscito, d.hargasatuan::text AS hargasatuan, %1::text AS qty,"
                          " SUM(d.jenispagunilai)::text AS total FROM (%2) d GROUP BY %3"
                          " ORDER BY d.hari, d.tglpelayanan, d.nocm, d.noregistrasi, d.namaruangan, d.namaproduk, qty")
        .arg(qtyColumn, lines.text(), groups);
}

QueryBuilder dischargedLines(const QString &serviceText, const QString &tglAwal, const QString &tglAkhir)
{
    // The period tests the discharge and the floor tests the service: a patient discharged on
    // 2019-06-03 keeps a service of 2019-06-01 but loses one of 2019-05-30.
    QueryBuilder lines(detailRemunerasiServiceLines(serviceText));
    lines.periodAsSent(QStringLiteral("pd.tglpulang"), tglAwal, tglAkhir)
        .where(FeeKindPivot::floor(QStringLiteral("sdp.tglpelayanan")));
    return lines;
}

// "Dokter : " and the doctor's name, "Dokter : - " for an id no one has.
QString doctorText(const QString &strDokter)
{
    // Needs a non-empty id, because casting an empty text to integer fails;
    // CetakLaporanDetailDokter checks that before calling.
    const Recordset rows = Koneksi::rowsOf(
        QStringLiteral("SELECT namalengkap FROM pegawai_m WHERE id = CAST(? AS integer)"), {strDokter});
    if (rows.eof())
        return QStringLiteral("Dokter : - ");
    return QStringLiteral("Dokter : ") + rows.field(QStringLiteral("namalengkap")).toString();
}


} // namespace

frmLaporanDetailRemunerasi::frmLaporanDetailRemunerasi() : ReportWindow(DetailRemunerasiPrintKey) {}

void frmLaporanDetailRemunerasi::CetakLaporan(const QString &namaPrinted, const QString &tglAwal,
                                              const QString &tglAkhir, const QString &strDept,
                                              const QString &strruangan, const QString &strStatus,
                                              const QString &view)
{
    QueryBuilder query(summaryHead());
    query.periodAsSent(QStringLiteral("sp.periodeawal"), tglAwal, tglAkhir)
        .where(FeeKindPivot::floor(QStringLiteral("sdp.tglpelayanan")));
    narrow(query, strDept, strruangan, strStatus);
    query.tail(DetailRemunerasiSummaryTail);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanDetailRemunerasi"));
    bindCommand(report, query.text(), query.values());
    setTexts(report, {{QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    // These names must match the aliases of the select list: the room name, then the kind columns.
    bindFields(report, QStringList{QStringLiteral("namaruangan")} + FeeKindPivot::columns());
    printOrPreview(view, DetailRemunerasiPrintKey);
}

void frmLaporanDetailRemunerasi::CetakLaporanDetailDokter(const QString &namaPrinted, const QString &tglAwal,
                                                          const QString &tglAkhir, const QString &strDept,
                                                          const QString &strruangan, const QString &strDokter,
                                                          const QString &strStatus, const QString &view)
{
    // The service moment is cut to its day, so equal services of one day can fall into one row.
    QueryBuilder lines = dischargedLines(QStringLiteral("to_char(pp.tglpelayanan, 'MM-DD-YYYY')"), tglAwal, tglAkhir);
    narrow(lines, strDept, strruangan, strStatus);
    lines.filter(QStringLiteral("sdp.dokterid = CAST(? AS integer)"), strDokter);
    const QString doctor = strDokter.isEmpty() ? QString() : doctorText(strDokter);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanDetailRemunerasiDokter"));
    // Lines of several fee kinds can belong to one service here, so summing jumlah would count its
    // quantity once per line. Grouping by it avoids that: a service of quantity 2 with lines of
    // 5000 and 3000 gives one row with qty 2 and total 8000.
    bindCommand(report, serviceRows(lines, QStringLiteral("d.jumlah"), QStringLiteral(", d.jumlah")),
                lines.values());
    setTexts(report, {{QStringLiteral("txtJudul"), QStringLiteral("LAPORAN DETAIL REMUNERASI DOKTER")},
                      {QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)},
                      {QStringLiteral("txtDokter"), doctor}});
    printOrPreview(view, DetailRemunerasiPrintKey);
}

void frmLaporanDetailRemunerasi::CetakLaporanDetailParamedis(const QString &namaPrinted, const QString &tglAwal,
                                                             const QString &tglAkhir, const QString &strDept,
                                                             const QString &strruangan, const QString &strStatus,
                                                             const QString &view)
{
    QueryBuilder lines = dischargedLines(QStringLiteral("pp.tglpelayanan::text"), tglAwal, tglAkhir);
    // Kind 8 is the Paramedis column of FeeKindPivot. The quantities are summed below, which would
    // count a service repeatedly if its other kinds were let in.
    lines.where(QStringLiteral("sdp.jenispagufk = 8"));
    narrow(lines, strDept, strruangan, strStatus);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanDetailRemunerasiDokter"));
    // Quantities 1 and 2 of one item for one patient, at the same moment and price and with the
    // same marks, give one row with qty 3.
    bindCommand(report, serviceRows(lines, QStringLiteral("SUM(d.jumlah)"), QString()), lines.values());
    setTexts(report, {{QStringLiteral("txtJudul"), QStringLiteral("LAPORAN DETAIL REMUNERASI PARAMEDIS")},
                      {QStringLiteral("txtPrintedBy"), namaPrinted},
                      {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
    printOrPreview(view, DetailRemunerasiPrintKey);
}
