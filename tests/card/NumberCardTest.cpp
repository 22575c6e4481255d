// The number card: the deal, the opening draw, the draws after a word
// search, the scoring of a line and the restart of a game whose first card
// opens with a line.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "card/LineCheck.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// Pearson's statistic of observed counts against one expected count.
double chiSquare(const std::vector<int>& observed, double expected) {
    // Sums (o - e)^2 / e over all bins. For observed {12, 8} against 10 that gives 0.4 + 0.4 =
    // 0.8, and a larger value means the counts stray further from uniform.
    double x = 0;
    for (const int o : observed) x += (o - expected) * (o - expected) / expected;
    return x;
}

class NumberCard : public testing::GameTest {
protected:
    std::vector<Kleur> colours(const GameWindow& w) const {
        std::vector<Kleur> c;
        for (int k = 1; k <= 25; ++k) c.push_back(w.lblNummer[std::size_t(k)].backColor);
        return c;
    }
    // Frees every cell in kleurVrij, then takes the given ones in kleurGetrokken, with no cell
    // marked.
    static void takeOnly(GameWindow& w, const std::vector<int>& taken) {
        for (int k = 1; k <= 25; ++k) {
            w.lblNummer[std::size_t(k)].enabled = true;
            w.lblNummer[std::size_t(k)].backColor = kleurVrij;
        }
        for (const int k : taken) {
            w.lblNummer[std::size_t(k)].enabled = false;
            w.lblNummer[std::size_t(k)].backColor = kleurGetrokken;
        }
    }
    // True when all 25 cells are enabled and in kleurVrij, and their captions are 25 distinct
    // strings with none of them empty.
    static bool allFreeAndVrijWithNumbers(const GameWindow& w) {
        std::set<std::string> numbers;
        for (int k = 1; k <= 25; ++k) {
            const Label& c = w.lblNummer[std::size_t(k)];
            if (!c.enabled || c.backColor != kleurVrij) return false;
            numbers.insert(c.caption);
        }
        return numbers.size() == 25 && !numbers.count("");
    }
    // A word search ended without the word: " KIES     1 NUMMER" on offer.
    GameWindow& oneCellOffered(int v = 1) {
        GameWindow& w = open(v);
        startSearch(w);
        missWord(w);
        EXPECT_TRUE(w.cmd1Nummer.offered());
        return w;
    }
};

TEST_F(NumberCard, ADealPlacesEachNumberOnceFreesEveryCellAndKeepsTheColours) {
    GameWindow& w = open(1);
    const std::array<Kleur, 3> pattern{kleurVrij, kleurGetrokken, kleurKans};
    // Mixed colours and alternating enabled flags, so the deal must free every cell while leaving
    // each colour as it was.
    for (int k = 1; k <= 25; ++k) {
        w.lblNummer[std::size_t(k)].backColor = pattern[std::size_t(k % 3)];
        w.lblNummer[std::size_t(k)].enabled = k % 2 == 0;
    }
    const std::vector<Kleur> before = colours(w);
    w.blnVolleRij = true;
    w.NummersVerdelen();
    testing::expectFreshDeal(w);
    EXPECT_EQ(colours(w), before);
}

TEST_F(NumberCard, TheOpeningDrawTakesTenDifferentCellsAndResetsTheOldColours) {
    GameWindow& w = open(1);
    w.txtStarten.text = "1"; // a later card: a line in the draw does not restart the game
    for (int run = 0; run < 500; ++run) {
        // Switching the old colour between runs makes both kleurKans and kleurGetrokken leftovers
        // show up if the draw fails to reset them.
        for (int k = 1; k <= 25; ++k) w.lblNummer[std::size_t(k)].backColor = run % 2 ? kleurKans : kleurGetrokken;
        std::vector<std::string> numbers;
        for (int k = 1; k <= 25; ++k) numbers.push_back(w.lblNummer[std::size_t(k)].caption);
        w.KiesTienNummers();
        ASSERT_EQ(takenCells(w), 10) << "run " << run;
        // Taking cell k sets bit k - 1, so the line test below can look up any cell with one
        // shift.
        std::uint32_t taken = 0;
        for (int k = 1; k <= 25; ++k)
            if (!w.lblNummer[std::size_t(k)].enabled) taken |= 1u << (k - 1);
        for (int k = 1; k <= 25; ++k) {
            const Label& c = w.lblNummer[std::size_t(k)];
            ASSERT_EQ(c.caption, numbers[std::size_t(k - 1)]) << "the numbers stay";
            if (!c.enabled) {
                ASSERT_EQ(c.backColor, kleurGetrokken);
                continue;
            }
            // Free: marked exactly when the other four of one of its lines are taken.
            bool closesALine = false;
            // A free cell should be kleurKans exactly when some line through it has its other four
            // cells taken; others counts those taken cells for each line.
            for (const Line& line : kaartLijnen) {
                int others = 0;
                bool on = false;
                for (const int cell : line) {
                    if (cell == k) on = true;
                    else others += (taken >> (cell - 1)) & 1u;
                }
                closesALine = closesALine || (on && others == 4);
            }
            ASSERT_EQ(c.backColor, closesALine ? kleurKans : kleurVrij) << "run " << run << ", cell " << k;
        }
    }
}

