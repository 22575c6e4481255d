#pragma once
// The twelve lines of the 5 by 5 number card, cells 1 to 25 row by row.
#include <array>
#include <cstdint>

namespace zarvel {

using Line = std::array<int, 5>;
extern const std::array<Line, 12> kaartLijnen;

// Taken cells as a bit set: bit k-1 for cell k.
bool HeeftVolleLijn(std::uint32_t taken);
// The free cells that are the last free cell of some line, as a bit set.
std::uint32_t Kansen(std::uint32_t taken);

} // namespace zarvel
