/*
 * Holds one patient query and the steps that put it into a report. A caller binds the
 * medical-record number to the query and can read the responsible person from the resulting row;
 * bindSubreports hands the same text with the caller's values to the three subreports, so equal
 * values make them show the same patient. Nothing is kept between calls: the report, the rows and
 * the values belong to the caller.
 */
#include "modules/pendaftaran/PatientIdentity.h"

#include "data/FirstAddress.h"
#include "data/Recordset.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/ReportDesigner.h"

namespace {

// Of several address rows of a patient the first recorded is the one printed.
const QString Query = QStringLiteral(
    "SELECT ps.nocm, ps.namapasien, ps.tempatlahir, to_char(ps.tgllahir, 'DD-MM-YYYY') AS tgllahir,"
    " COALESCE(sp.statusperkawinan, '-') AS statusperkawinan, COALESCE(ag.agama, '-') AS agama,"
    " COALESCE(pk.pekerjaan, '-') AS pekerjaan, COALESCE(pdk.pendidikan, '-') AS pendidikan,"
    " COALESCE(gd.golongandarah, '-') AS golongandarah,"
    " al.alamatlengkap, al.namadesakelurahan, al.kecamatan, al.kotakabupaten, al.kodepos, pr.namapropinsi,"
    " ps.alamatktr, COALESCE(ps.nohp, '-') AS notelepon, COALESCE(ps.noidentitas, '-') AS noidentitas,"
    " COALESCE(ps.noasuransilain, '-') AS noasuransilain, COALESCE(ps.nobpjs, '-') AS nobpjs,"
    " jk.jeniskelamin, ps.penanggungjawab, ps.hubungankeluargapj, ps.pekerjaanpenangggungjawab,"
    " ps.ktppenanggungjawab, ps.teleponpenanggungjawab, ps.jeniskelaminpenanggungjawab, ps.umurpenanggungjawab,"
    " ps.alamatrmh, ps.namaayah, ps.namaibu, ps.namasuamiistri, ps.bahasa, ps.alamatdokterpengirim,"
    " ps.dokterpengirim"
    " FROM pasien_m ps"
    " LEFT JOIN statusperkawinan_m sp ON sp.id = ps.objectstatusperkawinanfk"
    " LEFT JOIN agama_m ag ON ag.id = ps.objectagamafk"
    " LEFT JOIN pekerjaan_m pk ON pk.id = ps.objectpekerjaanfk"
    " LEFT JOIN pendidikan_m pdk ON pdk.id = ps.objectpendidikanfk")
    + FirstAddress::join(QStringLiteral("al"))
    + QStringLiteral(
    " LEFT JOIN propinsi_m pr ON pr.id = al.objectpropinsifk"
    " LEFT JOIN golongandarah_m gd ON gd.id = ps.objectgolongandarahfk"
    " LEFT JOIN jeniskelamin_m jk ON jk.id = ps.objectjeniskelaminfk"
    " WHERE ps.nocm = ?"
    " ORDER BY ps.id"
    " LIMIT 1");

} // namespace

// Takes one bound value, the medical-record number. Should several patients carry it, the row with
// the lowest id is kept, since the query sorts by ps.id and stops after one row.
const QString &PatientIdentity::query()
{
    return Query;
}

QString PatientIdentity::ageText(const QString &umur)
{
    return umur.isEmpty() ? QStringLiteral("0") : umur;
}

QString PatientIdentity::responsiblePersonText(const Recordset &patient)
{
    // The query leaves penanggungjawab NULL, unlike columns such as agama that it fills with '-'
    // itself, so the dash is put in here.
    return ReportTexts::FieldOrDash(patient, QStringLiteral("penanggungjawab"));
}

const QStringList &PatientIdentity::subreports()
{
    // The names serve both as report objects and as subreports to open, so they must match the
    // layout in both uses.
    static const QStringList names{QStringLiteral("Subreport1"), QStringLiteral("Subreport2"),
                                   QStringLiteral("Subreport3")};
    return names;
}

void PatientIdentity::suppressSubreports(ReportDesigner &report, bool suppressed)
{
    const auto objects = report.ReportObjects();
    for (const QString &name : subreports())
        objects.Item(name).Suppress(suppressed);
}

void PatientIdentity::bindSubreports(ReportDesigner &report, const QVariantList &values)
{
    ReportCommand command;
    command.CommandText = Query;
    // The query has a single placeholder, so values must hold exactly one entry.
    command.parameters = values;
    for (const QString &name : subreports())
        report.OpenSubreport(name).Database().AddADOCommand(command);
}