TEST_F(NumberCard, DealsAndDrawsAreUniform) {
    announceSeed(kSeed);
    GameWindow& w = open(1);

    // Where each number lands: 25 x 25 bins over 25000 deals.
    constexpr int deals = 25000;
    std::vector<int> placed(625, 0);
    for (int i = 0; i < deals; ++i) {
        w.NummersVerdelen();
        // The bin index is (number - 1) * 25 + (cell - 1), so number 3 landing in cell 5 counts at
        // 2 * 25 + 4 = 54. Each of the 625 bins expects 25000 / 25 = 1000.
        for (int k = 1; k <= 25; ++k) ++placed[std::size_t((std::stoi(w.lblNummer[std::size_t(k)].caption) - 1) * 25 + k - 1)];
    }
    EXPECT_LT(chiSquare(placed, deals / 25.0), 687.0) << "576 degrees of freedom, p = 0.001";

    // How often each cell is among the ten of an opening draw.
    constexpr int openings = 20000;
    w.txtStarten.text = "1";
    std::vector<int> opened(25, 0);
    // Each opening draw takes ten of the 25 cells, so every cell expects 20000 * 10 / 25 = 8000
    // hits.
    for (int i = 0; i < openings; ++i) {
        w.KiesTienNummers();
        for (int k = 1; k <= 25; ++k) opened[std::size_t(k - 1)] += w.lblNummer[std::size_t(k)].enabled ? 0 : 1;
    }
    EXPECT_LT(chiSquare(opened, openings * 10 / 25.0), 51.2) << "24 degrees of freedom, p = 0.001";

    // One cell drawn on a card whose cells 1 to 10 are taken.
    constexpr int draws = 15000;
    std::vector<int> drawn(15, 0);
    std::vector<int> firstTen;
    for (int k = 1; k <= 10; ++k) firstTen.push_back(k);
    // Resetting to cells 1..10 before each draw keeps the same 15 cells free, so each of them
    // expects 15000 / 15 = 1000 draws.
    for (int i = 0; i < draws; ++i) {
        takeOnly(w, firstTen);
        w.KiesEenNummer();
        ASSERT_EQ(takenCells(w), 11);
        for (int k = 11; k <= 25; ++k)
            if (!w.lblNummer[std::size_t(k)].enabled) ++drawn[std::size_t(k - 11)];
    }
    EXPECT_LT(chiSquare(drawn, draws / 15.0), 36.1) << "14 degrees of freedom, p = 0.001";
}

TEST_F(NumberCard, ALineIsWorth50BeforeTheBonusAnd100After) {
    for (const int phase : {1, 2}) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        ui.clear();
        GameWindow& w = open(4);
        w.mnuMoeilijkClick();
        startSearch(w);
        findWord(w);
        ASSERT_TRUE(w.cmd2Nummers.offered());
        // Set directly, so that one pass scores a line before the bonus and the other pass scores
        // one after it.
        w.intBonusFase = std::int16_t(phase);
        takeOnly(w, {1, 2, 3, 4});
        const int points = w.intPunten;
        const int painting = w.intAfbeelding;

        std::string pointsShown, scoreHeld;
        bool secondCellTaken = false;
        // Runs while the PROFICIAT box is open and records what the player sees at that moment:
        // the old points, and both drawn cells already taken.
        ui.whileOpen = [&](const Box& b) {
            if (b.title != "PROFICIAT !") return;
            pointsShown = w.lblPunten.caption;
            scoreHeld = w.txtScore.text;
            secondCellTaken = !w.lblNummer[5].enabled && !w.lblNummer[20].enabled;
        };
        rng.nextCells({5, 20}); // the first completes row 1; the second is drawn all the same
        w.cmd2NummersClick();
        ui.whileOpen = nullptr;

        ASSERT_EQ(count("PROFICIAT !"), 1);
        EXPECT_EQ(ui.boxes.back().text, "Je haalde een ZARVEL !");
        EXPECT_EQ(ui.boxes.back().style, 64);
        EXPECT_EQ(pointsShown, std::to_string(points)) << "the old points during the message";
        EXPECT_EQ(scoreHeld, std::to_string(points));
        EXPECT_TRUE(secondCellTaken);
        const int value = phase == 1 ? 50 : 100;
        EXPECT_EQ(w.intPunten, points + value);
        EXPECT_EQ(w.lblPunten.caption, std::to_string(points + value));
        EXPECT_EQ(w.txtScore.text, std::to_string(points + value));

        EXPECT_TRUE(allFreeAndVrijWithNumbers(w));
        EXPECT_FALSE(w.blnVolleRij);
        // The card moves on to the next painting, wrapping from 25 back to 1.
        EXPECT_EQ(w.intAfbeelding, painting % 25 + 1);
        EXPECT_TRUE(w.cmd10Nummers.offered());
        EXPECT_EQ(cardButtonsOffered(w), 1);
        EXPECT_FALSE(w.woordZoektocht());
        EXPECT_FALSE(w.tmrTijd.enabled);
    }
}

