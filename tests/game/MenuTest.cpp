// The game menu: another variant, the help and about screens, the top-10
// window, and stopping; each with a countdown running behind it.
#include <gtest/gtest.h>

#include <string>

#include "scores/ScoreFile.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// Fixture for menu tests; its helper leaves a window mid word search with a live countdown that is
// partly spent, so a test can check what each menu action does to that countdown.
class Menu : public testing::GameTest {
protected:
    // A word search under way at Moeilijk, some of its time gone.
    GameWindow& searchingAtMoeilijk(int v) {
        GameWindow& w = open(v);
        // Moeilijk is chosen before the search starts, because only at Moeilijk does the word
        // search run with tmrTijd enabled.
        w.mnuMoeilijkClick();
        startSearch(w);
        // Five ticks spend part of the limit without using it up: the smallest intTijdslimiet of
        // any variant is 30 ticks, so no time-out can come from here.
        for (int i = 0; i < 5; ++i) w.tmrTijdTimer();
        return w;
    }
};

// Checks the order of a variant switch: the old countdown is already off while the new name is
// asked, yet the old window is still on screen during that prompt.
TEST_F(Menu, AVariantSwitchDuringAWordSearchStopsTheOldCountdownBeforeTheNewName) {
    GameWindow& old = searchingAtMoeilijk(4);
    bool oldStoppedDuringPrompt = false, oldShownDuringPrompt = false;
    // whileOpen runs while a box is open; only the Input box (the name prompt) records the old
    // window's state, so the other boxes cannot overwrite the flags.
    ui.whileOpen = [&](const Box& b) {
        if (b.kind != Box::Kind::Input) return;
        oldStoppedDuringPrompt = !old.tmrTijd.enabled;
        oldShownDuringPrompt = old.visible;
    };
    // Boxes from the setup are dropped, so the count at the end holds only what the switch itself
    // opened.
    ui.clear();
    // One queued name answers the one prompt the new window asks.
    ui.names.push_back("Cas");
    old.mnu3LettersClick();
    ui.whileOpen = nullptr;

    EXPECT_TRUE(oldStoppedDuringPrompt);
    EXPECT_TRUE(oldShownDuringPrompt) << "the new name is asked while the old window is still shown";
    EXPECT_FALSE(old.loaded);
    EXPECT_FALSE(old.visible);
    EXPECT_FALSE(old.tmrTijd.enabled);

    // The new window starts at level "0" even though the old one was at Moeilijk, so the level is
    // not carried over.
    GameWindow* w = app().current();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->var.intNummer, 1);
    EXPECT_EQ(w->caption, "   ZARVEL  -  WOORDEN  MET  3  LETTERS");
    EXPECT_TRUE(w->visible);
    EXPECT_EQ(w->varSpeler, "Cas");
    EXPECT_EQ(w->txtNiveau.text, "0");
    EXPECT_FALSE(w->tmrTijd.enabled);
    // CollectClosed removes the unloaded old window; one game window left means no extra window
    // was made.
    app().CollectClosed();
    EXPECT_EQ(app().gameWindows().size(), 1u);
    ASSERT_EQ(ui.boxes.size(), 1u) << "only the name prompt: no time-out of the old game";

    // The new game plays on without any time limit and without a late time-out.
    startSearch(*w);
    // At level "0" a word search runs with no countdown, and the old window's stopped timer never
    // produces a late time-out message.
    EXPECT_FALSE(w->tmrTijd.enabled);
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 0);
}

TEST_F(Menu, HelpAndAboutScreensReceiveTheVariantAndHideTheWindow) {
    // One case for each screen: the variant to open, whether the help item or the about item is
    // clicked, and the kind of screen that must appear.
    struct Case {
        int v;
        bool help;
        SideScreen::Kind kind;
    };
    // Each case uses its own window: variant 3 opens the Regels screen through help, variant 5 the
    // Gebruik screen through about.
    for (const Case c : {Case{3, true, SideScreen::Kind::Regels}, Case{5, false, SideScreen::Kind::Gebruik}}) {
        SCOPED_TRACE("variant " + std::to_string(c.v));
        GameWindow& w = open(c.v);
        startSearch(w);
        // The wrong guess puts marks on the board and sets points and turn, which must be the same
        // after the screen closes.
        guess(w, wrongGuess(c.v));
        const int points = w.intPunten, turn = w.intBeurt;
        if (c.help) w.mnuHelpClick();
        else w.mnuInfoClick();
        ASSERT_FALSE(app().sideScreens().empty());
        SideScreen& screen = *app().sideScreens().back();
        EXPECT_EQ(screen.kind, c.kind);
        EXPECT_TRUE(screen.visible);
        // The side screen receives the variant as text in txtKeuze, for example "3" for the first
        // case.
        EXPECT_EQ(screen.txtKeuze.text, std::to_string(c.v));
        EXPECT_FALSE(w.visible);
        EXPECT_TRUE(w.loaded);

        // The number of boxes before closing the screen; closing must not ask the name again or
        // start a new game.
        const std::size_t prompts = ui.boxes.size();
        app().CloseSideScreen(screen);
        EXPECT_FALSE(screen.loaded);
        EXPECT_TRUE(w.visible);
        EXPECT_EQ(app().current(), &w);
        // The same word search, the same rows, no name asked.
        EXPECT_EQ(ui.boxes.size(), prompts);
        EXPECT_TRUE(w.woordZoektocht());
        EXPECT_EQ(w.lblLetter[1].caption, "x");
        // strVakje points one past the guess's letters: the next free board cell, which is 5 for
        // the 4-letter variant 3 and 6 for the 5-letter variant 5.
        EXPECT_EQ(w.strVakje, w.var.intLetters + 1);
        EXPECT_EQ(w.intPunten, points);
        EXPECT_EQ(w.intBeurt, turn);
        // Closed side screens are collected before the next case opens another window.
        app().CollectClosed();
    }
}

