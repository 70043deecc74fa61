// The registration desk's queue tickets, asked for over HTTP and printed to a file:
// ticket printer.
#include "data/SettingFile.h"
#include "tests/support/DocumentTest.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>

namespace {

// Today's queue: of kind A, entries 7 and 11 are waiting; 8 was called, 9 is from
// yesterday and 10 was stamped after 23:59:00.
const char *const QueueTicketsFixture = R"(
INSERT INTO antrianpasienregistrasi_t VALUES
  ('a7', 7, 'A', 0, current_date + time '08:00'),
  ('a8', 8, 'A', 1, current_date + time '08:05'),
  ('a9', 9, 'A', 0, current_date - 1 + time '09:00'),
  ('a10', 10, 'A', 0, current_date + time '23:59:30'),
  ('a11', 11, 'A', 0, current_date + time '23:59:00'),
  ('b123', 123, 'B', 0, current_date + time '08:10'),
  ('c1234', 1234, 'C', 1, current_date + time '08:20'),
  ('lower', 5, 'a', 0, current_date + time '08:30');
)";

// The answer to a request whose keys are accepted. It also comes when no ticket is printed, for
// example with 0 copies or without norec, so the tests count the tickets besides comparing the
// answer.
const char *const QueueTicketsPrinted = R"({"Status":"Sedang Dicetak!!"})";

// A test sends requests and then calls newTickets, which returns only what was printed since its
// last call; several cases can thus share one printer folder without clearing it.
class QueueTickets : public DocumentTest {
protected:
    void SetUp() override
    {
        // The rows, the hospital's settings and the printer are all put in place before the base
        // class's SetUp runs.
        givenRows(QString::fromUtf8(QueueTicketsFixture));
        // The four values written here become the first four lines of each ticket, in this order.
        const SettingFile settings(QDir(program.appDir()).filePath(QStringLiteral("Setting.ini")));
        settings.write(QStringLiteral("RumahSakit"), QStringLiteral("Nama"), QStringLiteral("RSUD Kabupaten Wenhaven"));
        settings.write(QStringLiteral("RumahSakit"), QStringLiteral("Alamat"), QStringLiteral("Jl. Veteran No. 7"));
        settings.write(QStringLiteral("RumahSakit"), QStringLiteral("Kota"), QStringLiteral("Wenhaven, Jawa Barat 40115"));
        settings.write(QStringLiteral("RumahSakit"), QStringLiteral("Telepon"), QStringLiteral("Telp. (022) 555-0101"));
        usePrinterFolder(QStringLiteral("CetakAntrian"));
        DocumentTest::SetUp();
    }

    // The tickets printed since the last call, each as its lines without trailing blanks.
    QList<QStringList> newTickets()
    {
        const QStringList texts = printedTexts(QStringLiteral("CetakAntrian"));
        QList<QStringList> tickets;
        // Starts behind the tickets already handed out, which relies on printedTexts listing the
        // older ones first.
        for (qsizetype i = seen_; i < texts.size(); ++i) {
            QStringList lines;
            for (const QString &line : texts.at(i).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                // Trimming removes leading blanks too, so the tests do not see how a line is
                // indented.
                const QString kept = line.trimmed();
                if (!kept.isEmpty() && kept != QStringLiteral("\f"))
                    lines.append(kept);
            }
            tickets.append(lines);
        }
        // Moved on even when a test ignores the result, so a ticket is never returned twice.
        seen_ = texts.size();
        return tickets;
    }

    static QString dateLinePattern()
    {
        // The date must be today's, but the time of printing is unknown to the test and is matched
        // by its shape only, as in "08.15" with a dot between hour and minute.
        return QStringLiteral("Tanggal :") + QDate::currentDate().toString(QStringLiteral("yyyy MM dd"))
             + QStringLiteral(" \\d\\d\\.\\d\\d");
    }

private:
    qsizetype seen_ = 0;
};

} // namespace

// The unknown key in the query must not disturb the request, and both copies must carry the same
// lines.
TEST_F(QueueTickets, AWalkInTicketPrintsItsLinesOnceForEachCopy)
{
    EXPECT_EQ(request("/printvb/cetak-antrian?cetak=2&norec=a7&ignored=x").toStdString(), QueueTicketsPrinted);
    const QList<QStringList> tickets = newTickets();
    ASSERT_EQ(tickets.size(), 2);
    for (const QStringList &lines : tickets) {
        // Five header lines, the date line and six lines from the number's caption to the closing
        // wish.
        ASSERT_EQ(lines.size(), 12) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines.mid(0, 5), (QStringList{QStringLiteral("RSUD Kabupaten Wenhaven"), QStringLiteral("Jl. Veteran No. 7"),
                                                QStringLiteral("Wenhaven, Jawa Barat 40115"),
                                                QStringLiteral("Telp. (022) 555-0101"), QString(35, QLatin1Char('_'))}));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + dateLinePattern() + QStringLiteral("$")).match(lines[5]).hasMatch())
            << lines[5].toStdString();
        // Number 7 is padded to three digits. Two are waiting, a7 itself and a11: an entry stamped
        // exactly 23:59:00 still counts, a10 half a minute later does not, and the lower-case kind
        // a is a queue of its own.
        EXPECT_EQ(lines.mid(6), (QStringList{QStringLiteral("Nomor Antrian Anda :"), QStringLiteral("A-007"),
                                             QStringLiteral("BARU"), QStringLiteral("Silahkan menunggu nomor Anda dipanggil"),
                                             QStringLiteral("Antrian yang belum dipanggil 2 orang"),
                                             QStringLiteral("Semoga Lekas Sembuh")}));
    }
}

