// The difficulty level: chosen until the first " WOORD ZOEKEN" of a game,
// kept by a new game, locked until the next one.
#include <gtest/gtest.h>

#include <string>

#include "support/GameFixture.h"

namespace zarvel {
namespace {

class Level : public testing::GameTest {};

TEST_F(Level, MoeilijkAfterTheOpeningDrawGivesFifteenTurnsAndTheCountdownLabels) {
    // Variants 1 and 4: the answer time shown is 30 for variant 1 and 60 for the other.
    for (const int v : {1, 4}) {
        SCOPED_TRACE("variant " + std::to_string(v));
        GameWindow& w = open(v);
        openCard(w);
        const int taken = takenCells(w);
        // Chosen after openCard, the opening draw, yet before cmdStartClick, while the level can
        // still be changed.
        w.mnuMoeilijkClick();
        EXPECT_TRUE(w.mnuMoeilijk.checked);
        EXPECT_FALSE(w.mnuGemakkelijk.checked);
        EXPECT_EQ(w.txtNiveau.text, "1");
        EXPECT_EQ(w.varAantalBeurten, 15);
        EXPECT_EQ(w.lblAantalBeurten.caption, "15");
        EXPECT_TRUE(w.lblTijd2.visible);
        EXPECT_EQ(w.lblTijd2.caption, "de antwoordtijd :");
        EXPECT_TRUE(w.lblTijd.visible);
        EXPECT_EQ(w.lblTijd.caption, v == 1 ? "30" : "60");
        // Only the level changed: the card, the turn and the offer stand.
        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_EQ(takenCells(w), taken);
        EXPECT_EQ(w.intBeurt, 1);
        EXPECT_TRUE(w.cmdStart.offered());

        w.cmdStartClick();
        EXPECT_TRUE(w.tmrTijd.enabled) << "the countdown begins with the word search";
    }
}

TEST_F(Level, MoeilijkThenGemakkelijkGoesBackToTenTurnsWithoutCountdown) {
    GameWindow& w = open(3);
    w.mnuMoeilijkClick();
    // Switching back undoes every change Moeilijk made: ten turns, no time labels, and no timer
    // once the search starts.
    w.mnuGemakkelijkClick();
    EXPECT_TRUE(w.mnuGemakkelijk.checked);
    EXPECT_FALSE(w.mnuMoeilijk.checked);
    EXPECT_EQ(w.txtNiveau.text, "0");
    EXPECT_EQ(w.varAantalBeurten, 10);
    EXPECT_EQ(w.lblAantalBeurten.caption, "10");
    EXPECT_FALSE(w.lblTijd.visible);
    EXPECT_FALSE(w.lblTijd2.visible);
    startSearch(w);
    EXPECT_FALSE(w.tmrTijd.enabled) << "no time limit at Gemakkelijk";
}

TEST_F(Level, TheLevelMenuIsLockedFromTheFirstWordSearchUntilANewGame) {
    GameWindow& w = open(1);
    EXPECT_TRUE(w.mnuNiveau.enabled);
    openCard(w);
    EXPECT_TRUE(w.mnuNiveau.enabled) << "still free after the opening draw";
    w.cmdStartClick();
    EXPECT_FALSE(w.mnuNiveau.enabled);
    // Ten turns at the default level; the last is not followed by nextSearch, so the game ends
    // with the tenth word found.
    for (int turn = 1; turn <= 10; ++turn) {
        findWord(w);
        EXPECT_FALSE(w.mnuNiveau.enabled) << "turn " << turn;
        if (turn < 10) nextSearch(w);
    }
    // The end message must have appeared exactly once before the lock is checked at the end of the
    // game.
    ASSERT_EQ(count("EINDE VAN DEZE ZARVEL"), 1);
    EXPECT_FALSE(w.mnuNiveau.enabled) << "the end of a game does not free it";
    w.mnuNieuwClick();
    EXPECT_TRUE(w.mnuNiveau.enabled);
}

TEST_F(Level, ANewGameKeepsTheLevelAndANewWindowStartsAtGemakkelijk) {
    GameWindow& w = open(2);
    w.mnuMoeilijkClick();
    // A new game in the same window keeps Moeilijk: 15 turns, and 60 seconds for variant 2.
    w.mnuNieuwClick();
    EXPECT_EQ(w.txtNiveau.text, "1");
    EXPECT_EQ(w.varAantalBeurten, 15);
    EXPECT_EQ(w.lblTijd.caption, "60");

    // A name is queued in the fixture's ui before the menu item that opens another window.
    ui.names.push_back("Anna");
    w.mnu5LettersAClick();
    GameWindow* fresh = app().current();
    ASSERT_NE(fresh, nullptr);
    ASSERT_NE(fresh, &w);
    // The new window has number 4 yet starts at Gemakkelijk, so a level set in one window does not
    // pass to another.
    EXPECT_EQ(fresh->var.intNummer, 4);
    EXPECT_EQ(fresh->txtNiveau.text, "0");
    EXPECT_TRUE(fresh->mnuGemakkelijk.checked);
    EXPECT_FALSE(fresh->mnuMoeilijk.checked);
    EXPECT_EQ(fresh->varAantalBeurten, 10);
    EXPECT_FALSE(fresh->lblTijd.visible);
}

} // namespace
} // namespace zarvel
