#include "service/RepeatedRefusals.h"

#include <gtest/gtest.h>

namespace {

DuvaEvent refusal(const QString &address, const QString &text)
{
    DuvaEvent event;
    event.EventType = DuvaEvent::Request;
    event.EventSubtype = DuvaEvent::Closed;
    event.Method = QStringLiteral("ERROR");
    event.IP = address;
    event.Text = text;
    return event;
}

QStringList textsOf(const QList<DuvaEvent> &events)
{
    QStringList texts;
    for (const DuvaEvent &event : events)
        texts << event.IP + u' ' + event.Text;
    return texts;
}

} // namespace

TEST(RepeatedRefusals, QuotesAtMost200CharactersOfWhatTheClientSent)
{
    const QString long300 = QString(300, u'r');
    const struct {
        QString text;
        QString shortened;
    } cases[] = {
        {QStringLiteral("Host not served: a.example:1237"), QStringLiteral("Host not served: a.example:1237")},
        {QStringLiteral("Referer not of the served origin: ") + QString(200, u'x'),
         QStringLiteral("Referer not of the served origin: ") + QString(200, u'x')},
        {QStringLiteral("Referer not of the served origin: ") + QString(201, u'x'),
         QStringLiteral("Referer not of the served origin: ") + QString(200, u'x') + QStringLiteral("... (1 more characters)")},
        // The cause is the text before the first ": ", whatever the quote holds.
        {QStringLiteral("Host not served: ") + long300 + QStringLiteral(": 9"),
         QStringLiteral("Host not served: ") + QString(200, u'r') + QStringLiteral("... (103 more characters)")},
        {long300, QString(200, u'r') + QStringLiteral("... (100 more characters)")},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.left(40).toStdString());
        EXPECT_EQ(RepeatedRefusals::shortened(row.text).toStdString(), row.shortened.toStdString());
    }
}

// Texts that differ only beyond what is quoted are one refusal, counted; an address
// that sends ever new texts has a few lines logged and the rest counted in one line.
TEST(RepeatedRefusals, LogsAFewLinesOfOnePeerAndCountsTheRest)
{
    RepeatedRefusals refusals;
    QList<DuvaEvent> now;
    int logged = 0;
    for (int i = 0; i < 100; ++i) {
        DuvaEvent sameQuote = refusal(QStringLiteral("10.0.0.9"),
                                      QStringLiteral("Referer not of the served origin: ") + QString(250, u'x') + QString::number(i).rightJustified(3, u'0'));
        logged += refusals.admit(sameQuote, QStringLiteral("1 min"), now);
        if (i == 0)
            EXPECT_TRUE(sameQuote.Text.endsWith(QStringLiteral("... (53 more characters)"))) << sameQuote.Text.toStdString();
    }
    EXPECT_EQ(logged, 1);
    for (int i = 0; i < 1000; ++i) {
        DuvaEvent varying = refusal(QStringLiteral("10.0.0.9"), QStringLiteral("Host not served: h%1.example:1237").arg(i));
        logged += refusals.admit(varying, QStringLiteral("1 min"), now);
    }
    EXPECT_EQ(logged, RepeatedRefusals::MaxLinesPerPeer);
    DuvaEvent another = refusal(QStringLiteral("10.0.0.10"), QStringLiteral("Host not served: h1.example:1237"));
    EXPECT_TRUE(refusals.admit(another, QStringLiteral("1 min"), now));
    EXPECT_TRUE(now.isEmpty());
    EXPECT_LE(refusals.kindCount(), RepeatedRefusals::MaxLinesPerPeer + 1);

    const QStringList summaries = textsOf(refusals.takeSummaries(QStringLiteral("1 min")));
    const QString beyond = QStringLiteral("10.0.0.9 Refusals beyond %1 lines a peer (%2 more within 1 min)")
                               .arg(RepeatedRefusals::MaxLinesPerPeer)
                               .arg(1000 - (RepeatedRefusals::MaxLinesPerPeer - 1));
    EXPECT_EQ(summaries,
              (QStringList{QStringLiteral("10.0.0.9 Referer not of the served origin: ") + QString(200, u'x')
                               + QStringLiteral("... (53 more characters) (99 more within 1 min)"),
                           beyond}));
    // The next period logs new texts of the address again.
    DuvaEvent later = refusal(QStringLiteral("10.0.0.9"), QStringLiteral("Host not served: later.example:1237"));
    EXPECT_TRUE(refusals.admit(later, QStringLiteral("1 min"), now));
}

// However many addresses and texts come, the texts remembered and the addresses counted
// stay within their bounds: the oldest text goes first, with its count, and is logged
// whole when it comes again.
TEST(RepeatedRefusals, ForgetsTheOldestTextBeyondItsBound)
{
    RepeatedRefusals refusals;
    QList<DuvaEvent> now;
    const auto admit = [&](int peer, int text) {
        DuvaEvent event = refusal(QStringLiteral("10.1.%1.%2").arg(peer / 250).arg(peer % 250),
                                  QStringLiteral("Origin not served: http://o%1.example").arg(text));
        return refusals.admit(event, QStringLiteral("1 min"), now);
    };
    ASSERT_TRUE(admit(0, 0));
    EXPECT_FALSE(admit(0, 0));
    // One text each of MaxKinds more addresses.
    for (int peer = 1; peer < RepeatedRefusals::MaxKinds; ++peer)
        ASSERT_TRUE(admit(peer, peer));
    EXPECT_EQ(refusals.kindCount(), RepeatedRefusals::MaxKinds);
    EXPECT_TRUE(now.isEmpty());
    // The table of addresses is full: one more address is counted with the others beyond it.
    EXPECT_FALSE(admit(RepeatedRefusals::MaxPeers, 0));
    ASSERT_TRUE(admit(1, 100000));
    EXPECT_EQ(refusals.kindCount(), RepeatedRefusals::MaxKinds);
    EXPECT_EQ(textsOf(now), QStringList{QStringLiteral("10.1.0.0 Origin not served: http://o0.example (1 more within 1 min)")});
    EXPECT_TRUE(admit(0, 0));

    const QStringList summaries = textsOf(refusals.takeSummaries(QStringLiteral("1 min")));
    EXPECT_EQ(summaries.last().toStdString(),
              QStringLiteral(" Refusals of addresses beyond %1 (1 more within 1 min)").arg(RepeatedRefusals::MaxPeers).toStdString());
    // Nothing came again: the next summary forgets every text.
    EXPECT_TRUE(refusals.takeSummaries(QStringLiteral("1 min")).isEmpty());
    EXPECT_TRUE(refusals.isEmpty());
}
