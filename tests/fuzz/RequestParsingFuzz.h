#pragma once

#include <cstddef>
#include <cstdint>

// One connection's bytes through request collection and the decision taken for each
// complete request, up to where a request would be answered; no socket. The first byte
// chooses how the rest is cut into arrivals; the same bytes in one arrival must give the
// same requests, and every request must be well formed by the collector's own rules.
void fuzzRequestParsing(const std::uint8_t *data, std::size_t size);
