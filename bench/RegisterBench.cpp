// register_bench engine|direct LINES: prints the service register of LINES service lines
// through the whole engine (query, layout, PDF) or straight onto a PDF writer, and
// writes one line: mode, lines, seconds, pages, peak resident memory in MB.
#include "bench/DirectRegister.h"
#include "bench/RegisterFixture.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace {

double peakResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB")).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0.0;
}

int pagesOf(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromLatin1(info.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void printThroughTheEngine()
{
    auto &window = ReportWindow::instance<frmCRCetakBukuRegisterPelayanan>();
    window.CetakBukuRegisterPelayanan(QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31"), {}, {}, {}, {},
                                      QStringLiteral("21"), QStringLiteral("false"));
}

int pagesPrintedIn(const QString &folder)
{
    const QStringList printed = QDir(folder).entryList({QStringLiteral("*.pdf")});
    return printed.isEmpty() ? 0 : pagesOf(QDir(folder).filePath(printed.first()));
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3 || (arguments[1] != QLatin1String("engine") && arguments[1] != QLatin1String("direct"))) {
        std::fprintf(stderr, "usage: register_bench engine|direct LINES\n");
        return 2;
    }
    const bool engine = arguments[1] == QLatin1String("engine");
    const int lines = arguments[2].toInt();

    TestDatabase database;
    loadRegisterFixture(database, lines);
    QTemporaryDir dir;
    ProgramPaths::setAppDir(dir.path());
    ProgramPaths::setDriveRoot(dir.path());
    database.writeConnectionSettings(dir.path());
    const QString printed = dir.filePath(QStringLiteral("printed"));
    QFile printers(dir.filePath(QStringLiteral("Setting.ini")));
    printers.open(QIODevice::Append);
    printers.write(("[Printer]\r\nRegisterPelayanan=file:" + printed + "~\r\n").toUtf8());
    printers.close();
    Koneksi::OpenConnection();

    // Only the drawing is timed; the pages are counted afterwards.
    QElapsedTimer timer;
    timer.start();
    int pages = 0;
    if (engine)
        printThroughTheEngine();
    else
        pages = drawRegisterDirectly(dir.filePath(QStringLiteral("direct.pdf")));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (engine)
        pages = pagesPrintedIn(printed);
    std::printf("%s %d %.3f %d %.1f\n", engine ? "engine" : "direct", lines, seconds, pages, peakResidentMb());
    Koneksi::closeConnection();
    return pages > 0 ? 0 : 1;
}
