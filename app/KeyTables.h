#pragma once

#include "data/EndpointDispatcher.h"

#include <QList>
#include <QString>

// Every endpoint's key table, under the endpoint's name as its path ends, by that name. The
// index of the documents and the demo's list of requests (scripts/documents) are made from
// them, and the tests that hold every row to its record read them here.
struct KeyTable {
    QString endpoint;
    const EndpointDispatcher *dispatcher;
};

QList<KeyTable> KeyTables();
