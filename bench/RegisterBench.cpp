// register_bench engine|direct|check LINES: prints the service register of LINES service
// lines through the whole engine (query, layout, PDF) or straight onto a PDF writer, and
// writes one line: mode, lines, seconds, pages, peak resident memory in MB. check prints
// both and fails, naming the first line that differs, unless pdftotext reads the same
// text from the two PDFs.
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

const QString PeriodStart = QStringLiteral("2024-03-01");
const QString PeriodEnd = QStringLiteral("2024-03-31");
const QString PrintedBy = QStringLiteral("21");

void printThroughTheEngine()
{
    auto &window = ReportWindow::instance<frmCRCetakBukuRegisterPelayanan>();
    window.CetakBukuRegisterPelayanan(PeriodStart, PeriodEnd, {}, {}, {}, {}, PrintedBy, QStringLiteral("false"));
}

QString printedIn(const QString &folder)
{
    const QStringList printed = QDir(folder).entryList({QStringLiteral("*.pdf")});
    return printed.isEmpty() ? QString() : QDir(folder).filePath(printed.first());
}

// The text pdftotext reads, with the moment of printing (the two words after
// "Tanggal cetak :") left out, as the two sides print a few seconds apart.
QStringList textOf(const QString &pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished(-1);
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.replace(QRegularExpression(QStringLiteral("(Tanggal cetak :\\s+)\\S+\\s+\\S+")), QStringLiteral("\\1(moment)"));
    return text.split(u'\n');
}

// Whether the two PDFs read the same; says where they part when not.
bool sameText(const QString &engine, const QString &direct)
{
    const QStringList engineLines = textOf(engine), directLines = textOf(direct);
    for (qsizetype i = 0; i < qMax(engineLines.size(), directLines.size()); ++i) {
        const QString a = engineLines.value(i, QStringLiteral("(end)")), b = directLines.value(i, QStringLiteral("(end)"));
        if (a != b) {
            std::fprintf(stderr, "the engine and the direct drawing differ at line %lld:\n  engine: %s\n  direct: %s\n",
                         qlonglong(i + 1), qPrintable(a), qPrintable(b));
            return false;
        }
    }
    return !engineLines.join(QString()).trimmed().isEmpty();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QStringList modes = {QStringLiteral("engine"), QStringLiteral("direct"), QStringLiteral("check")};
    if (arguments.size() != 3 || !modes.contains(arguments[1])) {
        std::fprintf(stderr, "usage: register_bench engine|direct|check LINES\n");
        return 2;
    }
    const QString mode = arguments[1];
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
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    QElapsedTimer timer;
    timer.start();
    if (mode != QLatin1String("direct"))
        printThroughTheEngine();
    if (mode != QLatin1String("engine"))
        drawRegisterDirectly(direct, PeriodStart, PeriodEnd, PrintedBy);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const QString pdf = mode == QLatin1String("direct") ? direct : printedIn(printed);
    const int pages = pdf.isEmpty() ? 0 : pagesOf(pdf);
    bool same = true;
    if (mode == QLatin1String("check"))
        same = pagesOf(direct) == pages && sameText(pdf, direct);
    std::printf("%s %d %.3f %d %.1f\n", same ? qPrintable(mode) : "differs", lines, seconds, pages, peakResidentMb());
    Koneksi::closeConnection();
    return pages > 0 && same ? 0 : 1;
}
