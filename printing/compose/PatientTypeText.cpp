/*
 * Makes the patient-type line of a list, looking the name up only when an id is given.
 */
#include "printing/compose/PatientTypeText.h"

#include "data/Koneksi.h"
#include "text/Failure.h"

QString PatientTypeText(const QString &kelompokPasienId)
{
    if (kelompokPasienId.isEmpty())
        return QStringLiteral("SEMUA TIPE PASIEN");
    const Recordset patientType = Koneksi::rowsOf(
        QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = ?"), {kelompokPasienId});
    // An unknown id stops here, while a row whose name is NULL goes on and reads "TIPE PASIEN
    // SEMUA".
    if (patientType.eof())
        throw Failure(QStringLiteral("no patient type %1").arg(kelompokPasienId));
    const QVariant name = patientType.field(QStringLiteral("kelompokpasien"));
    return QStringLiteral("TIPE PASIEN ") + (name.isNull() ? QStringLiteral("SEMUA") : name.toString().toUpper());
}
