// The line check of the number card: complete lines and the marks of the
// last free cell of a line.
#include <gtest/gtest.h>

#include <bit>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "card/LineCheck.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

// Walks all 3268760 ten-cell sets of the 25-bit card, which is 25 choose 10, and counts the ones
// HeeftVolleLijn accepts. The time bound makes sure that checking every such set takes less than a
// second.
TEST(LineCheck, OfAllSetsOfTenCellsExactly185292HoldALine) {
    const auto start = std::chrono::steady_clock::now();
    std::uint64_t sets = 0, withLine = 0;
    // Every 25-bit set of ten cells, in increasing order (Gosper's hack).
    for (std::uint32_t s = (1u << 10) - 1; s < (1u << 25);) {
        ++sets;
        withLine += HeeftVolleLijn(s) ? 1 : 0;
        // low is the lowest set bit, and adding it makes ripple carry into the first zero above
        // the lowest run of ones; the ones left over are shifted back to the bottom. With three
        // bits, s = 0b0111 gives low = 1, ripple = 0b1000 and (s ^ ripple) >> 2 = 0b11, so s
        // becomes 0b1011, the next such set in increasing order. The loop ends once a set reaches
        // bit 25.
        const std::uint32_t low = s & -s, ripple = s + low;
        s = ripple | (((s ^ ripple) >> 2) / low);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(sets, 3268760u);
    EXPECT_EQ(withLine, 185292u);
    EXPECT_LT(ms, 1000) << "took " << ms << " ms";
}

class LineMarks : public testing::GameTest {
protected:
    GameWindow* w = nullptr;
    void SetUp() override { w = &open(1); }

    // A card with exactly these cells taken, every other cell free and unmarked.
    void setCard(const std::vector<int>& taken) {
        // All 25 cells are reset before the given ones are taken, so nothing is left over from an
        // earlier pass of a loop. lblNummer holds the cells at index 1..25, while colours()
        // returns them at index 0..24.
        for (int k = 1; k <= 25; ++k) {
            w->lblNummer[std::size_t(k)].enabled = true;
            w->lblNummer[std::size_t(k)].backColor = kleurVrij;
        }
        for (const int k : taken) {
            w->lblNummer[std::size_t(k)].enabled = false;
            w->lblNummer[std::size_t(k)].backColor = kleurGetrokken;
        }
        // Cleared so that a test can see whether ControleerRijen sets it.
        w->blnVolleRij = false;
    }
    std::vector<Kleur> colours() const {
        std::vector<Kleur> c;
        for (int k = 1; k <= 25; ++k) c.push_back(w->lblNummer[std::size_t(k)].backColor);
        return c;
    }
};

TEST_F(LineMarks, TheLastFreeCellOfEachLineIsMarkedAndNothingElse) {
    for (std::size_t line = 0; line < kaartLijnen.size(); ++line) {
        for (const int freeCell : kaartLijnen[line]) {
            SCOPED_TRACE("line " + std::to_string(line + 1) + ", free cell " + std::to_string(freeCell));
            std::vector<int> taken;
            for (const int k : kaartLijnen[line])
                if (k != freeCell) taken.push_back(k);
            setCard(taken);
            std::vector<Kleur> expected = colours();
            // Only the line's one free cell should change, to kleurKans. The index is freeCell - 1
            // because colours() starts at 0.
            expected[std::size_t(freeCell - 1)] = kleurKans;
            w->ControleerRijen();
            EXPECT_EQ(colours(), expected);
            EXPECT_FALSE(w->blnVolleRij);
            EXPECT_TRUE(w->lblNummer[std::size_t(freeCell)].enabled) << "a mark leaves the cell free";
        }
    }
}

TEST_F(LineMarks, AFullLineSetsTheFlagAndChangesNoColour) {
    for (std::size_t line = 0; line < kaartLijnen.size(); ++line) {
        SCOPED_TRACE("line " + std::to_string(line + 1));
        setCard({kaartLijnen[line].begin(), kaartLijnen[line].end()});
        const std::vector<Kleur> before = colours();
        w->ControleerRijen();
        EXPECT_TRUE(w->blnVolleRij);
        EXPECT_EQ(colours(), before);
    }
    std::vector<int> all;
    for (int k = 1; k <= 25; ++k) all.push_back(k);
    setCard(all);
    w->ControleerRijen();
    EXPECT_TRUE(w->blnVolleRij);
    EXPECT_EQ(colours(), std::vector<Kleur>(25, kleurGetrokken));
}

TEST_F(LineMarks, ChecksThatFindNoLineAndNoFourChangeNothing) {
    // These cards run from empty to nine taken cells, and none of them should hold a full line or
    // four cells of one line.
    const std::vector<std::vector<int>> cards{{}, {1, 2, 3}, {1, 2, 3, 13, 22, 24}, {1, 7, 13, 2, 8, 14, 4, 10, 16}};
    for (const auto& taken : cards) {
        SCOPED_TRACE(::testing::PrintToString(taken));
        setCard(taken);
        const std::vector<Kleur> before = colours();
        w->ControleerRijen();
        EXPECT_FALSE(w->blnVolleRij);
        EXPECT_EQ(colours(), before);
    }
}

TEST_F(LineMarks, TheCentreCellClosingFourLinesIsMarkedOnce) {
    // Sixteen taken cells, forming four lines that each lack only cell 13.
    setCard({11, 12, 14, 15, 3, 8, 18, 23, 1, 7, 19, 25, 21, 17, 9, 5});
    std::vector<Kleur> expected = colours();
    // Index 12 is cell 13.
    expected[12] = kleurKans;
    w->ControleerRijen();
    EXPECT_EQ(colours(), expected);
    EXPECT_FALSE(w->blnVolleRij);
}

TEST_F(LineMarks, ACheckNeverClearsTheFlagOrAMark) {
    setCard({});
    // lblNummer is indexed by cell number, so this marks cell 22 directly on an empty card. The
    // check must leave both this mark and the set flag standing.
    w->lblNummer[22].backColor = kleurKans;
    w->blnVolleRij = true;
    w->ControleerRijen();
    EXPECT_TRUE(w->blnVolleRij);
    EXPECT_EQ(w->lblNummer[22].backColor, kleurKans);
}

} // namespace
} // namespace zarvel
