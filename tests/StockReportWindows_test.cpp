// The stock-taking and inventory report windows called on the shared connection as the
// logistics endpoint calls them: the month texts on workstations of two languages, and the
// failure box of a start that is no date.
#include "data/Koneksi.h"
#include "data/ProgramPaths.h"
#include "modules/logistik/frmCetakLaporanPersediaan.h"
#include "modules/logistik/frmCetakRiwayatPenerimaandanPengeluaran.h"
#include "modules/logistik/frmCetakStokOpname.h"
#include "modules/logistik/frmCetakStokOpnameRev.h"
#include "printing/engine/RegionalFormat.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/ScriptedOperator.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The printer key shared by the four windows: SetUp ties a folder to it, and printed() empties and
// reads that same folder.
const QString StockReportWindowsPrintKey = QStringLiteral("LaporanPedapatan");
// The windows take this switch as text, not as a bool. With it the pages land in the printer
// folder, where printed() looks for them.
const QString StockReportWindowsFalse = QStringLiteral("false");

// Gives each test its own connection, printer folder and scripted operator, and turns one print
// call into the lines of the page it produced.
class StockReportWindows : public DocumentTest {
protected:
    // The order matters: the program paths are set and the connection settings written before the
    // connection opens. If it does not open, the fatal assertion keeps the test body from running,
    // though TearDown still runs.
    void SetUp() override
    {
        ProgramPaths::setAppDir(program.appDir());
        ProgramPaths::setDriveRoot(program.driveRoot());
        database.writeConnectionSettings(program.appDir());
        usePrinterFolder(StockReportWindowsPrintKey);
        Koneksi::OpenConnection();
        ASSERT_TRUE(Koneksi::isOpen());
    }
    // Unpinning here keeps the locale a test pinned from reaching the tests after it, even when
    // that test stopped early.
    void TearDown() override
    {
        Koneksi::closeConnection();
        RegionalFormat::unpin();
    }

    // The lines one call printed; none when it printed nothing.
    QStringList printed(const std::function<void()> &print)
    {
        // Emptied first, so that what is found afterwards comes from this call alone.
        removePdfs(printerFolder(StockReportWindowsPrintKey));
        print();
        // The test runs no event loop of its own, so deletions posted during the call are carried
        // out here, before the folder is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QStringList texts = printedTexts(StockReportWindowsPrintKey);
        // A second document fails the test but does not stop it; the lines of the last one are
        // returned.
        EXPECT_LE(texts.size(), 1);
        return texts.isEmpty() ? QStringList() : oneLinesOf(texts.last());
    }

    // Collects the message boxes instead of showing them. A new fixture is made for each test, so
    // the list starts empty.
    ScriptedOperator person;
};

// A period from February into March: the stock-taking reports name the end's month in the
// workstation's language, the recap and the stock card the start's in Indonesian whatever
// the workstation's language.
const QString StockReportWindowsStart = QStringLiteral("2024-02-20");
// In another month than the start, so a report that names the wrong end of the period shows
// "Februari" where "Maret" is due, or the reverse.
const QString StockReportWindowsEnd = QStringLiteral("2024-03-31");

// The calls are kept as functions so that each runs only inside printed(), after SetUp has opened
// the connection. The label is the caption expected before the month: "Periode" for three of them,
// "Bulan" for the stock card.
const struct {
    const char *report;
    std::function<void()> print;
    const char *label;
    bool namesTheStart;
} Windows[] = {
    {"closings", [] { ReportWindow::instance<frmCetakStokOpname>().Cetak(StockReportWindowsStart, StockReportWindowsEnd, {}, StockReportWindowsFalse, {}); }, "Periode",
     false},
    {"prepared", [] { ReportWindow::instance<frmCetakStokOpnameRev>().Cetak(StockReportWindowsStart, StockReportWindowsEnd, {}, StockReportWindowsFalse, {}); }, "Periode",
     false},
    {"recap", [] { ReportWindow::instance<frmCetakLaporanPersediaan>().Cetak(StockReportWindowsStart, StockReportWindowsEnd, {}, StockReportWindowsFalse, {}); }, "Periode",
     true},
    {"stock card",
     [] { ReportWindow::instance<frmCetakRiwayatPenerimaandanPengeluaran>().Cetak(StockReportWindowsStart, StockReportWindowsEnd, {}, StockReportWindowsFalse, {}); },
     "Bulan", true},
};

} // namespace

// Prints the four reports under two locales, eight pages in total. The two stock-taking reports
// must change from "Maret 2024" to "March 2024", while the other two stay at "Februari 2024".
TEST_F(StockReportWindows, OnlyTheStockTakingMonthIsNamedInTheWorkstationsLanguage)
{
    const struct {
        QLocale locale;
        const char *end;
    } languages[] = {
        {QLocale(QLocale::Indonesian, QLocale::Indonesia), "Maret 2024"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "March 2024"},
    };
    for (const auto &language : languages) {
        // Pinned before the windows print; it holds until the next pin or TearDown.
        RegionalFormat::pin(language.locale);
        for (const auto &window : Windows) {
            SCOPED_TRACE(std::string(window.report) + " " + language.end);
            const QStringList lines = printed(window.print);
            const QString month = QString::fromLatin1(window.namesTheStart ? "Februari 2024" : language.end);
            // Exactly one line must carry the text, such as "Periode : March 2024". The whole page
            // is written out on failure.
            EXPECT_EQ(linesWith(lines, {QString::fromLatin1(window.label) + QStringLiteral(" : ") + month}).size(), 1)
                << lines.join(u'\n').toStdString();
        }
    }
    // Checked once after the loops, so it covers the boxes of all eight prints.
    EXPECT_TRUE(person.messages.isEmpty());
}

// Calls the two windows that name the start's month, with a word in place of the start. Each must
// end in one box and leave no document behind.
TEST_F(StockReportWindows, AStartThatIsNoDateGivesTheBoxAndNoPage)
{
    const std::function<void()> calls[] = {
        [] {
            ReportWindow::instance<frmCetakLaporanPersediaan>().Cetak(QStringLiteral("awal"), StockReportWindowsEnd, {}, StockReportWindowsFalse, {});
        },
        [] {
            ReportWindow::instance<frmCetakRiwayatPenerimaandanPengeluaran>().Cetak(QStringLiteral("awal"), StockReportWindowsEnd,
                                                                                   QStringLiteral("h1"), StockReportWindowsFalse, {});
        },
    };
    for (const auto &call : calls) {
        // The operator keeps its messages from call to call; without this the second window would
        // be counted with the first one's box.
        person.messages.clear();
        EXPECT_TRUE(printed(call).isEmpty());
        // Fatal, because first() below must not be called on an empty list.
        ASSERT_EQ(person.messages.size(), 1);
        const Operator::Message &box = person.messages.first();
        EXPECT_EQ(box.text, QStringLiteral("0 \"awal\" is not a date"));
        EXPECT_EQ(box.title, QCoreApplication::applicationName());
        EXPECT_EQ(box.buttons, Operator::Buttons::Ok);
        EXPECT_EQ(box.icon, Operator::Icon::None);
    }
}
