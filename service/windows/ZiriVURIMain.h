#pragma once

#include "service/DuvaServer.h"
#include "service/Endpoint.h"
#include "service/RequestLog.h"
#include "service/RequestRouter.h"
#include "service/SocketThread.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QSystemTrayIcon;

// The program's start-up window and owner of the process: it carries the HTTP server,
// routes its dynamic requests, writes its request log, and normally lives hidden behind
// a notification-area icon. Left-pressing the icon shows it (and removes the icon);
// double-clicking it, its logo, or clicking its caption label hides it again.
// The server and its log live on a thread of their own; the router, and so every
// document, runs on this window's thread, where widgets must live.
class ZiriVURIMain : public QMainWindow {
    Q_OBJECT
public:
    // Without a tray (headless, or no notification area) the window stays hidden and
    // the program runs without an icon.
    ZiriVURIMain(QList<Endpoint> endpoints, bool useTray, const ServerIdentity &identity);
    ~ZiriVURIMain() override;

    // Set before load; the server's own thread runs it once it listens.
    DuvaServer &DuvaServer1() { return *server_; }
    const RequestRouter &router() const { return router_; }
    // Adds the line of a failed document or a job's warning to the request log
    // (RequestLog::writeDocumentLine), after the lines of the server's events so far.
    void writeDocumentLine(bool warning, const QString &text);
    QMenu *mnFile() const { return mnFile_; }
    // The two settings items, each opening its settings window modally.
    QAction *mnuSettingPrinter() const { return mnuSettingPrinter_; }
    QAction *mnuKoneksi() const { return mnuKoneksi_; }
    QString label2ToolTip() const;

    // Opens the log and starts listening; raises a Failure (the program cannot run)
    // when either is impossible.
    void load();
    void minimize_to_tray();
    // The left button pressed on the tray icon.
    void showFromTray();
    // Stops listening (the "stopped" line), closes the log, removes the icon and ends the
    // database login; once only. Closing the window does this, and so does a stop signal.
    void unload();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildWindow();
    void buildMenu();
    void initialise();
    void exitAtOnce();

    SocketThread sockets_;
    std::unique_ptr<DuvaServer> server_;
    RequestRouter router_;
    std::unique_ptr<RequestLog> log_;
    QSystemTrayIcon *trayIcon_ = nullptr;
    QMenu *mnFile_ = nullptr;
    QAction *mnuSettingPrinter_ = nullptr;
    QAction *mnuKoneksi_ = nullptr;
    QAction *versionItem_ = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    bool unloaded_ = false;
};
