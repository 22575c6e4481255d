// A new game: the name prompt and the state Form.Load leaves, in a fresh
// window and over a game in progress or ended.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// Fixture whose helper checks the state every new game must leave, whether the window is fresh,
// mid game or after the end.
class NewGame : public testing::GameTest {
protected:
    // What every new game leaves, whatever came before.
    void expectNewGame(const GameWindow& w, bool moeilijk) {
        EXPECT_EQ(w.intBeurt, 1);
        EXPECT_EQ(w.lblBeurt.caption, "1");
        EXPECT_EQ(w.intPunten, 0);
        EXPECT_EQ(w.lblPunten.caption, "0");
        EXPECT_EQ(w.txtScore.text, "0");
        EXPECT_EQ(w.intBonusFase, 1);
        EXPECT_EQ(w.txtStarten.text, "0");
        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_TRUE(w.mnuNiveau.enabled);

        // Only the ten-number opening draw is offered; the one-number, two-number and start
        // buttons are each disabled and hidden.
        EXPECT_TRUE(w.cmd10Nummers.offered());
        for (const Button* b : {&w.cmd1Nummer, &w.cmd2Nummers, &w.cmdStart}) {
            EXPECT_FALSE(b->enabled) << b->caption;
            EXPECT_FALSE(b->visible) << b->caption;
        }

        EXPECT_TRUE(w.fraBallen.visible);
        EXPECT_FALSE(w.fraLetters.visible);
        EXPECT_TRUE(w.imgZarvel2.visible);
        EXPECT_TRUE(w.shp01.visible);
        EXPECT_FALSE(w.imgZarvel3.visible);
        EXPECT_TRUE(w.imgZarvel1.visible);
        EXPECT_EQ(w.imgZarvel1.picture, places.programFolder + "/Beeld/zarvel.gif");
        EXPECT_EQ(w.imgZarvel3.picture, places.programFolder + "/Beeld/zarvel2.gif");
        // The painting number is checked to lie in 1 to 25 before it is used to build a file name.
        ASSERT_GE(w.intAfbeelding, 1);
        ASSERT_LE(w.intAfbeelding, 25);
        char painting[16];
        // The painting's file name is "orv" and two digits: painting 7 gives "orv07.jpg".
        std::snprintf(painting, sizeof painting, "orv%02d.jpg", int(w.intAfbeelding));
        EXPECT_EQ(w.imgZarvel2.picture, places.programFolder + "/Beeld/" + painting);

        for (const Label* l : {&w.lblSpeler, &w.lblAantalBeurten, &w.lblAantalBeurten2, &w.lblBeurt, &w.lblBeurt2,
                               &w.lblPunten, &w.lblPunten2})
            EXPECT_TRUE(l->visible) << l->caption;
        EXPECT_EQ(w.lblTijd.visible, moeilijk);
        EXPECT_EQ(w.lblTijd2.visible, moeilijk);
        // Moeilijk gives 15 turns, Gemakkelijk 10; the time label is shown only at Moeilijk.
        EXPECT_EQ(w.varAantalBeurten, moeilijk ? 15 : 10);
        EXPECT_EQ(w.lblAantalBeurten.caption, moeilijk ? "15" : "10");
        if (moeilijk) {
            EXPECT_EQ(w.lblTijd.caption, std::to_string(w.var.intTijdslimiet));
        }

        testing::expectFreshDeal(w);
    }
};

TEST_F(NewGame, AFreshWindowAsksTheNameAndOffersOnlyTheOpeningDraw) {
    // A fresh window asks the name once, in one Input box, and starts at level "0" with
    // Gemakkelijk checked.
    GameWindow& w = open(2, "Anna");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].kind, Box::Kind::Input);
    EXPECT_EQ(ui.boxes[0].text, "Vul a.u.b. even je naam in - ");
    EXPECT_EQ(ui.boxes[0].title, "DE NAAM VAN DE SPELER");
    EXPECT_EQ(w.varSpeler, "Anna");
    EXPECT_EQ(w.lblSpeler.caption, "Anna");
    EXPECT_EQ(w.txtNiveau.text, "0");
    EXPECT_TRUE(w.mnuGemakkelijk.checked);
    EXPECT_FALSE(w.mnuMoeilijk.checked);
    expectNewGame(w, false);
    // The first card of a new window is all in the free colour.
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(w.lblNummer[std::size_t(k)].backColor, kleurVrij);
}

