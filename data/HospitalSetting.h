#pragma once

#include <QString>
#include <QStringList>

// The installation's description of its hospital: keys of section "RumahSakit" in the
// program-folder Setting.ini (Nama, Alamat, Kota, Telepon, Tempat). A key that is not
// set, or a settings file that is missing, reads as "".
QString HospitalSetting(const QString &key);

// The values of the keys that are set, in the given order, joined with ", ": the one
// address line of a letterhead from the street, city and telephone keys.
QString HospitalSettingsLine(const QStringList &keys);
