/*
 * Prints revenue per room and patient group from one query over the service rows. The
 * perRegistration flag of the kind picks the extra columns, the matching GROUP BY and ORDER BY,
 * and the extra field bindings, so these three have to stay in step. print() makes the report
 * first, binds the query to it, sets the header texts and prints or previews last.
 */
#include "modules/pendapatan/UnitRevenueWindow.h"

#include "data/CountedReceipts.h"
#include "data/QueryBuilder.h"
#include "data/RevenueColumns.h"
#include "printing/compose/PatientTypeText.h"
#include "printing/compose/ReportTexts.h"

namespace {

// A bill's guarantor rows are not joined: each would count the bill's services again.
const QString UnitRevenueWindowHead = QStringLiteral(
    "SELECT apd.objectruanganfk, ru.namaruangan, %1,"
    " pd.objectkelompokpasienlastfk AS idkelompokpasien, klp.kelompokpasien%2"
    " FROM pelayananpasien_t pp"
    " LEFT JOIN strukpelayanan_t sp ON pp.strukfk = sp.norec"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.norec = pp.noregistrasifk"
    " INNER JOIN pasiendaftar_t pd ON pd.norec = apd.noregistrasifk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk"
    " INNER JOIN detailjenisproduk_m djp ON djp.id = pr.objectdetailjenisprodukfk"
    " INNER JOIN jenisproduk_m jp ON jp.id = djp.objectjenisprodukfk"
    " INNER JOIN kelompokproduk_m kp ON kp.id = jp.objectkelompokprodukfk"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk");

// Starts with a comma because it continues the column list of the head. A service is "Sudah" only
// when it has a bill and that bill names a last receipt; a service not yet billed is "Belum".
const QString PerRegistrationColumns = QStringLiteral(
    ", pd.noregistrasi, ps.nocm, ps.namapasien,"
    " CASE WHEN pp.strukfk IS NULL OR sp.nosbmlastfk IS NULL THEN 'Belum' ELSE 'Sudah' END AS statusbayar");

// Ends without an ORDER BY so that the detail can go on with the list. It has to stand above the
// two tails, since constants in one source file are initialised in the order they are written.
const QString Groups = QStringLiteral(
    "GROUP BY apd.objectruanganfk, ru.namaruangan, pd.objectkelompokpasienlastfk, klp.kelompokpasien");

// The reports group by room and patient group as the rows come, so the rows come in
// that order.
const QString SummaryTail = Groups + QStringLiteral(
    " ORDER BY ru.namaruangan, apd.objectruanganfk, klp.kelompokpasien, pd.objectkelompokpasienlastfk");

// statusbayar reads pp.strukfk and sp.nosbmlastfk outside a sum, so both have to be grouped. A
// registration with two bills gives two lines per room, and its unbilled services, whose NULLs
// group together, a third. "Belum" sorts before "Sudah" within the registration.
const QString DetailTail = Groups + QStringLiteral(
    ", pd.noregistrasi, ps.nocm, ps.namapasien, pp.strukfk, sp.nosbmlastfk"
    " ORDER BY ru.namaruangan, apd.objectruanganfk, klp.kelompokpasien, pd.objectkelompokpasienlastfk,"
    " pd.noregistrasi, statusbayar, pp.strukfk");

} // namespace

UnitRevenueWindow::UnitRevenueWindow(const QString &printKey) : ReportWindow(printKey) {}

void UnitRevenueWindow::print(const Kind &kind, const QString &tglAwal, const QString &tglAkhir,
                              const QString &strIdRuangan, const QString &strIdKelompokPasien,
                              const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(kind.definition);

    // For the summary the second placeholder becomes empty and the column list ends at
    // kelompokpasien.
    QueryBuilder query(UnitRevenueWindowHead.arg(RevenueColumns::quantitiesAndAmounts(),
                                kind.perRegistration ? PerRegistrationColumns : QString()));
    // The period goes by the time of the service, not by that of its bill or receipt.
    query.period(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .where(CountedReceipts::serviceOfStandingBill())
        .filter(QStringLiteral("apd.objectruanganfk = ?"), strIdRuangan)
        .filter(QStringLiteral("pd.objectkelompokpasienlastfk = ?"), strIdKelompokPasien)
        .tail(kind.perRegistration ? DetailTail : SummaryTail);
    // The values go along in the order of the question marks in the text, so both have to come
    // from the same builder.
    bindCommand(report, query.text(), query.values());

    // The summary's query does not select these four columns, so they are bound for the detail
    // only.
    if (kind.perRegistration)
        bindFields(report, {QStringLiteral("noregistrasi"), QStringLiteral("nocm"), QStringLiteral("namapasien"),
                            QStringLiteral("statusbayar")});

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPeriode")).SetText(ReportTexts::PeriodText(tglAwal, tglAkhir));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));

    printOrPreview(view, kind.printKey);
}
