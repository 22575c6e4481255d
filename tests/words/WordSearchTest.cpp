// One word search: typing into the input row, colouring a guess, and the
// three ends of a search with the countdown beside them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameFixture.h"

namespace zarvel {
namespace {

using testing::Box;

// Fixture for the word-search tests: it adds two read-outs of the window on top of what
// testing::GameTest supplies.
class WordSearch : public testing::GameTest {
protected:
    // The input row as text, "_" for an empty cell.
    static std::string inputRow(const GameWindow& w) {
        // Reads cells 1 to intLetters of lblInvoer and never looks at index 0. With five letters
        // and "bo" typed the result is "bo___", which is the form every expected row below takes.
        std::string s;
        for (int k = 1; k <= w.var.intLetters; ++k) {
            const std::string& c = w.lblInvoer[std::size_t(k)].caption;
            s += c.empty() ? "_" : c;
        }
        return s;
    }
    // Returns whether the check button is enabled. On every call it also checks three things:
    // wissen is enabled exactly while visible, both buttons switch together, and the check button
    // stays visible. The checks are non-fatal EXPECTs, so a broken pairing is reported and the
    // caller still gets the enabled state.
    static bool buttonsOn(const GameWindow& w) {
        EXPECT_EQ(w.cmdWissen.enabled, w.cmdWissen.visible) << "wissen is enabled exactly while shown";
        EXPECT_EQ(w.cmdControleer.enabled, w.cmdWissen.enabled) << "juist ? and wissen go together";
        EXPECT_TRUE(w.cmdControleer.visible);
        return w.cmdControleer.enabled;
    }
};

TEST_F(WordSearch, GuessesAreColouredLetterByLetter) {
    constexpr Kleur V = kleurVrij, E = kleurElders, P = kleurOpPlaats;
    struct Case {
        int v;
        const char* word;
        const char* guess;
        std::vector<Kleur> colours;
    };
    // Traced for "barst" against "boord": b is in place, a, s and t do not occur, and r occurs but
    // not at position 3, which gives P, V, E, V, V. In the first row all five o's are coloured
    // although the word has two: the two in place are P and the other three E.
    const std::vector<Case> cases{
        {4, "boord", "ooooo", {E, P, P, E, E}}, // every o of the guess counts, however few the word has
        {4, "boord", "barst", {P, V, E, V, V}},
        {4, "boord", "boord", {P, P, P, P, P}},
        {1, "kat", "tak", {E, P, E}},
        {1, "kat", "xxx", {V, V, V}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + " / " + c.guess);
        // Loads the case's word as the variant's only word before opening, so the search started
        // below draws exactly that word.
        fillWordList(c.v, c.word);
        GameWindow& w = open(c.v);
        startSearch(w);
        guess(w, c.guess);
        for (int p = 1; p <= w.var.intLetters; ++p) {
            EXPECT_EQ(w.lblLetter[std::size_t(p)].caption, std::string(1, c.guess[p - 1])) << "cell " << p;
            EXPECT_EQ(w.lblLetter[std::size_t(p)].backColor, c.colours[std::size_t(p - 1)]) << "cell " << p;
        }
        // Cells after the first row, up to intVakjes, must stay blank, so one guess fills one row
        // only.
        for (int k = w.var.intLetters + 1; k <= w.var.intVakjes; ++k)
            EXPECT_EQ(w.lblLetter[std::size_t(k)].caption, "") << "the rows below stay empty";
    }
}

// The three ends side by side, each at Moeilijk with time left on the clock.
TEST_F(WordSearch, TheThreeEndsOfAWordSearch) {
    // play drives the search to its end. text, title and style describe the single message
    // expected. points is what that end adds to the score. twoCells says the two-number draw is
    // offered next rather than the one-number draw. The two row strings are the input row while
    // the message is open and after it closes.
    struct Case {
        const char* what;
        void (*play)(GameWindow&);
        std::string text, title;
        int style, points;
        bool twoCells;
        std::string rowDuringMessage, rowAfter;
    };
    const Case cases[]{
        {"word found", [](GameWindow& w) { guess(w, "boord"); }, "Prima ! Het woord is juist !", "ZARVEL", 64, 20,
         true, "boord", "_____"},
        {"word found in the last row",
         [](GameWindow& w) {
             // Six misses fill six rows, so the hit comes with the seventh guess, which this case
             // treats as the last row; it must end exactly like a hit in the first row.
             for (int r = 0; r < 6; ++r) guess(w, "xxxxx");
             guess(w, "boord");
         },
         "Prima ! Het woord is juist !", "ZARVEL", 64, 20, true, "boord", "_____"},
        {"all rows used", [](GameWindow& w) { missWord(w); }, "Fout ! Het woord was 'boord'.", "ZARVEL", 48, 0, false,
         "_____", "_____"},
        {"time-out",
         [](GameWindow& w) {
             typeLetters(w, "bo");
             runOutOfTime(w);
         },
         "Helaas ! Je haalde het niet binnen de tijd !\r\n\r\nHet woord was 'boord'.", "OEPS ! DE TIJD IS OM.", 48, 0,
         false, "bo___", "bo___"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow& w = open(4);
        w.mnuMoeilijkClick();
        startSearch(w);
        // With three ticks after the first search, the points and turn read below already hold
        // something, and the clock is away from its start.
        findWord(w); // a first turn, so points and turn have something to add to
        nextSearch(w);
        for (int i = 0; i < 3; ++i) w.tmrTijdTimer();
        const int points = w.intPunten, turn = w.intBeurt;

        struct Seen {
            bool countdownOff = false, boardShown = false;
            std::string row;
            std::string time;
        } seen;
        // Returns early unless the box carries the case's title, so only the ending message fills
        // seen, with the window as it stands while that message is shown.
        ui.whileOpen = [&](const Box& b) {
            if (b.title != c.title) return;
            seen = {!w.tmrTijd.enabled, w.fraLetters.visible, inputRow(w), w.lblTijd.caption};
        };
        const std::size_t before = ui.boxes.size();
        c.play(w);
        // Cleared so that no box opened later can write into seen, which only lives for this
        // iteration.
        ui.whileOpen = nullptr;

        // ASSERT rather than EXPECT, because m takes the last box and would be an older box if
        // none was added.
        ASSERT_EQ(ui.boxes.size(), before + 1) << "one message, no other";
        const Box& m = ui.boxes.back();
        EXPECT_EQ(m.text, c.text);
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.style, c.style);
        EXPECT_TRUE(seen.countdownOff) << "the countdown stops before the message";
        EXPECT_TRUE(seen.boardShown) << "the message shows over the letter board";
        EXPECT_EQ(seen.row, c.rowDuringMessage);

        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_FALSE(w.woordZoektocht());
        EXPECT_TRUE(w.imgZarvel2.visible);
        EXPECT_TRUE(w.shp01.visible);
        // Both found cases add 20 points and the others 0, while the turn count rises by one at
        // every end; the label and the score text must match intPunten.
        EXPECT_EQ(w.intPunten, points + c.points);
        EXPECT_EQ(w.lblPunten.caption, std::to_string(points + c.points));
        EXPECT_EQ(w.txtScore.text, std::to_string(points + c.points));
        EXPECT_EQ(w.intBeurt, turn + 1);
        EXPECT_EQ(w.lblBeurt.caption, std::to_string(turn + 1));
        EXPECT_EQ(w.cmd2Nummers.offered(), c.twoCells);
        EXPECT_EQ(w.cmd1Nummer.offered(), !c.twoCells);
        EXPECT_EQ(cardButtonsOffered(w), 1);
        EXPECT_EQ(inputRow(w), c.rowAfter);
        // Only the time-out shows "0" while its message is up, and it keeps the typed "bo" with
        // the cursor behind it, where the other ends clear the row.
        if (std::string(c.what) == "time-out") {
            EXPECT_EQ(seen.time, "0");
            EXPECT_EQ(w.intPositie, 3) << "the time-out leaves the input row as it was";
        }
    }
}

TEST_F(WordSearch, AWrongGuessWithRowsLeftLeavesTheSearchAndItsCountdownRunning) {
    GameWindow& w = open(4);
    w.mnuMoeilijkClick();
    startSearch(w);
    // Ten ticks before the guess; if the guess restarted the countdown, the value checked below
    // would be back at its start instead of 50.
    for (int i = 0; i < 10; ++i) w.tmrTijdTimer();
    guess(w, "barst");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_TRUE(w.woordZoektocht());
    EXPECT_EQ(w.lblLetter[1].backColor, kleurOpPlaats);
    EXPECT_EQ(w.lblLetter[3].backColor, kleurElders);
    EXPECT_EQ(inputRow(w), "_____");
    EXPECT_EQ(w.intPositie, 1);
    EXPECT_FALSE(buttonsOn(w));
    EXPECT_EQ(w.intBeurt, 1);
    EXPECT_EQ(w.intPunten, 0);
    EXPECT_TRUE(w.tmrTijd.enabled);
    EXPECT_EQ(w.varAntwoordTijd, 50) << "the countdown belongs to the word search, not to a guess";
    w.tmrTijdTimer();
    EXPECT_EQ(w.lblTijd.caption, "49");
    // Rows hold five cells, so the second guess starts at cell 6 and its d lands in cell 10, in
    // place.
    guess(w, "boord"); // the next guess takes the next row
    EXPECT_EQ(w.lblLetter[6].caption, "b");
    EXPECT_EQ(w.lblLetter[10].backColor, kleurOpPlaats);
}

TEST_F(WordSearch, TheCountdownRunsOutAtItsTthTickAndEverySearchStartsFromT) {
    for (const int v : {1, 2}) {
        SCOPED_TRACE("variant " + std::to_string(v));
        // Cleared per variant so that count sees only this variant's boxes.
        ui.clear();
        GameWindow& w = open(v);
        w.mnuMoeilijkClick();
        startSearch(w);
        const int T = w.var.intTijdslimiet;
        EXPECT_EQ(T, v == 1 ? 30 : 60);
        EXPECT_EQ(w.lblTijd.caption, std::to_string(T));
        EXPECT_EQ(w.tmrTijd.interval, 600);
        // Tick t shows T - t, so only the T-th tick reaches 0 and opens the time-out; variant 1
        // shows 29 after the first tick and ends on the thirtieth.
        for (int tick = 1; tick < T; ++tick) {
            w.tmrTijdTimer();
            ASSERT_EQ(w.lblTijd.caption, std::to_string(T - tick));
        }
        EXPECT_TRUE(w.woordZoektocht());
        EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 0);
        w.tmrTijdTimer();
        EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 1);
        EXPECT_EQ(w.lblTijd.caption, "0");

