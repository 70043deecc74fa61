#pragma once

#include "modules/rawat-jalan/ChartStore.h"
#include "printing/engine/ReportRows.h"

#include <QSqlDatabase>
#include <QString>

// The one row the chart's printout prints: the patient and visit from the hospital
// database, the examination date and note of the chart printed.
namespace ChartPrintRow {

// The visit of that key (the occupation and the first address by id of its patient, its
// registration, name, sex, room and the room's department) with the name of the doctor of
// that id; no row when the visit is not there. Fails on a query the database refuses.
ReportRows read(const QSqlDatabase &hospital, const QString &visitKey, qint32 doctorId,
                const ChartStore::Stored &chart);

} // namespace ChartPrintRow
