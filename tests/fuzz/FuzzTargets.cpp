/*
 * Lists the fuzz targets by name; the array is static because the returned span only points into
 * it.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "tests/fuzz/QueryValuesFuzz.h"
#include "tests/fuzz/RequestParsingFuzz.h"
#include "tests/fuzz/URLDecodeFuzz.h"

#include <array>

std::span<const FuzzTarget> fuzzTargets()
{
    static constexpr std::array targets = {
        FuzzTarget{"request", &fuzzRequestParsing},
        FuzzTarget{"urldecode", &fuzzURLDecode},
        FuzzTarget{"query", &fuzzQueryValues},
    };
    return targets;
}
