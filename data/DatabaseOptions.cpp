#include "data/DatabaseOptions.h"

#include "data/Settings.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace {

// The key's whole number of seconds from lowest to highest, or fallback.
int secondsOf(const QString &key, int lowest, int highest, int fallback)
{
    try {
        bool number = false;
        const int seconds =
            ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("Koneksi"), key).trimmed().toInt(&number);
        if (number && seconds >= lowest && seconds <= highest)
            return seconds;
    } catch (const std::exception &) {
    }
    return fallback;
}

} // namespace

namespace DatabaseOptions {

int statementTimeoutSeconds()
{
    // Milliseconds of the server's setting are a 32-bit number.
    return secondsOf(QStringLiteral("StatementTimeout"), 0, 2'000'000, DefaultStatementTimeoutSeconds);
}

int networkTimeoutSeconds()
{
    // The TCP user timeout is milliseconds in an unsigned 32-bit number.
    return secondsOf(QStringLiteral("NetworkTimeout"), 1, 2'000'000, DefaultNetworkTimeoutSeconds);
}

QString connectOptions(int connectTimeoutSeconds)
{
    const int network = networkTimeoutSeconds();
    // The server takes settings of a session's start in "options"; a RESET or DISCARD ALL
    // goes back to them.
    // The system's own timers give up on the network at twice the timeout, so that a
    // request's wait is ended by its deadline (DatabaseWait) first, which cuts the request
    // off and says how long it waited, even when the last packet came a while before the
    // wait began; they end the waits outside a request and an idle login. Three probes
    // after the timeout, each a third of it. The system takes no probe time above 32767 s,
    // and the client library no user timeout past a signed 32-bit number of milliseconds:
    // either would refuse the connection.
    constexpr int LongestProbeSeconds = 32767;
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=%2;keepalives_interval=%3;"
                          "keepalives_count=3;tcp_user_timeout=%4;options=-cstatement_timeout=%5")
        .arg(std::min(connectTimeoutSeconds, network))
        .arg(std::min(network, LongestProbeSeconds))
        .arg(std::clamp(network / 3, 1, LongestProbeSeconds))
        .arg(std::min<qint64>(qint64(network) * 2000, std::numeric_limits<int>::max()))
        .arg(qint64(statementTimeoutSeconds()) * 1000);
}

} // namespace DatabaseOptions
