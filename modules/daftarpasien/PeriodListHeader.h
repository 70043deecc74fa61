#pragma once

#include <QString>

class ReportDesigner;

// The header every registration-desk period list sets: the period, who printed it and
// which patient types it covers.
void setPeriodListHeader(ReportDesigner &report, const QString &tglAwal, const QString &tglAkhir,
                         const QString &strIdKelompokPasien, const QString &strIdPegawai);
