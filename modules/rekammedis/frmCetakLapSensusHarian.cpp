#include "modules/rekammedis/frmCetakLapSensusHarian.h"

namespace {

// Registrations in care by their last ward (inpatient care, 16) and class; any sex but
// female (2) counts as male.
const QString Occupancy = QStringLiteral(
    "SELECT COUNT(pd.norec) AS jml, pd.objectruanganlastfk, ru.namaruangan, pd.objectkelasfk, kl.namakelas,"
    " CASE WHEN p.objectjeniskelaminfk = 2 THEN 'TERISI WANITA' ELSE 'TERISI PRIA' END AS keterangan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN pasien_m p ON p.id = pd.nocmfk"
    " INNER JOIN kelas_m kl ON kl.id = pd.objectkelasfk"
    " WHERE ru.objectdepartemenfk = 16 AND pd.tglpulang IS NULL"
    " GROUP BY pd.objectruanganlastfk, ru.namaruangan, pd.objectkelasfk, kl.namakelas,"
    " CASE WHEN p.objectjeniskelaminfk = 2 THEN 'TERISI WANITA' ELSE 'TERISI PRIA' END");

// One capacity row per room: two rooms of a ward and class stay two rows.
const QString Capacity = QStringLiteral(
    "SELECT kmr.qtybed AS jml, kmr.objectruanganfk, ru.namaruangan, kmr.objectkelasfk, kls.namakelas,"
    " 'KAPASITAS' AS keterangan"
    " FROM kamar_m kmr"
    " INNER JOIN kelas_m kls ON kls.id = kmr.objectkelasfk"
    " INNER JOIN ruangan_m ru ON ru.id = kmr.objectruanganfk"
    " WHERE ru.objectdepartemenfk = 16");

// The rows by ward and class as the report groups them, occupancy before capacity; each
// row's figure also in the column of its label, which the group totals add up.
const QString Census = QStringLiteral(
    "SELECT census.*,"
    " CASE WHEN keterangan = 'TERISI WANITA' THEN jml END AS wanita,"
    " CASE WHEN keterangan = 'TERISI PRIA' THEN jml END AS pria,"
    " CASE WHEN keterangan <> 'KAPASITAS' THEN jml END AS terisi,"
    " CASE WHEN keterangan = 'KAPASITAS' THEN jml END AS kapasitas"
    " FROM (") + Occupancy + QStringLiteral(" UNION ALL ") + Capacity + QStringLiteral(
    ") census ORDER BY namaruangan, objectruanganlastfk, namakelas, objectkelasfk, keterangan DESC, jml");

} // namespace

frmCetakLapSensusHarian::frmCetakLapSensusHarian() : ReportWindow(QStringLiteral("EMR-SuratPernyataanPenolakan")) {}

void frmCetakLapSensusHarian::Cetak(const QString &, const QString &, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crCetakLapSensusHarian"));
    bindCommand(report, Census, {});
    printOrPreview(view, QStringLiteral("EMR-SuratPernyataanPenolakan"));
}
