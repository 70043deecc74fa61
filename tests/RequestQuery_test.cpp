#include "data/QueryValues.h"
#include "data/RequestQuery.h"
#include "text/Failure.h"
#include "text/URLDecode.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

std::optional<QString> attempt(const std::function<QString()> &read)
{
    try {
        return read();
    } catch (const Failure &) {
        return std::nullopt;
    }
}

} // namespace

// A query kept as sent gives every key and value the whole text decoded, then split,
// would give: an escaped "&" or "=" splits as the character does, and every other
// character (U+FEFF included) is kept.
TEST(RequestQuery, ValuesKeptAsSentReadAsTheWholeDecodedTextSplit)
{
    const struct {
        const char *sent;
        const char *key;
        std::optional<QString> value0;
        std::optional<QString> value1;
    } cases[] = {
        {"cetak-x=1&n=2", "cetak-x", QStringLiteral("1"), QStringLiteral("2")},
        {"k=a+b%2B&n=%C3%A9%80", "k", QStringLiteral("a b+"), QString(QChar(0xE9)) + QChar(0x20AC)},
        {"k=1%262", "k", QStringLiteral("1"), std::nullopt},  // "%26" splits: pair 1 is "2", no "="
        {"k=1%262=3", "k", QStringLiteral("1"), QStringLiteral("3")},
        {"k%3Dv&n=a%3db=c", "k", QStringLiteral("v"), QStringLiteral("a")},
        {"k=%EF%BB%BF&n=%EF%BB%BFx%EF%BB%BF", "k", QString(QChar(0xFEFF)),
         QChar(0xFEFF) + QStringLiteral("x") + QChar(0xFEFF)},
        {"k=%C3&n=%A9", "k", QString(QChar(0xC3)), QString(QChar(0xA9))},  // a sequence split by "&"
        {"k=%4%26n=%4", "k", QString(QChar(4)), QString(QChar(4))},
        {"k=&n=", "k", QString(), QString()},
        {"k&n", "k", std::nullopt, std::nullopt},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.sent);
        const QString sent = QString::fromLatin1(row.sent);
        const QueryValues kept(RequestQuery::encoded(sent));
        const QueryValues decoded(URLDecode(sent));
        EXPECT_EQ(kept.key(), QString::fromLatin1(row.key));
        EXPECT_EQ(attempt([&] { return kept.at(0); }), row.value0);
        EXPECT_EQ(attempt([&] { return kept.at(1); }), row.value1);
        for (qsizetype n = 0; n < 4; ++n)
            EXPECT_EQ(attempt([&] { return kept.at(n); }), attempt([&] { return decoded.at(n); })) << "value " << n;
        EXPECT_EQ(RequestQuery::encoded(sent).decoded(), URLDecode(sent));
    }
}

// A query the whole of which cannot be decoded reaches no endpoint, though the bad escape
// is in a value nobody reads.
TEST(RequestQuery, RefusesABadEscapeAnywhereBeforeAnyValueIsRead)
{
    for (const char *sent : {"k=1&n=%", "k=1&n=%G1", "k=%4&n=1", "k=1&n=%4+", "k=%%26n"}) {
        SCOPED_TRACE(sent);
        EXPECT_THROW(RequestQuery::encoded(QString::fromLatin1(sent)), Failure);
    }
}
