#pragma once

#include "service/ArrivalOrder.h"
#include "service/DocumentQueue.h"
#include "service/DuvaEvent.h"
#include "service/DynamicRequestArgs.h"
#include "service/OriginPolicy.h"
#include "service/StaticFileCache.h"
#include "service/StaticFolder.h"

#include <QString>

class DuvaClient;

// What a connection handler needs of the server whose pool it belongs to: the folder and
// fixed header lines of its answers, its time limits, and where its requests and events
// go. The handler is handed this and knows nothing else of the server.
class DuvaClientHost {
public:
    virtual QString DefaultPage() const = 0;
    virtual QString VDirPath() const = 0;
    virtual QString ServerHeader() const = 0;
    // The small static files the handlers have sent, shared by all of them, keyed by their
    // paths beneath VDir.
    virtual StaticFileCache &fileCache() = 0;
    // VDir, held open.
    virtual StaticFolder &staticFolder() = 0;
    // Who may reach the endpoints, with the port the server listens on.
    virtual OriginPolicy originPolicy() const = 0;
    virtual int IdleTimeoutMs() const = 0;
    virtual int RequestTimeoutMs() const = 0;
    // Where a handler has its socket watched for the order in which the bytes come.
    virtual ArrivalOrder &arrivals() = 0;

    // Hands a request to the server's host to answer, after the documents before it;
    // the handler's documentAnswered gets the answer, for the connection numbered
    // document.serial, with the request's line of the log (document.event).
    virtual void RaiseDynamicRequest(DocumentQueue::Document document) = 0;
    virtual void RaiseLogEvent(const DuvaEvent &event, qint16 index) = 0;
    // Logs a request refused, or counts it with the same refusals from the same client.
    virtual void logRefusal(const DuvaEvent &event, qint16 index) = 0;
    // The handler has read the first bytes of a request. Bytes that came right after
    // their connection was made, before it was watched, are on no list of arrivals: their
    // place is the moment they are read.
    virtual void firstBytesRead(DuvaClient *client) = 0;
    // The handler holds a complete request; ProcessRequest is called when its turn comes.
    virtual void requestReady(DuvaClient *client) = 0;
    // The handler's connection has closed: the handler is free for another.
    virtual void clientIdle(DuvaClient *client) = 0;

protected:
    // A handler never owns its host.
    ~DuvaClientHost() = default;
};
