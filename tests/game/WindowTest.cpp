// The five variants and what their windows look like: captions, menu items,
// board sizes and the places of the letter board's controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Layout.h"
#include "game/Spelvariant.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

class Variants : public testing::GameTest {};

struct VariantCase {
    // The board holds letters × rows cells: 3 × 5 = 15, 4 × 6 = 24, 5 × 7 = 35; ticks is the time
    // limit in tmrTijd ticks.
    int n, letters, rows, cells, words, ticks;
    const char* wordList;
    const char* scoreFile;
    const char* gameTitle;
    const char* scoreTitle;
    const char* menuItem;
    // Whether the variant's score window is centred: true for variants 1, 4 and 5, false for 2 and
    // 3.
    bool scoreWindowCentred;
    // The menu names of the other four variants, in ascending variant order.
    std::vector<std::string> otherItems; // "Andere ZARVEL" of this window
};

const std::vector<VariantCase>& variantCases() {
    // Built once in a function-local static and shared by every test that calls variantCases.
    static const std::vector<VariantCase> cases{
        {1, 3, 5, 15, 247, 30, "woorden3.txt", "scores1.dat", "   ZARVEL  -  WOORDEN  MET  3  LETTERS",
         "  ZARVEL  MET  3  LETTERS  -  DE  TOP  10", "met 3 letters", true,
         {"met 4 letters (KLEIN)", "met 4 letters (GROOT)", "met 5 letters (KLEIN)", "met 5 letters (GROOT)"}},
        {2, 4, 6, 24, 675, 60, "woorden4klein.txt", "scores2.dat",
         "   ZARVEL  -  WOORDEN  MET  4  LETTERS  -  ( KLEIN )", "  ZARVEL  MET  4  LETTERS  (KLEIN)  -  DE  TOP  10",
         "met 4 letters (KLEIN)", false,
         {"met 3 letters", "met 4 letters (GROOT)", "met 5 letters (KLEIN)", "met 5 letters (GROOT)"}},
        {3, 4, 6, 24, 863, 60, "woorden4groot.txt", "scores3.dat",
         "   ZARVEL  -  WOORDEN  MET  4  LETTERS  -  ( GROOT )", "  ZARVEL  MET  4  LETTERS  (GROOT)  -  DE  TOP  10",
         "met 4 letters (GROOT)", false,
         {"met 3 letters", "met 4 letters (KLEIN)", "met 5 letters (KLEIN)", "met 5 letters (GROOT)"}},
        {4, 5, 7, 35, 813, 60, "woorden5klein.txt", "scores4.dat",
         "   ZARVEL  -  WOORDEN  MET  5  LETTERS  -  ( KLEIN )", "  ZARVEL  MET  5  LETTERS  (KLEIN)  -  DE  TOP  10",
         "met 5 letters (KLEIN)", true,
         {"met 3 letters", "met 4 letters (KLEIN)", "met 4 letters (GROOT)", "met 5 letters (GROOT)"}},
        {5, 5, 7, 35, 1237, 60, "woorden5groot.txt", "scores5.dat",
         "   ZARVEL  -  WOORDEN  MET  5  LETTERS  -  ( GROOT )", "  ZARVEL  MET  5  LETTERS  (GROOT)  -  DE  TOP  10",
         "met 5 letters (GROOT)", true,
         {"met 3 letters", "met 4 letters (KLEIN)", "met 4 letters (GROOT)", "met 5 letters (KLEIN)"}},
    };
    return cases;
}

