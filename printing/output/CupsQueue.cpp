/*
 * Asks the local scheduler about one queue with a single IPP request and judges a job by the
 * reply. A question that fails is not thrown at once: it is kept as text in the returned queue,
 * and the failure is raised only when a job is to be taken. The job itself is handed over by the
 * caller's function, which runs after the checks and gets the queue's address and resource from
 * the same reply.
 */
#include "printing/output/CupsQueue.h"

#include "printing/output/CupsConnection.h"
#include "printing/output/ReportPrinters.h"
#include "text/FailureLine.h"

#include <cups/cups.h>

#include <memory>

namespace {

// IPP printer-state: 3 idle, 4 processing, 5 stopped.
constexpr int stoppedState = 5;

// What the queue is asked for, and what tells that its configuration changed.
const char *const askedAttributes[] = {"printer-name", "printer-state", "printer-state-message",
                                       "printer-is-accepting-jobs", "printer-uri-supported", "printer-uuid",
                                       "printer-config-change-time", "media-default", "media-col-default"};
// Each name here must be among askedAttributes too, since the reply is asked for those alone and a
// missing one reads as empty.
const char *const configurationAttributes[] = {"printer-uuid", "printer-config-change-time", "media-default",
                                               "media-col-default"};

// "is stopped" with the message "Paper jam" gives "is stopped (Paper jam)".
QString withMessage(const QString &text, const QString &message)
{
    return message.isEmpty() ? text : text + QStringLiteral(" (") + message + QStringLiteral(")");
}

// A missing attribute gives an empty array, and the bytes are copied, so they outlive the
// response.
QByteArray stringOf(ipp_t *response, const char *name)
{
    return ippGetString(ippFindAttribute(response, name, IPP_TAG_ZERO), 0, nullptr);
}

// Any attribute as the IPP tools write it, all its values.
QByteArray textOf(ipp_t *response, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    if (!attribute)
        return {};
    char text[2048];
    ippAttributeString(attribute, text, sizeof text);
    return text;
}

} // namespace

QByteArray CupsQueue::queueOf(const QString &printerName)
{
    // "Office/duplex" gives "Office"; a name without a slash is kept whole.
    return printerName.section(QLatin1Char('/'), 0, 0).toUtf8();
}

CupsQueue CupsQueue::ask(const QString &printerName)
{
    CupsQueue queue;
    const QByteArray name = queueOf(printerName);
    http_t *http = CupsConnection::open();
    if (!http) {
        queue.unanswered_ = CupsConnection::unreachable();
        return queue;
    }
    char uri[HTTP_MAX_URI];
    // The coding escapes characters a URI cannot hold, so a queue name with them still makes a
    // valid address.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     name.constData());
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(std::size(askedAttributes)), nullptr, askedAttributes);
    // cupsDoRequest frees the request itself, so only the response needs an owner.
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> response(cupsDoRequest(http, request, "/"), &ippDelete);
    const ipp_status_t status = cupsLastError();
    // "Not found" is an answer: it passes here with unanswered_ empty and ends as not installed
    // below.
    if (!response || (status > IPP_STATUS_OK_EVENTS_COMPLETE && status != IPP_STATUS_ERROR_NOT_FOUND)) {
        queue.unanswered_ = CupsConnection::timedOut().value_or(QString::fromUtf8(cupsLastErrorString()));
        return queue;
    }
    // The request named only the part before the slash, so an instance has to be confirmed
    // separately, and is looked up only once its queue is found.
    queue.installed_ = status <= IPP_STATUS_OK_EVENTS_COMPLETE && stringOf(response.get(), "printer-name") == name
                       && (!printerName.contains(QLatin1Char('/')) || ReportPrinters::isInstance(printerName));
    if (!queue.installed_)
        return queue;
    ipp_attribute_t *accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A queue that does not report this attribute counts as accepting.
    queue.accepting_ = !accepting || ippGetBoolean(accepting, 0);
    // A missing state reads as 0, which is not stopped.
    queue.stopped_ = ippGetInteger(ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM), 0) == stoppedState;
    queue.message_ = QString::fromUtf8(stringOf(response.get(), "printer-state-message"));
    // The queue's first address is the scheduler's own for it (a class's lies under /classes/).
    const QByteArray address = stringOf(response.get(), "printer-uri-supported");
    queue.uri_ = address.isEmpty() ? QByteArray(uri) : address;
    char scheme[32], user[256], host[256], resource[HTTP_MAX_URI];
    int port = 0;
    httpSeparateURI(HTTP_URI_CODING_ALL, queue.uri_.constData(), scheme, sizeof scheme, user, sizeof user, host,
                    sizeof host, &port, resource, sizeof resource);
    queue.resource_ = resource;
    for (const char *attribute : configurationAttributes)
        queue.configuration_ += textOf(response.get(), attribute) + '\n';
    // Four missing attributes leave four newlines, which must become empty, because empty is how
    // callers know the configuration is unknown.
    if (queue.configuration_.trimmed().isEmpty())
        queue.configuration_.clear();
    return queue;
}

void CupsQueue::submit(const PrintTarget &target, const Send &send)
{
    ask(target.printerName).take(target, send);
}

// The order of the tests matters: an unanswered queue is also not installed, and one not installed
// is also not accepting, so a later test would give the wrong reason.
void CupsQueue::take(const PrintTarget &target, const Send &send) const
{
    // A scheduler that did not answer has said nothing of the queue.
    if (!unanswered_.isEmpty())
        throw target.printerFailure(QStringLiteral("did not get the job: ") + unanswered_);
    if (!installed_)
        throw target.printerFailure(QStringLiteral("is not installed"));
    if (!accepting_)
        throw target.printerFailure(withMessage(QStringLiteral("is not accepting jobs"), message_));
    send(*this);
    // Warned only after send returns, so a refused job, which throws, is not said to be waiting.
    if (stopped_)
        FailureLine::warn(target.line(target.aboutPrinter(
            withMessage(QStringLiteral("is stopped"), message_)
            + QStringLiteral(": the job waits in its queue until the queue is started again"))));
}

// Call this before another CUPS request on the thread replaces the last error.
Failure CupsQueue::refusal(const PrintTarget &target)
{
    return target.printerFailure(QStringLiteral("refused the job: %1").arg(QString::fromUtf8(cupsLastErrorString())));
}
