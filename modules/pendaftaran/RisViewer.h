#pragma once

#include <QString>
#include <QStringList>

// The radiology image viewer, opened in a browser on the workstation for one patient.
// Its settings are in section "RIS" of the program-folder Setting.ini: Browser (the
// browser program; empty opens the address with the desktop's own handler), Scheme
// (the viewer's URL scheme with its "://"), Server (the picture archive's web address),
// Login, Password (kept protected, as the database password is) and LICD (the viewer's
// fixed code). Missing keys read as "".
class RisViewer {
public:
    struct Settings {
        QString browser;
        QString scheme;
        QString server;
        QString login;
        QString password;
        QString licd;
    };

    struct Launch {
        QString program;
        QStringList arguments;
    };

    static Settings readSettings();

    // The viewer address; the patient id and the view type are percent-encoded from
    // their UTF-8 bytes so that neither can leave its own parameter.
    static QString address(const Settings &settings, const QString &PID, const QString &VTYPE);
    // The browser with the address as its one argument; no shell reads it.
    static Launch launch(const Settings &settings, const QString &PID, const QString &VTYPE);

    // Starts the viewer without waiting for it. Throws Failure when it cannot be started;
    // the failure names the browser, never the address, which holds the password.
    static void open(const QString &PID, const QString &VTYPE);
};
