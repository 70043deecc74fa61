/*
 * Names the definition and the seven fields of the recap and leaves the rest to showRun.
 */
#include "modules/laporanpelayanan/frmCetakRekapLayananDokter.h"

void frmCetakRekapLayananDokter::CetakRekapLayanan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                                                   const QString &idlaporan, const QString & /*strIdDepartemen*/,
                                                   const QString & /*strIdRuangan*/,
                                                   const QString & /*strIdKelompokPasien*/, const QString & /*Layanan*/,
                                                   const QString & /*strIdDokter*/)
{
    // kelas is the one field here that the detail does not bind; the patient's fields are left
    // out. The argument order is the detail's: ID, the two dates, then the run id.
    showRun(QStringLiteral("crCetakRekapLayananDokter"),
            {QStringLiteral("tgllayanan"), QStringLiteral("namadokter"), QStringLiteral("unit"), QStringLiteral("kelas"),
             QStringLiteral("layanan"), QStringLiteral("tarif"), QStringLiteral("jumlah")},
            ID, tglAwal, tglAkhir, idlaporan);
}
