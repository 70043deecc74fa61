#include "service/RepeatedRefusals.h"
#include "service/RequestLog.h"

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

// Texts that differ only beyond what is quoted are one refusal, counted; an address
// that sends ever new texts has a few lines logged and the rest counted in one line.
TEST(RepeatedRefusals, LogsAFewLinesOfOnePeerAndCountsTheRest)
{
    RepeatedRefusals refusals;
    int logged = 0;
    for (int i = 0; i < 100; ++i) {
        DuvaEvent sameQuote = refusal(QStringLiteral("10.0.0.9"),
                                      QStringLiteral("Referer not of the served origin: ") + QString(250, u'x') + QString::number(i).rightJustified(3, u'0'));
        logged += refusals.admit(sameQuote);
        if (i == 0)
            EXPECT_TRUE(RequestLog::line(sameQuote, 0, {}).endsWith(QString(200, u'x') + QStringLiteral("... (53 more characters)")))
                << sameQuote.Text.toStdString();
    }
    EXPECT_EQ(logged, 1);
    for (int i = 0; i < 1000; ++i) {
        DuvaEvent varying = refusal(QStringLiteral("10.0.0.9"), QStringLiteral("Host not served: h%1.example:1237").arg(i));
        logged += refusals.admit(varying);
    }
    EXPECT_EQ(logged, RepeatedRefusals::MaxLinesPerPeer);
    DuvaEvent another = refusal(QStringLiteral("10.0.0.10"), QStringLiteral("Host not served: h1.example:1237"));
    EXPECT_TRUE(refusals.admit(another));
    EXPECT_LE(refusals.kindCount(), RepeatedRefusals::MaxLinesPerPeer + 1);

    const QList<DuvaEvent> counted = refusals.takeSummaries(QStringLiteral("1 min"));
    const QStringList summaries = textsOf(counted);
    const QString beyond = QStringLiteral("10.0.0.9 Refusals beyond %1 lines a peer (%2 more within 1 min)")
                               .arg(RepeatedRefusals::MaxLinesPerPeer)
                               .arg(1000 - (RepeatedRefusals::MaxLinesPerPeer - 1));
    EXPECT_EQ(summaries,
              (QStringList{QStringLiteral("10.0.0.9 Referer not of the served origin: ") + QString(200, u'x')
                               + QStringLiteral("... (53 more characters) (99 more within 1 min)"),
                           beyond}));
    // Written to the log, the quote and the count stay as they are.
    EXPECT_TRUE(RequestLog::line(counted.first(), -1, {})
                    .endsWith(QString(200, u'x') + QStringLiteral("... (53 more characters) (99 more within 1 min)")));
    // The next period logs new texts of the address again.
    DuvaEvent later = refusal(QStringLiteral("10.0.0.9"), QStringLiteral("Host not served: later.example:1237"));
    EXPECT_TRUE(refusals.admit(later));
}

// However many addresses and texts come, the texts remembered and the addresses counted
// stay within their bounds: the oldest text goes first, its count kept for the summary
// and nothing written meanwhile, and is logged whole when it comes again.
TEST(RepeatedRefusals, ForgetsTheOldestTextBeyondItsBoundWritingItsCountWithTheSummary)
{
    RepeatedRefusals refusals;
    const auto admit = [&](int peer, int text) {
        DuvaEvent event = refusal(QStringLiteral("10.1.%1.%2").arg(peer / 250).arg(peer % 250),
                                  QStringLiteral("Origin not served: http://o%1.example").arg(text));
        return refusals.admit(event);
    };
    ASSERT_TRUE(admit(0, 0));
    EXPECT_FALSE(admit(0, 0));
    EXPECT_FALSE(admit(0, 0));
    // One text each of MaxKinds more addresses.
    for (int peer = 1; peer < RepeatedRefusals::MaxKinds; ++peer)
        ASSERT_TRUE(admit(peer, peer));
    EXPECT_EQ(refusals.kindCount(), RepeatedRefusals::MaxKinds);
    // The table of addresses is full: one more address is counted with the others beyond it.
    EXPECT_FALSE(admit(RepeatedRefusals::MaxPeers, 0));
    ASSERT_TRUE(admit(1, 100000));
    EXPECT_EQ(refusals.kindCount(), RepeatedRefusals::MaxKinds);
    EXPECT_TRUE(admit(0, 0));

    const QList<DuvaEvent> summaries = refusals.takeSummaries(QStringLiteral("1 min"));
    const QStringList texts = textsOf(summaries);
    EXPECT_EQ(texts.filter(QStringLiteral("10.1.0.0 ")),
              QStringList{QStringLiteral("10.1.0.0 Refusals of texts forgotten to make room (2 more within 1 min)")});
    EXPECT_EQ(texts.last().toStdString(),
              QStringLiteral(" Refusals of addresses beyond %1 (1 more within 1 min)").arg(RepeatedRefusals::MaxPeers).toStdString());
    // A summary stands for the refusals it counts.
    for (const DuvaEvent &summary : summaries)
        EXPECT_EQ(summary.Repeats, summary.Text.contains(QStringLiteral("(2 more")) ? 2 : 1) << summary.Text.toStdString();
    // Nothing came again: the next summary forgets every text.
    EXPECT_TRUE(refusals.takeSummaries(QStringLiteral("1 min")).isEmpty());
    EXPECT_TRUE(refusals.isEmpty());
}
