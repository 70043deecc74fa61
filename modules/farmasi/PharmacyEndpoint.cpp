/*
 * Replaces the dispatcher's way of running a member with one that adds the call's values to a
 * failure's text and throws it again.
 */
#include "modules/farmasi/PharmacyEndpoint.h"

#include "text/Failure.h"

#include <QStringList>
#include <exception>

namespace {

QString valuesText(const QVariantList &arguments)
{
    QStringList texts;
    for (const QVariant &argument : arguments)
        texts << u'"' + argument.toString() + u'"';
    return texts.join(QStringLiteral(", "));
}

} // namespace

namespace PharmacyEndpoint {

EndpointDispatcher::Options options()
{
    EndpointDispatcher::Options options;
    options.invoker = &invokeNamingValues;
    return options;
}

void invokeNamingValues(const MemberCall &call, QVariantList &arguments)
{
    // Taken before the call, since the member gets the list as changeable and may alter it.
    const QString values = valuesText(arguments);
    try {
        KeyCall::invokeMember(call, arguments);
    } catch (const Failure &failure) {
        // The number is carried over into the new Failure; the clause below has only a message to
        // pass on.
        throw Failure(failure.description() + QStringLiteral("; values ") + values, failure.number());
    } catch (const std::exception &error) {
        throw Failure(QString::fromStdString(error.what()) + QStringLiteral("; values ") + values);
    }
}

} // namespace PharmacyEndpoint
