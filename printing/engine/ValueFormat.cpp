/*
 * Turns a variant into printed text or into a number, choosing the route by the type it holds and,
 * for text, by what its characters parse as. Display settles null first, then an empty pattern,
 * and only then turns to DateFormat or NumberFormat; a value that does not suit its pattern comes
 * out unformatted. The numeric readers fall back to zero instead. No state is kept here between
 * calls.
 */
#include "printing/engine/ValueFormat.h"

#include "printing/engine/DateFormat.h"
#include "printing/engine/NumberFormat.h"
#include "printing/engine/VariantState.h"

#include <QDateTime>

#include <cstring>

namespace {

bool isNumeric(const QVariant &value)
{
    switch (VariantState::typeId(value)) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// One matching letter anywhere decides it. M counts only as a capital while the others count in
// either case, so MM makes a date pattern and mm alone does not.
bool isDatePattern(const QString &pattern)
{
    for (QChar c : pattern) {
        const QChar lower = c.toLower();
        if (lower == 'd' || lower == 'y' || c == 'M' || lower == 'h' || lower == 'n' || lower == 's')
            return true;
    }
    return false;
}

QString plainText(const QVariant &value)
{
    switch (VariantState::typeId(value)) {
    case QMetaType::QDateTime:
        return value.toDateTime().toString("dd/MM/yyyy HH:mm:ss");
    case QMetaType::QDate:
        return value.toDate().toString("dd/MM/yyyy");
    case QMetaType::QTime:
        return value.toTime().toString("HH:mm:ss");
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints 0.3, where seventeen
        // would show 0.30000000000000004.
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

} // namespace

QString ValueFormat::display(const QVariant &value, const QString &pattern, const QString &nullText)
{
    if (VariantState::isNull(value))
        return nullText;
    if (pattern.isEmpty())
        return plainText(value);

    const int type = VariantState::typeId(value);
    // A time alone does not convert to a date and time, so it is set on a fixed day: 14:30 reaches
    // DateFormat as 1899-12-30 14:30.
    if (type == QMetaType::QDateTime || type == QMetaType::QDate || type == QMetaType::QTime)
        return DateFormat::apply(value.toDateTime().isValid() ? value.toDateTime()
                                                              : QDateTime(QDate(1899, 12, 30), value.toTime()),
                                 pattern);
    if (isNumeric(value)) {
        // A number is not taken for a count of days: under a date pattern it prints as it would
        // with no pattern.
        if (isDatePattern(pattern))
            return plainText(value);
        if (type == QMetaType::Double || type == QMetaType::Float)
            return NumberFormat::apply(value.toDouble(), pattern);
        // An integer goes by its digits, since a double cannot tell 9007199254740993 from
        // 9007199254740992.
        return NumberFormat::apply(*DecimalAmount::fromText(value.toString()), pattern);
    }

    const QString text = value.toString();
    if (isDatePattern(pattern)) {
        // A date without a time parses too, as midnight. Text that is not ISO, such as 1200,
        // prints unchanged, with its outer spaces.
        const QDateTime moment = QDateTime::fromString(text.trimmed(), Qt::ISODateWithMs);
        return moment.isValid() ? DateFormat::apply(moment, pattern) : text;
    }
    // The driver's text of a numeric column prints exactly the digits it holds.
    if (const auto amount = DecimalAmount::fromText(text))
        return NumberFormat::apply(*amount, pattern);
    bool ok = false;
    const double amount = text.trimmed().toDouble(&ok);
    return ok ? NumberFormat::apply(amount, pattern) : text;
}

bool ValueFormat::identical(const QVariant &a, const QVariant &b)
{
    const int type = VariantState::typeId(a);
    // Int 5 and LongLong 5 differ here, as do NULLs of two types. The held reads below rely on
    // this check: they cast without converting, so both sides must hold the type the case names.
    if (type != VariantState::typeId(b))
        return false;
    const bool null = VariantState::isNull(a);
    if (null != VariantState::isNull(b))
        return false;
    if (null)
        return true;
    switch (type) {
    case QMetaType::QString:
        return VariantState::held<QString>(a) == VariantState::held<QString>(b);
    case QMetaType::Int:
        return VariantState::held<int>(a) == VariantState::held<int>(b);
    case QMetaType::LongLong:
        return VariantState::held<qlonglong>(a) == VariantState::held<qlonglong>(b);
    case QMetaType::Double:
        // Bit for bit: -0.0 prints its sign where 0.0 does not.
        return std::memcmp(a.constData(), b.constData(), sizeof(double)) == 0;
    case QMetaType::QDateTime: {
        // A moment prints its date and time as they stand, whatever its offset from UTC.
        const QDateTime &x = VariantState::held<QDateTime>(a);
        const QDateTime &y = VariantState::held<QDateTime>(b);
        return x.timeSpec() == y.timeSpec() && x.date() == y.date() && x.time() == y.time();
    }
    default:
        // False does not prove a difference: two equal dates or unsigned integers also end here,
        // so a caller can rely only on true.
        return false;
    }
}

DecimalAmount ValueFormat::amount(const QVariant &value)
{
    if (VariantState::isNull(value))
        return DecimalAmount();
    const int type = VariantState::typeId(value);
    if (type == QMetaType::Double || type == QMetaType::Float)
        return DecimalAmount::fromDouble(value.toDouble());
    if (const auto exact = DecimalAmount::fromText(value.toString()))
        return *exact;
    // Text with no exact reading gets what a double parse makes of it, or 0, so unreadable text
    // adds nothing to a sum.
    return DecimalAmount::fromDouble(number(value));
}

double ValueFormat::number(const QVariant &value)
{
    if (VariantState::isNull(value))
        return 0.0;
    bool ok = false;
    const double amount = value.toString().trimmed().toDouble(&ok);
    if (isNumeric(value))
        return value.toDouble();
    // Apart from outer spaces the whole text must parse, with a point as decimal sign: 12.5 is
    // read, while "12,5" and "12 kg" give 0.
    return ok ? amount : 0.0;
}
