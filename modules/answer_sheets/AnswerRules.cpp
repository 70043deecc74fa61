#include "modules/answer_sheets/AnswerRules.h"

#include "printing/compose/ReportTexts.h"
#include "printing/engine/DateFormat.h"

#include <QDateTime>
#include <QMap>

#include <functional>

namespace AnswerRules {

namespace {

using Profile = AnswerSheetProfile;
using Rule = std::function<Outcome(const Profile &, const AnswerRow &, const QString &name)>;

Outcome nothing()
{
    return {};
}

Outcome problem(const QString &why)
{
    return {{}, why, {}};
}

Outcome abandoning(const QString &why)
{
    return {{}, why, {}, true};
}

Outcome one(const QString &object, const QString &text)
{
    return {{{object, text}}, {}, {}};
}

QString valueText(const AnswerRow &row)
{
    return row.value.toString();
}

// A value that reads as the number 1 ("1", "1.0", " 1 "); no number is not 1.
bool isNumberOne(const AnswerRow &row)
{
    bool isNumber = false;
    const double number = valueText(row).trimmed().toDouble(&isNumber);
    return isNumber && number == 1.0;
}

Outcome mark(const Profile &profile, const AnswerRow &row, const QString &name)
{
    const QString ticked = ReportTexts::PrintedMark(profile.checkboxMark);
    switch (profile.checkboxWhen) {
    case Profile::MarkCondition::Always:
        return one(name, ticked);
    case Profile::MarkCondition::ValueIsOneText:
        return one(name, valueText(row) == QLatin1String("1") ? ticked : QString());
    case Profile::MarkCondition::OnlyWhenValueIsOneText:
        return valueText(row) == QLatin1String("1") ? one(name, ticked) : nothing();
    case Profile::MarkCondition::ValueIsOneNumber:
        return one(name, isNumberOne(row) ? ticked : QString());
    case Profile::MarkCondition::OnlyWhenValueIsOneNumber:
        return isNumberOne(row) ? one(name, ticked) : nothing();
    }
    return nothing();
}

// "code~label~…": the label.
Outcome label(const Profile &, const AnswerRow &row, const QString &name)
{
    if (row.value.isNull())
        return abandoning(QStringLiteral("no value to take the label of"));
    const QStringList pieces = valueText(row).split(u'~');
    if (pieces.size() < 2)
        return abandoning(QStringLiteral("\"%1\" holds no \"~\" before its label").arg(valueText(row)));
    return one(name, pieces.at(1));
}

// The stored texts are written year first: a date, then a blank or "T" and the time.
QDateTime readMoment(const QString &text)
{
    for (const QString &format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd HH:mm"),
                                  QStringLiteral("yyyy-MM-ddTHH:mm"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                  QStringLiteral("yyyy-MM-ddTHH:mm:ss")}) {
        if (format.size() != text.size())
            continue;
        const QDateTime moment = QDateTime::fromString(text, format);
        if (moment.isValid())
            return moment;
    }
    return {};
}

Outcome date(const Profile &profile, const AnswerRow &row, const QString &name)
{
    if (row.value.isNull())
        return nothing();
    const QString taken = valueText(row).left(profile.datetime.length);
    QDateTime moment = readMoment(taken);
    // A cut that ends inside the time of day still holds the date it begins with.
    if (!moment.isValid() && taken.size() > 10 && taken.size() < 16)
        moment = readMoment(taken.left(10));
    if (!moment.isValid())
        return problem(QStringLiteral("\"%1\" is no date").arg(taken));
    return one(name, DateFormat::apply(moment, profile.datetime.pattern));
}

// The whole value, a date with its time, written twice: its date into one object and its
// time of day into another.
Outcome dateAndTime(const AnswerRow &row, const Profile::MomentElement &element)
{
    if (row.value.isNull())
        return nothing();
    const QDateTime moment = readMoment(valueText(row));
    if (!moment.isValid())
        return problem(QStringLiteral("\"%1\" is no date and time").arg(valueText(row)));
    Outcome written = one(element.dateObject, DateFormat::apply(moment, element.datePattern));
    written.writes << Write{element.timeObject, DateFormat::apply(moment, element.timePattern)};
    return written;
}

Outcome time(const Profile &profile, const AnswerRow &row, const QString &name)
{
    if (row.value.isNull())
        return nothing();
    const QString taken = valueText(row).mid(profile.time.start - 1, profile.time.length);
    QTime clock = QTime::fromString(taken, QStringLiteral("HH:mm:ss"));
    if (!clock.isValid())
        clock = QTime::fromString(taken, QStringLiteral("HH:mm"));
    if (!clock.isValid())
        return problem(QStringLiteral("\"%1\" is no time of day").arg(taken));
    return one(name, DateFormat::apply(QDateTime(QDate(2000, 1, 1), clock), profile.time.pattern));
}

Outcome textAnswer(const Profile &, const AnswerRow &row, const QString &name)
{
    if (row.value.isNull())
        return nothing();
    return one(name, valueText(row));
}

// A ticked box with a free text: the mark in the object named name + "1", then the text.
Outcome markAndText(const Profile &profile, const AnswerRow &row, const QString &name)
{
    Outcome written = one(name + u'1', ReportTexts::PrintedMark(profile.checkboxTextboxMark));
    written.writes << textAnswer(profile, row, name).writes;
    return written;
}

const QMap<QString, Rule> &namedRules()
{
    static const QMap<QString, Rule> rules{
        {QStringLiteral("mark"), &mark},        {QStringLiteral("label"), &label},
        {QStringLiteral("date"), &date},        {QStringLiteral("time"), &time},
        {QStringLiteral("text"), &textAnswer},        {QStringLiteral("markAndText"), &markAndText},
    };
    return rules;
}

// The profile's types, then the engine's own, compared exactly; any other type writes its
// text, or nothing where the profile says so (an empty rule). A profile may so write one of
// the engine's types by another rule.
QString ruleOfType(const Profile &profile, const QString &type)
{
    for (const auto &extra : profile.extraTypes)
        if (extra.type == type)
            return extra.rule;
    static const QMap<QString, QString> ownTypes{
        {QStringLiteral("checkbox"), QStringLiteral("mark")},
        {QStringLiteral("combobox"), QStringLiteral("label")},
        {QStringLiteral("datetime"), QStringLiteral("date")},
        {QStringLiteral("time"), QStringLiteral("time")},
        {QStringLiteral("textarea"), QStringLiteral("text")},
        {QStringLiteral("checkboxtextbox"), QStringLiteral("markAndText")},
    };
    return ownTypes.value(type, profile.otherTypesWrite ? QStringLiteral("text") : QString());
}

Outcome byRule(const QString &ruleName, const Profile &profile, const AnswerRow &row, const QString &name)
{
    if (ruleName.isEmpty())
        return nothing();
    const auto rule = namedRules().constFind(ruleName);
    if (rule == namedRules().constEnd())
        return problem(QStringLiteral("the profile names no rule \"%1\"").arg(ruleName));
    return (*rule)(profile, row, name);
}

// Hooks of special elements. "writeInto": the type's rule, its own object's writes going
// to the special element's object instead; "writeAlsoInto": to the special object first,
// then to its own. "momentInto": the whole value, a date and time, written to the minute
// into the special object (its own object keeps its text). "markInto": the checkbox mark
// into the special object when the value is "1", then the value as text into its own
// object. Whatever the row's type, into the special object and its mark object (its name
// and "1"), the row labelling the special object: "textInto", the value as text;
// "markWhenOne", the checkbox mark when the value is the number 1, else the empty text;
// "markAndTextInto", the mark, then the value as text.
Outcome special(const Profile &profile, const AnswerRow &row, const Profile::SpecialElement &element,
                const QString &name)
{
    if (element.hook == QLatin1String("writeInto") || element.hook == QLatin1String("writeAlsoInto")) {
        const bool also = element.hook == QLatin1String("writeAlsoInto");
        const Outcome own = byRule(ruleOfType(profile, row.type), profile, row, name);
        Outcome written{{}, own.problem, {}, own.abandons};
        for (const Write &write : own.writes) {
            if (write.object != name) {
                written.writes << write;
                continue;
            }
            written.writes << Write{element.object, write.text};
            if (also)
                written.writes << write;
        }
        return written;
    }
    const QString ticked = ReportTexts::PrintedMark(profile.checkboxMark);
    if (element.hook == QLatin1String("textInto"))
        return {textAnswer(profile, row, element.object).writes, {}, element.object};
    if (element.hook == QLatin1String("markWhenOne"))
        return {{{element.object + u'1', isNumberOne(row) ? ticked : QString()}}, {}, element.object};
    if (element.hook == QLatin1String("markAndTextInto")) {
        Outcome written{{{element.object + u'1', ticked}}, {}, element.object};
        written.writes << textAnswer(profile, row, element.object).writes;
        return written;
    }
    if (element.hook == QLatin1String("momentInto")) {
        Profile toTheMinute = profile;
        toTheMinute.datetime = {int(valueText(row).size()), QStringLiteral("dd-MM-yyyy HH:mm"), true};
        return date(toTheMinute, row, element.object);
    }
    if (element.hook == QLatin1String("markInto")) {
        Outcome written = valueText(row) == QLatin1String("1") ? one(element.object, ticked) : nothing();
        written.writes << textAnswer(profile, row, name).writes;
        return written;
    }
    return problem(QStringLiteral("the profile names no hook \"%1\"").arg(element.hook));
}

bool takes(const Profile::SpecialElement &element, const AnswerRow &row)
{
    const qint64 key = element.keyColumn == Profile::KeyColumn::Emrdfk ? row.emrdfk : row.nourut.toLongLong();
    if (key != element.key || (element.keyColumn == Profile::KeyColumn::Nourut && row.nourut.isNull()))
        return false;
    if (!element.forTypes.isEmpty() && !element.forTypes.contains(row.type))
        return false;
    return !element.exceptTypes.contains(row.type);
}

} // namespace

QString objectName(const AnswerSheetProfile &profile, const AnswerRow &row)
{
    if (profile.keyColumn == AnswerSheetProfile::KeyColumn::Emrdfk)
        return profile.prefix + QString::number(row.emrdfk);
    if (row.nourut.isNull())
        return profile.prefix;
    return profile.prefix + QString::number(row.nourut.toLongLong());
}

Outcome outcome(const AnswerSheetProfile &profile, const AnswerRow &row)
{
    if (profile.keyColumn == AnswerSheetProfile::KeyColumn::Nourut && row.nourut.isNull()
        && !profile.unnumberedWritesPrefix)
        return problem(QStringLiteral("the element has no order number to name its object"));
    const QString name = objectName(profile, row);
    for (const auto &moment : profile.momentElements)
        if (moment.element == row.emrdfk && (moment.type.isEmpty() || moment.type == row.type))
            return dateAndTime(row, moment);
    for (const auto &element : profile.specialElements)
        if (takes(element, row))
            return special(profile, row, element, name);
    if (const auto &typed = profile.typedElements;
        typed && (row.emrdfk < typed->from || row.emrdfk > typed->to || typed->excluded.contains(row.emrdfk)))
        return nothing();
    return byRule(ruleOfType(profile, row.type), profile, row, name);
}

} // namespace AnswerRules
