#include "service/RequestLog.h"

bool RequestLog::open(const QString &path)
{
    file_.setFileName(path);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void RequestLog::close()
{
    file_.close();
}

void RequestLog::write(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    if (!file_.isOpen())
        return;
    // Targets arrive one character per byte; Latin-1 gives the client's bytes back as sent.
    file_.write(line(event, clientIndex, latestDynamicPath).toLatin1() + "\r\n");
    file_.flush();
}

QString RequestLog::line(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    // ":1237" is a fixed part of the line, whatever port the server listens on.
    return event.Timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss, ")) + QString::number(clientIndex)
         + QStringLiteral(", , ") + QString::number(event.EventType) + QStringLiteral(", ")
         + QString::number(event.EventSubtype) + QStringLiteral(", ") + event.Method + QStringLiteral(", ")
         + event.IP + QStringLiteral(":1237") + QString(latestDynamicPath).replace(u'\\', u'/') + event.Text;
}
