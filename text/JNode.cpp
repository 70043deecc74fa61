/*
 * Collects members and writes them as JSON text by recursion. In an object keyOrder_ holds the
 * order and members_ the values, so the two must change together; an array uses elements_ alone.
 * The first setValue() settles the form, and checkStorable() turns away values that could not be
 * written later. JSON() writes brackets and separators and leaves each value to writeValue(),
 * which calls JSON() again for a nested node.
 */
#include "text/JNode.h"

#include "text/Failure.h"

#include <QLocale>
#include <QScopeGuard>
#include <cmath>

namespace {

const QString LineBreak = QStringLiteral("\r\n");

[[noreturn]] void invalid(const QString &what)
{
    throw Failure(what, Failure::InvalidArgument);
}

void writeString(QString &out, const QString &text)
{
    out.reserve(out.size() + text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        switch (code) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        case u'\b': out += QLatin1String("\\b"); break;
        case u'\f': out += QLatin1String("\\f"); break;
        default:
            if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
                out += QLatin1String("\\u") + QString::number(code, 16).rightJustified(4, u'0').toUpper();
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
}

// Locale-independent, shortest text that reads back as the same double.
QString numberText(double number)
{
    // The sign is added apart from the magnitude, so negative zero is written as plain 0.
    const QString magnitude = QString::number(std::fabs(number), 'g', QLocale::FloatingPointShortest);
    return number < 0 ? QLatin1Char('-') + magnitude : magnitude;
}

void breakLine(QString &out, const QString &whitespace, int depth)
{
    out += LineBreak;
    out += whitespace.repeated(depth);
}

} // namespace

QStringList JNode::keys() const
{
    if (!IsObject())
        invalid(QStringLiteral("keys: the node is not an object"));
    return keyOrder_;
}

void JNode::checkStorable(const JValue &value)
{
    // Refused on writing because writeValue() follows the node pointer without a test, and
    // numberText() would put "inf" or "nan" into the text.
    if (value.kind() == JValue::Kind::Node && !value.node())
        invalid(QStringLiteral("setValue: the value refers to no node"));
    if (value.kind() == JValue::Kind::Number && !std::isfinite(value.number()))
        invalid(QStringLiteral("setValue: JSON has no form for an infinite or undefined number"));
}

void JNode::setValue(const QString &key, const JValue &value)
{
    // Settled before the value is checked, so even a refused first write leaves the node an
    // object.
    if (form_ == Form::Empty)
        form_ = Form::Object;
    checkStorable(value);
    if (form_ != Form::Object)
        invalid(QStringLiteral("setValue: a text key on an array node"));
    // A known key is not appended again, which keeps its old place and avoids writing it twice.
    if (!members_.contains(key))
        keyOrder_.append(key);
    members_.insert(key, value);
}

void JNode::setValue(int index, const JValue &value)
{
    if (form_ == Form::Empty)
        form_ = Form::Array;
    checkStorable(value);
    if (form_ != Form::Array)
        invalid(QStringLiteral("setValue: an integer key on an object node"));
    if (index < 0)
        invalid(QStringLiteral("setValue: negative array index %1").arg(index));
    // The gap is filled with empty values, which are written as null: index 2 on a new node gives
    // two nulls before the value. Widening index before adding 1 keeps the largest int from
    // overflowing.
    if (index >= elements_.size())
        elements_.resize(qsizetype(index) + 1);
    elements_[index] = value;
}

QString JNode::JSON(const QString &whitespace, int level) const
{
    if (form_ == Form::Empty)
        invalid(QStringLiteral("JSON: the node has no content"));
    // A node that holds itself, directly or deeper down, has no finite text.
    if (writing_)
        invalid(QStringLiteral("JSON: the node contains itself"));
    writing_ = true;
    // Clears the mark on every way out, also when a nested node raises a Failure. A node that
    // stands in two places, but not inside itself, can therefore be written twice.
    const auto finished = qScopeGuard([this] { writing_ = false; });

    const bool pretty = !whitespace.isEmpty();
    const int inner = level + 1;
    const bool object = IsObject();
    const qsizetype count = object ? keyOrder_.size() : elements_.size();

    QString out;
    out += object ? QLatin1Char('{') : QLatin1Char('[');
    if (pretty)
        breakLine(out, whitespace, inner);
    for (qsizetype i = 0; i < count; ++i) {
        if (object) {
            writeString(out, keyOrder_[i]);
            out += QLatin1Char(':');
            if (pretty)
                out += QLatin1Char(' ');
            writeValue(out, members_.value(keyOrder_[i]), whitespace, inner);
        } else {
            writeValue(out, elements_[i], whitespace, inner);
        }
        const bool last = i + 1 == count;
        if (!last)
            out += QLatin1Char(',');
        // After the last member the indent falls back to this node's own level, where the closing
        // bracket belongs.
        if (pretty)
            breakLine(out, whitespace, last ? level : inner);
    }
    out += object ? QLatin1Char('}') : QLatin1Char(']');
    return out;
}

void JNode::writeValue(QString &out, const JValue &value, const QString &whitespace, int level) const
{
    switch (value.kind()) {
    case JValue::Kind::Empty: out += QLatin1String("null"); break;
    case JValue::Kind::Text: writeString(out, value.text()); break;
    case JValue::Kind::Number: out += numberText(value.number()); break;
    case JValue::Kind::Boolean: out += value.boolean() ? QLatin1String("true") : QLatin1String("false"); break;
    // level is already the depth of the members here, so the nested node's closing bracket lines
    // up with its siblings.
    case JValue::Kind::Node: out += value.node()->JSON(whitespace, level); break;
    }
}
