/*
 * Turns the text of a field source into one of three forms, tried in turn: a column, a number
 * constant, the null-replacing formula. Whatever matches none of them throws, blank text included,
 * so a caller that takes blank as unbound must test for it first.
 */
#include "printing/engine/FieldSource.h"

#include "text/DecimalAmount.h"
#include "text/Failure.h"

#include <QRegularExpression>

namespace {

// Holds exactly one capture group, the column name. The formula below uses it twice and counts on
// that for its group numbers.
const QString columnReference = QStringLiteral(R"(\{\s*ado\s*\.\s*([^{}\s]+)\s*\})");

QString columnOf(const QString &text)
{
    static const QRegularExpression whole("^\\s*" + columnReference + "\\s*$", QRegularExpression::CaseInsensitiveOption);
    const auto match = whole.match(text);
    // A matched name has at least one character, so an empty result can only mean no match.
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

FieldSource FieldSource::parse(const QString &text)
{
    FieldSource source;
    source.column_ = columnOf(text);
    if (!source.column_.isEmpty()) {
        source.elseColumn_ = source.column_;
        return source;
    }

    // Digits are needed on both sides of a point: "0.5" passes, ".5" and "5." do not.
    static const QRegularExpression number(QStringLiteral(R"(^\s*-?[0-9]+(?:\.[0-9]+)?\s*$)"));
    if (number.match(text).hasMatch()) {
        source.constant_ = DecimalAmount::fromText(text)->plainText();
        return source;
    }

    static const QRegularExpression formula(
        "^\\s*if\\s+isnull\\s*\\(\\s*" + columnReference + "\\s*\\)\\s+then\\s+(\"[^\"]*\"|-?[0-9]+(?:\\.[0-9]+)?)\\s+else\\s+"
            + columnReference + "\\s*$",
        QRegularExpression::CaseInsensitiveOption);
    const auto match = formula.match(text);
    if (!match.hasMatch())
        throw Failure(QStringLiteral("unsupported field source \"%1\"").arg(text), Failure::InvalidArgument);

    // For if isnull({ado.A}) then 0 else {ado.B}, group 1 is A, group 2 is 0 and group 3 is B.
    source.column_ = match.captured(1);
    source.elseColumn_ = match.captured(3);
    source.replacesNull_ = true;
    const QString replacement = match.captured(2);
    // The quotes decide the type: "0" in quotes stays text, a bare 0 becomes an integer and 0.5 a
    // double.
    if (replacement.startsWith('"'))
        source.nullReplacement_ = replacement.mid(1, replacement.size() - 2);
    else
        source.nullReplacement_ = replacement.contains('.') ? QVariant(replacement.toDouble())
                                                             : QVariant(replacement.toLongLong());
    return source;
}
