#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// One row of the router's endpoint table: a request path (written with "\") and the
// dispatcher of the module that serves it, called with the decoded query and returning
// the answer body. A row whose module is not part of this build has no dispatcher and
// answers like a path that matches no row.
struct Endpoint {
    using Dispatcher = std::function<QByteArray(const QString &query)>;

    QString path;
    Dispatcher dispatcher;
};
