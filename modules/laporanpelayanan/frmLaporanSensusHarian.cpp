#include "modules/laporanpelayanan/frmLaporanSensusHarian.h"

#include "data/PlaceName.h"
#include "text/DateText.h"
#include "text/DateWords.h"

#include <QStringList>

namespace {

// A patient column: its name and the condition on the ward registration's class and the
// registration's payer group under which a patient counts 1 in it.
struct PatientColumn {
    const char *name;
    const char *condition;
};

// Class ids: 1 third class, 2 second, 3 first, 4 VIP, 7 VVIP. The payer groups break
// the third class down; group 4 counts in any class, so such a patient counts twice.
const PatientColumn PatientColumns[] = {
    {"kelasdua", "rpp.objectkelasfk = 2"},
    {"kelassatu", "rpp.objectkelasfk = 3"},
    {"kelasvip", "rpp.objectkelasfk = 4"},
    {"kelasvvip", "rpp.objectkelasfk = 7"},
    {"byr", "rpp.objectkelasfk = 1 AND pd.objectkelompokpasienlastfk = 1"},
    {"pbi", "rpp.objectkelasfk = 1 AND pd.objectkelompokpasienlastfk = 10"},
    {"jkd", "rpp.objectkelasfk = 1 AND pd.objectkelompokpasienlastfk = 8"},
    {"npbi", "pd.objectkelompokpasienlastfk = 4"},
};

// The bed columns by the class of the bed's room.
const QPair<const char *, int> BedColumns[] = {
    {"kelastigak", 1}, {"kelasduak", 2}, {"kelassatuk", 3}, {"kelasvipk", 4}, {"kelasvvipk", 7},
};

enum class Counted { Men, Women, Beds };

// One source of the census: every column, counting 1 only in the columns of what it counts.
QStringList censusColumns(Counted counted)
{
    QStringList columns{QStringLiteral("ru.namaruangan")};
    for (const Counted sex : {Counted::Men, Counted::Women}) {
        for (const PatientColumn &column : PatientColumns) {
            const QString name = QLatin1String(column.name) + (sex == Counted::Women ? QStringLiteral("c") : QString());
            columns << (sex == counted ? QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS %2")
                                             .arg(QLatin1String(column.condition), name)
                                       : QStringLiteral("0 AS ") + name);
        }
    }
    for (const auto &[name, kelas] : BedColumns)
        columns << (counted == Counted::Beds
                        ? QStringLiteral("CASE WHEN km.objectkelasfk = %1 THEN 1 ELSE 0 END AS %2").arg(kelas).arg(QLatin1String(name))
                        : QStringLiteral("0 AS ") + QLatin1String(name));
    return columns;
}

// Patients of one sex in care: not discharged, registered before tglAkhir.
QString patientsInCare(Counted sex)
{
    return QStringLiteral("SELECT ") + censusColumns(sex).join(QStringLiteral(", "))
           + QStringLiteral(" FROM registrasipelayananpasien_t rpp"
                            " INNER JOIN ruangan_m ru ON ru.id = rpp.objectruanganfk"
                            " INNER JOIN tempattidur_m tt ON tt.id = rpp.objecttempattidurfk"
                            " INNER JOIN kamar_m km ON km.id = rpp.objectkamarfk"
                            " INNER JOIN kelas_m kls ON kls.id = rpp.objectkelasfk"
                            " INNER JOIN pasiendaftar_t pd ON pd.norec = rpp.noregistrasifk"
                            " INNER JOIN pasien_m pm ON pm.id = pd.nocmfk"
                            " WHERE pd.tglregistrasi < ? AND pm.objectjeniskelaminfk = %1 AND pd.tglpulang IS NULL")
                 .arg(sex == Counted::Women ? 2 : 1);
}

// Every bed of a ward counts, whatever its status and the ward's department.
QString beds()
{
    return QStringLiteral("SELECT ") + censusColumns(Counted::Beds).join(QStringLiteral(", "))
           + QStringLiteral(" FROM tempattidur_m tt"
                            " INNER JOIN kamar_m km ON km.id = tt.objectkamarfk"
                            " INNER JOIN ruangan_m ru ON ru.id = km.objectruanganfk"
                            " LEFT JOIN statusbed_m sb ON sb.id = tt.objectstatusbedfk"
                            " LEFT JOIN kelas_m kls ON kls.id = km.objectkelasfk");
}

QString censusQuery()
{
    QStringList sums;
    for (const QString &column : censusColumns(Counted::Beds).mid(1))
        sums << QStringLiteral("SUM(%1) AS %1").arg(column.section(QLatin1Char(' '), -1));
    return QStringLiteral("SELECT namaruangan, ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
           + patientsInCare(Counted::Men) + QStringLiteral(" UNION ALL ") + patientsInCare(Counted::Women)
           + QStringLiteral(" UNION ALL ") + beds()
           + QStringLiteral(") census GROUP BY namaruangan ORDER BY namaruangan");
}

// Each registration of the period whose last ward is in inpatient care (16) or 25 counts
// once, under the referral origin of its first visit by visit time, then key.
const QString AdmissionsQuery = QStringLiteral(
    "SELECT rujukan, SUM(laki) AS laki, SUM(perempuan) AS perempuan FROM ("
    "SELECT DISTINCT ON (pd.norec)"
    " CASE WHEN ar.id NOT IN (1, 2, 3, 6) THEN 'Pasien Masuk' WHEN ar.id IN (1, 2, 3) THEN 'Kembali Rujuk'"
    " WHEN ar.id = 6 THEN 'Kembali Rawat' END AS rujukan,"
    " CASE WHEN pm.objectjeniskelaminfk = 1 THEN 1 ELSE 0 END AS laki,"
    " CASE WHEN pm.objectjeniskelaminfk = 2 THEN 1 ELSE 0 END AS perempuan"
    " FROM pasiendaftar_t pd"
    " INNER JOIN antrianpasiendiperiksa_t apd ON apd.noregistrasifk = pd.norec"
    " INNER JOIN asalrujukan_m ar ON ar.id = apd.objectasalrujukanfk"
    " INNER JOIN ruangan_m ru ON ru.id = pd.objectruanganlastfk"
    " INNER JOIN pasien_m pm ON pm.id = pd.nocmfk"
    " WHERE pd.tglregistrasi BETWEEN ? AND ? AND ru.objectdepartemenfk IN (16, 25)"
    " ORDER BY pd.norec, apd.tglregistrasi, apd.norec) admissions"
    " GROUP BY rujukan ORDER BY rujukan DESC");

// "<place> Hari Tgl Kamis,14 Maret 2019": no blank after the comma, as the census always
// printed it; without a place name the line begins "Hari Tgl".
QString dateLine(const QDate &day)
{
    const QString line = QStringLiteral("Hari Tgl ") + DayName(day) + QStringLiteral(",") + day.toString(QStringLiteral("dd"))
                         + QStringLiteral(" ") + MonthName(day) + QStringLiteral(" ") + day.toString(QStringLiteral("yyyy"));
    const QString place = PlaceName();
    return place.isEmpty() ? line : place + QStringLiteral(" ") + line;
}

} // namespace

frmLaporanSensusHarian::frmLaporanSensusHarian() : ReportWindow(QStringLiteral("LaporanPasienPulang")) {}

void frmLaporanSensusHarian::Cetak(const QString &, const QString &tglAwal, const QString &tglAkhir,
                                   const QString &strUserLogin, const QString &view)
{
    const QDate day = DateOfText(tglAwal);

    ReportDesigner &report = newReport(QStringLiteral("crCetakSensusHarianRawatInap"));
    bindCommand(report, censusQuery(), {tglAkhir, tglAkhir});
    setTexts(report, {{QStringLiteral("txtUser"), strUserLogin}, {QStringLiteral("txtTanggal"), dateLine(day)}});

    report.ReportObjects().Item(QStringLiteral("subPasienMasuk")).Suppress(false);
    ReportDesigner &admissions = report.OpenSubreport(QStringLiteral("subPasienMasuk"));
    bindCommand(admissions, AdmissionsQuery, {tglAwal, tglAkhir});

    printOrPreview(view, QStringLiteral("LaporanPasienPulang"));
}
