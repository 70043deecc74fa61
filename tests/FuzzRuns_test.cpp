// A short fuzzing run of every target in the ordinary build: inputs grown from the kept
// corpus by byte changes, splices and characters that decoders treat specially, a fixed
// number of them, so the run costs the same on every machine. TOLVANE_FUZZ_SEED gives
// other inputs; a failure names the seed and the input.
#include "tests/fuzz/FuzzTarget.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>

#include <gtest/gtest.h>

#include <exception>
#include <ostream>
#include <random>

// Test names and failures show a target by its name.
void PrintTo(const FuzzTarget &target, std::ostream *out)
{
    *out << target.name;
}

namespace {

constexpr int runsPerTarget = 20000;

// Bytes that parsers and decoders handle apart: escapes, separators, and UTF-8 of
// characters such as the zero-width no-break space, noncharacters, surrogates, overlong
// and out-of-range forms.
const QList<QByteArray> &specialBytes()
{
    static const QList<QByteArray> tokens = {
        "%", "%25", "+", "&", "=", "?", "/", "\r\n", "\r\n\r\n", " HTTP/1.1", "GET /", "Host: ",
        "%00", "%C0%AF", "%EF%BB%BF", "%F4%90%80%80", QByteArray(1, '\0'), "\x7F", "\x80", "\xFF",
        "\xC2\xA0", "\xE2\x80\x8B", "\xE2\x80\xA8", "\xEF\xBB\xBF", "\xEF\xBF\xBE", "\xEF\xBF\xBF",
        "\xED\xA0\x80", "\xF4\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xC0\x80", "\xE0\x80\xAF",
    };
    return tokens;
}

QList<QByteArray> corpusOf(const char *target)
{
    QList<QByteArray> inputs;
    const QDir corpus(QStringLiteral(TOLVANE_FUZZ_CORPUS "/") + QLatin1String(target));
    for (const QString &name : corpus.entryList(QDir::Files, QDir::Name)) {
        QFile file(corpus.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            inputs.append(file.readAll());
    }
    if (inputs.isEmpty())
        inputs.append(QByteArray());
    return inputs;
}

class Mutator {
public:
    Mutator(QList<QByteArray> corpus, unsigned seed) : corpus_(std::move(corpus)), random_(seed) {}

    QByteArray next()
    {
        QByteArray input = corpus_.at(below(corpus_.size()));
        for (int changes = 1 + below(4); changes > 0; --changes)
            change(input);
        return input.left(4096);
    }

private:
    qsizetype below(qsizetype bound) { return bound <= 1 ? 0 : qsizetype(random_() % quint64(bound)); }

    void change(QByteArray &input)
    {
        const qsizetype at = below(input.size() + 1);
        switch (below(6)) {
        case 0:
            if (!input.isEmpty())
                input[below(input.size())] = char(random_());
            break;
        case 1:
            input.insert(at, char(random_()));
            break;
        case 2:
            input.remove(at, 1 + below(8));
            break;
        case 3:
            input.insert(at, specialBytes().at(below(specialBytes().size())));
            break;
        case 4: {
            const QByteArray &other = corpus_.at(below(corpus_.size()));
            const qsizetype from = below(other.size());
            input.insert(at, other.mid(from, 1 + below(other.size() - from)));
            break;
        }
        default:
            if (!input.isEmpty())
                input[below(input.size())] ^= char(1 << below(8));
        }
    }

    QList<QByteArray> corpus_;
    std::mt19937_64 random_;
};

unsigned seed()
{
    bool given = false;
    const unsigned value = qEnvironmentVariable("TOLVANE_FUZZ_SEED").toUInt(&given);
    return given ? value : 1237u;
}

class FuzzRuns : public testing::TestWithParam<FuzzTarget> {};

TEST_P(FuzzRuns, EveryGrownInputKeepsItsTargetsPromises)
{
    const FuzzTarget &target = GetParam();
    Mutator mutator(corpusOf(target.name), seed());
    for (int run = 0; run < runsPerTarget; ++run) {
        const QByteArray input = mutator.next();
        try {
            target.run(reinterpret_cast<const std::uint8_t *>(input.constData()), std::size_t(input.size()));
        } catch (const std::exception &broken) {
            FAIL() << target.name << ", seed " << seed() << ", run " << run << ": " << broken.what()
                   << "\ninput (hex): " << input.toHex().constData();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzRuns, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()),
                         [](const testing::TestParamInfo<FuzzTarget> &info) { return std::string(info.param.name); });

} // namespace