        nextSearch(w); // the one-cell draw starts the next search (or a line a new card)
        ASSERT_TRUE(w.woordZoektocht());
        EXPECT_EQ(w.lblTijd.caption, std::to_string(T));
        EXPECT_EQ(w.varAntwoordTijd, T);
        EXPECT_TRUE(w.tmrTijd.enabled);
    }
}

TEST_F(WordSearch, KeysFillAndEmptyTheInputRow) {
    constexpr int bs = vkBack, shift = 16, enter = 13, space = 32, del = 46, one = 49, left = 37, numpad1 = 97;
    struct Case {
        const char* what;
        std::vector<int> keys;
        std::string row;
        int cursor;
        bool buttons;
    };
    // The cursor is intPositie, the next cell to fill: five letters on the five-cell row put it at
    // 6, and Backspace on a full row brings it back to 5. In "other keys" only B and O type, which
    // leaves it at 3.
    const std::vector<Case> cases{
        {"five letters fill the row", {'B', 'O', 'O', 'R', 'D'}, "boord", 6, true},
        {"a sixth letter changes nothing", {'B', 'O', 'O', 'R', 'D', 'X'}, "boord", 6, true},
        {"Backspace on a full row", {'B', 'O', 'O', 'R', 'D', bs}, "boor_", 5, false},
        {"and a letter fills it again", {'B', 'O', 'O', 'R', 'D', bs, 'T'}, "boort", 6, true},
        {"Backspace on an empty row", {bs, bs}, "_____", 1, false},
        {"Backspace past the first letter", {'B', 'O', bs, bs, bs}, "_____", 1, false},
        {"other keys type nothing", {'B', shift, 'O', enter, space, del, one, left, numpad1}, "bo___", 3, false},
        {"Z is the last letter key", {'Z', 'A'}, "za___", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow& w = open(4);
        startSearch(w);
        for (const int k : c.keys) w.FormKeyDown(k);
        EXPECT_EQ(inputRow(w), c.row);
        EXPECT_EQ(w.intPositie, c.cursor);
        EXPECT_EQ(buttonsOn(w), c.buttons);
        EXPECT_TRUE(ui.messages().empty()) << "no key submits the row";
    }
}

TEST_F(WordSearch, TheRowIsFullAfterAsManyLettersAsTheWordHas) {
    for (int v = 1; v <= 5; ++v) {
        SCOPED_TRACE("variant " + std::to_string(v));
        GameWindow& w = open(v);
        startSearch(w);
        // Leaving the last cell empty must keep both buttons off until the final letter is typed.
        typeLetters(w, std::string(std::size_t(w.var.intLetters - 1), 'a'));
        EXPECT_FALSE(buttonsOn(w));
        typeLetters(w, "a");
        EXPECT_TRUE(buttonsOn(w));
    }
}

TEST_F(WordSearch, WissenEmptiesTheWholeRow) {
    GameWindow& w = open(4);
    startSearch(w);
    typeLetters(w, "boord");
    w.cmdWissenClick();
    EXPECT_EQ(inputRow(w), "_____");
    EXPECT_EQ(w.intPositie, 1);
    EXPECT_FALSE(buttonsOn(w));
    EXPECT_EQ(w.strVakje, 1) << "the board is not touched";
    typeLetters(w, "ba");
    EXPECT_EQ(inputRow(w), "ba___");
}

// Presses A, B, Backspace and C at three moments outside a search; none of these may change the
// row or the cursor.
TEST_F(WordSearch, KeysBetweenWordSearchesDoNothing) {
    GameWindow& w = open(4);
    w.mnuMoeilijkClick();
    const auto press = [&] {
        for (const int k : {int('A'), int('B'), vkBack, int('C')}) w.FormKeyDown(k);
    };
    press(); // right after a new game
    EXPECT_EQ(inputRow(w), "_____");
    EXPECT_EQ(w.intPositie, 1);
    openCard(w);
    press(); // after the opening draw, before " WOORD ZOEKEN"
    EXPECT_EQ(inputRow(w), "_____");
    w.cmdStartClick();
    typeLetters(w, "bo");
    runOutOfTime(w);
    press(); // after the search has ended
    EXPECT_EQ(inputRow(w), "bo___");
    EXPECT_EQ(w.intPositie, 3);
}

} // namespace
} // namespace zarvel
