#pragma once

#include "modules/rawat-jalan/OdontogramChart.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Charts in the chart database: a header in catatanodonto_t and a row per touched tooth
// in detailcatatanodonto_t, both inserted with their values in the tables' column order.
namespace ChartStore {

struct Header {
    QString visitKey;
    QVariant patientId;
    QVariant roomId;
    QString note;
    qint32 userId = 0;
    qint32 doctorId = 0;
    QDate examined;
};

// Stores the header and every touched tooth 11 to 85 in one transaction: all of it or,
// when anything fails, nothing (the failure carries the database's description). Each
// key is the next number after its table's greatest ten-digit key, taken with the table
// locked against other stores. Gives the header's key.
QString store(const QSqlDatabase &database, const Header &header, const OdontogramChart &chart);

struct Stored {
    bool found = false;
    QString note;
    QDate examined;
    QList<QPair<int, ToothMarks>> teeth;
};

// The patient's most recent chart (the header with the greatest key, whatever its visit).
Stored latest(const QSqlDatabase &database, const QVariant &patientId);

} // namespace ChartStore
