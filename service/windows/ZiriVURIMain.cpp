/*
 * Ties the window's thread to the server's. The constructor makes the server and its log on the
 * thread of sockets_, then builds the window, its menu and the tray icon on its own; load() opens
 * the log and starts listening, unload() undoes both, and the destructor deletes the two objects
 * on the thread that made them. Window and tray icon take turns: hiding one shows the other, and
 * both ways test for a missing icon.
 */
#include "service/windows/ZiriVURIMain.h"

#include "BuildInfo.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "service/CardPrinterSdk.h"
#include "service/windows/frmSettingKoneksi.h"
#include "service/windows/frmSettingPrinter.h"
#include "text/Failure.h"
#include "text/Operator.h"
#include "text/Protected.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSystemTrayIcon>

namespace {

// The mark is a square as wide as the shorter side, and the name is drawn only where the picture
// is wider than that. For 125 by 40 the square is 40 with corners of 8, the letter 30 pixels high,
// and the name starts at 44 with 81 pixels left; 64 by 64 shows the mark alone.
QPixmap logo(const QSize &size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 110, 140));
    painter.setPen(Qt::NoPen);
    const int side = qMin(size.width(), size.height());
    painter.drawRoundedRect(QRect(0, 0, side, side), side / 5, side / 5);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(side * 3 / 4);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, side, side), Qt::AlignCenter, QStringLiteral("T"));
    if (size.width() > side) {
        painter.setPen(QColor(0, 110, 140));
        font.setPixelSize(side / 2);
        painter.setFont(font);
        painter.drawText(QRect(side + 4, 0, size.width() - side - 4, side), Qt::AlignVCenter,
                         QStringLiteral("Tolvane"));
    }
    return picture;
}

} // namespace

ZiriVURIMain::ZiriVURIMain(QList<Endpoint> endpoints, bool useTray, const ServerIdentity &identity)
    : router_(std::move(endpoints))
{
    sockets_.run([&] {
        server_ = std::make_unique<DuvaServer>(identity);
        log_ = std::make_unique<RequestLog>();
        server_->setVDir(QStringLiteral("VDir"));
        // With the server as the context object, the handler runs on the server's thread, where
        // the log lives, and the connection ends with the server.
        connect(server_.get(), &DuvaServer::LogEvent, server_.get(), [this](const DuvaEvent &event, int clientIndex) {
            log_->write(event, clientIndex, router_.urlLengkap());
        });
    });
    server_->runDocumentsWith(this);
    connect(server_.get(), &DuvaServer::DynamicRequest, this,
            [this](DynamicRequestArgs &args) { router_.DynamicRequest(args); });
    buildWindow();
    buildMenu();
    // Without a tray trayIcon_ stays null, which is why each later use tests it. The icon is only
    // prepared here; load() shows it through minimize_to_tray().
    if (useTray && QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon_ = new QSystemTrayIcon(windowIcon(), this);
        trayIcon_->setContextMenu(mnFile_);
        trayIcon_->setToolTip(QStringLiteral("WENHAVEN"));
        connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                showFromTray();
        });
    }
    initialise();
}

ZiriVURIMain::~ZiriVURIMain()
{
    // The server goes first, because its event handler writes to the log and must not find it
    // gone.
    sockets_.run([this] {
        server_.reset();
        log_.reset();
    });
}

void ZiriVURIMain::writeDocumentLine(bool warning, const QString &text)
{
    // The path is read now and travels by value with the text: by the time the server's thread
    // writes the line, another request may have changed it.
    sockets_.post([this, warning, text, path = router_.urlLengkap()] { log_->writeDocumentLine(warning, text, path); });
}

