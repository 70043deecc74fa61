/*
 * Builds a report of the service lines whose product has one fixed detail product type, and shows
 * it in the preview. CetakLaporan opens the report definition, composes one statement from the
 * fixed select, the product type, the period and the room ordering, and binds it before the texts
 * are filled in. Of its arguments only the two dates and the printed-by name have an effect; the
 * other four arrive unnamed.
 */
#include "modules/pendapatan/frmCRLaporanPendapatanAdminMaterai.h"

#include "data/QueryBuilder.h"
#include "printing/compose/BuildTag.h"
#include "printing/engine/DateFormat.h"
#include "text/DateText.h"

namespace {

// The detail product type of administration and stamp duty.
constexpr int AdminAndStampDuty = 1296;

// The room shown is the registration's last one (ru), not the visit's own (ru2). No column is
// taken from ru2, yet its inner join still drops a line whose visit has no matching room.
const QString PendapatanAdminMateraiLines = QStringLiteral(
    "SELECT pp.norec, pp.tglpelayanan, ps.nocm, pd.noregistrasi, ru.objectdepartemenfk,"
    " UPPER(ps.namapasien) AS namapasien, pd.tglregistrasi, pr.namaproduk, pp.hargajual::text AS hargajual,"
    " LEFT(pr.id::text, 10) AS \"idProduk\", pr.objectdetailjenisprodukfk, ru.namaruangan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pelayananpasien_t pp ON pp.noregistrasifk = apd.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN ruangan_m ru2 ON ru2.id = apd.objectruanganfk"
    " INNER JOIN produk_m pr ON pr.id = pp.produkfk");

// The list is grouped by the registration's last room: its rows come room by room, so each
// room is one group with one total.
const QString ByRoom = QStringLiteral("ORDER BY ru.namaruangan, ru.id, pp.tglpelayanan, pp.norec");

QString periodText(const QString &tglAwal, const QString &tglAkhir)
{
    const QString pattern = QStringLiteral("yyyy MMM dd");
    return QStringLiteral("Periode : ") + DateFormat::apply(DateTimeOfText(tglAwal), pattern) + QStringLiteral(" s/d ")
           + DateFormat::apply(DateTimeOfText(tglAkhir), pattern) + QStringLiteral("  ");
}

} // namespace

frmCRLaporanPendapatanAdminMaterai::frmCRLaporanPendapatanAdminMaterai()
    : ReportWindow(QStringLiteral("LaporanPenerimaan"))
{
}

void frmCRLaporanPendapatanAdminMaterai::CetakLaporan(const QString &, const QString &tglAwal,
                                                      const QString &tglAkhir, const QString &PrinteDBY,
                                                      const QString &, const QString &, const QString &)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPendapatanAdminMaterai"));
    QueryBuilder lines(PendapatanAdminMateraiLines);
    // The period is tested on the service date, so a service of 2 March belongs to a March report
    // even when the patient was registered on 28 February.
    lines.where(QStringLiteral("pr.objectdetailjenisprodukfk = %1").arg(AdminAndStampDuty))
        .periodAsSent(QStringLiteral("pp.tglpelayanan"), tglAwal, tglAkhir)
        .tail(ByRoom);
    bindCommand(report, lines.text(), lines.values());

    setTexts(report, {{QStringLiteral("txtPrintedBy"), PrinteDBY},
                      {QStringLiteral("txtPeriode"), periodText(tglAwal, tglAkhir)}});
    setTexts(report, {{QStringLiteral("txtBuild"), BuildTag::text()}});
    // The registration's date and, in a field of its own, its time.
    report.ReportObjects()
        .Item(QStringLiteral("jamregistrasi"))
        .SetUnboundFieldSource(QStringLiteral("{ado.tglregistrasi}"));
    preview();
}
