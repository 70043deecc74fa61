#pragma once

#include "modules/rekammedis/ActivityWorkbook.h"

#include <QString>

// The yearly activity forms of numbered lines, one window each; their lines are described
// side by side in NumberedLineWindows.cpp. tglAwal is the report year as the web
// application sends it, written into the form and compared with the year of each date.

// Form RL 3.2, emergency care: arrivals, referrals and outcomes by kind of service.
class frmCetakDataKegiatanPelayananRawatdarurat : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.7, radiology: examinations by kind.
class frmCetakKegiatanRadiologi : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.8, laboratory: examinations by kind.
class frmCetakPemeriksaanLaboratorium : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.9, medical rehabilitation: procedures in two blocks side by side.
class frmCetakPelayananRehabilitasiMedik : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.10, special services: services by kind.
class frmCetakKegiatanPelayananKhusus : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};

// Form RL 3.11, mental health: services by kind.
class frmCetakKegiatanKesehatanJiwa : public ActivityWorkbook {
public:
    void Cetak(const QString &tglAwal);
};