// The countdown keeps running behind the help screen, and the time-out message opens while the
// game window is hidden and the screen is still shown.
TEST_F(Menu, ATimeOutWhileTheHelpScreenIsOpenComesInTheHiddenWindow) {
    GameWindow& w = searchingAtMoeilijk(4);
    w.mnuHelpClick();
    SideScreen& screen = *app().sideScreens().back();
    ASSERT_TRUE(w.tmrTijd.enabled) << "the countdown goes on behind the help screen";

    bool hiddenDuringMessage = false;
    ui.whileOpen = [&](const Box& b) {
        if (b.title == "OEPS ! DE TIJD IS OM.") hiddenDuringMessage = !w.visible && screen.visible;
    };
    // runOutOfTime ticks tmrTijd until the limit is reached, with the help screen still open.
    runOutOfTime(w);
    ui.whileOpen = nullptr;
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 1);
    EXPECT_TRUE(hiddenDuringMessage);
    EXPECT_TRUE(screen.visible) << "the screen stays open";

    // Only after the screen closes does the window show what the time-out left: the one-number
    // draw is offered, the turn is 2 and no word search is running.
    app().CloseSideScreen(screen);
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.cmd1Nummer.offered());
    EXPECT_EQ(w.intBeurt, 2);
    EXPECT_FALSE(w.woordZoektocht());
}

TEST_F(Menu, HoogsteScoresWhileOpenComesToTheFrontWithoutReadingAgain) {
    // ScoreTable slots are indexed from 1; only the first slot is filled here, the rest stay
    // empty.
    ScoreTable table{};
    table[1] = {"Ann", "G", 300};
    testing::writeBytes(scorePath(2), FormatScoreFile(table));
    GameWindow& w = open(2);
    w.mnuMoeilijkClick();
    startSearch(w);

    w.mnuScoresClick();
    ScoreWindow& sw = app().scoreWindow(2);
    EXPECT_TRUE(sw.visible);
    // A list line is the rank, the name padded to 25 characters ("Ann" plus 22 blanks), then the
    // level and the points.
    EXPECT_EQ(sw.lstScores.at(0), "1. Ann" + std::string(22, ' ') + "  G    300");
    // raiseRequests counts how often the window was brought to the front; the second click must
    // add to it.
    const unsigned raised = sw.raiseRequests;

    // A different file on disk makes it visible whether the second click reads the file again.
    table[1] = {"Bob", "M", 500};
    testing::writeBytes(scorePath(2), FormatScoreFile(table));
    w.mnuScoresClick();
    EXPECT_GT(sw.raiseRequests, raised);
    EXPECT_EQ(sw.lstScores.at(0), "1. Ann" + std::string(22, ' ') + "  G    300") << "the file is not read again";
    EXPECT_TRUE(w.visible);
    EXPECT_TRUE(w.tmrTijd.enabled) << "the word search and its countdown go on";

    // After "Sluiten" the next showing reads the file again.
    sw.cmdSluitenClick();
    EXPECT_FALSE(sw.visible);
    EXPECT_TRUE(w.visible);
    w.mnuScoresClick();
    EXPECT_EQ(sw.lstScores.at(0), "1. Bob" + std::string(22, ' ') + "  M    500");
}

// After Sluiten, a shorter file must not leave the earlier ten entries in the list; the slots the
// file does not fill show as empty.
TEST_F(Menu, AScoreWindowReopenedAfterSluitenStartsFromEmptySlots) {
    ScoreTable ten{};
    for (int r = 1; r <= 10; ++r) ten[std::size_t(r)] = {"Speler" + std::to_string(r), "G", double(1100 - 100 * r)};
    testing::writeBytes(scorePath(1), FormatScoreFile(ten));
    GameWindow& w = open(1);
    w.mnuScoresClick();
    ScoreWindow& sw = app().scoreWindow(1);
    sw.cmdSluitenClick();

    // A file with one record only; slots 2 to 10 get nothing from it.
    testing::writeBytes(scorePath(1), "\"Ann\",\"G\",300\r\n");
    w.mnuScoresClick();
    ASSERT_EQ(sw.lstScores.size(), 10u);
    EXPECT_EQ(sw.lstScores[0], "1. Ann" + std::string(22, ' ') + "  G    300");
    // An empty slot is the rank, 31 blanks and "0"; "10." takes the same three characters as "2.
    // ", so every line keeps the same width.
    EXPECT_EQ(sw.lstScores[1], "2. " + std::string(31, ' ') + "0");
    EXPECT_EQ(sw.lstScores[9], "10." + std::string(31, ' ') + "0");
}

