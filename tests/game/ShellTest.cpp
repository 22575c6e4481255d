// Around the game: the course of the paintings, the painter box, the
// start-up screen and the music.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// Fixture for the paintings: the path a painting number maps to, and a window whose opening
// painting is set by the first draw.
class Paintings : public testing::GameTest {
protected:
    std::string paintingPath(int k) const {
        char name[16];
        std::snprintf(name, sizeof name, "orv%02d.jpg", k);
        // Painting 3 gives "<programFolder>/Beeld/orv03.jpg".
        return places.programFolder + "/Beeld/" + name;
    }
    GameWindow& openWithPainting(int k) {
        rng.next(k, 25); // the new game's first draw is its painting
        return open(1);
    }
};

// The course wraps: after painting 25 the first word search loads painting 1, hidden behind the
// board.
TEST_F(Paintings, AfterPainting25TheFirstWordSearchLoadsPainting1BehindTheBoard) {
    GameWindow& w = openWithPainting(25);
    ASSERT_EQ(w.intAfbeelding, 25);
    EXPECT_EQ(w.imgZarvel2.picture, paintingPath(25));
    startSearch(w);
    EXPECT_EQ(w.intAfbeelding, 1);
    EXPECT_EQ(w.imgZarvel2.picture, paintingPath(1));
    EXPECT_FALSE(w.imgZarvel2.visible);
    EXPECT_FALSE(w.shp01.visible);

    // The loads counter shows that bringing the painting into view at the end of the search does
    // not read the file again.
    const unsigned loads = w.imgZarvel2.loads;
    findWord(w);
    EXPECT_TRUE(w.imgZarvel2.visible) << "it comes into view when the word search ends";
    EXPECT_TRUE(w.shp01.visible);
    EXPECT_EQ(w.imgZarvel2.picture, paintingPath(1));
    EXPECT_EQ(w.imgZarvel2.loads, loads);
}

TEST_F(Paintings, EveryNewWordMovesOnOneAndAfter25StepsTheCourseIsBack) {
    GameWindow& w = openWithPainting(7);
    for (int step = 1; step <= 25; ++step) {
        const unsigned loads = w.imgZarvel2.loads;
        w.KiesNieuwWoord();
        // Worked values from painting 7: step 1 gives (6 + 1) % 25 + 1 = 8, step 18 gives 25, step
        // 19 wraps to 1 and step 25 returns to 7.
        const int expected = (7 - 1 + step) % 25 + 1;
        EXPECT_EQ(w.intAfbeelding, expected) << "step " << step;
        EXPECT_EQ(w.imgZarvel2.picture, paintingPath(expected)) << "step " << step;
        EXPECT_EQ(w.imgZarvel2.loads, loads + 1) << "the file is read anew at every step";
    }
    EXPECT_EQ(w.intAfbeelding, 7);
}

TEST_F(Paintings, AScoredLineShowsTheNextPaintingAtOnceAndTheNextSearchMovesOnAgain) {
    GameWindow& w = openWithPainting(10);
    startSearch(w);
    missWord(w);
    ASSERT_TRUE(w.cmd1Nummer.offered());
    // Cells 1 to 4 are marked as drawn and the rest as free, so drawing cell 5 completes the
    // card's top row.
    for (int k = 1; k <= 25; ++k) {
        w.lblNummer[std::size_t(k)].enabled = k > 4;
        w.lblNummer[std::size_t(k)].backColor = k > 4 ? kleurVrij : kleurGetrokken;
    }
    int shownDuringMessage = 0;
    ui.whileOpen = [&](const Box& b) {
        if (b.title == "PROFICIAT !") shownDuringMessage = w.intAfbeelding;
    };
    // The one-number draw is made to take cell 5.
    rng.nextCells({5});
    w.cmd1NummerClick();
    ASSERT_EQ(count("PROFICIAT !"), 1);
    // Painting 10 became 11 at the search start; the scored line moves it to 12 already after the
    // message, and the next search moves it to 13.
    EXPECT_EQ(shownDuringMessage, 11);
    EXPECT_EQ(w.intAfbeelding, 12);
    EXPECT_EQ(w.imgZarvel2.picture, paintingPath(12));
    EXPECT_TRUE(w.imgZarvel2.visible);
    startSearch(w);
    EXPECT_EQ(w.intAfbeelding, 13);
}

