#pragma once

#include "service/LocalSecond.h"

#include <QDateTime>
#include <QString>

// One thing the HTTP server did that goes into the request log.
struct DuvaEvent {
    // EventType values
    static constexpr int SocketError = 1;
    static constexpr int Request = 2;
    static constexpr int Service = 3;
    static constexpr int WouldBlock = 4;
    // A document that failed, or a job that went out with a warning (not the server's own).
    static constexpr int Document = 5;

    // EventSubtype values of requests
    static constexpr int OtherMethod = -1;
    static constexpr int StaticFile = 0;
    static constexpr int DynamicGet = 1;
    // The server closed the connection (method "ERROR"): a request it cannot serve, a
    // request not complete in time, an idle connection, room made for a new one, or a
    // request whose client left before its turn; and a dynamic request answered 403.
    static constexpr int Closed = 2;
    static constexpr int Post = 3;

    int EventSubtype = 0;
    int EventType = 0;
    QString HTTPVersion;
    QString IP;
    QString Method;
    int Port = 0;
    QString Text;
    QDateTime Timestamp = currentLocalSecond();
    // How many events the line stands for: a line that counts repeats stands for them.
    qint64 Repeats = 1;
    // Text quotes what a client sent already (RequestLog::quoted), and is written as it
    // stands: quoted again, a count after the quote would be cut off.
    bool TextQuoted = false;

    // A line of the server's closing (method "ERROR") for the client at address.
    static DuvaEvent closing(const QString &address, const QString &text)
    {
        DuvaEvent event;
        event.EventType = Request;
        event.EventSubtype = Closed;
        event.Method = QStringLiteral("ERROR");
        event.IP = address;
        event.Text = text;
        return event;
    }
};
