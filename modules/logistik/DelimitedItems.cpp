/*
 * Turns a file's bytes into text and cuts that text into items with a single forward cursor,
 * position_. Each call of next skips blanks and empty lines, reads one quoted or plain item, then
 * consumes one separator, so the cursor stands at the start of the following item. The helpers
 * check the bounds themselves and may be called at the end of the text.
 */
#include "modules/logistik/DelimitedItems.h"

#include "text/Windows1252.h"

#include <QStringDecoder>

namespace {

bool isBlank(QChar character)
{
    return character == u' ' || character == u'\t';
}

} // namespace

QString DelimitedItems::decode(const QByteArray &bytes)
{
    // Stateless makes a character cut off at the end of the bytes an error instead of a remainder
    // held for a further call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder converts lazily; storing the result as QString runs it, which must happen before
    // hasError is asked.
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QString windows;
    windows.reserve(bytes.size());
    for (const char byte : bytes)
        windows += Windows1252::character(static_cast<unsigned char>(byte));
    return windows;
}

bool DelimitedItems::atLineEnd() const
{
    return position_ < text_.size() && (text_[position_] == u'\n' || text_[position_] == u'\r');
}

void DelimitedItems::skipLineEnd()
{
    // Taking an optional CR and then an optional LF makes CR LF one line end, and either alone one
    // too.
    if (position_ < text_.size() && text_[position_] == u'\r')
        ++position_;
    if (position_ < text_.size() && text_[position_] == u'\n')
        ++position_;
}

void DelimitedItems::skipBlanks()
{
    while (position_ < text_.size() && isBlank(text_[position_]))
        ++position_;
}

void DelimitedItems::skipSeparator()
{
    if (position_ >= text_.size())
        return;
    // "1,", line end, "2" gives 1 and 2, while "1,,2" gives 1, an empty item and 2, because the
    // second comma is left for next.
    if (text_[position_] == u',') {
        ++position_;
        skipBlanks();
        if (atLineEnd())
            skipLineEnd();
        return;
    }
    skipLineEnd();
}

std::optional<QString> DelimitedItems::next()
{
    for (;;) {
        skipBlanks();
        // The end is nullopt, not an empty string, since an empty item is a valid result.
        if (position_ >= text_.size())
            return std::nullopt;
        if (!atLineEnd())
            break;
        skipLineEnd();
    }

    QString item;
    if (text_[position_] == u'"') {
        const qsizetype closing = text_.indexOf(u'"', position_ + 1);
        // Without a closing quote the item takes the rest of the text.
        const qsizetype end = closing < 0 ? text_.size() : closing;
        item = text_.mid(position_ + 1, end - position_ - 1);
        position_ = closing < 0 ? text_.size() : closing + 1;
        // For "a,b"x,c the item is a,b; this loop passes over the x and stops at the comma.
        while (position_ < text_.size() && text_[position_] != u',' && !atLineEnd())
            ++position_;
    } else {
        const qsizetype start = position_;
        while (position_ < text_.size() && text_[position_] != u',' && !atLineEnd())
            ++position_;
        item = text_.mid(start, position_ - start);
        // Only the item is shortened; position_ already stands on the separator.
        while (!item.isEmpty() && isBlank(item.back()))
            item.chop(1);
    }
    skipSeparator();
    return item;
}
