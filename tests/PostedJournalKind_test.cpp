/*
 * Checks how a journal number is turned into a source and a title. The fifth and sixth characters
 * give the kind and the last five the sequence; both must match a known pair exactly, otherwise no
 * value comes back. One table holds the numbers with their expected results, and one loop runs
 * them.
 */
#include "modules/akuntansi/PostedJournalKind.h"

#include <gtest/gtest.h>

using PostedJournalKind::Source;

TEST(PostedJournalKind, TheKindAndTheLastFiveCharactersNameTheJournalExactly)
{
    const QString daily = QStringLiteral("RINCIAN JURNAL PENDAPATAN HARIAN");
    const QString nonCash = QStringLiteral("RINCIAN JURNAL PENDAPATAN NON TUNAI");
    // In "2403PN00001" the kind and the sequence just fit: 4 + 2 + 5 characters. With ten, as in
    // "203PN00001", places five and six read "N0".
    const struct {
        const char *number;
        std::optional<Source> source;
        QString title;
    } cases[] = {
        {"2403PN-0308-00001", Source::DailyRevenue, daily},
        {"2403PN-0308-00002", Source::DailyRevenue, daily},
        {"2403PN-0308-00003", Source::NonCashRevenue, nonCash},
        {"2403PN-0308-00004", Source::NonCashRevenue, nonCash},
        {"2403KS-0308-00001", Source::CashReceipts, QStringLiteral("RINCIAN JURNAL PENERIMAAN KAS")},
        {"2403RS-0308-00001", Source::TradePayables, QStringLiteral("RINCIAN JURNAL HUTANG DAGANG")},
        // Sequences the kind has no journal for.
        {"2403PN-0308-00005", std::nullopt, {}},
        {"2403KS-0308-00002", std::nullopt, {}},
        {"2403RS-0308-00003", std::nullopt, {}},
        {"2403XX-0308-00001", std::nullopt, {}},
        // The kind in other letter case, or one place off.
        {"2403pn-0308-00001", std::nullopt, {}},
        {"2403Ks-0308-00001", std::nullopt, {}},
        {"240PN3-0308-00001", std::nullopt, {}},
        // Eleven characters are the shortest number with a kind and a sequence
        // apart.
        {"2403PN00001", Source::DailyRevenue, daily},
        {"2403RS00001", Source::TradePayables, QStringLiteral("RINCIAN JURNAL HUTANG DAGANG")},
        {"203PN00001", std::nullopt, {}},
        {"", std::nullopt, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const auto kind = PostedJournalKind::of(QString::fromLatin1(c.number));
        // Stops on a mismatch, so the expected source is dereferenced below only when it has a
        // value.
        ASSERT_EQ(kind.has_value(), c.source.has_value());
        if (kind) {
            EXPECT_EQ(kind->source, *c.source);
            EXPECT_EQ(kind->title, c.title);
        }
    }
}
