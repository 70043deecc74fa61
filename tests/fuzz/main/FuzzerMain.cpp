// libFuzzer's entry points for the program's fuzz targets: TOLVANE_FUZZ_TARGET names the
// one to run (see fuzzTargets()).
#include "tests/fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const FuzzTarget *chosen = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    const char *name = std::getenv("TOLVANE_FUZZ_TARGET");
    for (const FuzzTarget &target : fuzzTargets())
        if (name && std::strcmp(name, target.name) == 0)
            chosen = &target;
    if (!chosen) {
        std::fprintf(stderr, "TOLVANE_FUZZ_TARGET must name one of:");
        for (const FuzzTarget &target : fuzzTargets())
            std::fprintf(stderr, " %s", target.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    chosen->run(data, size);
    return 0;
}
