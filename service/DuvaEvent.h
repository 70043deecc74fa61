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

    // EventSubtype values of requests
    static constexpr int OtherMethod = -1;
    static constexpr int StaticFile = 0;
    static constexpr int DynamicGet = 1;
    static constexpr int Malformed = 2;
    static constexpr int Post = 3;

    int EventSubtype = 0;
    int EventType = 0;
    QString HTTPVersion;
    QString IP;
    QString Method;
    int Port = 0;
    QString Text;
    QDateTime Timestamp = currentLocalSecond();
};
