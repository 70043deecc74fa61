#include "data/Koneksi.h"

#include "data/DatabaseWait.h"
#include "data/KoneksiSession.h"
#include "data/ProtectedPassword.h"
#include "data/Settings.h"
#include "text/FailureLine.h"
#include "text/Operator.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>

#include <exception>

namespace {

using ConnectionSettings = KoneksiSession::Settings;

QString &connectionText()
{
    static QString text;
    return text;
}

std::function<void()> &settingsWindowOpener()
{
    static std::function<void()> opener;
    return opener;
}

KoneksiSession &session()
{
    static KoneksiSession login{QLatin1String(Koneksi::ConnectionName)};
    return login;
}

// What cnKoneksi is while its login is kept: a connection never opened, so that queries
// on it fail as they fail on a closed connection.
QSqlDatabase closedConnection()
{
    const QString name = QLatin1String(Koneksi::ConnectionName) + QStringLiteral(" (closed)");
    if (!QSqlDatabase::contains(name))
        return QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    return QSqlDatabase::database(name, false);
}

// Every key is read before anything is built, so one missing key fails the whole open.
ConnectionSettings readConnectionSettings()
{
    const QString file = QStringLiteral("Setting.ini");
    const QString section = QStringLiteral("Koneksi");
    ConnectionSettings settings;
    settings.host = ReadAppSetting(file, section, QStringLiteral("a"));
    settings.port = ReadAppSetting(file, section, QStringLiteral("b"));
    settings.user = ReadAppSetting(file, section, QStringLiteral("c"));
    settings.password = ProtectedPassword::unprotect(ReadAppSetting(file, section, QStringLiteral("d")));
    settings.database = ReadAppSetting(file, section, QStringLiteral("e"));
    return settings;
}

QString connectionTextOf(const ConnectionSettings &settings)
{
    return QStringLiteral("Provider=SQLOLEDB;Password=") + settings.password
        + QStringLiteral(";DataTypeCompatibility=80;Persist Security Info=True;") + QStringLiteral("User ID=")
        + settings.user + QStringLiteral(";Initial Catalog=") + settings.database + QStringLiteral(";Data Source=")
        + settings.host;
}

// database: the name in the settings, empty when they could not be read.
void writeConnectionFailure(const QString &database, const QString &reason)
{
    const QString connection = database.isEmpty() ? QStringLiteral("database connection")
                                                  : QStringLiteral("database connection to \"%1\"").arg(database);
    FailureLine::write(connection + QStringLiteral(": ") + reason.trimmed());
}

void openSettingsWindow()
{
    if (settingsWindowOpener())
        settingsWindowOpener()();
}

void tellConnectionFailed()
{
    Operator::current().message({QStringLiteral("Koneksi ke database error, ganti nama Server dan nama Database"),
                                 QStringLiteral("Validasi"), Operator::Icon::Critical, Operator::Buttons::Ok});
    openSettingsWindow();
}

void tellNotOpen()
{
    const QSqlError error = session().database().lastError();
    const QString number = error.nativeErrorCode().isEmpty() ? QStringLiteral("0") : error.nativeErrorCode();
    Operator::current().message({QStringLiteral("Koneksi ke database error, hubungi administrator !\r\n")
                                     + error.text() + QStringLiteral(" (") + number + QStringLiteral(")"),
                                 QCoreApplication::applicationName(), Operator::Icon::None, Operator::Buttons::Ok});
    openSettingsWindow();
}

} // namespace

namespace Koneksi {

QSqlDatabase cnKoneksi()
{
    return session().isKept() ? closedConnection() : session().database();
}

bool isOpen()
{
    return !session().isKept() && session().database().isOpen();
}

void OpenConnection()
{
    // A request whose wait was ended at its deadline logs in no more: a login would
    // stretch the deadline.
    if (isOpen() || DatabaseWait::requestCutOff())
        return;
    try {
        const ConnectionSettings settings = readConnectionSettings();
        connectionText() = connectionTextOf(settings);
        if (!session().resume(settings)) {
            // The kept login's first exchange ran out of time: a fresh login would
            // stretch the deadline, and the request's queries fail naming that wait.
            if (DatabaseWait::requestCutOff())
                return;
            if (!session().logIn(settings)) {
                // The driver's message names the server and the user, never the password.
                writeConnectionFailure(settings.database, session().failure());
                tellConnectionFailed();
                return;
            }
        }
    } catch (const std::exception &error) {
        writeConnectionFailure(QString(), QString::fromStdString(error.what()));
        tellConnectionFailed();
        return;
    }
    // An open the driver reported as done must also have left the connection open.
    if (!isOpen())
        tellNotOpen();
}

void closeConnection()
{
    if (isOpen())
        session().keep();
}

void endLogin()
{
    session().logOut();
}

QString strKoneksi()
{
    return connectionText();
}

void setSettingsWindowOpener(std::function<void()> opener)
{
    settingsWindowOpener() = std::move(opener);
}

Recordset rowsOf(const QString &sql, const QVariantList &values)
{
    Recordset rows;
    rows.open(cnKoneksi(), sql, values);
    return rows;
}

QString NextNumber(const QString &table, const QString &column, const QString &prefix)
{
    const QSqlDriver *driver = cnKoneksi().driver();
    const Recordset count = rowsOf(QStringLiteral("SELECT COUNT(%1) FROM %2")
                                       .arg(driver->escapeIdentifier(column, QSqlDriver::FieldName),
                                            driver->escapeIdentifier(table, QSqlDriver::TableName)));
    if (count.eof())
        return prefix + QStringLiteral("1");
    return prefix + QString::number(count.field(0).toLongLong() + 1);
}

} // namespace Koneksi
