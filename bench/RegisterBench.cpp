// register_bench MODE LINES: prints the service register of LINES service lines and writes
// one line: mode, lines, seconds, pages, peak resident memory in MB (numbers with a point
// whatever the regional settings) and the instructions the printing took, where the
// processor's counter can be read ("-" where not: scripts/bench counts them under callgrind). The modes: engine, the whole engine (query, layout,
// PDF); ours, the register laid out by hand (HandRegister) and drawn on the program's own
// PDF writer; haru, the same pages drawn by hand on libharu; qt, the same pages painted on
// Qt's QPdfWriter. check prints all four and fails, naming the first line that differs,
// unless pdftotext reads the same text and the same number of pages from each.
#include "bench/HandRegister.h"
#include "bench/HaruWriter.h"
#include "bench/InstructionCounter.h"
#include "bench/RegisterFixture.h"
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "data/RuntimeFolder.h"
#include "data/SettingFile.h"
#include "modules/laporanpelayanan/frmCRCetakBukuRegisterPelayanan.h"
#include "printing/compose/ReportTexts.h"
#include "printing/engine/PaintedPageSink.h"
#include "printing/engine/TextMeasure.h"
#include "printing/output/PdfPageSink.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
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
const QString Title = QStringLiteral("crBukuRegisterPelayananPasien");

[[gnu::noinline]] void printThroughTheEngine()
{
    auto &window = ReportWindow::instance<frmCRCetakBukuRegisterPelayanan>();
    window.CetakBukuRegisterPelayanan(PeriodStart, PeriodEnd, {}, {}, {}, {}, PrintedBy, QStringLiteral("false"));
}

QString printedIn(const QString &folder)
{
    const QStringList printed = QDir(folder).entryList({QStringLiteral("*.pdf")});
    return printed.isEmpty() ? QString() : QDir(folder).filePath(printed.first());
}

// The register laid out by hand from the query's rows, drawn on one writer.
// Kept out of line, as printThroughTheEngine, so that a profiler can collect exactly the
// printing the bench times (valgrind --toggle-collect).
[[gnu::noinline]] void drawByHand(const QString &mode, const QString &pdf)
{
    // The printer's name is read first: the register's rows come one by one, and no other
    // query may run on the connection until the last has come.
    HandRegister hand(ReportTexts::PeriodText(PeriodStart, PeriodEnd), ReportTexts::PrintedByName(PrintedBy));
    const QueryBuilder built = frmCRCetakBukuRegisterPelayanan::RegisterQuery(PeriodStart, PeriodEnd, {}, {}, {}, {});
    QSqlQuery query(Koneksi::cnKoneksi());
    query.setForwardOnly(true);
    query.prepare(built.text());
    for (const QVariant &value : built.values())
        query.addBindValue(value);
    query.exec();
    hand.read(query);
    if (mode == QLatin1String("ours")) {
        QFile file(pdf);
        file.open(QIODevice::WriteOnly);
        PdfPageSink sink(file, Title);
        hand.forEachPage([&](const ReportPage &page) { sink.addPage(page); });
        sink.finish();
    } else if (mode == QLatin1String("haru")) {
        HaruWriter writer;
        hand.forEachPage([&](const ReportPage &page) { writer.addPage(page); });
        writer.save(pdf);
    } else {
        QPdfWriter writer(pdf);
        writer.setResolution(TextMeasure::Resolution);
        PaintedPageSink sink(writer);
        hand.forEachPage([&](const ReportPage &page) { sink.addPage(page); });
        sink.finish();
    }
}

// The text pdftotext reads in the order it is drawn (every side draws the objects of a
// band in the same order, which the reading order of one writer's fonts would not keep
// for another's), with the moment of printing (the two words after "Tanggal cetak :")
// left out, as the sides print a few seconds apart.
QStringList textOf(const QString &pdf)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    reader.waitForFinished(-1);
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    text.replace(QRegularExpression(QStringLiteral("(Tanggal cetak :\\s+)\\S+\\s+\\S+")), QStringLiteral("\\1(moment)"));
    return text.split(u'\n');
}

