#pragma once

#include "text/URLDecode.h"

#include <QList>
#include <QString>

// The query of an endpoint request: the text after the target's "?" (or a POST's body) as
// the client sent it, one character a byte, decoded a piece at a time where a piece is
// read; or a text already decoded, as a caller that builds its own query gives it.
class RequestQuery {
public:
    // A text already decoded.
    RequestQuery(QString decoded);
    RequestQuery(const char *decoded);
    // The text as sent; raises a Failure where URLDecode would, before any piece is read.
    static RequestQuery encoded(QString sent);

    bool isEmpty() const { return text_.isEmpty(); }
    // The whole decoded text.
    QString decoded() const;
    // For a dispatcher that reads the query as one text.
    operator QString() const { return decoded(); }

    // Every "&" and "=" of the decoded text in order, each with the span of the kept text
    // it comes from.
    const QList<URLSeparator> &separators() const { return separators_; }
    qsizetype keptSize() const { return text_.size(); }
    // The decoded text of a span of the kept text between separators (or its ends).
    QString decoded(qsizetype from, qsizetype to) const;

private:
    RequestQuery(QString text, bool encoded);

    QString text_;
    bool encoded_ = false;
    QList<URLSeparator> separators_;
};
