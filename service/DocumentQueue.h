#pragma once

#include "service/DocumentTurn.h"
#include "service/DuvaEvent.h"
#include "service/DynamicRequestArgs.h"

#include <QPointer>

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class DuvaClient;

// The way of the documents between the server's thread and the thread that runs them, and
// of their answers back. The documents' thread is woken only when it has nothing left to
// run, and goes from one document to the next while they wait; the server's thread only
// while it waits for events, since it takes the answers as each turn of its loop ends. So
// a busy moment costs neither thread a wake-up a request.
class DocumentQueue {
public:
    struct Document {
        QPointer<DuvaClient> client;
        quint64 serial = 0;      // the handler's connection the answer is for
        quint64 firstBytes = 0;  // the place of the request's first bytes among all requests'
        DynamicRequestArgs args;
        DuvaEvent event;
        std::shared_ptr<DocumentTurn> turn;
        bool ran = false;
    };

    // On the server's thread. The documents that wait run in the order their requests'
    // first bytes came, whichever was complete first. True when the documents' thread is
    // to be woken for it.
    bool add(Document document);
    // On the documents' thread: the next document to run; none when none waits, and the
    // thread is then woken for the next one added.
    std::optional<Document> next();
    // On the documents' thread: a document that ran (or whose turn was not taken). True
    // when the server's thread is to be woken for it: only when it waits for events, since
    // it takes the answers itself before it waits again.
    bool answer(Document document);
    // On the server's thread: the documents answered since the last call, in place of
    // those of the call before (the room of both lists stays from call to call). With
    // goingToWait, the server's thread waits for events next, and an answer that comes
    // then wakes it.
    void takeAnswers(std::vector<Document> &answers, bool goingToWait);

private:
    std::mutex mutex_;
    std::deque<Document> waiting_;
    std::vector<Document> answered_;
    bool documentsAwake_ = false;
    bool serverWaits_ = false;
};
