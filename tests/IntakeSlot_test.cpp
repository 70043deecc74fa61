/*
 * Pins the exact lookup of an intake slot by name and the checklist line built from the first
 * row's slot text. The two treat blanks differently: the lookup refuses " Sore", while the
 * checklist line finds its slot for " Malam " too.
 */
#include "modules/labels/IntakeSlot.h"

#include <gtest/gtest.h>

TEST(IntakeSlot, SlotsAreNamedExactly)
{
    for (const char *name : {"Pagi", "Siang", "Sore", "Malam"})
        EXPECT_EQ(IntakeSlot::named(QString::fromLatin1(name))->name.toStdString(), name);
    for (const char *name : {"pagi", "SIANG", " Sore", "", "Subuh"})
        EXPECT_FALSE(IntakeSlot::named(QString::fromLatin1(name))) << name;
    EXPECT_EQ(IntakeSlot::named(QStringLiteral("Malam"))->flag.toStdString(), "ismalam");
}

TEST(IntakeSlot, TheChecklistLineComesFromTheFirstRowsSlot)
{
    // No row and a row without a slot name differ: nullopt gives three blanks, while "" and " - "
    // give one.
    const struct {
        std::optional<QString> firstRow;
        const char *line;
    } cases[] = {
        {std::nullopt, "   "},
        {QStringLiteral("Siang"), "Siang : 12:00 - 13:00"},
        {QStringLiteral(" Malam "), "Malam : 23:00 - 00:00"},
        {QStringLiteral(" Pagi "), "Pagi : 06:00 - 07:00"},
        {QStringLiteral("Pagi"), "Pagi : 06:00 - 07:00"},
        {QStringLiteral("Sore"), "Sore 18:00 - 19:00"},
        {QStringLiteral(" - "), " "},
        {QStringLiteral(""), " "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.firstRow.value_or(QStringLiteral("no row")).toStdString());
        EXPECT_EQ(IntakeSlot::checklistLine(c.firstRow).toStdString(), c.line);
    }
}
