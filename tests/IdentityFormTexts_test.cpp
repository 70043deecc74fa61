/*
 * Checks the small text builders of the identity forms: the birth date handed to the age
 * calculation, the printed date and time with Indonesian month names, and the joined lines for
 * age, name and address.
 */
#include "modules/e-rekammedis/IdentityFormTexts.h"

#include <gtest/gtest.h>

TEST(IdentityFormTexts, ReadsTheBirthDateOfEitherQueryShapeForTheAge)
{
    // The day comes first, with or without blanks around the dashes, and the result puts the year
    // first with slashes. A day the calendar lacks, such as 29 February 2001, gives an empty text,
    // and so does a date written year first.
    const struct {
        const char *tgllahir;
        const char *expected;
    } cases[] = {
        {"05-03-1980", "1980/03/05"},
        {"05 - 03 - 1980", "1980/03/05"},
        {"29 - 02 - 2000", "2000/02/29"},
        {"29-02-2001", ""},
        {"", ""},
        {"1980-03-05", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tgllahir);
        EXPECT_EQ(IdentityFormTexts::birthDateForAge(QString::fromLatin1(c.tgllahir)).toStdString(), c.expected);
    }
}

TEST(IdentityFormTexts, ComposesTheTextsWithTheirSeparators)
{
    const QDateTime clock(QDate(2021, 3, 5), QTime(9, 7, 30));
    EXPECT_EQ(IdentityFormTexts::printedAt(clock, QStringLiteral(" Jam ")), QStringLiteral("05 Maret 2021 Jam 09:07"));
    EXPECT_EQ(IdentityFormTexts::printedAt(clock, QStringLiteral(" Jam : ")), QStringLiteral("05 Maret 2021 Jam : 09:07"));
    // The calendar year, also in the last days of December that belong to the next week-based year.
    EXPECT_EQ(IdentityFormTexts::printedDate(QDateTime(QDate(2024, 12, 30), QTime(23, 59))),
              QStringLiteral("30 Desember 2024"));
    EXPECT_EQ(IdentityFormTexts::printedTime(clock), QStringLiteral(" Jam : 09:07"));
    EXPECT_EQ(IdentityFormTexts::ageFirst(QStringLiteral("41 thn 0 bln 0 hari"), QStringLiteral("05-03-1980")),
              QStringLiteral("41 thn 0 bln 0 hari / 05-03-1980"));
    // A missing age leaves the separator and its blanks in place.
    EXPECT_EQ(IdentityFormTexts::birthDateFirst(QStringLiteral("05 - 03 - 1980"), QString()),
              QStringLiteral("05 - 03 - 1980   /  "));
    EXPECT_EQ(IdentityFormTexts::nameAndRecordNumber(QStringLiteral("Siti"), QStringLiteral("00012345")),
              QStringLiteral("Siti No. RM 00012345"));
    // Null columns count as empty text while the commas and the "Kec." label stay, so the number
    // of blanks matters here.
    EXPECT_EQ(IdentityFormTexts::address(QStringLiteral("Jl. Melati 5"), QVariant(), QStringLiteral("Kota Surakarta")),
              QStringLiteral("Jl. Melati 5  ,Kec.   , Kota Surakarta"));
    EXPECT_EQ(IdentityFormTexts::address(QVariant(), QVariant(), QVariant()), QStringLiteral("  ,Kec.   , "));
}
