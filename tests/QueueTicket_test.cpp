/*
 * Checks queue tickets first as lines in memory, then as printed files. The walk-in and online
 * layouts are built from the same hospital lines, queue number and waiting count, and each has
 * sixteen lines carrying text, size and an optional bold. The last test prints through
 * frmCetakAntrian into a temporary folder and looks at the state left in the shared
 * PlainTextPrinter. That printer and the folders of ProgramPaths belong to the whole process, so
 * the test sets both before it prints.
 */
#include "data/ProgramPaths.h"
#include "modules/antrian/QueueTicket.h"
#include "modules/antrian/frmCetakAntrian.h"
#include "printing/output/PlainTextPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Line = QueueTicket::Line;

// Size and bold of each line, in order; none: the printer's bold is left as it is.
struct Style {
    int size;
    std::optional<bool> bold;
};

void expectStyles(const QList<Line> &lines, const QList<Style> &styles)
{
    // A different count ends this helper before the loop could index past the shorter list; the
    // calling test itself carries on.
    ASSERT_EQ(lines.size(), styles.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The trace counts lines from one, while the tests index them from zero.
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(lines[i].pointSize, styles[i].size);
        EXPECT_EQ(lines[i].bold, styles[i].bold);
    }
}

// The shared ticket holds four hospital lines, the finished number text and the count of people
// still waiting, which comes out as "3 orang".
const QueueTicket Ticket({QStringLiteral("RSUD Wenhaven"), QStringLiteral("Jl. Veteran 7"),
                          QStringLiteral("Wenhaven 40115"), QStringLiteral("Telp. 555")},
                         QStringLiteral("A-007"), 3);

} // namespace

TEST(QueueTicket, NumbersArePaddedToThreeDigits)
{
    // Three digits are a minimum: 7 becomes 007, while 1234 keeps all four digits.
    const struct {
        const char *jenis, *noantrian, *text;
    } cases[] = {{"A", "7", "A-007"}, {"A", "42", "A-042"}, {"B", "123", "B-123"}, {"C", "1234", "C-1234"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(QueueTicket::numberText(QLatin1String(row.jenis), QLatin1String(row.noantrian)).toStdString(), row.text);
    }
}

TEST(QueueTicket, KindNamesMatchTheLetterExactly)
{
    // Matching is exact, so a lower-case letter or a trailing blank gives an empty name, just as
    // an unknown letter does.
    const struct {
        const char *jenis, *name;
    } cases[] = {{"A", "BARU"}, {"B", "FAST TRACK"}, {"C", "UMUM"}, {"D", "BPJS LAMA"}, {"E", "KLINIK ANAK"},
                 {"a", ""},     {"F", ""},           {"", ""},       {"A ", ""}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.jenis);
        EXPECT_EQ(QueueTicket::kindName(QLatin1String(row.jenis)).toStdString(), row.name);
    }
}

TEST(QueueTicket, TheDateLineJoinsHourAndMinuteWithTheTimeSeparator)
{
    // The 59 seconds are cut off, not rounded up, so the line still says minute 07.
    const QDateTime at(QDate(2026, 3, 5), QTime(14, 7, 59));
    EXPECT_EQ(QueueTicket::dateLine(at, QLatin1Char(':')).toStdString(), "Tanggal :2026 03 05 14:07");
    EXPECT_EQ(QueueTicket::dateLine(at, QLatin1Char('.')).toStdString(), "Tanggal :2026 03 05 14.07");
}

TEST(QueueTicket, TheWalkInTicketSetsEachLinesSizeAndBold)
{
    const QList<Line> lines = Ticket.walkIn(QStringLiteral("BARU"), QStringLiteral("Tanggal :x"));
    // The position in this list is the position on the ticket: the tenth entry, at 30 points, is
    // the queue number read below as lines[9].
    expectStyles(lines, {{10, true}, {10, false}, {10, false}, {10, false}, {10, false}, {10, false}, {10, false},
                         {10, false}, {14, true}, {30, true}, {12, false}, {12, false}, {10, false}, {10, false},
                         {10, false}, {10, false}});
    EXPECT_EQ(lines[9].text.toStdString(), "       A-007");
    EXPECT_EQ(lines[14].text.toStdString(), "    Antrian yang belum dipanggil 3 orang");
}

