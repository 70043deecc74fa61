#pragma once

#include "modules/pmkp/IncidentCensusWindow.h"

// The daily census of incident reports: per incident type, the incidents of each day of
// one month, optionally of one room.
class frmLaporanSensusHarianKeselamatan : public IncidentCensusWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strUser,
               const QString &view);
};
