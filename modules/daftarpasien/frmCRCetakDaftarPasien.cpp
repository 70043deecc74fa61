/*
 * Prints the list of patients registered in a period. A fixed select is extended with the period,
 * the exclusion of cancelled registrations and the optional filters, and is then bound to a new
 * report with its values. Dashes for missing values and the header are set on that same report
 * before it is printed or previewed.
 */
#include "modules/daftarpasien/frmCRCetakDaftarPasien.h"

#include "data/FirstAddress.h"
#include "data/QueryBuilder.h"
#include "modules/daftarpasien/PeriodListHeader.h"

namespace {

// The age is whole years at registration from the day count, as the desk has always
// counted it; a patient with several addresses is listed once per address.
const QString Head = QStringLiteral(
    "SELECT DISTINCT pd.noregistrasi, ps.nocm, ps.namapasien, ps.tgllahir,"
    " CAST(floor((CAST(pd.tglregistrasi AS date) - CAST(ps.tgllahir AS date)) / 365.25) AS integer) AS umur,"
    " jk.reportdisplay AS jk, kl.namakelas, pg.namalengkap AS dokterpj, pd.tglregistrasi, pd.tglpulang,"
    " rk.namarekanan, ru.namaruangan AS ruangandaftar, ru.objectdepartemenfk AS iddepartementdaftar,"
    " klp.id AS idkelompokpasien, klp.kelompokpasien, alm.alamatlengkap, dp.namadepartemen,"
    " pg2.namalengkap AS dokterapd"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk"
    " LEFT JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk")
    + FirstAddress::join(QStringLiteral("alm"))
    + QStringLiteral(
    " LEFT JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN batalregistrasi_t br ON br.pasiendaftarfk = pd.norec");

// Registration time first; the rest keeps the rows of one registration in one order.
const QString Tail = QStringLiteral(
    "ORDER BY pd.tglregistrasi, pd.noregistrasi, ruangandaftar, dokterapd, kl.namakelas, alm.alamatlengkap");

} // namespace

// The name is the one that printOrPreview gets below, so preview and direct print agree on the
// printer.
frmCRCetakDaftarPasien::frmCRCetakDaftarPasien()
    : ReportWindow(QStringLiteral("PasienDaftar"))
{
}

void frmCRCetakDaftarPasien::CetakPasienDaftar(const QString &tglAwal, const QString &tglAkhir,
                                               const QString &strIdRuangan, const QString &strIdDepartement,
                                               const QString &strIdKelompokPasien, const QString &strIdPegawai,
                                               const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanPasienDaftar1"));

    // Head stops after its joins, so the conditions added here form the whole WHERE part. Its age
    // column divides days by 365.25 and rounds down: 8766 days give 24, 365 days give 0 and 366
    // give 1.
    QueryBuilder query(Head);
    // The cancellation table is joined with LEFT JOIN, so a null key means that no cancellation
    // exists. The room and department filters test the visit's room, so a registration with visits
    // in two rooms shows only the matching one. Filtering by patient type also drops registrations
    // without a type, which the unfiltered list keeps. Because of SELECT DISTINCT, a column added
    // to Tail's sort must also be selected in Head.
    query.period(QStringLiteral("pd.tglregistrasi"), tglAwal, tglAkhir)
        .where(QStringLiteral("br.pasiendaftarfk IS NULL"))
        .filter(QStringLiteral("ru.id = ?"), strIdRuangan)
        .filter(QStringLiteral("ru.objectdepartemenfk = ?"), strIdDepartement)
        .filter(QStringLiteral("klp.id = ?"), strIdKelompokPasien)
        .tail(Tail);
    // Text and values are taken from the builder after the last condition, so that each "?" has
    // its value in the same order.
    bindCommand(report, query.text(), query.values());

    // These three columns come from LEFT JOINs and are null when no guarantor, class or visit
    // doctor is recorded.
    bindFieldsOrDash(report, {QStringLiteral("namarekanan"), QStringLiteral("namakelas"), QStringLiteral("dokterapd")});

    setPeriodListHeader(report, tglAwal, tglAkhir, strIdKelompokPasien, strIdPegawai);

    printOrPreview(view, QStringLiteral("PasienDaftar"));
}
