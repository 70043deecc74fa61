/*
 * Checks that text becomes a whole number of copies within signed 16 bits, with blanks skipped and
 * 0 for text without a leading number.
 */
#include "text/CopiesCount.h"
#include "text/Failure.h"

#include <gtest/gtest.h>

TEST(CopiesCount, ReadsTheLeadingNumberAndRoundsHalvesToEven)
{
    const struct {
        const char *value;
        int copies;
    } cases[] = {
        {"1", 1}, {"2.5", 2}, {"3.5", 4}, {"-0.5", 0}, {" 1 0 ", 10}, {"\t+3", 3}, {"1.2.3", 1},
        {"4e1", 40}, {"5D-1", 0}, {"12abc", 12}, {"abc", 0}, {"", 0}, {".6", 1},
        {"&H7FFF", 32767}, {"&hff", 255}, {"&O17", 15}, {"&O8", 0}, {"-32768", -32768},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CopiesCount(QString::fromLatin1(c.value)), c.copies);
    }
    // Hexadecimal gets no wrapping: &H8000 is 32768, one past the largest value, and throws.
    for (const char *outside : {"32768", "-32769", "1e10", "&H8000"})
        EXPECT_THROW(CopiesCount(QString::fromLatin1(outside)), Failure) << outside;
}
