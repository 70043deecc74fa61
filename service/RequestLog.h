#pragma once

#include "service/DuvaEvent.h"

#include <QFile>
#include <QString>

// The request log (log.txt at the drive root): one line per server event, appended and
// flushed at once so that a crash or "Exit" loses nothing. Never truncated or rotated.
class RequestLog {
public:
    // Opens the file for appending, creating it when missing; false when it cannot be.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    QString errorString() const { return file_.errorString(); }

    // Appends the event's line; latestDynamicPath is the path of the latest dynamic GET.
    void write(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath);

    // The line without its CR LF: "YYYY-MM-DD HH:NN:SS, index, , type, subtype, method, "
    // then IP, ":1237", the latest dynamic path with "/" and the event's text.
    static QString line(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath);

private:
    QFile file_;
};
