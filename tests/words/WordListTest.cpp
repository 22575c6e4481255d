// The word list reader and the word draw.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "support/GameFixture.h"
#include "support/Within.h"
#include "words/WordList.h"

namespace zarvel {
namespace {

using testing::Box;

// ReadWords splits the text at commas and line ends, drops the quotes around an item, skips blanks
// before it, and stops after n items. A comma inside quotes stays in the item, so
// "\"ka,as\",brood" gives two items, not three.
TEST(WordListReader, ItemsEndAtACommaOrALineEnd) {
    struct Case {
        const char* what;
        std::string content;
        int n;
        std::vector<std::string> items;
    };
    const std::vector<Case> cases{
        {"one word per line", "kaas\r\nboter\r\nmelk\r\n", 10, {"kaas", "boter", "melk"}},
        {"a comma makes two items of a line", "kaas,boter\r\nmelk\r\n", 10, {"kaas", "boter", "melk"}},
        {"quotes are not part of the item", "\"kaas\"\r\nmelk\r\n", 10, {"kaas", "melk"}},
        {"a comma between quotes belongs to the item", "\"ka,as\",brood\r\n", 10, {"ka,as", "brood"}},
        {"blanks before an item are skipped", "   kaas\r\n  \"melk\"\r\n", 10, {"kaas", "melk"}},
        {"only items 1 to n are read", "een\r\ntwee\r\ndrie\r\nvier\r\n", 2, {"een", "twee"}},
        {"n counts items, not lines", "een,twee\r\ndrie\r\n", 2, {"een", "twee"}},
        {"case stays as in the file", "BOORD\r\nKaas\r\n", 10, {"BOORD", "Kaas"}},
        {"the last line may lack its line end", "kaas\r\nmelk", 10, {"kaas", "melk"}},
        {"an empty file has no items", "", 10, {}},
        {"a list in Windows-1252", "caf\xE9\r\n", 10, {"caf\xC3\xA9"}},
    };
    // SCOPED_TRACE puts the case's description on any failure, because every case runs in this one
    // test.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadWords(c.content, c.n), c.items);
    }
}

// Fixture for drawing words from a variant's list. word(i) builds a different three-letter word
// for each i, and each one ends in q.
class WordDraw : public testing::GameTest {
protected:
    // Variant 1's list of 247 different words, and one more after them.
    static std::string word(int i) { // i = 1 .. 248
        // For example, i = 1 gives "aaq", i = 27 gives "baq", i = 247 gives "jmq" and i = 248
        // gives "jnq". So the 248 words never repeat.
        return {char('a' + (i - 1) / 26), char('a' + (i - 1) % 26), 'q'};
    }
};

// The list holds 247 words, then "zzz" as item 248. rng.next(k, 247) sets up the random source so
// that the draw should land on item k.
TEST_F(WordDraw, KIsTheWholePartOfTheFractionTimesNPlusOneAndItemNPlus1NeverComes) {
    std::string list;
    for (int i = 1; i <= 247; ++i) list += word(i) + "\r\n";
    list += "zzz\r\n";
    writeWordList(1, list);
    GameWindow& w = open(1);
    for (const int k : {1, 2, 124, 247}) {
        SCOPED_TRACE(k);
        rng.next(k, 247);
        w.KiesNieuwWoord();
        EXPECT_EQ(w.strWoord, word(k));
    }
    // A fraction just below 1 gives the top of the range: 0.9999999999 × 247 = 246.99…, whole part
    // 246, plus one = 247. So the draw never reaches item 248.
    rng.script.push_back(0.9999999999);
    w.KiesNieuwWoord();
    EXPECT_EQ(w.strWoord, word(247));
    // A size of 248 means index 0 plus entries 1 to 247. The extra "zzz" is not stored, and entry
    // 247 holds word 247.
    ASSERT_EQ(w.strWoorden.size(), 248u) << "entries 1 to N";
    EXPECT_EQ(w.strWoorden[247], word(247));
}

// Each case checks that the hidden word is the item lowered, after blanks and quotes are stripped.
// It is then cut or padded to the variant's letter count. Variant 4 takes the first five letters
// of "Boorden". Variant 1 leaves the third hidden letter of "ui" empty.
TEST_F(WordDraw, TheHiddenWordIsTheItemLowered) {
    struct Case {
        const char* what;
        int v;
        std::string item;
        std::string word;
        std::vector<std::string> hidden;
    };
    const std::vector<Case> cases{
        {"capitals", 4, "BOORD", "boord", {"b", "o", "o", "r", "d"}},
        {"seven letters in a list of five", 4, "Boorden", "boorden", {"b", "o", "o", "r", "d"}},
        {"two letters in a list of three", 1, "ui", "ui", {"u", "i", ""}},
        {"quoted, after blanks", 1, "  \"Kat\"", "kat", {"k", "a", "t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillWordList(c.v, c.item);
        GameWindow& w = open(c.v);
        startSearch(w);
        EXPECT_EQ(w.strWoord, c.word);
        // The letter arrays start at 1, so j runs from 1 to intLetters and the case's hidden list
        // is read at j - 1.
        for (int j = 1; j <= w.var.intLetters; ++j)
            EXPECT_EQ(w.lblLetterVerborgen[std::size_t(j)].caption, c.hidden[std::size_t(j - 1)]) << "letter " << j;
        // Cell 1 shows the first letter from the start, while its hidden label stays invisible.
        EXPECT_EQ(w.lblLetter[1].caption, c.hidden[0]) << "cell 1 shows the first letter";
        EXPECT_FALSE(w.lblLetterVerborgen[1].visible);
    }
}

// Variant 4 plays five letters, so "boord" is a correct guess for the item "boorden". When a word
// is missed, the message shows the whole item.
TEST_F(WordDraw, ALongerItemIsFoundByItsFirstLettersAndShownWhole) {
    fillWordList(4, "boorden");
    GameWindow& w = open(4);
    startSearch(w);
    guess(w, "boord");
    EXPECT_EQ(ui.boxes.back().text, "Prima ! Het woord is juist !");
    nextSearch(w);
    missWord(w);
    EXPECT_EQ(ui.boxes.back().text, "Fout ! Het woord was 'boorden'.");
}

// The third hidden letter of "ui" is empty, so no three-letter guess can match it. Five guesses
// use up every row.
TEST_F(WordDraw, AShorterItemCanNeverBeFound) {
    fillWordList(1, "ui");
    GameWindow& w = open(1);
    startSearch(w);
    for (const char* g : {"uia", "uiu", "uix", "uiz", "uie"}) guess(w, g);
    EXPECT_EQ(count("ZARVEL"), 1);
    EXPECT_EQ(ui.boxes.back().text, "Fout ! Het woord was 'ui'.");
    // Each row has three cells: row*3+1 to row*3+3. For example, row 0 is cells 1 to 3. The first
    // two match every time, and the third never does.
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(w.lblLetter[std::size_t(row * 3 + 1)].backColor, kleurOpPlaats);
        EXPECT_EQ(w.lblLetter[std::size_t(row * 3 + 2)].backColor, kleurOpPlaats);
        EXPECT_NE(w.lblLetter[std::size_t(row * 3 + 3)].backColor, kleurOpPlaats) << "row " << row + 1;
    }
    EXPECT_TRUE(w.cmd1Nummer.offered());
}

// The fixture's default list gives "kat". The list is rewritten between searches, so the next
// search must read the file again to get "hond".
TEST_F(WordDraw, TheListIsReadAnewAtEveryWord) {
    GameWindow& w = open(1);
    startSearch(w);
    EXPECT_EQ(w.strWoord, "kat");
    fillWordList(1, "hond");
    findWord(w);
    nextSearch(w);
    EXPECT_EQ(w.strWoord, "hond");
}

// Every word search starts from the same state, whatever ended the one before.
TEST_F(WordDraw, EveryWordSearchStartsClean) {
    // Each case ends a search in a different way. The lambdas capture nothing, so they convert to
    // the plain function pointer in end.
    struct Case {
        const char* what;
        void (*end)(GameWindow&);
    };
    const Case cases[]{
        {"after a found word", [](GameWindow& w) { findWord(w); }},
        {"after the last row", [](GameWindow& w) { missWord(w); }},
        {"after a time-out that left a full input row", [](GameWindow& w) {
             // A wrong guess fills a row, then five letters are typed but never checked, and then
             // the timer runs out.
             guess(w, "xoxox");
             typeLetters(w, "bxxxx");
             runOutOfTime(w);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameWindow& w = open(4);
        w.mnuMoeilijkClick();
        startSearch(w);
        c.end(w);
        ASSERT_FALSE(w.woordZoektocht());
        nextSearch(w);
        ASSERT_TRUE(w.woordZoektocht());
        EXPECT_EQ(w.lblLetter[1].caption, "b");
        // All 35 cells return to the free colour. Only cell 1 keeps text, the first letter of the
        // new word.
        for (int k = 1; k <= 35; ++k) {
            if (k > 1) {
                EXPECT_EQ(w.lblLetter[std::size_t(k)].caption, "") << "cell " << k;
            }
            EXPECT_EQ(w.lblLetter[std::size_t(k)].backColor, kleurVrij) << "cell " << k;
        }
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(w.lblInvoer[std::size_t(k)].caption, "") << "input " << k;
        // The input position and the current cell go back to 1. The timer restarts at 60 and runs.
        EXPECT_EQ(w.intPositie, 1);
        EXPECT_EQ(w.strVakje, 1);
        EXPECT_FALSE(w.blnJuist);
        EXPECT_FALSE(w.cmdControleer.enabled);
        EXPECT_FALSE(w.cmdWissen.enabled);
        EXPECT_FALSE(w.cmdWissen.visible);
        EXPECT_EQ(w.lblTijd.caption, "60");
        EXPECT_TRUE(w.tmrTijd.enabled);
    }
}

// Three things can stand where woorden3.txt should be: nothing, a folder or a FIFO. returnsWithin
// runs releasePipe if Start does not return within 5 s, so a blocked open on the FIFO cannot hang
// the test.
TEST_F(WordDraw, AMissingListIsNamedAndTheGameStaysUsable) {
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> cases{
        {"no file", [](const std::filesystem::path&) {}},
        {"a folder in its place", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        // Opening a pipe that nobody writes to must not make the game wait.
        {"a pipe in its place", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        // A folder or pipe from the case before would survive, so the path is cleared before each
        // case builds its own.
        std::filesystem::remove_all(dataPath("woorden3.txt"));
        make(dataPath("woorden3.txt"));
        ui.clear();
        GameWindow& w = open(1);
        openCard(w);
        EXPECT_TRUE(testing::returnsWithin(std::chrono::seconds(5), [&w] { w.cmdStartClick(); },
                                           [this] { testing::releasePipe(dataPath("woorden3.txt").string()); }))
            << "the word search waited on what stands in the list's place";
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().text.find("woorden3.txt"), std::string::npos);
        EXPECT_FALSE(w.woordZoektocht());
        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_TRUE(w.cmdStart.offered()) << "the player can try again";

        // Once the path holds a real list, Start in the same window must begin a search. This
        // shows the failure left nothing behind.
        std::filesystem::remove_all(dataPath("woorden3.txt"));
        fillWordList(1, "kat");
        w.cmdStartClick();
        EXPECT_TRUE(w.woordZoektocht());
        EXPECT_EQ(w.strWoord, "kat");
    }
}

// The list has two items where more are needed. The shortfall is reported once, when the search
// starts, and 20 later draws must give only those two items without a new report.
TEST_F(WordDraw, AShortListIsReportedOnceAndPlaysWithTheWordsItHas) {
    writeWordList(1, "kat\r\nhok\r\n");
    GameWindow& w = open(1);
    startSearch(w);
    const int reports = int(ui.messages().size());
    EXPECT_EQ(reports, 1);
    EXPECT_NE(ui.messages().back().text.find("woorden3.txt"), std::string::npos);
    for (int i = 0; i < 20; ++i) {
        w.KiesNieuwWoord();
        EXPECT_TRUE(w.strWoord == "kat" || w.strWoord == "hok") << w.strWoord;
    }
    EXPECT_EQ(int(ui.messages().size()), reports);
}

} // namespace
} // namespace zarvel
