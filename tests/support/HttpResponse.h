#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// One HTTP answer as it came off the socket.
struct HttpResponse {
    QByteArray raw;                                // header text and body, exactly as received
    QString statusLine;
    QList<QPair<QString, QString>> headers;        // in the order sent, split at the first ":"
    QByteArray body;

    bool isValid() const { return !statusLine.isEmpty(); }
    // The value of the first header of that name (any case), without the blank after the
    // colon; a null text when there is none.
    QString header(const QString &name) const;
    QStringList headerNames() const;
};