TEST_F(Paintings, ThePainterBoxLeavesTheGameAsItWasButTheCountdownGoesOn) {
    GameWindow& w = open(4);
    w.mnuMoeilijkClick();
    startSearch(w);
    // Two typed letters put the input position at 3; the painter box must leave it and the
    // painting unchanged.
    typeLetters(w, "bo");
    const int painting = w.intAfbeelding;
    w.mnuOrvanekClick();
    ASSERT_EQ(ui.boxes.back().title, "OVER SILLO ORVANEK");
    // The painter box is a message box with style 64.
    EXPECT_EQ(ui.boxes.back().style, 64);
    EXPECT_TRUE(w.woordZoektocht());
    EXPECT_EQ(w.intPositie, 3);
    EXPECT_EQ(w.intAfbeelding, painting);

    // Left open until the time runs out: the time-out message opens as well.
    ui.whileOpen = [&](const Box& b) {
        if (b.title == "OVER SILLO ORVANEK") runOutOfTime(w);
    };
    w.mnuOrvanekClick();
    ui.whileOpen = nullptr;
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 1);
    EXPECT_TRUE(w.cmd1Nummer.offered());
    EXPECT_EQ(w.intBeurt, 2);
}

class StartUp : public testing::GameTest {};

// Only the intro timer's first tick acts: it asks the name and opens a window of variant 4, and
// ticks that come during that prompt or later do nothing.
TEST_F(StartUp, TheIntroTimerActsOnItsFirstTickOnlyEvenDuringTheNamePrompt) {
    App& a = app();
    a.Start();
    EXPECT_TRUE(a.intro.visible);
    EXPECT_TRUE(a.intro.timer1.enabled);
    EXPECT_EQ(a.intro.timer1.interval, 3000);
    EXPECT_TRUE(a.gameWindows().empty());

    bool introShownDuringPrompt = false;
    int prompts = 0;
    ui.whileOpen = [&](const Box& b) {
        if (b.kind != Box::Kind::Input) return;
        ++prompts;
        introShownDuringPrompt = a.intro.visible;
        // Twenty more ticks arrive while the prompt is open; none of them may open a second window
        // or prompt.
        for (int i = 0; i < 20; ++i) a.IntroTimerTick(); // the prompt left open a minute
    };
    ui.names.push_back("Anna");
    a.IntroTimerTick();
    ui.whileOpen = nullptr;

    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(introShownDuringPrompt);
    ASSERT_EQ(a.gameWindows().size(), 1u);
    ASSERT_NE(a.current(), nullptr);
    EXPECT_EQ(a.current()->var.intNummer, 4);
    EXPECT_TRUE(a.current()->visible);
    EXPECT_EQ(a.current()->varSpeler, "Anna");
    EXPECT_FALSE(a.intro.visible);
    EXPECT_TRUE(a.muziekGeladen);
    // The music file is looked up below the current directory, not below the program folder.
    EXPECT_EQ(player.file, places.currentDir + "/Geluid/tamorel.mid") << "the music lies below the current directory";
    EXPECT_EQ(player.plays, 1);

    // A later tick opens no window and does not start the music again.
    a.IntroTimerTick();
    EXPECT_EQ(a.gameWindows().size(), 1u);
    EXPECT_EQ(player.plays, 1);
}

TEST_F(StartUp, MuziekAanUitActsOnlyOnPlayingAndHalted) {
    struct Case {
        int state;
        int halts, plays, after;
    };
    GameWindow& w = open(4);
    // Only states 2 and 0 are acted on: 2 is halted to 0, 0 is played to 2; states 1, 3, 6 and -1
    // stay as they are, with no call to the player.
    for (const Case c : {Case{2, 1, 0, 0}, Case{0, 0, 1, 2}, Case{1, 0, 0, 1}, Case{3, 0, 0, 3}, Case{6, 0, 0, 6},
                         Case{-1, 0, 0, -1}}) {
        SCOPED_TRACE("play state " + std::to_string(c.state));
        player.state = c.state;
        player.halts = player.plays = 0;
        w.mnuMuziekClick();
        EXPECT_EQ(player.halts, c.halts);
        EXPECT_EQ(player.plays, c.plays);
        EXPECT_EQ(player.state, c.after);
    }
    // Two clicks from playing return to playing, so the item works as a toggle.
    player.state = MediaPlayer::statePlaying;
    w.mnuMuziekClick();
    w.mnuMuziekClick();
    EXPECT_EQ(player.state, MediaPlayer::statePlaying) << "twice: halted, then playing again";
}

} // namespace
} // namespace zarvel
