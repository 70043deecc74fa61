#pragma once

#include <QString>

// The staff-sale selector of the over-the-counter and staff sales reports, compared with a
// sale's namakurirpengirim exactly, case included: "Karyawan" marks sales to staff,
// "Poli Karyawan" sales to the staff clinic; "" selects nothing.
namespace StaffSaleSelector {

inline const QString Staff = QStringLiteral("Karyawan");
inline const QString StaffClinic = QStringLiteral("Poli Karyawan");

// The title the two known texts give either report; "" for any other text, so the
// definition's own title stays.
QString title(const QString &karyawan);

} // namespace StaffSaleSelector