TEST_F(NewGame, TheNameIsTakenAsTypedAndNoAnswerGivesSpeler1) {
    // Each case gives the prompt's answer, if any, and the name the window must end up with.
    struct Case {
        const char* what;
        bool answers;
        std::string typed, name;
    };
    const Case cases[]{
        {"Cancel, or OK on an empty field", false, "", "Speler 1"},
        {"three blanks", true, "   ", "   "},
        {"a name with blanks around it", true, " Piet ", " Piet "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With no queued name the prompt gets no answer, which the window handles like Cancel or
        // an empty field: the name becomes "Speler 1".
        ui.names.clear();
        if (c.answers) ui.names.push_back(c.typed);
        // Blanks are never trimmed: three blanks stay three blanks, and " Piet " keeps its outer
        // blanks.
        GameWindow& w = app().OpenGameWindow(1);
        EXPECT_EQ(w.varSpeler, c.name);
        EXPECT_EQ(w.lblSpeler.caption, c.name);
    }
}

TEST_F(NewGame, ANameOfBlanksIsTheNameTheTopTenStores) {
    GameWindow& w = open(1, "   ");
    w.intPunten = 20;
    w.txtScore.text = "20";
    w.LeesScores();
    w.VoegScoreIn();
    w.SchrijfScores();
    // The first 14 bytes are exactly the first record: three blanks in quotes, the level G, 20
    // points and CR LF.
    EXPECT_EQ(testing::readBytes(scorePath(1)).substr(0, 14), "\"   \",\"G\",20\r\n");
}

TEST_F(NewGame, NieuweZarvelDuringAWordSearchAtMoeilijkStopsTheCountdownBeforeTheName) {
    GameWindow& w = open(4);
    w.mnuMoeilijkClick();
    startSearch(w);
    findWord(w); // 20 points, a turn further
    nextSearch(w);
    ASSERT_TRUE(w.woordZoektocht());
    ASSERT_TRUE(w.tmrTijd.enabled);
    // Ten ticks spent and a wrong guess give the dropped search a half-used countdown and a marked
    // board.
    for (int i = 0; i < 10; ++i) w.tmrTijdTimer();
    guess(w, wrongGuess(4));
    // Cells taken on this card keep their colour through the deal.
    std::vector<Kleur> colours;
    for (int k = 1; k <= 25; ++k) colours.push_back(w.lblNummer[std::size_t(k)].backColor);

    bool countdownOffDuringPrompt = false, boardStillShown = false;
    // During the prompt the countdown is already off while the letter board is still shown.
    ui.whileOpen = [&](const Box& b) {
        if (b.kind != Box::Kind::Input) return;
        countdownOffDuringPrompt = !w.tmrTijd.enabled;
        boardStillShown = w.fraLetters.visible;
    };
    // Boxes recorded so far are dropped, so the size check below sees only the name prompt.
    ui.clear();
    ui.names.push_back("Bert");
    w.mnuNieuwClick();
    ui.whileOpen = nullptr;

    EXPECT_TRUE(countdownOffDuringPrompt);
    EXPECT_TRUE(boardStillShown) << "the window shows what it showed until the name is given";
    ASSERT_EQ(ui.boxes.size(), 1u) << "no result message for the dropped word search";
    EXPECT_EQ(w.varSpeler, "Bert");
    // The level is kept: txtNiveau stays "1" and Moeilijk stays checked, so the new game has 15
    // turns.
    EXPECT_EQ(w.txtNiveau.text, "1");
    EXPECT_TRUE(w.mnuMoeilijk.checked);
    expectNewGame(w, true);
    for (int k = 1; k <= 25; ++k) EXPECT_EQ(w.lblNummer[std::size_t(k)].backColor, colours[std::size_t(k - 1)]);
    // No time-out came from the dropped search, neither during the prompt nor after it.
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 0);
}

// After ten found words at Gemakkelijk the game ends with the end face and the level locked; a new
// game undoes both.
TEST_F(NewGame, NieuweZarvelAfterTheEndShowsTheBoardsAndLabelsAgain) {
    GameWindow& w = open(1);
    startSearch(w);
    for (int turn = 1; turn <= 10; ++turn) {
        findWord(w);
        if (turn < 10) nextSearch(w);
    }
    ASSERT_EQ(count("EINDE VAN DEZE ZARVEL"), 1);
    ASSERT_TRUE(w.imgZarvel3.visible);
    ASSERT_FALSE(w.mnuNiveau.enabled);

    w.mnuNieuwClick();
    expectNewGame(w, false);
}

TEST_F(NewGame, TheOpeningPaintingComesFromTheRunsSequence) {
    for (const int k : {1, 13, 25}) {
        SCOPED_TRACE(k);
        GameWindow& w = open(1);
        // The queued value k answers the next draw out of 25, so the new game's painting is
        // exactly k.
        rng.next(k, 25); // the first draw of the new game is its painting
        w.mnuNieuwClick();
        EXPECT_EQ(w.intAfbeelding, k);
    }
}

} // namespace
} // namespace zarvel
