/*
 * Composes the wording of the death certificate from the profile row, the patient row and the
 * current date. It touches neither database nor report: the caller reads the rows, and puts each
 * returned text into the object it is paired with. The helpers turn NULL columns and invalid dates
 * into empty strings, so a gap in the data does not stop the certificate.
 */
#include "modules/jenazah/DeathCertificateTexts.h"

#include "text/DateWords.h"

namespace {

// A NULL number would read as "0".
QString columnText(const QVariantMap &row, const char *column)
{
    // The lookup is case-sensitive and a name not in the row gives a null value, so a misspelt
    // column prints as nothing instead of failing.
    const QVariant value = row.value(QString::fromLatin1(column));
    return value.isNull() ? QString() : value.toString();
}

// "08 Maret 2024", the parts joined by separator.
QString dateInWords(const QDate &date, const QString &separator)
{
    // A missing date gives an empty text, without stray separators.
    if (!date.isValid())
        return {};
    return QStringList{date.toString(QStringLiteral("dd")), MonthName(date), date.toString(QStringLiteral("yyyy"))}
        .join(separator);
}

} // namespace

// The names in the pairs must exist in the report definition, because the caller looks up each of
// them.
QList<QPair<QString, QString>> DeathCertificateTexts(const QString &hospital, const QVariantMap &profile,
                                                     const QVariantMap &patient, const QDate &today)
{
    const QString city = columnText(profile, "namakotakabupaten");
    const QVariant address = patient.value(QStringLiteral("alamatlengkap"));
    // A NULL time of death converts to an invalid date-time, which leaves both the time and the
    // date text empty.
    const QDateTime died = patient.value(QStringLiteral("tglmeninggal")).toDateTime();

    // The age joins its three columns with blanks, so 63, 4 and 12 read "63 4 12". A death on 8
    // March 2024 at 14:05:09 prints as "14 : 05 : 09" and "08 - Maret - 2024".
    return {
        {QStringLiteral("txtPembuka"), QStringLiteral("Yang bertanda tangan di bawah ini, dokter ") + hospital.toLower() +
                                           QStringLiteral(", menerangkan dengan sesungguhnya, bahwa:")},
        {QStringLiteral("txtTempatTanggal"), city + QStringLiteral(", ") + dateInWords(today, QStringLiteral(" "))},
        {QStringLiteral("txtPenandatangan"), QStringLiteral("Dokter ") + hospital.toLower()},
        {QStringLiteral("txtNoCM"), columnText(patient, "nocm")},
        {QStringLiteral("txtNamaPasien"), columnText(patient, "namapasien")},
        {QStringLiteral("txtUmur"), columnText(patient, "umurtahun") + u' ' + columnText(patient, "umurbulan") + u' ' +
                                        columnText(patient, "umurhari")},
        {QStringLiteral("txtJenisKelamin"),
         columnText(patient, "jeniskelamin") == QLatin1String("L") ? QStringLiteral("Laki-Laki") : QStringLiteral("Perempuan")},
        {QStringLiteral("txtPekerjaan"), QStringLiteral("-")},
        {QStringLiteral("txtAlamatPasien"), address.isNull() ? QStringLiteral("-") : address.toString()},
        {QStringLiteral("txtJamMeninggal"), died.isValid() ? died.toString(QStringLiteral("HH' : 'mm' : 'ss")) : QString()},
        {QStringLiteral("txtTanggalMeninggal"), dateInWords(died.date(), QStringLiteral(" - "))},
        {QStringLiteral("txtDokterPemeriksa"), columnText(patient, "dokterpemeriksa")},
    };
}
