/*
 * Opens a patient's images by building the viewer's address from the "RIS" settings and handing it
 * to a browser or to the desktop. open() reads the settings afresh each time, then takes one of
 * two ways: without a browser it gives the address to the desktop, otherwise launch() pairs the
 * browser program with it. On either way a start that is reported as failed becomes a Failure.
 */
#include "modules/pendaftaran/RisViewer.h"

#include "data/ProtectedPassword.h"
#include "data/Settings.h"
#include "text/Failure.h"
#include "text/Protected.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

QString setting(const QString &key)
{
    try {
        return ReadAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), key);
    } catch (const Failure &) {
        // A key that cannot be read becomes ""; for Browser that selects the desktop's handler in
        // open().
        return QString();
    }
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The password as stored; one typed into the file in clear is replaced by its protected
// form the first time it is read. A file that cannot take it keeps the password in clear,
// and the viewer opens all the same.
QString password()
{
    const QString stored = setting(QStringLiteral("Password"));
    if (!stored.isEmpty() && !ProtectedPassword::isProtected(stored)) {
        protectedStep(QStringLiteral("RIS: protecting the password in Setting.ini"), [&stored] {
            WriteAppSetting(QStringLiteral("Setting.ini"), QStringLiteral("RIS"), QStringLiteral("Password"),
                            ProtectedPassword::protect(stored));
        });
    }
    // Works on the text read at the start, so the result does not depend on whether the file was
    // rewritten.
    return ProtectedPassword::unprotect(stored);
}

} // namespace

RisViewer::Settings RisViewer::readSettings()
{
    return {setting(QStringLiteral("Browser")), setting(QStringLiteral("Scheme")), setting(QStringLiteral("Server")),
            setting(QStringLiteral("Login")),   password(),
            setting(QStringLiteral("LICD"))};
}

QString RisViewer::address(const Settings &settings, const QString &PID, const QString &VTYPE)
{
    // Only PID and VTYPE are encoded, and the settings go in as written: a PID of "12&3" gives
    // "&PID=12%263".
    return settings.scheme + QStringLiteral("URL=") + settings.server + QStringLiteral("&LID=") + settings.login
           + QStringLiteral("&LPW=") + settings.password + QStringLiteral("&LICD=") + settings.licd
           + QStringLiteral("&PID=") + encoded(PID) + QStringLiteral("&VTYPE=") + encoded(VTYPE);
}

RisViewer::Launch RisViewer::launch(const Settings &settings, const QString &PID, const QString &VTYPE)
{
    return {settings.browser, {address(settings, PID, VTYPE)}};
}

void RisViewer::open(const QString &PID, const QString &VTYPE)
{
    const Settings settings = readSettings();
    if (settings.browser.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(address(settings, PID, VTYPE))))
            throw Failure(QStringLiteral("RIS: the desktop has no program for the viewer's address"));
        return;
    }
    const Launch viewer = launch(settings, PID, VTYPE);
    if (!QProcess::startDetached(viewer.program, viewer.arguments))
        throw Failure(QStringLiteral("RIS: the browser \"%1\" could not be started").arg(viewer.program));
}
