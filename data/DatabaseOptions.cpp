#include "data/DatabaseOptions.h"

#include "data/Settings.h"

#include <exception>

namespace DatabaseOptions {

int statementTimeoutSeconds()
{
    try {
        bool number = false;
        const int seconds =
            ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("Koneksi"), QStringLiteral("StatementTimeout"))
                .trimmed()
                .toInt(&number);
        // Milliseconds of the server's setting are a 32-bit number.
        if (number && seconds >= 0 && seconds <= 2'000'000)
            return seconds;
    } catch (const std::exception &) {
    }
    return DefaultStatementTimeoutSeconds;
}

QString connectOptions(int connectTimeoutSeconds)
{
    // The server takes settings of a session's start in "options"; a RESET or DISCARD ALL
    // goes back to them.
    return QStringLiteral("connect_timeout=%1;keepalives=1;keepalives_idle=30;keepalives_interval=10;"
                          "keepalives_count=3;options=-cstatement_timeout=%2")
        .arg(connectTimeoutSeconds)
        .arg(qint64(statementTimeoutSeconds()) * 1000);
}

} // namespace DatabaseOptions
