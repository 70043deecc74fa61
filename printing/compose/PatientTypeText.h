#pragma once

#include <QString>

// The line that says which patient types a list covers: "SEMUA TIPE PASIEN" without a
// patient-type id, otherwise "TIPE PASIEN " and the kelompokpasien_m name upper-cased
// ("SEMUA" when that name is NULL). A look-up that finds no row raises a Failure.
QString PatientTypeText(const QString &kelompokPasienId);
