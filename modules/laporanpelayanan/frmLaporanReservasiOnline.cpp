#include "modules/laporanpelayanan/frmLaporanReservasiOnline.h"

#include "data/QueryBuilder.h"
#include "modules/laporanpelayanan/ReservationCounts.h"
#include "printing/compose/ReportTexts.h"
#include "text/Failure.h"
#include "text/NumberText.h"

#include <optional>

namespace {

// The patient's name from the patient master, else the one the reservation was made
// under; the reservation's own name is kept under a name of its own.
const QString ReservasiOnlineHead = QStringLiteral(
    "SELECT pm.nocm, COALESCE(pm.namapasien, apr.namapasien) AS namapasien,"
    " apr.namapasien AS namapasienreservasi, apr.noreservasi, apr.tanggalreservasi, ru.namaruangan,"
    " apr.isconfirm, CASE WHEN apr.isconfirm = 't' THEN 'Confirm' ELSE 'Reservasi' END AS status,"
    " COUNT(apr.isconfirm) AS total"
    " FROM antrianpasienregistrasi_t apr"
    " LEFT JOIN pasien_m pm ON pm.id = apr.nocmfk"
    " LEFT JOIN ruangan_m ru ON ru.id = apr.objectruanganfk");

// Reservations of one moment keep one order on every print.
const QString ReservasiOnlineTail = QStringLiteral(
    "GROUP BY pm.nocm, pm.namapasien, apr.namapasien, apr.noreservasi, apr.tanggalreservasi, ru.namaruangan,"
    " apr.isconfirm"
    " ORDER BY apr.tanggalreservasi, apr.noreservasi, pm.nocm");

// 1 the confirmed reservations, 2 those not confirmed yet, any other number (or "") all.
QString statusCondition(const QString &statusId)
{
    if (statusId.isEmpty())
        return {};
    const std::optional<double> number = NumberOfText(statusId);
    if (!number)
        throw Failure(QStringLiteral("reservation status \"%1\" is not a number").arg(statusId));
    if (*number == 1)
        return QStringLiteral("apr.isconfirm = 't'");
    if (*number == 2)
        return QStringLiteral("apr.isconfirm IS NULL");
    return {};
}

} // namespace

frmLaporanReservasiOnline::frmLaporanReservasiOnline() : ReportWindow(QStringLiteral("LaporanPenerimaan")) {}

void frmLaporanReservasiOnline::CetakLaporanPendapatan(const QString &tglAwal, const QString &tglAkhir,
                                                       const QString &statusId, const QString &namaPrinted,
                                                       const QString &view)
{
    const QString status = statusCondition(statusId);
    QueryBuilder query(ReservasiOnlineHead);
    query.periodAsSent(QStringLiteral("apr.tanggalreservasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("apr.noreservasi IS NOT NULL AND apr.noreservasi <> '-'"));
    if (!status.isEmpty())
        query.where(status);
    query.tail(ReservasiOnlineTail);

    ReportDesigner &report = newReport(QStringLiteral("crLaporanReservasiOnline"));
    bindCommand(report, query.text(), query.values());

    // The counts come from the rows the report prints, so they always agree with the list.
    const ReservationCounts counts = ReservationCounts::of(report.Database().rows());

    const auto objects = report.ReportObjects();
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(namaPrinted);
    objects.Item(QStringLiteral("jmlConfirm")).SetUnboundFieldSource(QString::number(counts.confirmed));
    objects.Item(QStringLiteral("jmlReservasi")).SetUnboundFieldSource(QString::number(counts.pending));
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(QStringLiteral("Periode : ")
                 + ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd-MM-yyyy")));

    printOrPreview(view, QStringLiteral("LaporanPedapatan"));
}
