#pragma once
// A random sequence whose next fractions a test can lay down; past the
// script it goes on with the seeded sequence, so a test only scripts the
// draws it cares about.
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "game/Random.h"

namespace zarvel::testing {

class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed) : Random(seed) {}

    std::deque<double> script;
    unsigned fractionsTaken = 0;

    double Fraction() override {
        ++fractionsTaken;
        if (!script.empty()) {
            const double f = script.front();
            script.pop_front();
            return f;
        }
        return Random::Fraction();
    }

    // The fraction that makes the next draw of 1 to n give k.
    void next(int k, int n) { script.push_back((k - 0.5) / n); }
    // The next draws of 1 to 25 name these cells of the number card. This
    // relies on the card drawing 1 to 25 and drawing again on a taken cell.
    void nextCells(std::initializer_list<int> cells) {
        for (const int k : cells) next(k, 25);
    }
};

} // namespace zarvel::testing
