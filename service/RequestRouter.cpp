/*
 * Refuses other methods than GET with 405, or else records the URI under the lock and runs the
 * dispatcher of each row whose path equals it; both outcomes carry the Allow header.
 */
#include "service/RequestRouter.h"

#include "data/RequestInProgress.h"
#include "text/Protected.h"

RequestRouter::RequestRouter(QList<Endpoint> endpoints) : endpoints_(std::move(endpoints))
{
    // Built in row order, so one index serves endpoints_ and stepNames_ alike.
    for (const Endpoint &endpoint : std::as_const(endpoints_))
        stepNames_.append(QStringLiteral("Endpoint %1").arg(endpoint.path));
}

QString RequestRouter::urlLengkap() const
{
    const QMutexLocker locked(&urlLengkapLock_);
    return urlLengkap_;
}

void RequestRouter::DynamicRequest(DynamicRequestArgs &args)
{
    if (args.Method != QLatin1String("GET")) {
        args.RespStatus = 405;
        args.RespStatusText = QStringLiteral("Method Not Allowed");
    } else {
        const RequestInProgress serving;
        {
            // Held for the assignment alone, so urlLengkap() never waits for a dispatcher to
            // finish.
            const QMutexLocker locked(&urlLengkapLock_);
            urlLengkap_ = args.URI;
        }
        // A match does not end the loop: of two rows with the same path, the later one's result
        // replaces the body.
        for (qsizetype row = 0; row < endpoints_.size(); ++row) {
            const Endpoint &endpoint = endpoints_.at(row);
            if (args.URI != endpoint.path || !endpoint.dispatcher)
                continue;
            protectedStep(stepNames_.at(row), [&] { args.RespBody = endpoint.dispatcher(RequestQuery::encoded(args.Params)); });
        }
        args.RespStatus = 200;
        args.RespStatusText = QStringLiteral("ok");
        args.RespMIME = QStringLiteral("application/json");
    }
    args.RespExtraHeaders = QStringLiteral("Allow: GET\r\n");
}
