#pragma once
// A game window of variant 1 whose game ends with the points a test gives:
// the update of the top 10 as the end of a game makes it.
#include <ostream>
#include <string>
#include <vector>

#include "game/GameWindow.h"
#include "scores/ScoreTypes.h"
#include "support/GameFixture.h"

namespace zarvel {

// A rank as a failing check shows it.
inline void PrintTo(const ScoreEntry& e, std::ostream* os) {
    *os << '"' << e.strNaam << "\" \"" << e.strNiveau << "\" " << e.dblScore;
}

namespace testing {

class ScoreUpdate : public GameTest {
protected:
    GameWindow* w = nullptr;
    // Two records as the game writes them, and a file it did not write whole.
    const std::string records = "\"Anna\",\"G\",80\r\n\"Bert\",\"M\",40\r\n";
    const std::string garbled = "\"Anna\",\"G\",80\r\n\"kapot";
    void SetUp() override { w = &open(1, "Nieuw"); }

    // The update the end of a game makes, for a game of these points.
    void update(int points, bool moeilijk = false) {
        w->txtScore.text = std::to_string(points);
        w->txtNiveau.text = moeilijk ? "1" : "0";
        w->BewaarScore();
    }
    // What stands beside the score file of variant 1, its own name included,
    // but for the lock file that stays there once a game has ended.
    std::vector<std::string> besideScores() const {
        std::vector<std::string> names = namesIn(dataPath(""), "scores1.dat");
        std::erase(names, "scores1.dat.lock");
        return names;
    }
    static ScoreTable tableOf(const std::vector<double>& scores) {
        ScoreTable t{};
        for (std::size_t i = 0; i < scores.size(); ++i) t[i + 1] = {"r" + std::to_string(i + 1), "G", scores[i]};
        return t;
    }
    static std::vector<std::string> namesOf(const ScoreTable& t) {
        std::vector<std::string> n;
        for (int r = 1; r <= 10; ++r) n.push_back(t[std::size_t(r)].strNaam);
        return n;
    }
    static std::string emptyRecords(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += "\"\",\"\",0\r\n";
        return s;
    }
};

} // namespace testing
} // namespace zarvel
