#pragma once

#include "modules/pmkp/IncidentCensusWindow.h"

// The yearly census of incident reports: per incident type, the incidents of each month of
// one year, optionally of one room.
class frmLaporanSensusTahunanKeselamatan : public IncidentCensusWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strUser,
               const QString &view);
};
