#pragma once

#include <cstddef>
#include <cstdint>

// The query decoder on any bytes read one character per byte, as the socket delivers
// them: it fails exactly on a "%" without a hexadecimal digit after it, never grows the
// text, and gives back any text whose UTF-8 bytes were all percent-encoded.
void fuzzURLDecode(const std::uint8_t *data, std::size_t size);
