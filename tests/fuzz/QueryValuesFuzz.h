#pragma once

#include <cstddef>
#include <cstdint>

// The query-pair splitter on any text: every position, key and part count it reports
// agrees with a plain scan of the text for "&" and "=".
void fuzzQueryValues(const std::uint8_t *data, std::size_t size);
