/*
 * Prints the revenue report from three queries: one for the service rows and one for each of the
 * two fees. They share filtered(), so rows and fees cover the same period and selection, and
 * notCancelled(), which wraps a query to leave out the rows of cancelled bills. The fee queries
 * are run and summed here, while the row query is bound to the report. A standard exception on the
 * way ends in a failure box.
 */
#include "modules/pendapatan/frmCRLaporanPendapatan.h"

#include "data/CountedReceipts.h"
#include "data/Koneksi.h"
#include "data/QueryBuilder.h"
#include "modules/pendapatan/FeeTallies.h"
#include "modules/pendapatan/ServiceRowLines.h"
#include "printing/compose/ReportTexts.h"
#include "printing/shell/FailureBox.h"

namespace {

// Names the definition to load and also the report in the failure box.
const QString RevenueReportDefinition = QStringLiteral("crLaporanPendapatan");

const QString PendapatanPrinterKey = QStringLiteral("LaporanPenerimaan");

// The ticket and the card are group 25's products; consultations and procedures leave
// them out.
const QString RevenueRows = QStringLiteral(
    "SELECT sp.statusenabled, apd.objectruanganfk, ru.namaruangan, apd.objectpegawaifk, pg.namalengkap, ps.nocm,"
    " UPPER(ps.namapasien) AS namapasien, kp.id AS kpid, pr.id AS prid,"
    " (CASE WHEN kp.id = 25 AND pr.id = 395 THEN pp.hargajual * pp.jumlah ELSE 0 END)::text AS karcis,"
    " (CASE WHEN kp.id = 25 AND pr.id = 10013116 THEN pp.hargajual * pp.jumlah ELSE 0 END)::text AS embos,"
    " (CASE WHEN kp.id = 26 AND pr.id NOT IN (395, 10013116) THEN pp.hargajual * pp.jumlah ELSE 0 END)::text"
    " AS konsul,"
    " (CASE WHEN kp.id IN (1, 2, 3, 4, 8, 9, 10, 11, 13, 14) AND pr.id NOT IN (395, 10013116)"
    " THEN pp.hargajual * pp.jumlah ELSE 0 END)::text AS tindakan,"
    " (COALESCE(pp.hargadiscount, 0) * pp.jumlah)::text AS diskon, pd.noregistrasi, kps.kelompokpasien,"
    " CASE WHEN pd.objectkelompokpasienlastfk > 1 THEN '-' ELSE 'v' END AS nonpj,"
    " CASE WHEN pd.objectkelompokpasienlastfk = 1 THEN '-' ELSE 'v' END AS pj,"
    " CASE WHEN sp.norec IS NULL THEN '-' ELSE 'v' END AS verif, pp.norec AS norec_pp")
    + ServiceRowLines::everyRegistration() + QStringLiteral(" LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk");

// The report groups by room, then doctor, as the rows come.
const QString ByRoomAndDoctor = QStringLiteral("namaruangan, objectruanganfk, namalengkap, objectpegawaifk,"
                                               " noregistrasi, norec_pp");

// Gives one row per price component of a service: a component of 40,000 with a discount of 5,000
// and a quantity of 2 counts 70,000. The aliases apd, djp, ru and kps have to stay the same as in
// ServiceRowLines::everyRegistration(), because filtered() names them for both queries.
const QString FeeRows = QStringLiteral(
    "SELECT sp.statusenabled, pd.tglregistrasi,"
    " ((ppd.hargajual - COALESCE(ppd.hargadiscount, 0)) * pp.jumlah)::text AS total"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " LEFT JOIN kelompokpasien_m kps ON kps.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN pelayananpasiendetail_t ppd ON ppd.pelayananpasien = pp.norec"
    " LEFT JOIN produk_m pr ON pr.id = pp.produkfk"
    " LEFT JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " LEFT JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN strukpelayanan_t sp ON sp.norec = pp.strukfk");

// One set serves the rows and both fees of a print.
struct Filters {
    QString tglAwal, tglAkhir, idDepartemen, idRuangan, idDokter, idKelompok;
};

// The period and the filters of every query of the report, in their order; a department
// or payer class that is no number fails.
QueryBuilder &filtered(QueryBuilder &query, const Filters &filters)
{
    // Changes the given query in place and returns it for chaining. The test against 97 is not
    // true for NULL either, so registrations without a visit, a service or a product type drop out
    // in spite of the left joins. Department 16 stands for 16, 17 and 26, and payer class 153 for
    // 1, 3 and 5; another number matches only itself.
    return query.periodAsSent(QStringLiteral("apd.tglregistrasi"), filters.tglAwal, filters.tglAkhir)
        .where(QStringLiteral("djp.objectjenisprodukfk <> 97"))
        .filter(QStringLiteral("apd.objectpegawaifk = ?"), filters.idDokter)
        .filterByNumber(filters.idDepartemen, {{16, QStringLiteral("ru.objectdepartemenfk IN (16, 17, 26)")}},
                        QStringLiteral("ru.objectdepartemenfk = ?"))
        .filter(QStringLiteral("apd.objectruanganfk = ?"), filters.idRuangan)
        .filterByNumber(filters.idKelompok, {{153, QStringLiteral("kps.id IN (1, 3, 5)")}},
                        QStringLiteral("kps.id = ?"));
}

// The rows of bills not cancelled, and of services without a bill.
QueryBuilder notCancelled(const QueryBuilder &inner, const QString &order = QString())
{
    // The inner text keeps its question marks, so its values are handed on in the same order. The
    // condition outside can see only what the inner query selects, which is why both selects bring
    // sp.statusenabled along.
    QueryBuilder outer(QStringLiteral("SELECT x.* FROM (%1) x").arg(inner.text()), inner.values());
    outer.where(CountedReceipts::standing(QStringLiteral("x")));
    // SQL does not promise that a subquery's order survives, so the order is set again outside. It
    // has to use output names, as ru or apd are unknown there. The fees pass none, since a sum
    // does not depend on it.
    if (!order.isEmpty())
        outer.tail(QStringLiteral("ORDER BY ") + order);
    return outer;
}

// Runs its query at once and returns the sum of one price component, 35 or 25 here.
FeeComponentSum feeOf(int component, const Filters &filters)
{
    QueryBuilder inner(FeeRows);
    // The component is a number from the code and goes into the text itself, so it adds no value
    // to bind.
    inner.where(QStringLiteral("ppd.komponenhargafk = %1").arg(component));
    filtered(inner, filters);
    // The paramedic fee also leaves out the cancelled bills inside, as it always has.
    if (component == 25)
        inner.where(CountedReceipts::standing(QStringLiteral("sp")));
    const QueryBuilder query = notCancelled(inner);
    Recordset rows = Koneksi::rowsOf(query.text(), query.values());
    FeeComponentSum sum;
    FeeTallies::addRows(sum, rows);
    return sum;
}

} // namespace

frmCRLaporanPendapatan::frmCRLaporanPendapatan() : ReportWindow(PendapatanPrinterKey) {}

void frmCRLaporanPendapatan::CetakLaporanPendapatan(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                                    const QString &idDepartemen, const QString &idRuangan,
                                                    const QString &idDokter, const QString &idKelompok,
                                                    const QString &namaPrinted, const QString &view)
{
    leaveSlot();
    try {
        const Filters filters{tglAwal, tglAkhir, idDepartemen, idRuangan, idDokter, idKelompok};
        QueryBuilder inner(RevenueRows);
        // ByRoomAndDoctor repeats these keys under their output names, such as norec_pp for
        // pp.norec, so the two lists have to change together.
        filtered(inner, filters).tail(QStringLiteral("ORDER BY ru.namaruangan, apd.objectruanganfk, pg.namalengkap,"
                                                     " apd.objectpegawaifk, pd.noregistrasi, pp.norec"));
        const QueryBuilder rows = notCancelled(inner, ByRoomAndDoctor);
        ReportDesigner &report = newReport(RevenueReportDefinition);
        // Both fee queries run before the rows are bound, so a failure in either reaches the catch
        // before anything is printed.
        const FeeComponentSum medicalFee = feeOf(35, filters);
        const FeeComponentSum paramedicFee = feeOf(25, filters);
        bindCommand(report, rows.text(), rows.values());

        setTexts(report, {{QStringLiteral("txtNamaPrinted"), namaPrinted},
                          {QStringLiteral("txtPeriode"), ReportTexts::PeriodAsSent(tglAwal, tglAkhir)}});
        FeeTallies::showOn(report, QStringLiteral("Tally"), medicalFee, paramedicFee);

        // Comes last because the texts and tallies have to be in place before the report goes out.
        printOrPreview(view, PendapatanPrinterKey);
    } catch (const std::exception &failure) {
        // A window that is not on screen is unloaded before the message appears; one already
        // showing stays open.
        if (!isVisible())
            unload();
        FailureBox::show(RevenueReportDefinition, failure);
    }
}
