#include "game/Random.h"

namespace zarvel {

double Random::Fraction() {
    // 53 random bits give every double in [0, 1) on the grid 2^-53.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::Draw(int n) {
    int k = static_cast<int>(Fraction() * n) + 1;
    // A scripted fraction of exactly 1 must still name a valid draw.
    return k > n ? n : (k < 1 ? 1 : k);
}

} // namespace zarvel
