#include "printing/engine/ReportFonts.h"

#include <gtest/gtest.h>

// A font asked for again is the one made before, and a face, size or style asked for apart
// never gets another's: each of these asks differs from the first in one thing.
TEST(ReportFonts, SharesOnlyTheFontOfTheSameAsk)
{
    const QFont plain = ReportFonts::font(QStringLiteral("Tahoma"), 8, false, false, false);
    EXPECT_EQ(ReportFonts::font(QStringLiteral("Tahoma"), 8, false, false, false), plain);
    const struct {
        const char *differs;
        QFont font;
    } asks[] = {
        {"face", ReportFonts::font(QStringLiteral("Arial"), 8, false, false, false)},
        {"size", ReportFonts::font(QStringLiteral("Tahoma"), 8.25, false, false, false)},
        {"bold", ReportFonts::font(QStringLiteral("Tahoma"), 8, true, false, false)},
        {"italic", ReportFonts::font(QStringLiteral("Tahoma"), 8, false, true, false)},
        {"underline", ReportFonts::font(QStringLiteral("Tahoma"), 8, false, false, true)},
    };
    for (const auto &ask : asks) {
        SCOPED_TRACE(ask.differs);
        EXPECT_NE(ask.font, plain);
        EXPECT_EQ(ask.font.family() != plain.family(), QByteArray(ask.differs) == "face");
        EXPECT_EQ(ask.font.pointSizeF(), QByteArray(ask.differs) == "size" ? 8.25 : 8.0);
        EXPECT_EQ(ask.font.bold(), QByteArray(ask.differs) == "bold");
        EXPECT_EQ(ask.font.italic(), QByteArray(ask.differs) == "italic");
        EXPECT_EQ(ask.font.underline(), QByteArray(ask.differs) == "underline");
    }
}
