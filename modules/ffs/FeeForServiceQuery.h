#pragma once

#include "modules/ffs/ServiceWindowList.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

// The outer query of a fee-for-service report: every column of the report's inner query
// (named x), the day label harihari, and only the rows whose x.tglregistrasi (the time
// the report counts by) lies in one of the windows, each window's bounds bound as
// timestamps. The inner query gives the English weekday of that time as x.hari.
class FeeForServiceQuery {
public:
    // No window (a period that ends before it starts, without holidays) raises a Failure.
    FeeForServiceQuery(QString inner, QVariantList innerValues, QList<ServiceWindow> windows, QList<QDate> holidays,
                       QString orderBy);

    QString text() const;
    QVariantList values() const;

private:
    QString inner_;
    QVariantList innerValues_;
    QList<ServiceWindow> windows_;
    QList<QDate> holidays_;
    QString orderBy_;
};
