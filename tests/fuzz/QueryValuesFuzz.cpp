/*
 * Fuzzes QueryValues by comparing it with a second, simpler reading of the same text. parts() and
 * valueOf() split the query by plain walking and searching, and fuzzQueryValues requires the same
 * key, values and part count from QueryValues, including just outside the valid range. The same
 * bytes then go through requireKeptAsSentReadsAsDecoded, which compares a query decoded late with
 * one decoded first. A refusal arrives as a Failure, which attempt() turns into an empty optional
 * so that both sides can be compared.
 */
#include "tests/fuzz/QueryValuesFuzz.h"

#include "data/QueryValues.h"
#include "data/RequestQuery.h"
#include "tests/fuzz/FuzzViolation.h"
#include "text/Failure.h"
#include "text/URLDecode.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace {

// The parts between the "&"s, found by walking the text once.
std::vector<std::u16string> parts(const std::u16string &text)
{
    // Starting with one empty part means that "" gives one part and "a&" two. The result is never
    // empty, which front() in fuzzQueryValues depends on.
    std::vector<std::u16string> found(1);
    for (char16_t c : text) {
        if (c == u'&')
            found.emplace_back();
        else
            found.back().push_back(c);
    }
    return found;
}

// The text between a part's first "=" and the next one; nothing without an "=", and nothing
// for a value holding a NUL, which is refused before it could reach the database.
std::optional<std::u16string> valueOf(const std::u16string &part)
{
    const auto equals = part.find(u'=');
    if (equals == std::u16string::npos)
        return std::nullopt;
    // For "a=b=c" the first "=" is at 1 and the next at 3, so the value is the 3 - 1 - 1 = 1
    // character "b". Without a second "=" it runs to the end of the part.
    const auto next = part.find(u'=', equals + 1);
    std::u16string value =
        part.substr(equals + 1, next == std::u16string::npos ? std::u16string::npos : next - equals - 1);
    if (value.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    return value;
}

// Catches Failure and nothing else; another exception leaves the target and counts as a finding.
template <typename Read>
std::optional<QString> attempt(Read read)
{
    try {
        return read();
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// The bytes kept as sent read as their whole text decoded, then split, would read; a text
// that cannot be decoded as a whole is refused before anything is read.
void requireKeptAsSentReadsAsDecoded(const QString &sent)
{
    const std::optional<QString> whole = attempt([&] { return URLDecode(sent); });
    std::optional<QueryValues> kept;
    try {
        kept.emplace(RequestQuery::encoded(sent));
    } catch (const Failure &) {
    }
    // Refusal must agree in both directions. After this check and the return below, both optionals
    // hold a value, so whole can be dereferenced.
    FuzzViolation::require(kept.has_value() == whole.has_value(),
                           "a query kept as sent is refused exactly where the whole cannot be decoded");
    if (!kept)
        return;
    const QueryValues decoded(*whole);
    FuzzViolation::require(attempt([&] { return kept->key(); }) == attempt([&] { return decoded.key(); }),
                           "the key kept as sent is the decoded query's");
    // Parts are counted in the decoded text, where a "%26" has become a separating "&". The loop
    // includes n == parts, one past the last value, which both sides must refuse alike.
    const qsizetype parts = whole->count(u'&') + 1;
    for (qsizetype n = 0; n <= parts; ++n)
        FuzzViolation::require(attempt([&] { return kept->at(n); }) == attempt([&] { return decoded.at(n); }),
                               "value " + std::to_string(n) + " kept as sent is the decoded query's");
}

bool same(const std::optional<QString> &seen, const std::optional<std::u16string> &expected)
{
    if (seen.has_value() != expected.has_value())
        return false;
    // Presence is already known to be equal here, so an empty seen means that both are empty,
    // which counts as the same.
    return !seen || seen->toStdU16String() == *expected;
}

} // namespace

void fuzzQueryValues(const std::uint8_t *data, std::size_t size)
{
    // Invalid UTF-8 becomes replacement characters, so any input gives a usable text.
    const QString query = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QueryValues values(query);
    const std::vector<std::u16string> expected = parts(query.toStdU16String());
    const auto count = static_cast<qsizetype>(expected.size());

    const std::u16string &first = expected.front();
    // An empty first part has no key, while "=x" has one that is present but empty. Without "=",
    // find() returns npos and substr() takes the whole part.
    const std::optional<std::u16string> key =
        first.empty() ? std::nullopt : std::optional(first.substr(0, first.find(u'=')));
    FuzzViolation::require(same(attempt([&] { return values.key(); }), key), "the key is the name of part 0");

    // The range runs one step past each end: at(-1) and at(count) must both be refused.
    for (qsizetype n = -1; n <= count; ++n) {
        const std::optional<std::u16string> value =
            n >= 0 && n < count ? valueOf(expected[static_cast<std::size_t>(n)]) : std::nullopt;
        FuzzViolation::require(same(attempt([&] { return values.at(n); }), value),
                               "value " + std::to_string(n) + " is the text after the first \"=\" of its part, unless it holds a NUL");
    }
    // Tests the boundary from both sides: "a&b" has two parts, so asking for 2 succeeds and asking
    // for 3 fails.
    for (const qsizetype needed : {count, count + 1}) {
        const bool met = attempt([&] {
                             values.requireParts(needed);
                             // The empty text only signals success, because attempt() expects a
                             // QString from what it runs.
                             return QString();
                         }).has_value();
        FuzzViolation::require(met == (needed <= count), "a query has as many parts as \"&\"s plus one");
    }
    // Latin-1 maps each byte to one character, so here the bytes reach the decoder unchanged,
    // unlike in the UTF-8 reading above.
    requireKeptAsSentReadsAsDecoded(
        QString::fromLatin1(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
}
