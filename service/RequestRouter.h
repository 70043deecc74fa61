#pragma once

#include "service/DynamicRequestArgs.h"
#include "service/Endpoint.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

// Answers the dynamic requests of the server: GET only, the path compared exactly (letter
// case included) with the endpoint table in its order, the query handed to that
// row's dispatcher and its bytes sent as JSON. A path without an endpoint, a query that
// cannot be decoded and a failing dispatcher all give status 200 with an empty body.
class RequestRouter {
public:
    explicit RequestRouter(QList<Endpoint> endpoints);

    void DynamicRequest(DynamicRequestArgs &args);

    // The path of the latest dynamic GET, as the request log shows it; read from the
    // log's thread while documents run on another.
    QString urlLengkap() const;

private:
    QList<Endpoint> endpoints_;
    QStringList stepNames_;  // what a failing dispatcher's message says was being done, by row
    mutable QMutex urlLengkapLock_;
    QString urlLengkap_;
};
