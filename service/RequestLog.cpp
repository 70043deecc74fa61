#include "service/RequestLog.h"

#include <QAbstractEventDispatcher>
#include <QThread>

RequestLog::~RequestLog()
{
    close();
}

bool RequestLog::open(const QString &path)
{
    close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    if (auto *dispatcher = QAbstractEventDispatcher::instance()) {
        // A loop that waits says aboutToBlock first, one that only polls says awake.
        beforeWait_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] { flush(); });
        afterPoll_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [this] { flush(); });
    }
    return true;
}

void RequestLog::close()
{
    QObject::disconnect(beforeWait_);
    QObject::disconnect(afterPoll_);
    flush();
    file_.close();
}

void RequestLog::write(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    if (!file_.isOpen())
        return;
    // Targets arrive one character per byte; Latin-1 gives the client's bytes back as sent.
    pending_ += line(event, clientIndex, latestDynamicPath).toLatin1();
    pending_ += "\r\n";
    // Outside the event loop (starting up, closing down) no end of a turn is to come.
    if (QThread::currentThread()->loopLevel() == 0)
        flush();
}

void RequestLog::writeDocumentLine(bool warning, const QString &text, const QString &latestDynamicPath)
{
    DuvaEvent event;
    event.EventType = DuvaEvent::Document;
    event.EventSubtype = warning ? 1 : 0;
    event.Method = warning ? QStringLiteral("WARNING") : QStringLiteral("FAILED");
    event.Text = QLatin1Char(' ') + text;
    write(event, -1, latestDynamicPath);
}

void RequestLog::flush()
{
    if (pending_.isEmpty() || !file_.isOpen())
        return;
    file_.write(pending_);
    pending_.clear();
}

QString RequestLog::line(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    // The server's events carry whole seconds, so the time's text is made once for all
    // the lines of one second. One thread writes every line, so this needs no lock.
    static QDateTime stampTime;
    static QString stampText;
    if (event.Timestamp != stampTime || stampText.isEmpty()) {
        stampTime = event.Timestamp;
        stampText = event.Timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss, "));
    }
    // ":1237" is a fixed part of the line, whatever port the server listens on.
    return stampText + QString::number(clientIndex)
         + QStringLiteral(", , ") + QString::number(event.EventType) + QStringLiteral(", ")
         + QString::number(event.EventSubtype) + QStringLiteral(", ") + event.Method + QStringLiteral(", ")
         + event.IP + QStringLiteral(":1237") + QString(latestDynamicPath).replace(u'\\', u'/') + event.Text;
}
