#include "service/RequestDecision.h"

#include <algorithm>

namespace {

// The comma-separated options of the request's Connection header, in lower case.
QStringList connectionOptions(const HeaderCollection &headers)
{
    const auto connection = headers.constFind(QStringLiteral("CONNECTION"));
    if (connection == headers.cend() || connection->size() < 2)
        return {};
    QStringList options = connection->at(1).toLower().split(u',');
    for (QString &option : options)
        option = option.trimmed();
    return options;
}

// text in upper case; one of the usual texts (the methods served, the versions) as the
// constant it is, without a string of its own.
QString upperCase(QStringView text)
{
    static const QString usual[] = {QStringLiteral("GET"), QStringLiteral("POST"), QStringLiteral("HEAD"),
                                    QStringLiteral("HTTP/1.1"), QStringLiteral("HTTP/1.0")};
    const auto asciiUpper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; };
    for (const QString &one : usual) {
        if (std::equal(text.begin(), text.end(), one.begin(), one.end(),
                       [&](QChar sent, QChar upper) { return asciiUpper(sent.unicode()) == upper.unicode(); }))
            return one;
    }
    return text.toString().toUpper();
}

} // namespace

RequestDecision RequestDecision::decide(const QString &requestLine, const HeaderCollection &headers,
                                        const QString &body)
{
    RequestDecision decision;
    const qsizetype firstBlank = requestLine.indexOf(u' ');
    const qsizetype secondBlank = firstBlank < 0 ? -1 : requestLine.indexOf(u' ', firstBlank + 1);
    if (secondBlank < 0)
        return decision;
    decision.method = upperCase(QStringView(requestLine).left(firstBlank));
    decision.target = requestLine.mid(firstBlank + 1, secondBlank - firstBlank - 1);
    decision.requestVersion = upperCase(QStringView(requestLine).mid(secondBlank + 1));
    const bool http10 = decision.requestVersion == QLatin1String("HTTP/1.0");
    decision.httpVersion = http10 ? QStringLiteral("HTTP/1.0") : QStringLiteral("HTTP/1.1");
    const QStringList options = connectionOptions(headers);
    decision.closeAfterAnswer = options.contains(QLatin1String("close"))
                             || (http10 && !options.contains(QLatin1String("keep-alive")));
    decision.systemTarget = QString(decision.target).replace(u'/', u'\\');

    const qsizetype question = decision.systemTarget.indexOf(u'?');
    if (decision.method == QLatin1String("GET") || decision.method == QLatin1String("HEAD")) {
        if (question < 0) {
            decision.action = Action::StaticFile;
        } else if (decision.method == QLatin1String("HEAD")) {
            decision.action = Action::NotImplemented;
        } else {
            decision.action = Action::Dynamic;
            decision.uri = decision.systemTarget.left(question);
            decision.params = decision.systemTarget.mid(question + 1);
        }
    } else if (decision.method == QLatin1String("POST")) {
        decision.action = Action::Dynamic;
        decision.uri = decision.systemTarget;
        decision.params = body;
    } else {
        decision.action = Action::OtherMethod;
    }
    return decision;
}
