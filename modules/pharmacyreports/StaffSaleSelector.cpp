/*
 * Turns the two known selector texts into a report title by exact comparison; other texts give an
 * empty string.
 */
#include "modules/pharmacyreports/StaffSaleSelector.h"

namespace StaffSaleSelector {

QString title(const QString &karyawan)
{
    if (karyawan == Staff)
        return QStringLiteral("LAPORAN PENJUALAN OBAT KARYAWAN");
    if (karyawan == StaffClinic)
        return QStringLiteral("LAPORAN PENJUALAN OBAT POLI KARYAWAN");
    return {};
}

} // namespace StaffSaleSelector
