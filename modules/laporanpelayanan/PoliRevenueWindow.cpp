/*
 * Builds one grouped query over the rendered services and prints or previews it under the
 * definition named in a Kind. print puts the query together from a fixed select with its joins,
 * the shared revenue columns, the caller's filters and a fixed grouping tail, then binds it to a
 * new report. The Kind decides what department value 18 stands for and whether the age and doctor
 * fields are filled. The header texts follow, and the output step comes last because it needs the
 * finished report.
 */
#include "modules/laporanpelayanan/PoliRevenueWindow.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "printing/compose/AgeColumn.h"
#include "printing/compose/PatientTypeText.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The constructor and printOrPreview both take this key, so a change here keeps the two in step.
const QString PoliRevenueWindowPrintKey = QStringLiteral("LaporanPendapatanPoli");

// A bill's guarantor rows are not joined: each would count the bill's services again.
const QString PoliRevenueWindowHead = QStringLiteral(
    "SELECT apd.objectruanganfk, ru.namaruangan, %1, pg.namalengkap AS namadokter, apd.statuskunjungan,"
    " pd.objectkelompokpasienlastfk AS idkelompokpasien, klp.kelompokpasien, pd.tglregistrasi, pd.noregistrasi,"
    " ps.nocm, ps.namapasien, ps.tgllahir,"
    " CASE WHEN pp.strukfk IS NULL OR sp.nosbmlastfk IS NULL THEN 'Belum' ELSE 'Sudah' END AS statusbayar"
    " FROM pelayananpasien_t pp"
    " LEFT JOIN strukpelayanan_t sp ON pp.strukfk = sp.norec"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk");

// The reports group by room and patient type as the rows come, so the rows come in that
// order; registrations follow in number order.
const QString PoliRevenueWindowTail = QStringLiteral(
    "GROUP BY apd.objectruanganfk, ru.namaruangan, pd.objectkelompokpasienlastfk, klp.kelompokpasien,"
    " pd.tglregistrasi, pd.noregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, pg.namalengkap, apd.statuskunjungan,"
    " pp.strukfk, sp.nosbmlastfk"
    " ORDER BY ru.namaruangan, apd.objectruanganfk, klp.kelompokpasien, pd.objectkelompokpasienlastfk,"
    " pd.noregistrasi, pg.namalengkap, apd.statuskunjungan, statusbayar, pp.strukfk");

} // namespace

PoliRevenueWindow::PoliRevenueWindow() : ReportWindow(PoliRevenueWindowPrintKey) {}

// The filters act before the grouping, so the summed columns hold just the services that match.
// strIdPegawai names who prints and narrows nothing; strIdDokter is the one that selects a doctor.
void PoliRevenueWindow::print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir,
                              const QString &strIdDepartemen, const QString &strIdRuangan,
                              const QString &strIdKelompokPasien, const QString &strIdDokter,
                              const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(kind.definition);

    // The head has a single %1, the place of the revenue columns. As the tail groups by
    // pp.strukfk, services of one registration on two bills come as two rows, each with its own
    // statusbayar; services without a bill read 'Belum'.
    QueryBuilder query(PoliRevenueWindowHead.arg(RevenueColumns::quantitiesAndAmounts()));
    // Department value 18 is replaced by the Kind's own condition, for example dp.id <> 16 for the
    // recap, while a value such as 16 is compared through dp.id = ?. The doctor is left-joined, so
    // a filter on pg.id also drops visits that name no doctor. A NULL apd.statusenabled counts as
    // enabled.
    query.periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(QStringLiteral("(apd.statusenabled IS NULL OR apd.statusenabled::int = 1)"))
        .where(CountedReceipts::serviceOfStandingBill())
        .filterByNumber(strIdDepartemen, {{18, kind.outpatientCare}}, QStringLiteral("dp.id = ?"))
        .filter(QStringLiteral("apd.objectruanganfk = ?"), strIdRuangan)
        .filter(QStringLiteral("pd.objectkelompokpasienlastfk = ?"), strIdKelompokPasien)
        .filter(QStringLiteral("pg.id = ?"), strIdDokter)
        .tail(PoliRevenueWindowTail);
    bindCommand(report, query.text(), query.values());

    if (kind.perPatient) {
        addAgeColumn(report, QStringLiteral("tgllahir"), QStringLiteral("umur"));
        // The doctor can be NULL through the LEFT JOIN, which is why this field is bound in its
        // own way.
        bindFieldsOrDash(report, {QStringLiteral("namadokter")});
    }

    const auto objects = report.ReportObjects();
    // The text keeps hours and minutes, so two runs within one day can be told apart on paper.
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy HH:mm")));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
    // This text comes from the filter value and not from the rows, so it is set even when the
    // query finds nothing.
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));

    printOrPreview(view, PoliRevenueWindowPrintKey);
}