TEST_F(NumberCard, ADrawThatCompletesTwoLinesScoresOnce) {
    GameWindow& w = oneCellOffered();
    // Two lines that each lack only cell 13, so drawing 13 completes both. A single PROFICIAT and
    // 50 points show that they count as one line.
    takeOnly(w, {1, 7, 19, 25, 21, 17, 9, 5});
    rng.nextCells({13});
    w.cmd1NummerClick();
    EXPECT_EQ(count("PROFICIAT !"), 1);
    EXPECT_EQ(w.intPunten, 50);
}

TEST_F(NumberCard, ADrawWithoutALineStartsTheNextWordSearchAtOnce) {
    GameWindow& w = oneCellOffered();
    takeOnly(w, {1, 2, 3});
    rng.nextCells({25});
    w.cmd1NummerClick();
    EXPECT_FALSE(w.lblNummer[25].enabled);
    EXPECT_EQ(count("PROFICIAT !"), 0);
    EXPECT_TRUE(w.woordZoektocht());
    EXPECT_EQ(cardButtonsOffered(w), 0);
    // The points stay at 0 because no line was scored.
    EXPECT_EQ(w.lblPunten.caption, "0");
}

TEST_F(NumberCard, ALineInTheFirstOpeningDrawStartsTheGameAgain) {
    GameWindow& w = open(2, "Anna");
    // Queued as the answer to the name prompt that the restart shows.
    ui.names.push_back("Anna");
    bool freedDuringMessage = false, startOffered = false;
    ui.whileOpen = [&](const Box& b) {
        if (b.title != "OEPS ! EEN FOUTJE !") return;
        freedDuringMessage = allFreeAndVrijWithNumbers(w);
        startOffered = w.cmdStart.offered();
    };
    // Cells 1 to 5 are among the ten, so the game's first opening draw holds a line and the game
    // starts again.
    rng.nextCells({1, 2, 3, 4, 5, 8, 12, 16, 19, 23});
    w.cmd10NummersClick();
    ui.whileOpen = nullptr;

    ASSERT_EQ(count("OEPS ! EEN FOUTJE !"), 1);
    const std::vector<Box> boxes = ui.boxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1].text, "Er is een fout opgetreden ! Even opnieuw starten.");
    EXPECT_EQ(boxes[1].style, 48);
    EXPECT_TRUE(freedDuringMessage);
    EXPECT_TRUE(startOffered) << "the button gave way before the draw";
    EXPECT_EQ(boxes[2].kind, Box::Kind::Input) << "the name is asked again";
    // After the restart the turn is 1, the points are 0 and txtStarten is back at "0", so the next
    // opening draw again counts as the game's first.
    EXPECT_EQ(w.intBeurt, 1);
    EXPECT_EQ(w.intPunten, 0);
    EXPECT_EQ(w.txtStarten.text, "0");
    EXPECT_TRUE(w.cmd10Nummers.offered());
    EXPECT_EQ(cardButtonsOffered(w), 1);
    EXPECT_EQ(takenCells(w), 0);
    EXPECT_TRUE(allFreeAndVrijWithNumbers(w)) << "the card of the new game is all in the free colour";
}

TEST_F(NumberCard, ALineInALaterOpeningDrawIsScoredAtTheNextPress) {
    GameWindow& w = open(4);
    startSearch(w);
    // Four found words lead to the BONUS message, after which cmd10Nummers is on offer.
    for (int turn = 1; turn <= 4; ++turn) {
        findWord(w);
        if (turn < 4) nextSearch(w);
    }
    ASSERT_EQ(count("BONUS"), 1);
    ASSERT_TRUE(w.cmd10Nummers.offered());
    const int points = w.intPunten;
    const std::size_t before = ui.boxes.size();

    // Cells 21 to 25 form a line, but txtStarten is no longer "0", so this later draw only sets
    // blnVolleRij and shows no message.
    rng.nextCells({21, 22, 23, 24, 25, 1, 7, 9, 13, 15});
    w.cmd10NummersClick();
    EXPECT_EQ(ui.boxes.size(), before) << "no message, no new game";
    EXPECT_TRUE(w.blnVolleRij);
    EXPECT_EQ(takenCells(w), 10);
    EXPECT_TRUE(w.cmdStart.offered());

    w.cmdStartClick();
    missWord(w);
    // The line already on the card is scored at this press, worth 100 now that the bonus has come.
    w.cmd1NummerClick();
    EXPECT_EQ(count("PROFICIAT !"), 1);
    EXPECT_EQ(w.intPunten, points + 100);
}

} // namespace
} // namespace zarvel
