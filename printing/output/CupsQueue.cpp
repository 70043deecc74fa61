#include "printing/output/CupsQueue.h"

#include "text/FailureLine.h"

#include <cups/cups.h>

namespace {

// IPP printer-state: 3 idle, 4 processing, 5 stopped.
constexpr int stoppedState = 5;

QString optionOf(const cups_dest_t &dest, const char *name)
{
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

struct QueueState {
    bool stopped = false;
    // What the scheduler says of the queue ("Paper jam", the reason given to cupsreject); may be empty.
    QString message;
};

QString withMessage(const QString &text, const QString &message)
{
    return message.isEmpty() ? text : text + QStringLiteral(" (") + message + QStringLiteral(")");
}

// Throws when the queue cannot take a job.
QueueState stateOf(const PrintTarget &target)
{
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, CupsQueue::queueOf(target.printerName).constData(), nullptr);
    if (!dest)
        throw target.printerFailure(QStringLiteral("is not installed"));
    const QueueState state{optionOf(*dest, "printer-state").toInt() == stoppedState,
                           optionOf(*dest, "printer-state-message")};
    const QString accepting = optionOf(*dest, "printer-is-accepting-jobs");
    cupsFreeDests(1, dest);
    if (accepting.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        throw target.printerFailure(withMessage(QStringLiteral("is not accepting jobs"), state.message));
    return state;
}

} // namespace

QByteArray CupsQueue::queueOf(const QString &printerName)
{
    return printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
}

void CupsQueue::submit(const PrintTarget &target, const std::function<void()> &send)
{
    const QueueState state = stateOf(target);
    send();
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw refusal(target);
    if (state.stopped)
        FailureLine::warn(target.line(target.aboutPrinter(
            withMessage(QStringLiteral("is stopped"), state.message)
            + QStringLiteral(": the job waits in its queue until the queue is started again"))));
}

Failure CupsQueue::refusal(const PrintTarget &target)
{
    return target.printerFailure(QStringLiteral("refused the job: %1").arg(QString::fromUtf8(cupsLastErrorString())));
}