TEST_F(Menu, AWindowLoadedByAnUpdateShowsItsListWithoutReadingTheFile) {
    GameWindow& w = open(5);
    w.txtScore.text = "80";
    // Reading the scores, inserting this window's score, writing them and reading again loads the
    // score window without showing it.
    w.LeesScores();
    w.VoegScoreIn();
    w.SchrijfScores();
    w.LeesScores();
    ScoreWindow& sw = app().scoreWindow(5);
    ASSERT_TRUE(sw.loaded);
    ASSERT_FALSE(sw.visible);

    // The file now holds another entry, which the menu click must ignore because the loaded window
    // already has its list.
    testing::writeBytes(scorePath(5), "\"Bob\",\"M\",500\r\n");
    w.mnuScoresClick();
    EXPECT_TRUE(sw.visible);
    // The list is still the one the update built, with the window's player and its 80 points.
    EXPECT_EQ(sw.lstScores.at(0), "1. Anna" + std::string(21, ' ') + "  G    80");
}

// The old variant's score window outlives the variant switch; closing it returns to the new window
// exactly as it was left.
TEST_F(Menu, SluitenAfterAVariantSwitchReturnsToTheNewWindowAsItWas) {
    GameWindow& old = open(2);
    old.mnuScoresClick();
    ui.names.push_back("Dirk");
    old.mnu4LettersBClick();
    GameWindow* w = app().current();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->var.intNummer, 3);
    // The state openCard leaves, checked at the end through cmdStart, must survive closing the
    // score window.
    openCard(*w);
    const std::size_t boxes = ui.boxes.size();
    const unsigned raised = w->raiseRequests;

    ScoreWindow& sw = app().scoreWindow(2);
    EXPECT_TRUE(sw.visible) << "the old variant's score window stays open";
    sw.cmdSluitenClick();
    EXPECT_FALSE(sw.visible);
    // Closing the old variant's score window does not change which game window is current.
    EXPECT_EQ(app().current(), w);
    EXPECT_TRUE(w->visible);
    EXPECT_GT(w->raiseRequests, raised) << "brought to the front";
    EXPECT_EQ(ui.boxes.size(), boxes) << "no name asked, no new game";
    EXPECT_TRUE(w->cmdStart.offered());
    app().CollectClosed();
    // Only the new window remains once closed windows are collected, so Sluiten did not open
    // another game.
    EXPECT_EQ(app().gameWindows().size(), 1u) << "no game window created";
}

// The parameter selects the way out: true sends a close request through QueryUnload, false clicks
// Stoppen.
class Stopping : public testing::GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Stopping, EndsTheProgramThroughTheClosingScreen) {
    const bool closeRequest = GetParam();
    // The music is started first so the test can check that it stops when the program ends.
    app().StartMuziek();
    GameWindow& w = open(4);
    w.mnuMoeilijkClick();
    startSearch(w);
    w.mnuScoresClick();

    if (closeRequest) w.QueryUnload();
    else w.mnuStoppenClick();
    // Either way the game window is unloaded with its countdown off, so no time-out can come while
    // the closing screen is shown.
    EXPECT_FALSE(w.loaded);
    EXPECT_FALSE(w.visible);
    EXPECT_FALSE(w.tmrTijd.enabled);
    EXPECT_EQ(app().current(), nullptr);
    // The closing screen shows zarvel2.gif and runs timer1 with interval 3500; the program does
    // not quit yet.
    EXPECT_TRUE(app().einde.visible);
    EXPECT_EQ(app().einde.imgKind.picture, places.programFolder + "/Beeld/zarvel2.gif");
    EXPECT_TRUE(app().einde.timer1.enabled);
    EXPECT_EQ(app().einde.timer1.interval, 3500);
    EXPECT_TRUE(app().scoreWindow(4).visible) << "a score window stays open until the program ends";
    EXPECT_FALSE(ui.quitCalled);

    // One tick of the closing screen's timer ends the program and the music with it.
    app().EindeTimerTick();
    EXPECT_TRUE(ui.quitCalled);
    EXPECT_NE(player.state, MediaPlayer::statePlaying) << "the music stops with the program";
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 0);
}

// Names the two instances after the way of stopping instead of after the bool.
INSTANTIATE_TEST_SUITE_P(StoppenOrCloseRequest, Stopping, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "CloseRequest" : "Stoppen");
                         });

} // namespace
} // namespace zarvel
