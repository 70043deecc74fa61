#pragma once

#include "modules/pmkp/IncidentCensusWindow.h"

// The monthly census of incident reports: every incident of a period, optionally of one
// room, with its patient, room, description, class and regrading.
class frmLaporanSensusBulananKeselamatan : public IncidentCensusWindow {
    Q_OBJECT
public:
    void Cetak(const QString &tglAwal, const QString &tglAkhir, const QString &strIdRuangan, const QString &strUser,
               const QString &view);
};
