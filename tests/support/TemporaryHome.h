#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Points HOME and XDG_CONFIG_HOME at a fresh folder for as long as the object lives,
// so per-user settings and keys written by a test never reach the real user's.
class TemporaryHome {
public:
    TemporaryHome()
        : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", dir_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (dir_.path() + QStringLiteral("/.config")).toUtf8());
    }
    ~TemporaryHome()
    {
        qputenv("HOME", oldHome_);
        if (oldConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
    QString path() const { return dir_.path(); }
    QString configPath() const { return dir_.path() + QStringLiteral("/.config"); }

private:
    QByteArray oldHome_;
    QByteArray oldConfig_;
    QTemporaryDir dir_;
};
