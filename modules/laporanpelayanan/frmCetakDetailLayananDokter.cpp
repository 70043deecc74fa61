/*
 * Names the definition and the twelve fields of the detail and leaves the rest to showRun, which
 * the recap also calls with a shorter list.
 */
#include "modules/laporanpelayanan/frmCetakDetailLayananDokter.h"

void frmCetakDetailLayananDokter::CetakDetailLayanan(const QString &ID, const QString &tglAwal, const QString &tglAkhir,
                                                     const QString &idlaporan, const QString & /*strIdDepartemen*/,
                                                     const QString & /*strIdRuangan*/,
                                                     const QString & /*strIdKelompokPasien*/,
                                                     const QString & /*Layanan*/, const QString & /*strIdDokter*/)
{
    // showRun takes ID before the dates and the run id last. All four are QStrings, so a swapped
    // pair would compile and go unnoticed until the wrong run or text is printed.
    showRun(QStringLiteral("crCetakDetailLayananDokter"),
            {QStringLiteral("tgllayanan"), QStringLiteral("nocm"), QStringLiteral("namapasien"), QStringLiteral("unit"),
             QStringLiteral("namadokter"), QStringLiteral("kelompokpasien"), QStringLiteral("statusinap"),
             QStringLiteral("rekanan"), QStringLiteral("layanan"), QStringLiteral("tarif"), QStringLiteral("jumlah"),
             QStringLiteral("paid")},
            ID, tglAwal, tglAkhir, idlaporan);
}
