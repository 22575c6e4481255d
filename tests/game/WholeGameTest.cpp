// Whole games played by a scripted player: every word found, missed or
// timed out on purpose (the lists hold one word), the draws the game offers,
// the bonus at turn 5, the end after the last turn and the top 10 after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// How a turn's word search ends in a script.
enum class End { Found, Missed, TimedOut };

struct GameScript {
    const char* name;
    int variant;
    bool moeilijk;
    // One entry per turn: 10 at Gemakkelijk, 15 at Moeilijk, checked before the game starts.
    std::vector<End> turns;
    // When set, the score window is shown before the game, so the top 10 is written while that
    // window is open.
    bool scoreWindowOpen;
};

// One-letter names keep the script tables readable.
constexpr End F = End::Found, M = End::Missed, T = End::TimedOut;

// The end message for a given total, with CR LF line breaks.
std::string endText(int points) {
    return "Je totaalscore is " + std::to_string(points) +
           " punten !\r\n\r\nKijk bij 'Hoogste Scores' in het Menu\r\n   of je een TOP-score haalde\r\n\r\n"
           "Je kan in het Menu een 'Nieuwe Zarvel' kiezen\r\n   of 'Stoppen' met Zarvel.";
}

class WholeGame : public testing::GameTest, public ::testing::WithParamInterface<GameScript> {};

