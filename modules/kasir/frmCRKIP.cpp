/*
 * Prints the card for one registration: it looks the registration up by its number, copies the
 * patient, room and doctor into the form's named text fields, and hands the form to the base
 * window to print or show. The report is opened first, then the lookup decides whether anything
 * follows, and printing comes last, once the texts are set.
 */
#include "modules/kasir/frmCRKIP.h"

#include "data/Koneksi.h"
#include "printing/compose/ReportTexts.h"

namespace {

// The inner joins make room, patient group and doctor compulsory: a registration that lacks one of
// them gives no row. The patient group supplies no column, yet its join still filters.
const QString Registration = QStringLiteral(
    "SELECT pd.noregistrasi, pd.tglregistrasi, pd.tglpulang, ps.nocm, ps.namapasien, ru.namaruangan, pg.namalengkap"
    " FROM pasiendaftar_t pd"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN kelompokpasien_m kp ON kp.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " WHERE pd.noregistrasi = ?"
    " ORDER BY pd.norec");

// A registration not yet discharged has no discharge time: the card leaves it empty.
QString kIPMoment(const QVariant &value)
{
    // An empty value converts to an invalid date, whose text is empty, so no separate check is
    // needed.
    return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

} // namespace

void frmCRKIP::CetakKIP(const QString &strNoregistrasi, qint16, const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crCetakKIP"));
    const Recordset rows = Koneksi::rowsOf(Registration, {strNoregistrasi});
    // With no row found the method ends before printing.
    if (rows.eof())
        return;

    setTexts(report, {
        {QStringLiteral("txtNoRegistrasi"), text(rows, QStringLiteral("noregistrasi"))},
        {QStringLiteral("txtNoCM"), text(rows, QStringLiteral("nocm"))},
        {QStringLiteral("txtNamaPasien"), text(rows, QStringLiteral("namapasien"))},
        {QStringLiteral("txtRuangan"), text(rows, QStringLiteral("namaruangan"))},
        {QStringLiteral("txtDokter"), text(rows, QStringLiteral("namalengkap"))},
        {QStringLiteral("txtTglRegistrasi"), kIPMoment(rows.field(QStringLiteral("tglregistrasi")))},
        {QStringLiteral("txtTglPulang"), kIPMoment(rows.field(QStringLiteral("tglpulang")))},
        {QStringLiteral("txtTempatTanggal"), ReportTexts::PlaceAndToday()},
        {QStringLiteral("txtPetugas"), strIdPegawai},
    });
    printOrPreview(view, QStringLiteral("Kwitansi"));
}