TEST_F(QueueTickets, TheNumberKindAndWaitingCountComeFromTheEntry)
{
    // 123 fills the three digits and 1234 is not cut. The called c1234 leaves nobody waiting in
    // its kind. Kind a has no kind line, and an unknown norec still prints a ticket, without
    // number or kind and with a count of 0.
    const struct {
        const char *norec;
        const char *number;
        const char *kind;
        const char *waiting;
    } cases[] = {
        {"b123", "B-123", "FAST TRACK", "1"},
        {"c1234", "C-1234", "UMUM", "0"},
        {"lower", "a-005", nullptr, "1"},
        {"nothing", nullptr, nullptr, "0"},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.norec);
        EXPECT_EQ(request(QByteArray("/printvb/cetak-antrian?cetak=1&norec=") + row.norec).toStdString(), QueueTicketsPrinted);
        const QList<QStringList> tickets = newTickets();
        ASSERT_EQ(tickets.size(), 1);
        const QStringList &lines = tickets.first();
        // A null number or kind drops its line altogether, so the following lines move up instead
        // of leaving a gap.
        const QStringList expected = QStringList{QStringLiteral("Nomor Antrian Anda :")}
                                   + (row.number ? QStringList{QLatin1String(row.number)} : QStringList{})
                                   + (row.kind ? QStringList{QLatin1String(row.kind)} : QStringList{})
                                   + QStringList{QStringLiteral("Silahkan menunggu nomor Anda dipanggil"),
                                                 QStringLiteral("Antrian yang belum dipanggil %1 orang").arg(QLatin1String(row.waiting))};
        // Index 6 skips the header and the date line; the closing wish after the expected lines is
        // not compared.
        EXPECT_EQ(lines.mid(6, expected.size()), expected) << lines.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(QueueTickets, TheCopiesValueIsReadAsANumberRoundedHalfToEven)
{
    // 2.5 and 3.5 both go to the even neighbour, 2 and 4. In 1+2 the plus adds nothing: the digits
    // join to 12. Zero, a negative number, a word and 40000 print no ticket.
    const struct {
        const char *copies;
        qsizetype tickets;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {"1+2", 12}, {"0", 0}, {"-1", 0}, {"dua", 0}, {"40000", 0}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.copies);
        EXPECT_EQ(request(QByteArray("/printvb/cetak-antrian?cetak=") + row.copies + "&norec=a7").toStdString(), QueueTicketsPrinted);
        EXPECT_EQ(newTickets().size(), row.tickets);
    }
}

TEST_F(QueueTickets, AnOnlineTicketPrintsTheReservationUnderTheNumber)
{
    // A walk-in ticket goes first to show that both kinds come out of the same printer folder; the
    // online one is then the last of the two.
    EXPECT_EQ(request("/printvb/cetak-antrian?cetak=1&norec=a7").toStdString(), QueueTicketsPrinted);
    EXPECT_EQ(request("/printvb/cetak-antrian-online?cetak=1&norec=b123&noreservasi=RSV-0042").toStdString(), QueueTicketsPrinted);
    const QList<QStringList> tickets = newTickets();
    ASSERT_EQ(tickets.size(), 2);
    const QStringList &lines = tickets.last();
    // One more than a walk-in ticket: the title and the reservation are added, while the kind
    // line, FAST TRACK for b123, is left out.
    ASSERT_EQ(lines.size(), 13) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("RSUD Kabupaten Wenhaven"));
    EXPECT_EQ(lines[4], QString(35, QLatin1Char('_')));
    EXPECT_EQ(lines[5], QStringLiteral("Antrian Pendaftaran"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^") + dateLinePattern() + QStringLiteral("$")).match(lines[6]).hasMatch());
    EXPECT_EQ(lines.mid(7), (QStringList{QStringLiteral("Nomor Antrian Anda :"), QStringLiteral("B-123"),
                                         QStringLiteral("No Reservasi : RSV-0042"),
                                         QStringLiteral("Silahkan menunggu nomor Anda dipanggil"),
                                         QStringLiteral("Antrian yang belum dipanggil 1 orang"),
                                         QStringLiteral("Semoga Lekas Sembuh")}));
}

TEST_F(QueueTickets, OtherKeysAndMissingValuesPrintNothing)
{
    // A key in other letters or with a blank behind it is answered with an error, and an empty
    // query with an empty body. A norec or noreservasi that is absent or has no value gets the
    // usual answer but no ticket.
    const struct {
        const char *target;
        const char *answer;
    } cases[] = {
        {"/printvb/cetak-antrian?Cetak=1&norec=a7", R"({"Status":"Error"})"},
        {"/printvb/cetak-antrian-online?cetak%20=1&norec=a7&r=1", R"({"Status":"Error"})"},
        {"/printvb/cetak-antrian?cetak=1", QueueTicketsPrinted},
        {"/printvb/cetak-antrian?cetak=1&norec", QueueTicketsPrinted},
        {"/printvb/cetak-antrian-online?cetak=1&norec=a7", QueueTicketsPrinted},
        {"/printvb/cetak-antrian-online?cetak=1&norec=a7&noreservasi", QueueTicketsPrinted},
        {"/printvb/cetak-antrian?", ""},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.target);
        EXPECT_EQ(request(row.target).toStdString(), row.answer);
    }
    // The first call of newTickets in this test, so it covers all seven requests at once.
    EXPECT_TRUE(newTickets().isEmpty());
}