TEST_P(WholeGame, PointsTurnsBonusAndEndFollowTheScript) {
    const GameScript& s = GetParam();
    announceSeed(kSeed);
    GameWindow& w = open(s.variant, "Anna");
    if (s.moeilijk) w.mnuMoeilijkClick();
    if (s.scoreWindowOpen) w.mnuScoresClick();
    // The script length must match the level's turn count, so a wrong script fails at once instead
    // of running out of turns.
    const int turns = s.moeilijk ? 15 : 10;
    ASSERT_EQ(int(s.turns.size()), turns);
    startSearch(w);

    int expected = 0;
    bool bonusCame = false;
    for (int i = 0; i < turns; ++i) {
        SCOPED_TRACE("turn " + std::to_string(i + 1));
        ASSERT_TRUE(w.woordZoektocht());
        ASSERT_EQ(w.intBeurt, i + 1);
        EXPECT_EQ(cardButtonsOffered(w), 0) << "no card button during a word search";
        EXPECT_EQ(w.tmrTijd.enabled, s.moeilijk);
        const int bonusBefore = count("BONUS");
        // A snapshot of the card taken before the turn ends: its taken cells, its colours and the
        // box count.
        const int cardBefore = takenCells(w);
        std::vector<Kleur> coloursBefore;
        for (int k = 1; k <= 25; ++k) coloursBefore.push_back(w.lblNummer[std::size_t(k)].backColor);
        const std::size_t boxesBefore = ui.boxes.size();

        switch (s.turns[std::size_t(i)]) {
        case End::Found:
            findWord(w);
            // Only a found word earns points at once, 20 each; missed and timed-out words earn
            // nothing.
            expected += 20;
            break;
        case End::Missed:
            missWord(w);
            break;
        case End::TimedOut:
            guess(w, wrongGuess(s.variant));
            EXPECT_TRUE(w.tmrTijd.enabled) << "a wrong guess with rows left leaves the countdown running";
            // A timed-out turn starts with a wrong guess and no ticks spent, so runOutOfTime must
            // take the full limit, for example 60 ticks for variant 2.
            EXPECT_EQ(runOutOfTime(w), w.var.intTijdslimiet);
            break;
        }
        EXPECT_FALSE(w.woordZoektocht());
        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_EQ(w.intBeurt, i + 2);
        EXPECT_EQ(w.intPunten, expected);

        // The bonus follows the word search that moves the turn to 5 (the fourth), unless that
        // search timed out: index 3 gives 3 + 2 = 5.
        const bool bonusNow = i + 2 == 5 && s.turns[std::size_t(i)] != End::TimedOut;
        EXPECT_EQ(count("BONUS") - bonusBefore, bonusNow ? 1 : 0);
        if (bonusNow) {
            bonusCame = true;
            const Box& bonus = ui.boxes.back();
            EXPECT_EQ(bonus.text, "Vanaf nu is een Zarvel 100 punten waard !");
            EXPECT_EQ(bonus.style, 48);
            EXPECT_EQ(w.intBonusFase, 2);
            EXPECT_TRUE(w.cmd10Nummers.offered());
            EXPECT_FALSE(w.cmd1Nummer.enabled || w.cmd1Nummer.visible);
            EXPECT_FALSE(w.cmd2Nummers.enabled || w.cmd2Nummers.visible);
            // The bonus deals a new card: its numbers stand on the old colours, and the letter
            // board is emptied, until the opening draw.
            EXPECT_EQ(takenCells(w), 0) << "a new card is dealt";
            for (int k = 1; k <= 25; ++k)
                EXPECT_EQ(w.lblNummer[std::size_t(k)].backColor, coloursBefore[std::size_t(k - 1)])
                    << "the new numbers stand on the old colours until the opening draw, cell " << k;
            for (int k = 1; k <= w.var.intVakjes; ++k) {
                EXPECT_EQ(w.lblLetter[std::size_t(k)].caption, "") << "board cell " << k;
                EXPECT_EQ(w.lblLetter[std::size_t(k)].backColor, kleurVrij) << "board cell " << k;
            }
        } else if (i + 1 < turns) {
            const bool found = s.turns[std::size_t(i)] == End::Found;
            EXPECT_EQ(w.cmd2Nummers.offered(), found);
            EXPECT_EQ(w.cmd1Nummer.offered(), !found);
            EXPECT_EQ(cardButtonsOffered(w), 1);
        }
        EXPECT_EQ(w.intBonusFase, bonusCame ? 2 : 1);

        if (i + 1 == turns) {
            // The end: the result message, then (no bonus) the end message,
            // and the card as the last word search left it.
            ASSERT_EQ(ui.boxes.size(), boxesBefore + 2);
            EXPECT_EQ(ui.boxes.back().title, "EINDE VAN DEZE ZARVEL");
            EXPECT_EQ(takenCells(w), cardBefore) << "the earned draw is never made";
            break;
        }
        // nextSearch returns the lines the draw completed, at most one here; each line is worth 50
        // before the bonus and 100 after it.
        const int lines = nextSearch(w);
        EXPECT_LE(lines, 1);
        expected += lines * (bonusCame ? 100 : 50);
        EXPECT_EQ(w.intPunten, expected);
        EXPECT_EQ(w.lblPunten.caption, std::to_string(expected));
        EXPECT_EQ(w.txtScore.text, std::to_string(expected));
    }

    // Over the whole game the bonus comes once, or never when the fourth word search timed out.
    EXPECT_EQ(count("BONUS"), s.turns[3] == End::TimedOut ? 0 : 1);
    EXPECT_EQ(w.intBeurt, turns + 1);
    // intBeurt ends one past the last turn, while lblBeurt shows the last turn itself, for example
    // 10 at Gemakkelijk.
    EXPECT_EQ(w.lblBeurt.caption, std::to_string(turns));
    const Box& end = ui.boxes.back();
    EXPECT_EQ(end.text, endText(expected));
    EXPECT_EQ(end.style, 48);

    // The game-over face; the menu stays, the level stays locked.
    EXPECT_FALSE(w.fraBallen.visible);
    EXPECT_FALSE(w.fraLetters.visible);
    for (const Label* l : {&w.lblSpeler, &w.lblAantalBeurten, &w.lblAantalBeurten2, &w.lblBeurt, &w.lblBeurt2,
                           &w.lblPunten, &w.lblPunten2, &w.lblTijd, &w.lblTijd2})
        EXPECT_FALSE(l->visible) << l->caption;
    EXPECT_TRUE(w.imgZarvel3.visible);
    EXPECT_TRUE(w.imgZarvel2.visible);
    EXPECT_TRUE(w.shp01.visible);
    EXPECT_TRUE(w.imgZarvel1.visible);
    EXPECT_FALSE(w.mnuNiveau.enabled);
    EXPECT_FALSE(w.tmrTijd.enabled);

    // The first entry of an empty top 10, and nine empty slots.
    std::string file = "\"Anna\",\"" + std::string(s.moeilijk ? "M" : "G") + "\"," + std::to_string(expected) + "\r\n";
    for (int r = 2; r <= 10; ++r) file += "\"\",\"\",0\r\n";
    EXPECT_EQ(testing::readBytes(scorePath(s.variant)), file);
}