TEST_F(Variants, EachVariantHasItsValuesCaptionsAndOtherFourMenuItems) {
    for (const VariantCase& c : variantCases()) {
        SCOPED_TRACE("variant " + std::to_string(c.n));
        const Spelvariant& v = variant(c.n);
        EXPECT_EQ(v.intNummer, c.n);
        EXPECT_EQ(v.intLetters, c.letters);
        EXPECT_EQ(v.intRijen, c.rows);
        EXPECT_EQ(v.intVakjes, c.cells);
        EXPECT_EQ(v.intWoorden, c.words);
        EXPECT_EQ(v.intTijdslimiet, c.ticks);
        EXPECT_EQ(v.strWoordenlijst, c.wordList);
        EXPECT_EQ(v.strScorebestand, c.scoreFile);
        EXPECT_EQ(v.strScoreTitel, c.scoreTitle);
        EXPECT_EQ(v.strMenuItem, c.menuItem);
        EXPECT_EQ(v.scoreWindowCentred, c.scoreWindowCentred);

        GameWindow& w = open(c.n);
        EXPECT_EQ(w.caption, c.gameTitle);
        std::vector<std::string> items;
        // andereVarianten gives the other four variant numbers; comparing their menu names checks
        // both which variants are listed and their order.
        for (const int other : w.andereVarianten()) items.push_back(variant(other).strMenuItem);
        EXPECT_EQ(items, c.otherItems);
        // Each control array has one extra element, so cells can be indexed from 1 up to the
        // count.
        EXPECT_EQ(w.lblLetter.size(), std::size_t(c.cells) + 1);
        EXPECT_EQ(w.lblInvoer.size(), std::size_t(c.letters) + 1);
        EXPECT_EQ(w.lblLetterVerborgen.size(), std::size_t(c.letters) + 1);
        // Every variant's countdown timer has interval 600.
        EXPECT_EQ(w.tmrTijd.interval, 600);
        EXPECT_EQ(app().scoreWindow(c.n).caption, c.scoreTitle);
    }
}

struct BoardLayoutCase {
    int L;
    Rect frame;
    int lineY, lineRight, inputTop;
    Rect label4, controleer, wissen;
    // The last board cell of this word length, used to check the far corner of the grid.
    int cell;        // a board cell of this layout
    Rect cellRect;
};

TEST(LetterBoardLayout, PlacesTheControlsByWordLength) {
    const std::vector<BoardLayoutCase> cases{
        {3, {720, 240, 3615, 6735}, 4680, 3360, 4800, {480, 5520, 2655, 375}, {240, 6000, 1335, 615},
         {2040, 6000, 1335, 615}, 15, {2640, 3840, 735, 615}},
        {4, {720, 240, 4815, 7575}, 5520, 4560, 5640, {1200, 6360, 2655, 375}, {240, 6840, 1335, 615},
         {3240, 6840, 1335, 615}, 24, {3840, 4680, 735, 615}},
        {5, {720, 240, 6015, 7935}, 6360, 5760, 6480, {1680, 7320, 2655, 375}, {240, 7200, 1335, 615},
         {4440, 7200, 1335, 615}, 35, {5040, 5520, 735, 615}},
    };
    for (const BoardLayoutCase& c : cases) {
        SCOPED_TRACE("word length " + std::to_string(c.L));
        const LetterBoardLayout b = letterBoard(c.L);
        EXPECT_EQ(b.frame, c.frame);
        EXPECT_EQ(b.lineY, c.lineY);
        EXPECT_EQ(b.lineRight, c.lineRight);
        EXPECT_EQ(b.label4, c.label4);
        EXPECT_EQ(b.cmdControleer, c.controleer);
        EXPECT_EQ(b.cmdWissen, c.wissen);
        // The first board cell sits at 240, 480 whatever the word length.
        EXPECT_EQ(letterCell(c.L, 1), (Rect{240, 480, 735, 615}));
        // The last cell lies one 1200 step per column and one 840 step per row from the first: for
        // 5 letters, cell 35 is at 240 + 4 × 1200 = 5040 and 480 + 6 × 840 = 5520.
        EXPECT_EQ(letterCell(c.L, c.cell), c.cellRect);
        // Input cells are called with L + 2 as the second argument; cell i lies at 240 + 1200 × (i
        // − 1), so for 5 letters cell 5 is at 5040.
        EXPECT_EQ(inputCell(c.L, c.L + 2, 1), (Rect{240, c.inputTop, 735, 615}));
        EXPECT_EQ(inputCell(c.L, c.L + 2, c.L), (Rect{240 + 1200 * (c.L - 1), c.inputTop, 735, 615}));
    }
}

TEST(NumberCardLayout, CellsStandFiveByFiveAndOverlapByFifteen) {
    // Card cells step 720 across and 480 down: cell 7 (row 2, column 2) is at 240 + 720 = 960 and
    // 360 + 480 = 840, and cell 25 is at 3120 and 2280.
    EXPECT_EQ(numberCell(1), (Rect{240, 360, 735, 495}));
    EXPECT_EQ(numberCell(7), (Rect{960, 840, 735, 495}));
    EXPECT_EQ(numberCell(25), (Rect{3120, 2280, 735, 495}));
    EXPECT_EQ(numberCell(2).left - numberCell(1).left, 735 - 15);
    EXPECT_EQ(numberCell(6).top - numberCell(1).top, 495 - 15);
}

} // namespace
} // namespace zarvel
