/*
 * Builds the identity sheet in Cetak, which reads its data, fills a new report and ends by
 * printing or previewing it. The photo comes from photoOf and is placed before Cetak checks
 * whether the patient was found, so a sheet for an unknown number carries a picture too. The main
 * report is bound to the identity query, while the age, payer, officer and registration texts are
 * set one by one, and only for a patient that is found.
 */
#include "modules/pendaftaran/frmLembarIdentitas.h"

#include "data/Koneksi.h"
#include "modules/pendaftaran/PatientIdentity.h"
#include "printing/compose/ReportTexts.h"
#include "text/Protected.h"

namespace {

const QString RegistrationTime = QStringLiteral(
    "SELECT to_char(tglregistrasi, 'DD-MM-YYYY') AS tglregis, to_char(tglregistrasi, 'HH24:MI:SS') AS jamregistrasi"
    " FROM pasiendaftar_t WHERE noregistrasi = ? ORDER BY norec LIMIT 1");

const QString StoredPhoto = QStringLiteral("SELECT foto FROM pasien_m WHERE nocm = ? ORDER BY id LIMIT 1");
// The column is renamed foto so that photoOf reads both queries by the same field name.
const QString DefaultPhoto = QStringLiteral("SELECT image AS foto FROM photopasien_m WHERE id = 1");

// The patient's stored photo, else the default one. The bytes stay with this report, so
// no other sheet or document can change the picture it prints.
QByteArray photoOf(const QString &noCm)
{
    const Recordset patient = Koneksi::rowsOf(StoredPhoto, {noCm});
    if (!patient.eof()) {
        const QVariant stored = patient.field(QStringLiteral("foto"));
        // A NULL photo falls through to the default just as an unknown number does; a value that
        // is empty but not NULL is returned as it is.
        if (!stored.isNull())
            return stored.toByteArray();
    }
    return Koneksi::rowsOf(DefaultPhoto).field(QStringLiteral("foto")).toByteArray();
}

} // namespace

frmLembarIdentitas::frmLembarIdentitas()
    : RefreshOptionWindow(QStringLiteral("PasienDaftar"))
{
}

void frmLembarIdentitas::Cetak(const QString &noCm, const QString &Noreg, const QString &caraBayar,
                               const QString &umur, const QString &Petugas, const QString &view)
{
    ReportDesigner &report = newReport(QStringLiteral("crSuratLembarIdentitas"));
    const QVariantList patient{noCm};

    // Both stay empty when Noreg is empty, so the admission texts are then blank; a number that
    // was given goes through FieldOrDash instead.
    QString registrationDate, registrationTime;
    if (!Noreg.isEmpty()) {
        const Recordset registration = Koneksi::rowsOf(RegistrationTime, {Noreg});
        // A registration without a time reads like one that is not found.
        registrationDate = ReportTexts::FieldOrDash(registration, QStringLiteral("tglregis"));
        registrationTime = ReportTexts::FieldOrDash(registration, QStringLiteral("jamregistrasi"));
    }
    const Recordset identity = Koneksi::rowsOf(PatientIdentity::query(), patient);

    const QByteArray photo = photoOf(noCm);
    DesignObject &picture = report.Sections().Item(QStringLiteral("Section8")).ReportObjects().Item(QStringLiteral("Picture2"));
    // The step covers only the placing of the picture; the photo was read above, outside it.
    protectedStep(QStringLiteral("crSuratLembarIdentitas: the photo"),
                  [&] { picture.setFormattedPictureBytes(photo); });

    const QString responsiblePerson = PatientIdentity::responsiblePersonText(identity);
    bindCommand(report, PatientIdentity::query(), patient);

    if (identity.eof()) {
        PatientIdentity::suppressSubreports(report, true);
    } else {
        setTexts(report, {{QStringLiteral("txtUmur"), PatientIdentity::ageText(umur)}});
        setTexts(report, {{QStringLiteral("txtCaraBayar"), ReportTexts::TextOrDash(caraBayar)}});
        setTexts(report, {{QStringLiteral("txtPenanggungJawab"), responsiblePerson}});

        PatientIdentity::suppressSubreports(report, false);
        PatientIdentity::bindSubreports(report, patient);

        // Each subreport has text objects of its own, so a text shown in several, such as
        // txtPenanggungJawab, has to be set in each.
        ReportDesigner &consent = report.OpenSubreport(QStringLiteral("Subreport1"));
        setTexts(consent, {{QStringLiteral("txtPetugas"), ReportTexts::TextOrDash(Petugas)},
                           {QStringLiteral("txtPenanggungJawab"), responsiblePerson}});
        ReportDesigner &admission = report.OpenSubreport(QStringLiteral("Subreport2"));
        setTexts(admission, {{QStringLiteral("txtTglRegistrasi"), registrationDate},
                             {QStringLiteral("txtJamRegistrasi"), registrationTime}});
        ReportDesigner &statement = report.OpenSubreport(QStringLiteral("Subreport3"));
        setTexts(statement, {{QStringLiteral("txtPenanggungJawab"), responsiblePerson}});
    }

    printOrPreview(view, QStringLiteral("CetakLembarIdentitas"));
}