// Four scripts: every word found, misses at Gemakkelijk, and two at Moeilijk where the fourth
// search either times out (no bonus) or is found (bonus).
INSTANTIATE_TEST_SUITE_P(
    Scripts, WholeGame,
    ::testing::Values(
        GameScript{"GemakkelijkEveryWordFound", 4, false, {F, F, F, F, F, F, F, F, F, F}, true},
        GameScript{"GemakkelijkBonusAfterAMissedFourthWord", 1, false, {F, M, F, M, F, F, M, F, F, M}, false},
        GameScript{"MoeilijkTimeOutAtTurnFourAndInTheLastTurn", 2, true, {F, F, M, T, F, F, M, F, F, T, F, F, M, F, T},
                   false},
        GameScript{"MoeilijkBonusAfterAFoundFourthWord", 5, true, {M, T, F, F, F, M, F, F, T, F, F, M, F, F, F},
                   true}),
    [](const ::testing::TestParamInfo<GameScript>& info) { return std::string(info.param.name); });

// What the player sees while the end message is open: the last turn in
// lblBeurt, the table already stored and listed, the applause started.
class EndOfGame : public testing::GameTest {};

TEST_F(EndOfGame, TheTopTenIsStoredAndListedBeforeTheEndMessage) {
    GameWindow& w = open(3, "Bea");
    w.mnuScoresClick();
    startSearch(w);
    std::string turnShown, fileThen, firstListLine;
    std::vector<std::string> soundsThen;
    // Records what the end message sees: the turn shown, the stored file, the first list line and
    // the sounds played so far.
    ui.whileOpen = [&](const Box& b) {
        if (b.title != "EINDE VAN DEZE ZARVEL") return;
        turnShown = w.lblBeurt.caption;
        fileThen = testing::readBytes(scorePath(3));
        firstListLine = app().scoreWindow(3).lstScores.at(0);
        soundsThen = ui.sounds;
    };
    for (int turn = 1; turn <= 10; ++turn) {
        findWord(w);
        if (turn < 10) nextSearch(w);
    }
    ASSERT_EQ(count("EINDE VAN DEZE ZARVEL"), 1);
    const std::string points = std::to_string(w.intPunten);
    EXPECT_EQ(turnShown, "10");
    EXPECT_EQ(fileThen.substr(0, fileThen.find("\r\n")), "\"Bea\",\"G\"," + points);
    EXPECT_EQ(firstListLine, "1. Bea" + std::string(22, ' ') + "  G    " + points);
    EXPECT_EQ(soundsThen, std::vector<std::string>{places.programFolder + "/Geluid/applaus2.wav"});
    // The score window that was opened before the game is still visible after the end.
    EXPECT_TRUE(app().scoreWindow(3).visible);
}

TEST_F(EndOfGame, AGameOfNoPointsIsAnnouncedAsZeroAndLeavesTheTableAlone) {
    const std::string table = "\"Ann\",\"G\",300\r\n";
    testing::writeBytes(scorePath(1), table);
    GameWindow& w = open(1);
    // Setting the turn past 10 makes ControleerEinde end a ten-turn game whose points are still 0.
    w.intBeurt = 11; // the tenth word search has just ended, without a point
    w.ControleerEinde();
    ASSERT_EQ(count("EINDE VAN DEZE ZARVEL"), 1);
    EXPECT_EQ(ui.boxes.back().text, endText(0));
    // A zero score is not entered: slot 1 keeps Ann and slot 2 stays empty.
    EXPECT_EQ(w.scores[1], (ScoreEntry{"Ann", "G", 300}));
    EXPECT_EQ(w.scores[2], ScoreEntry{});
}

} // namespace
} // namespace zarvel
