/*
 * Keeps a query in one form, as sent or decoded, and finds its separators once, at construction;
 * the text itself is decoded only when a piece is read.
 */
#include "data/RequestQuery.h"

namespace {

// The "&" and "=" of a decoded text, each its own span.
QList<URLSeparator> separatorsOf(QStringView decoded)
{
    QList<URLSeparator> found;
    for (qsizetype at = 0; at < decoded.size(); ++at) {
        if (decoded[at] == u'&' || decoded[at] == u'=')
            found.append({decoded[at].unicode(), at, at + 1});
    }
    return found;
}

} // namespace

RequestQuery::RequestQuery(QString decoded) : RequestQuery(std::move(decoded), false) {}

RequestQuery::RequestQuery(const char *decoded) : RequestQuery(QString::fromUtf8(decoded), false) {}

RequestQuery RequestQuery::encoded(QString sent)
{
    return RequestQuery(std::move(sent), true);
}

// The separators are found in text_, not in the moved-from parameter; this relies on text_ and
// encoded_ being declared before separators_.
RequestQuery::RequestQuery(QString text, bool encoded)
    : text_(std::move(text)), encoded_(encoded),
      separators_(encoded ? URLSeparators(text_) : separatorsOf(text_))
{
}

QString RequestQuery::decoded() const
{
    return encoded_ ? URLDecode(text_) : text_;
}

// Both ends index the kept text: of "a=%41" as sent, 2 to 5 gives "A".
QString RequestQuery::decoded(qsizetype from, qsizetype to) const
{
    const QStringView span = QStringView(text_).sliced(from, to - from);
    return encoded_ ? URLDecode(span) : span.toString();
}