TEST(QueueTicket, TheOnlineTicketLeavesTheNameLinesBoldAlone)
{
    const QList<Line> lines = Ticket.online(QStringLiteral("RSV-1"), QStringLiteral("Tanggal :x"));
    // The first entry has no bold setting at all, which differs from false: the printer keeps what
    // it had. The 30-point line stands one place later than on the walk-in ticket.
    expectStyles(lines, {{10, std::nullopt}, {10, false}, {10, false}, {10, false}, {10, false}, {10, false},
                         {10, false}, {10, false}, {10, false}, {14, true}, {30, true}, {10, false}, {10, false},
                         {10, false}, {10, false}, {10, false}});
    EXPECT_EQ(lines[0].text.toStdString(), "           RSUD Wenhaven");
    EXPECT_EQ(lines[12].text.toStdString(), " No Reservasi : RSV-1");
}

TEST(QueueTicket, BothTicketsNameTheConfiguredHospitalAndTheTownWhileNoneIsSet)
{
    // The online ticket's indent gives way to a long name, which keeps within the ticket's width.
    const struct {
        // The online indent shrinks so that indent and name stay within 35 characters: a name of
        // 32 gets three blanks, one of 35 gets none.
        const char *name, *walkIn, *online;
    } cases[] = {{"RSUD Wenhaven", "RSUD Wenhaven", "           RSUD Wenhaven"},
                 {"RSUD dr. Soekardjo Kota Wenhaven", "RSUD dr. Soekardjo Kota Wenhaven", "   RSUD dr. Soekardjo Kota Wenhaven"},
                 {"RSUD dr. Soekardjo Kota Tasikmalaya", "RSUD dr. Soekardjo Kota Tasikmalaya",
                  "RSUD dr. Soekardjo Kota Tasikmalaya"},
                 {"", "Wenhaven", "           Wenhaven"}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.walkIn);
        const QueueTicket ticket({QString::fromUtf8(row.name), QStringLiteral("Jl. Veteran 7"), QString(), QString()},
                                 QStringLiteral("A-007"), 3);
        EXPECT_EQ(ticket.walkIn(QStringLiteral("BARU"), QString()).first().text.toStdString(), row.walkIn);
        EXPECT_EQ(ticket.online(QStringLiteral("RSV-1"), QString()).first().text.toStdString(), row.online);
    }
}

TEST(QueueTicket, TicketsLeaveThePrinterAtTenPointsWithoutBold)
{
    QTemporaryDir dir;
    ProgramPaths::setAppDir(dir.path());
    ProgramPaths::setDriveRoot(dir.path());
    QFile ini(dir.filePath(QStringLiteral("Setting.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // The tilde closes the value and is not part of it: the files are looked for below in tickets,
    // without a tilde.
    ini.write(("[Printer]\r\nCetakAntrian=file:" + dir.filePath(QStringLiteral("tickets")) + "~\r\n").toUtf8());
    // Closing writes the buffered text to disk, so the settings are complete before printing reads
    // them.
    ini.close();

    PlainTextPrinter &printer = PlainTextPrinter::current();
    // Starting from large and bold makes the checks below prove that the ticket reset both, not
    // that they were never changed.
    printer.setFontSize(30);
    printer.setFontBold(true);
    // Without a database the tickets still print, with an empty number.
    frmCetakAntrian::cetakTiketAntrianOnline(QStringLiteral("x"), 2, QStringLiteral("RSV-1"));
    EXPECT_EQ(printer.fontSize(), 10);
    EXPECT_FALSE(printer.fontBold());
    // The 2 passed above gives two files, one for each printed ticket.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("tickets"))).entryList(QDir::Files).size(), 2);
}
