#pragma once

#include "data/RequestQuery.h"

#include <QByteArray>
#include <QString>

#include <functional>

// One row of the router's endpoint table: a request path (written with "\") and the
// dispatcher of the module that serves it, called with the request's query and returning
// the answer body. A row whose module is not part of this build has no dispatcher and
// answers like a path that matches no row.
struct Endpoint {
    using Dispatcher = std::function<QByteArray(const RequestQuery &query)>;

    QString path;
    Dispatcher dispatcher;
};
