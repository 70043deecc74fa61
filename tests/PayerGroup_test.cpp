/*
 * Runs a table of payer group numbers, with an absent one among them, through PayerGroup::of and
 * compares the description, account and column of each booking. The rows pin which groups share a
 * booking: 1 and 6, 2 and 4, 3 and 5.
 */
#include "modules/akuntansi/PayerGroup.h"

#include <gtest/gtest.h>

TEST(PayerGroup, EachGroupIsBookedUnderItsReceivableWithItsDescriptionAndColumn)
{
    const struct {
        std::optional<int> group;
        const char *description;
        const char *account;
        const char *column;
    } cases[] = {
        {1, "Piutang Pasien Perjanjian", "11470000140201", "umum"},
        {2, "Piutang BPJS", "11450000140201", "bpjs"},
        {3, "Piutang Perusahaan", "11440000140201", "perusahaan"},
        {4, "Piutang BPJS", "11450000140201", "bpjs"},
        {5, "Piutang Perusahaan", "11440000140201", "perusahaan"},
        {6, "Piutang Pasien Perjanjian", "11470000140201", "umum"},
        // Outside the table: the contract patients' account, no description, in the total alone.
        {7, nullptr, "11470000140201", nullptr},
        {0, nullptr, "11470000140201", nullptr},
        {std::nullopt, nullptr, "11470000140201", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.group ? std::to_string(*c.group) : std::string("none"));
        const PayerGroup::Booking booking = PayerGroup::of(c.group);
        // A null pointer in the table stands for an absent value, and the optionals are compared
        // whole, so an empty string in place of no description would fail.
        EXPECT_EQ(booking.description,
                  c.description ? std::optional<QString>(QString::fromLatin1(c.description)) : std::nullopt);
        EXPECT_EQ(booking.account, QString::fromLatin1(c.account));
        EXPECT_EQ(booking.column, c.column ? std::optional<QString>(QString::fromLatin1(c.column)) : std::nullopt);
    }
}
