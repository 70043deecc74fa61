/*
 * Prints the BPJS census, one row per visit in a period with room, class, bed, doctor and
 * referral. The select is completed with the period and the optional filters, bound to a new
 * report, and given the shared period header before printing. It works with two rooms per row, the
 * last room of the registration and the room of the visit, and the filters apply to the second.
 */
#include "modules/daftarpasien/frmCRCetakSensusBPJS.h"

#include "data/FirstAddress.h"
#include "data/QueryBuilder.h"
#include "modules/daftarpasien/CensusAge.h"
#include "modules/daftarpasien/PeriodListHeader.h"

namespace {

// Departments 16 and 35 are the hospital's inpatient departments. A patient with
// several addresses is listed once per address.
const QString SensusBPJSHead = QStringLiteral("SELECT DISTINCT pd.noregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, ")
                     + CensusAgeColumn() + QStringLiteral(","
    " jk.reportdisplay AS jk, rul.namaruangan AS ruanganakhir, kl.namakelas, pg.namalengkap AS dokterpj,"
    " apd.tglregistrasi, pd.tglpulang, rk.namarekanan, ru.namaruangan AS ruangandaftar,"
    " CASE WHEN rul.objectdepartemenfk IN (16, 35) THEN 'Y' ELSE 'N' END AS inap,"
    " pg2.namalengkap AS dokter, kmr.namakamar, CAST(apd.nobed AS varchar(10)) AS nobed,"
    " ru.id AS idruangandaftar, ru.objectdepartemenfk AS iddepartementdaftar,"
    " klp.id AS \"IdKelompokPasien\", klp.kelompokpasien, pg2.id AS \"idDokter\", ar.asalrujukan,"
    " CASE WHEN apd.statuskunjungan = 'BARU' THEN 'Y' ELSE 'N' END AS statuskunjungan,"
    " alm.alamatlengkap, kp.kondisipasien, dp.namadepartemen"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m rul ON rul.id = pd.objectruanganlastfk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN kelas_m kl ON kl.id = apd.objectkelasfk"
    " LEFT JOIN pegawai_m pg ON pg.id = pd.objectpegawaifk"
    " LEFT JOIN pegawai_m pg2 ON pg2.id = apd.objectpegawaifk"
    " LEFT JOIN rekanan_m rk ON rk.id = pd.objectrekananfk"
    " LEFT JOIN kamar_m kmr ON kmr.id = apd.objectkamarfk"
    " LEFT JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk")
    + FirstAddress::join(QStringLiteral("alm"))
    + QStringLiteral(
    " LEFT JOIN kondisipasien_m kp ON kp.id = pd.objectkondisipasienfk");

// The visit time first; the rest keeps the rows of one visit time in one order.
const QString SensusBPJSTail = QStringLiteral(
    "ORDER BY apd.tglregistrasi, pd.noregistrasi, ruangandaftar, dokter, alm.alamatlengkap");

} // namespace

// Preview and direct print both use this printer name.
frmCRCetakSensusBPJS::frmCRCetakSensusBPJS()
    : ReportWindow(QStringLiteral("SensusBPJS"))
{
}

void frmCRCetakSensusBPJS::CetakSensusBPJS(const QString &tglAwal, const QString &tglAkhir,
                                           const QString &strIdRuangan, const QString &strIdDepartement,
                                           const QString &strIdKelompokPasien, const QString &strIdPegawai,
                                           const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusBPJS"));

    // In SensusBPJSHead rul is the registration's last room and ru the visit's. The inap flag
    // looks at rul, so a patient first seen in an outpatient room and now in department 16 has 'Y'
    // on both visits. The statuskunjungan flag is 'Y' only for exactly 'BARU'; a null status falls
    // to 'N'. The join to rul is inner, so a registration without a last room is not listed.
    QueryBuilder query(SensusBPJSHead);
    // The period is tested on the visit's own time, not the registration's, so a later visit
    // counts in the period in which it took place. Discharge is not tested, so patients who have
    // gone home are listed with their tglpulang. As the select is DISTINCT, a new sort column in
    // SensusBPJSTail has to be selected as well.
    query.period(QStringLiteral("apd.tglregistrasi"), tglAwal, tglAkhir)
        .filter(QStringLiteral("ru.id = ?"), strIdRuangan)
        .filter(QStringLiteral("ru.objectdepartemenfk = ?"), strIdDepartement)
        .filter(QStringLiteral("klp.id = ?"), strIdKelompokPasien)
        .tail(SensusBPJSTail);
    // Has to follow the last filter, because text and values are read from the builder at this
    // point.
    bindCommand(report, query.text(), query.values());

    // The class comes from a LEFT JOIN and is null for a visit without one.
    bindFieldsOrDash(report, {QStringLiteral("namakelas")});

    // Gets the same dates and patient type id as the query, so the printed header matches the
    // rows; the room and department filters are not shown in it.
    setPeriodListHeader(report, tglAwal, tglAkhir, strIdKelompokPasien, strIdPegawai);

    printOrPreview(view, QStringLiteral("SensusBPJS"));
}
