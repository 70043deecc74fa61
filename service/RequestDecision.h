#pragma once

#include "service/DynamicRequestArgs.h"

#include <QString>

// What a connection does with one complete request, decided from its request line,
// headers and body alone: the request line split at its first two blanks, the method
// and version in upper case, the target with every "/" turned into "\", and which of
// static file, dynamic answer, "501" or a closed connection the request gets.
//
// Answers begin with a version of our own, "HTTP/1.0" for an HTTP/1.0 request and
// "HTTP/1.1" for any other: the request's version text is the client's and never goes
// back out. An HTTP/1.0 connection is kept only when the request asks for keep-alive.
struct RequestDecision {
    enum class Action {
        BadRequestLine,  // fewer than three parts: closed without an answer
        StaticFile,      // GET or HEAD without "?"
        NotImplemented,  // HEAD with "?": answered 501
        Dynamic,         // GET with "?", and every POST: handed to the host
        OtherMethod,     // closed without an answer
    };

    Action action = Action::BadRequestLine;
    QString method;        // upper case
    QString target;        // as received, for the log
    QString systemTarget;  // every "/" turned into "\"
    QString requestVersion;  // the request's own, upper case
    QString httpVersion;     // "HTTP/1.0" or "HTTP/1.1": begins every status line of the answers
    bool closeAfterAnswer = false;
    // For Dynamic: the path and the parameters the host is given (a POST's whole target
    // and its body).
    QString uri;
    QString params;

    static RequestDecision decide(const QString &requestLine, const HeaderCollection &headers, const QString &body);
};
