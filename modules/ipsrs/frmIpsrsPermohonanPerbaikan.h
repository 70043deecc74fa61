#pragma once

#include "printing/shell/ReportWindow.h"

// The maintenance installation's repair request: one work request with its room,
// equipment, damage, work done and times, and six signature blocks (director, head of
// division, head of the work unit, head of the room, head of maintenance, technician).
// It loads under "PasienDaftar" and prints under "PermohonanPerbaikan".
class frmIpsrsPermohonanPerbaikan : public ReportWindow {
    Q_OBJECT
public:
    frmIpsrsPermohonanPerbaikan();

    // A request that is not found, is inactive or has no room row gives the form with
    // nothing filled in.
    void Cetak(const QString &strNorec, const QString &stridDirektur, const QString &strJabKabid,
               const QString &stridKabid, const QString &stridUnitkerja, const QString &stridKaRuangan,
               const QString &stridKaIpsrs, const QString &stridTeknisi, const QString &view,
               const QString &strUser);
};
