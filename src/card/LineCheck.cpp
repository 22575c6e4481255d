#include "card/LineCheck.h"

namespace zarvel {

namespace {
constexpr std::array<std::uint32_t, 12> lineMasks() {
    std::array<std::uint32_t, 12> m{};
    for (std::size_t i = 0; i < kaartLijnen.size(); ++i)
        for (const int c : kaartLijnen[i]) m[i] |= 1u << (c - 1);
    return m;
}
constexpr auto masks = lineMasks();
} // namespace

bool HeeftVolleLijn(std::uint32_t taken) {
    for (const std::uint32_t m : masks)
        if ((taken & m) == m) return true;
    return false;
}

std::uint32_t Kansen(std::uint32_t taken) {
    std::uint32_t kans = 0;
    for (const std::uint32_t m : masks) {
        const std::uint32_t free = m & ~taken;
        // Exactly one free cell left in the line: it would complete it.
        if (free != 0 && (free & (free - 1)) == 0) kans |= free;
    }
    return kans;
}

} // namespace zarvel