// Whether the two PDFs read the same; says where they part when not.
bool sameText(const QString &engine, const QString &hand, const QString &mode)
{
    const QStringList engineLines = textOf(engine), handLines = textOf(hand);
    for (qsizetype i = 0; i < qMax(engineLines.size(), handLines.size()); ++i) {
        const QString a = engineLines.value(i, QStringLiteral("(end)")), b = handLines.value(i, QStringLiteral("(end)"));
        if (a != b) {
            std::fprintf(stderr, "the engine and the drawing by hand (%s) differ at line %lld:\n  engine: %s\n  %s: %s\n",
                         qPrintable(mode), qlonglong(i + 1), qPrintable(a), qPrintable(mode), qPrintable(b));
            return false;
        }
    }
    return !engineLines.join(QString()).trimmed().isEmpty();
}

void report(const QString &mode, int lines, double seconds, int pages, qint64 instructions)
{
    const QByteArray line = mode.toUtf8() + ' ' + QByteArray::number(lines) + ' ' + QByteArray::number(seconds, 'f', 3) + ' '
                            + QByteArray::number(pages) + ' ' + QByteArray::number(peakResidentMb(), 'f', 1) + ' '
                            + (instructions < 0 ? QByteArray("-") : QByteArray::number(instructions)) + '\n';
    std::fputs(line.constData(), stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    RuntimeFolder::provideIfMissing();
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QStringList handModes = {QStringLiteral("ours"), QStringLiteral("haru"), QStringLiteral("qt")};
    const QString mode = arguments.value(1);
    if (arguments.size() != 3 || !(handModes.contains(mode) || mode == QLatin1String("engine") || mode == QLatin1String("check"))) {
        std::fprintf(stderr, "usage: register_bench engine|ours|haru|qt|check LINES\n");
        return 2;
    }
    const int lines = arguments[2].toInt();

    TestDatabase database;
    loadRegisterFixture(database, lines);
    QTemporaryDir dir;
    ProgramPaths::setAppDir(dir.path());
    ProgramPaths::setDriveRoot(dir.path());
    database.writeConnectionSettings(dir.path());
    // Under callgrind the printing runs a hundred times slower, and reading the 50,000 rows
    // outlasts a database wait's usual deadline: the bench's own server always answers. An
    // hour, as the keepalive's idle time (half of it) may not pass nine hours.
    const SettingFile settings(dir.filePath(QStringLiteral("Setting.ini")));
    settings.write(QStringLiteral("Koneksi"), QStringLiteral("StatementTimeout"), QStringLiteral("0"));
    settings.write(QStringLiteral("Koneksi"), QStringLiteral("NetworkTimeout"), QStringLiteral("3600"));
    const QString printed = dir.filePath(QStringLiteral("printed"));
    QFile printers(dir.filePath(QStringLiteral("Setting.ini")));
    printers.open(QIODevice::Append);
    printers.write(("[Printer]\r\nRegisterPelayanan=file:" + printed + "~\r\n").toUtf8());
    printers.close();
    Koneksi::OpenConnection();

    // Only the drawing is timed; the pages are counted afterwards.
    const QStringList sides = mode == QLatin1String("check") ? QStringList{QStringLiteral("engine")} + handModes : QStringList{mode};
    QStringList pdfs;
    double seconds = 0.0;
    InstructionCounter counter;
    counter.start();
    for (const QString &side : sides) {
        QElapsedTimer timer;
        timer.start();
        if (side == QLatin1String("engine")) {
            printThroughTheEngine();
            pdfs << printedIn(printed);
        } else {
            pdfs << dir.filePath(side + QStringLiteral(".pdf"));
            drawByHand(side, pdfs.last());
        }
        seconds += timer.nsecsElapsed() / 1e9;
    }
    const qint64 instructions = counter.stop();
    const int pages = pdfs.first().isEmpty() ? 0 : pagesOf(pdfs.first());
    bool same = pages > 0;
    for (qsizetype s = 1; s < sides.size() && same; ++s) {
        same = pagesOf(pdfs[s]) == pages && sameText(pdfs.first(), pdfs[s], sides[s]);
        if (!same)
            std::fprintf(stderr, "the engine printed %d pages, the drawing by hand (%s) %d\n", pages, qPrintable(sides[s]),
                         pagesOf(pdfs[s]));
    }
    report(same ? mode : QStringLiteral("differs"), lines, seconds, pages, instructions);
    Koneksi::closeConnection();
    return same ? 0 : 1;
}
