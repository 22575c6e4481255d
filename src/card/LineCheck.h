#pragma once
// The twelve lines of the 5 by 5 number card, cells 1 to 25 row by row, in
// the order the line check takes them.
#include <array>
#include <cstdint>

namespace zarvel {

using Line = std::array<int, 5>;
inline constexpr std::array<Line, 12> kaartLijnen{{
    {1, 2, 3, 4, 5},      {6, 7, 8, 9, 10},     {11, 12, 13, 14, 15},
    {16, 17, 18, 19, 20}, {21, 22, 23, 24, 25}, {1, 6, 11, 16, 21},
    {2, 7, 12, 17, 22},   {3, 8, 13, 18, 23},   {4, 9, 14, 19, 24},
    {5, 10, 15, 20, 25},  {1, 7, 13, 19, 25},   {21, 17, 13, 9, 5},
}};

// Taken cells as a bit set: bit k-1 for cell k.
bool HeeftVolleLijn(std::uint32_t taken);
// The free cells that are the last free cell of some line, as a bit set.
std::uint32_t Kansen(std::uint32_t taken);

} // namespace zarvel
