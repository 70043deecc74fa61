#pragma once

#include "modules/rekammedis/ActivityWorkbook.h"

#include <QString>

// The yearly activity forms of named lines, one window each; their lines are described
// side by side in NamedLineWindows.cpp. tglAwal is the report year as the web application
// sends it.

// Form RL 3.3, dental care: the cases of each dental activity.
class frmCetakKegiatanKesehatanGigiMulut : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.6, surgery: the operations of each specialty, all and by product level.
class frmCetakKegiatanPembedahan : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};
