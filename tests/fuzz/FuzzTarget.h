#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// One fuzzed entry point: it takes any bytes, and throws a FuzzViolation when the code
// under test breaks one of its promises. The fuzzer and the corpus replay test both go
// through fuzzTargets(), so a corpus file always reaches the code it was found for.
struct FuzzTarget {
    const char *name;  // also the folder of its corpus under tests/fuzz/corpus/
    void (*run)(const std::uint8_t *data, std::size_t size);
};

std::span<const FuzzTarget> fuzzTargets();
