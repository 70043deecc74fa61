#include "service/RequestLog.h"

#include "data/SharedFile.h"
#include "service/LatinBytes.h"

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F;
}

// A line's bytes, with every control character of a text written as \r, \n, \t or \xHH.
class LineBytes : public LatinBytes {
public:
    using LatinBytes::LatinBytes;

    // With slashes, every backslash of the text is written as "/".
    LineBytes &escaped(QStringView text, bool slashes = false)
    {
        // Nearly every text has none.
        if (std::none_of(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); })) {
            latin1(text, slashes);
            return *this;
        }
        for (qsizetype at = 0; at < text.size(); ++at) {
            const char16_t c = text[at].unicode();
            if (isControl(c))
                appendEscape(c);
            else
                latin1(text.sliced(at, 1), slashes);
        }
        return *this;
    }

private:
    void appendEscape(char16_t c)
    {
        static constexpr char hex[] = "0123456789abcdef";
        if (c == u'\r')
            *this << "\\r";
        else if (c == u'\n')
            *this << "\\n";
        else if (c == u'\t')
            *this << "\\t";
        else
            *this << "\\x" << hex[c >> 4] << hex[c & 0xF];
    }
};

} // namespace

RequestLog::RequestLog()
{
    retry_.setInterval(1000);
    QObject::connect(&retry_, &QTimer::timeout, [this] { flush(); });
    budgetPeriod_.setSingleShot(true);
    budgetPeriod_.setInterval(BudgetPeriodMs);
    QObject::connect(&budgetPeriod_, &QTimer::timeout, [this] { writeBudgetCounts(); });
}

RequestLog::~RequestLog()
{
    close();
}

bool RequestLog::open(const QString &path)
{
    close();
    file_.setFileName(path);
    const bool made = !QFileInfo::exists(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    SharedFile::shareIfMade(file_, made);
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
    writeBudgetCounts();
    flush();
    retry_.stop();
    if (!pending_.isEmpty()) {
        lostLines_ += pending_.count("\r\n");
        pending_.clear();
    }
    if (lostLines_ > 0)
        std::fprintf(stderr, "The request log %s lost %lld lines it could not write\n",
                     qPrintable(file_.fileName()), static_cast<long long>(lostLines_));
    lostLines_ = 0;
    failing_ = false;
    file_.close();
}

void RequestLog::write(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    if (!file_.isOpen())
        return;
    if (pending_.size() >= MaxPendingBytes) {
        ++lostLines_;
        return;
    }
    // Targets arrive one character per byte; Latin-1 gives the client's bytes back as sent.
    const qsizetype lineStart = pending_.size();
    appendLine(pending_, event, clientIndex, latestDynamicPath);
    pending_ += "\r\n";
    if (!budget_.admit(event, pending_.size() - lineStart)) {
        pending_.truncate(lineStart);
        return;
    }
    if (!budgetPeriod_.isActive())
        budgetPeriod_.start();
    // Outside the event loop (starting up, closing down) no end of a turn is to come.
    if (QThread::currentThread()->loopLevel() == 0)
        flush();
}

void RequestLog::writeBudgetCounts()
{
    budgetPeriod_.stop();
    const QList<DuvaEvent> counts = budget_.takeCounts(LogBudget::periodText(budgetPeriod_.interval()));
    if (!file_.isOpen())
        return;
    for (const DuvaEvent &count : counts) {
        appendLine(pending_, count, -1, {});
        pending_ += "\r\n";
    }
    if (!counts.isEmpty() && QThread::currentThread()->loopLevel() == 0)
        flush();
}

QString RequestLog::quoted(const QString &text, qsizetype limit)
{
    // Nearly every text is shorter than any quote, whatever its cause.
    if (text.size() <= limit)
        return text;
    const qsizetype cause = QStringView(text).left(MaxCauseCharacters + 2).indexOf(QLatin1String(": "));
    const qsizetype quoteStart = cause < 0 ? 0 : cause + 2;
    const qsizetype beyond = text.size() - quoteStart - limit;
    if (beyond <= 0)
        return text;
    return text.left(quoteStart + limit) + QStringLiteral("... (%1 more characters)").arg(beyond);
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
    // A write may take only part of what it is given before the drive is full.
    while (!pending_.isEmpty()) {
        const qint64 written = file_.write(pending_);
        if (written <= 0)
            break;
        pending_.remove(0, written);
    }
    if (pending_.isEmpty())
        reportRecovery();
    else
        reportFailure();
}

void RequestLog::reportFailure()
{
    if (!retry_.isActive())
        retry_.start();
    if (failing_)
        return;
    failing_ = true;
    std::fprintf(stderr, "Cannot write the request log %s: %s; its lines wait until they can be written\n",
                 qPrintable(file_.fileName()), qPrintable(file_.errorString()));
}

void RequestLog::reportRecovery()
{
    retry_.stop();
    if (!failing_)
        return;
    failing_ = false;
    if (lostLines_ > 0)
        std::fprintf(stderr, "The request log %s is written again; %lld lines were lost meanwhile\n",
                     qPrintable(file_.fileName()), static_cast<long long>(lostLines_));
    else
        std::fprintf(stderr, "The request log %s is written again\n", qPrintable(file_.fileName()));
    lostLines_ = 0;
    file_.unsetError();
}

void RequestLog::appendLine(QByteArray &bytes, const DuvaEvent &event, int clientIndex,
                            const QString &latestDynamicPath)
{
    // The server's events carry whole seconds, so the time's text is made once for all
    // the lines of one second. One thread writes every line, so this needs no lock.
    static QDateTime stampTime;
    static QByteArray stampText;
    if (event.Timestamp != stampTime || stampText.isEmpty()) {
        stampTime = event.Timestamp;
        stampText = event.Timestamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss, ")).toLatin1();
    }
    // ":1237" is a fixed part of the line, whatever port the server listens on.
    // What a client sent is quoted, never written whole; the service's own lines are
    // the program's.
    const qsizetype limit = event.EventType == DuvaEvent::Document ? MaxDocumentCharacters : MaxQuotedCharacters;
    const bool own = event.EventType == DuvaEvent::Service;
    LineBytes line(bytes);
    line << QByteArrayView(stampText) << clientIndex << ", , " << event.EventType << ", " << event.EventSubtype << ", ";
    line.escaped(own ? event.Method : quoted(event.Method)) << ", ";
    line.escaped(event.IP) << ":1237";
    line.escaped(quoted(latestDynamicPath), true).escaped(own || event.TextQuoted ? event.Text : quoted(event.Text, limit));
}

QString RequestLog::line(const DuvaEvent &event, int clientIndex, const QString &latestDynamicPath)
{
    QByteArray bytes;
    appendLine(bytes, event, clientIndex, latestDynamicPath);
    return QString::fromLatin1(bytes);
}
