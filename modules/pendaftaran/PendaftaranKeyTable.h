#pragma once

#include "data/EndpointDispatcher.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The keys of the registration endpoint, in the order they are compared: each names
// its status, its author tag and the member it calls with values 1 to n. The members
// are reached through one call target by their qualified names
// ("frmCetakPendaftaran.cetakTracer"), so the table can be run against any target.
class PendaftaranKeyTable {
public:
    // Runs member with the values of the key's row; throws Failure when the member is
    // not there.
    using CallTarget = std::function<void(const QString &member, const QStringList &arguments)>;

    static QList<EndpointDispatcher::Row> rows(CallTarget call);

    // The labels of a row that prints them: those for the label printer when the
    // upper-cased printer name of "LabelPasien" holds "ZT410", else the row's own.
    static QString labelMember(const QString &labelPrinterName, const QString &reportMember);
};
