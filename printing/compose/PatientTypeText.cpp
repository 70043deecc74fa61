#include "printing/compose/PatientTypeText.h"

#include "data/Koneksi.h"
#include "text/Failure.h"

QString PatientTypeText(const QString &kelompokPasienId)
{
    if (kelompokPasienId.isEmpty())
        return QStringLiteral("SEMUA TIPE PASIEN");
    Koneksi::OpenRecordset3(QStringLiteral("SELECT kelompokpasien FROM kelompokpasien_m WHERE id = ?"),
                            {kelompokPasienId});
    if (Koneksi::rsKoneksi3.eof())
        throw Failure(QStringLiteral("no patient type %1").arg(kelompokPasienId));
    const QVariant name = Koneksi::rsKoneksi3.field(QStringLiteral("kelompokpasien"));
    return QStringLiteral("TIPE PASIEN ") + (name.isNull() ? QStringLiteral("SEMUA") : name.toString().toUpper());
}
