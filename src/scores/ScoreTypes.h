#pragma once
// The top-10 table as the game window, the score window and the score file
// share it.
#include <array>
#include <cstddef>
#include <string>

namespace zarvel {

// The longest player's name the game keeps, in characters (the rest of a
// longer one is dropped); it bounds what a score file can hold.
inline constexpr std::size_t longestName = 255;

struct ScoreEntry {
    std::string strNaam;   // empty in an empty slot
    std::string strNiveau; // "G", "M", or empty in an empty slot
    double dblScore = 0;
    bool operator==(const ScoreEntry&) const = default;
};

// A top-10 table, ranks 1 to 10 at index 1 to 10 (index 0 unused).
using ScoreTable = std::array<ScoreEntry, 11>;

// A score file as read: whole and clean, garbled (read as far as it goes),
// or there but unreadable.
enum class ScoreFileState { Clean, Garbled, Unreadable };

} // namespace zarvel
