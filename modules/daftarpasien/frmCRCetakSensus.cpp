/*
 * Prints the census of patients registered between two moments and not yet discharged. The bounds
 * are cut to the minute, the query is built with its optional filters and bound to a new report,
 * and the header is then filled in here because its period shows hours and minutes. The window and
 * the direct print use different printer names.
 */
#include "modules/daftarpasien/frmCRCetakSensus.h"

#include "data/QueryBuilder.h"
#include "modules/daftarpasien/CensusAge.h"
#include "printing/compose/PatientTypeText.h"
#include "printing/compose/ReportTexts.h"
#include "text/DateText.h"

namespace {

// A visit with several diagnosis details is listed once per detail.
const QString SensusHead = QStringLiteral("SELECT DISTINCT pd.noregistrasi, ps.nocm, ps.namapasien, ps.tgllahir, ")
                     + CensusAgeColumn() + QStringLiteral(","
    " jk.reportdisplay AS jk, ru.namaruangan AS ruanganakhir, pg.namalengkap AS dokter, klp.kelompokpasien,"
    " dp.namadepartemen, COALESCE(ddp.keterangan, '-') AS diagnosa"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN pasien_m ps ON ps.id = pd.nocmfk"
    " INNER JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " INNER JOIN ruangan_m ru ON ru.id = apd.objectruanganfk"
    " INNER JOIN kelompokpasien_m klp ON klp.id = pd.objectkelompokpasienlastfk"
    " INNER JOIN departemen_m dp ON dp.id = ru.objectdepartemenfk"
    " LEFT JOIN pegawai_m pg ON pg.id = apd.objectpegawaifk"
    " LEFT JOIN detaildiagnosapasien_t ddp ON ddp.noregistrasifk = apd.norec");

// The names are output columns of the select, as SELECT DISTINCT requires of its sort. Although it
// is called ruanganakhir, that column is the room of the visit.
const QString SensusTail = QStringLiteral("ORDER BY pd.noregistrasi, ruanganakhir, dokter, diagnosa");

// The census runs between the moments the desk gave, to the minute.
QString minuteBound(const QString &dateText)
{
    // "2024-03-05 14:07:45" becomes "2024-03-05 14:07", so the seconds given by the desk have no
    // effect.
    return DateTimeOfText(dateText).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

} // namespace

// This name serves the preview; the direct print is sent under "Sensus" at the end of CetakSensus.
frmCRCetakSensus::frmCRCetakSensus()
    : ReportWindow(QStringLiteral("PasienDaftar"))
{
}

void frmCRCetakSensus::CetakSensus(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan,
                                   const QString &strIdDepartement, const QString &strIdKelompokPasien,
                                   const QString &strIdPegawai, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crLaporanSensusPasien"));

    // The age in SensusHead is counted to the day of printing, not of registration: born on 15 May
    // 2000 and printed on 20 August 2024 gives "24 thn 3 bln 5 hari". Without a birth date the
    // column is null, since joining text with a null gives null.
    QueryBuilder query(SensusHead);
    // BETWEEN includes both bounds. The bounds are compared as timestamps, so a registration at
    // 14:07:30 falls outside a census that ends at 14:07. The test for a null tglpulang then
    // leaves only patients with no discharge time.
    query.where(QStringLiteral("pd.tglregistrasi BETWEEN CAST(? AS timestamp) AND CAST(? AS timestamp)"),
                {minuteBound(tglAwal), minuteBound(tglAkhir)})
        .where(QStringLiteral("pd.tglpulang IS NULL"))
        .filter(QStringLiteral("apd.objectruanganfk = ?"), strIdRuangan)
        .filter(QStringLiteral("ru.objectdepartemenfk = ?"), strIdDepartement)
        .filter(QStringLiteral("pd.objectkelompokpasienlastfk = ?"), strIdKelompokPasien)
        .tail(SensusTail);
    bindCommand(report, query.text(), query.values());

    // Only the doctor needs a dash here: it comes from a LEFT JOIN, while a missing diagnosis is
    // already turned into "-" by the query.
    bindFieldsOrDash(report, {QStringLiteral("dokter")});

    const auto objects = report.ReportObjects();
    // The census counts to the minute, and its period says so.
    objects.Item(QStringLiteral("txtPeriode"))
        .SetText(ReportTexts::PeriodBetween(tglAwal, tglAkhir, QStringLiteral("dd/MM/yyyy HH:mm")));
    objects.Item(QStringLiteral("txtPrintedBy")).SetText(ReportTexts::PrintedByName(strIdPegawai));
    // Uses the same id as the patient type filter, so the header names what the rows were narrowed
    // to.
    objects.Item(QStringLiteral("txtTipePasien")).SetText(PatientTypeText(strIdKelompokPasien));

    printOrPreview(view, QStringLiteral("Sensus"));
}
