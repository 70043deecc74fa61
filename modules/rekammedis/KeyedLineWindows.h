#pragma once

#include "modules/rekammedis/ActivityWorkbook.h"

#include <QString>

// The yearly activity forms of keyed lines, one window each; their lines are described
// side by side in KeyedLineWindows.cpp. tglAwal is the report year as the web application
// sends it.

// Form RL 3.14, referrals: the patients each specialty received from community health
// centres, other health facilities and other hospitals.
class frmCetakKegiatanRujukan : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.12, family planning: counselling, new and returning acceptors and side effects
// by contraceptive method.
class frmKegiatanKeluargaBerencana : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};
