/*
 * Checks the text DoseLine::of builds from a usage and a unit, one table row per case, including
 * NULL values and usages without an x.
 */
#include "modules/labels/DoseLine.h"

#include <gtest/gtest.h>

TEST(DoseLine, UsageAndUnitGiveTheDoseLine)
{
    const QVariant null;
    // The usage is split at x in either case and its pieces are not trimmed: "2 x 1" gives "2 "
    // and " 1", hence the doubled blanks. Without an x the line is empty, even with a unit.
    const struct {
        const char *name;
        QVariant usage;
        QVariant unit;
        const char *line;
    } cases[] = {
        {"times x amount", QStringLiteral("3x1"), QStringLiteral("Tablet"), "3 x Sehari 1 Tablet"},
        {"upper-case X, the unit as stored", QStringLiteral("3X1"), QStringLiteral("TABLET"), "3 x Sehari 1 TABLET"},
        {"blanks kept", QStringLiteral("2 x 1"), QStringLiteral("Kapsul"), "2  x Sehari  1 Kapsul"},
        {"third piece dropped", QStringLiteral("3x1x2"), QStringLiteral("Tablet"), "3 x Sehari 1 Tablet"},
        {"NULL unit", QStringLiteral("3x1"), null, "3 x Sehari 1 "},
        {"nothing before the x", QStringLiteral("x1"), QStringLiteral("Sachet"), " x Sehari 1 Sachet"},
        {"nothing after the x", QStringLiteral("3x"), QStringLiteral("Sendok"), "3 x Sehari  Sendok"},
        {"no x", QStringLiteral("bila perlu"), QStringLiteral("Tablet"), ""},
        {"empty", QString(""), QStringLiteral("Tablet"), ""},
        {"NULL usage", null, QStringLiteral("Tablet"), ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // As std::string, a null QString and an empty one both equal "".
        EXPECT_EQ(DoseLine::of(c.usage, c.unit).toStdString(), c.line);
    }
}