void ZiriVURIMain::buildWindow()
{
    setWindowTitle(QStringLiteral("Tolvane"));
    setWindowIcon(QIcon(logo(QSize(64, 64))));
    // A fixed dialog border without minimise and maximise buttons, kept off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto *background = new QWidget(this);
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::white);
    background->setPalette(palette);
    background->setFixedSize(304, 43);
    setCentralWidget(background);

    Image1 = new QLabel(background);
    Image1->setGeometry(176, 0, 125, 40);
    Image1->setPixmap(logo(Image1->size()));
    Label1 = new QLabel(QStringLiteral("@Norwik"), background);
    Label1->setGeometry(0, 24, 57, 17);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    font.setItalic(true);
    Label1->setFont(font);
    // The dot lies over the logo and carries the tooltip with the SDK versions, which initialise()
    // fills in.
    Label2 = new QLabel(QStringLiteral("."), background);
    Label2->setGeometry(232, 0, 25, 17);
    // Plain widgets and labels have no click signal, so their mouse events are caught in
    // eventFilter().
    background->installEventFilter(this);
    Image1->installEventFilter(this);
    Label1->installEventFilter(this);
    // The window takes its size from the fixed background and the menu bar, and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ZiriVURIMain::buildMenu()
{
    mnFile_ = menuBar()->addMenu(QStringLiteral("File"));
    mnuSettingPrinter_ = mnFile_->addAction(QStringLiteral("Printer"));
    mnuKoneksi_ = mnFile_->addAction(QStringLiteral("Koneksi"));
    versionItem_ = mnFile_->addAction(QString());
    mnFile_->addSeparator();
    QAction *mnuExit = mnFile_->addAction(QStringLiteral("Exit"));
    connect(mnuSettingPrinter_, &QAction::triggered, this, [] {
        // The settings window lives on the stack, so showModal() must not return before it is
        // closed. Each choice of the item builds a new one, which reads the settings afresh.
        frmSettingPrinter window;
        Operator::current().showModal(window);
    });
    connect(mnuKoneksi_, &QAction::triggered, this, [] {
        frmSettingKoneksi window;
        Operator::current().showModal(window);
    });
    connect(mnuExit, &QAction::triggered, this, &ZiriVURIMain::exitAtOnce);
}

// Each step is protected by itself, so that a card printer SDK that fails does not cost the other
// steps. The two version texts are declared outside the steps: the tooltip is built from whatever
// they hold by then, empty if nothing was filled in.
void ZiriVURIMain::initialise()
{
    protectedStep(QStringLiteral("Version item"),
                  [&] { versionItem_->setText(QStringLiteral(TOLVANE_BUILD_COMMENT)); });
    QString graphics;
    QString printer;
    protectedStep(QStringLiteral("Card printer graphics SDK version"),
                  [&] { CardPrinterSdk::GraphicsSdkVersion(graphics); });
    protectedStep(QStringLiteral("Card printer SDK version"), [&] { CardPrinterSdk::PrinterSdkVersion(printer); });
    protectedStep(QStringLiteral("Version tooltip"),
                  [&] { Label2->setToolTip(CardPrinterSdk::tooltip(graphics, printer)); });
}

QString ZiriVURIMain::label2ToolTip() const
{
    return Label2->toolTip();
}

void ZiriVURIMain::load()
{
    const QString logPath = ProgramPaths::atDriveRoot(QStringLiteral("log.txt"));
    // The log is opened before the server listens, so that no request arrives without a log to
    // take it; if it cannot be opened, the Failure leaves before listening starts.
    sockets_.run([&] {
        if (!log_->open(logPath))
            throw Failure(QStringLiteral("Cannot open the request log %1: %2").arg(logPath, log_->errorString()));
        server_->StartListening();
    });
    setWindowState(Qt::WindowNoState);
    minimize_to_tray();
    if (Koneksi::isOpen())
        Koneksi::closeConnection();
}

void ZiriVURIMain::minimize_to_tray()
{
    hide();
    if (trayIcon_)
        trayIcon_->show();
}

void ZiriVURIMain::showFromTray()
{
    // Centres the window in the area the task bar leaves free. With 1920 pixels from 0 the centre
    // is 959, that of a window 304 wide is 151, and its left edge lands at 808.
    const QRect screen = this->screen()->availableGeometry();
    move(screen.center() - rect().center());
    show();
    raise();
    activateWindow();
    if (trayIcon_)
        trayIcon_->hide();
}

// Returning true keeps the event from the widget it was meant for. The caption label reacts to the
// release of the button, the logo and background to a double click; whatever else arrives goes on
// to the base class.
bool ZiriVURIMain::eventFilter(QObject *watched, QEvent *event)
{
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    const bool click = event->type() == QEvent::MouseButtonRelease;
    if ((doubleClick && (watched == centralWidget() || watched == Image1)) || (click && watched == Label1)) {
        minimize_to_tray();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ZiriVURIMain::unload()
{
    if (unloaded_)
        return;
    // Set before the steps, so that a second call does nothing even if the first was cut short by
    // a failure. Listening stops before the log closes, since stopping still writes its line.
    unloaded_ = true;
    sockets_.run([this] {
        server_->StopListening();
        log_->close();
    });
    if (trayIcon_)
        trayIcon_->hide();
    Koneksi::endLogin();
}

void ZiriVURIMain::closeEvent(QCloseEvent *event)
{
    unload();
    // The process ends once no other window of the program (a report preview) is open.
    QApplication::setQuitOnLastWindowClosed(true);
    event->accept();
}

void ZiriVURIMain::exitAtOnce()
{
    // Ends without the unload steps: no "stopped" line, the system releases files and sockets.
    if (trayIcon_)
        trayIcon_->hide();
    QCoreApplication::exit(0);
}
