// The score file's records and the score window's list lines, byte for
// byte, and names that must come back whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scores/ScoreFile.h"

namespace zarvel {
namespace {

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Each case pairs a ScoreEntry with the exact bytes FormatRecord must write: name and level letter
// in quotes, the score bare, and a CR LF line end.
TEST(ScoreRecord, IsAQuotedNameAQuotedLetterAndABareScore) {
    struct Case {
        const char* what;
        ScoreEntry entry;
        std::string bytes;
    };
    // Names arrive as UTF-8 and are written one byte per accented letter, as the case names say. A
    // letter the code page lacks becomes a single question mark. A quote inside a name is stored
    // doubled.
    const std::vector<Case> cases{
        {"the example", {"Speler 1", "G", 120}, "\"Speler 1\",\"G\",120\r\n"},
        {"an empty slot", {"", "", 0}, "\"\",\"\",0\r\n"},
        {"a comma stays inside the quotes", {"Jansen, Piet", "M", 45}, "\"Jansen, Piet\",\"M\",45\r\n"},
        {"blanks stay", {"   ", "G", 1000}, "\"   \",\"G\",1000\r\n"},
        {"accents in Windows-1252", {"Zo\xC3\xAB Ren\xC3\xA9", "G", 300}, "\"Zo\xEB Ren\xE9\",\"G\",300\r\n"},
        {"a quote is doubled", {"Piet \"de Kat\"", "G", 20}, "\"Piet \"\"de Kat\"\"\",\"G\",20\r\n"},
        {"outside the code page a question mark", {"\xC5\x81ukasz", "M", 70}, "\"?ukasz\",\"M\",70\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FormatRecord(c.entry), c.bytes);
    }
    // "Speler 1" gives 1+8+1 for the quoted name, 1 for the comma, 3 for "G" in quotes, 1 for the
    // comma, 3 for the digits and 2 for CR LF, which makes 20. A default entry gives 2+1+2+1+1+2,
    // which makes 9.
    EXPECT_EQ(FormatRecord({"Speler 1", "G", 120}).size(), 20u);
    EXPECT_EQ(FormatRecord({}).size(), 9u);

    // A default table still writes ten records, one for each rank from 1 to 10.
    ScoreTable empty{};
    std::string tenEmpty;
    for (int r = 1; r <= 10; ++r) tenEmpty += "\"\",\"\",0\r\n";
    EXPECT_EQ(FormatScoreFile(empty), tenEmpty);
}

// The name field is padded to 25 columns and followed by two blanks, so the letter sits at index
// 3+25+2=30. The letter is followed by four blanks, then the score. An empty letter takes no
// column, so an empty slot puts its "0" at index 34.
TEST(ScoreListLine, LinesTheColumnsUp) {
    const std::string name25(25, 'a'), name30(30, 'b');
    struct Case {
        const char* what;
        int rank;
        ScoreEntry entry;
        std::string line;
    };
    // The rank takes three columns either way: "1. " or "10.". A longer name pushes the letter
    // right instead of being cut. The columns count characters, not UTF-8 bytes.
    const std::vector<Case> cases{
        {"the example", 1, {"Speler 1", "G", 120}, "1. Speler 1" + blanks(19) + "G    120"},
        {"an empty slot", 1, {}, "1. " + blanks(31) + "0"},
        {"rank 10 has no blank after its dot", 10, {"Ann", "M", 5}, "10.Ann" + blanks(24) + "M    5"},
        {"an empty rank 10", 10, {}, "10." + blanks(31) + "0"},
        {"25 characters get no fill", 3, {name25, "G", 60}, "3. " + name25 + "  G    60"},
        {"30 characters move the rest on by five", 3, {name30, "M", 60}, "3. " + name30 + "  M    60"},
        {"an accented letter is one column", 2, {"Zo\xC3\xAB", "G", 80}, "2. Zo\xC3\xAB" + blanks(24) + "G    80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ListLine(c.rank, c.entry), c.line);
    }
    // 3+8+19 columns, then the letter, four blanks and three digits, make 38.
    EXPECT_EQ(ListLine(1, {"Speler 1", "G", 120}).size(), 38u);
    const std::string l25 = ListLine(3, {name25, "G", 60});
    EXPECT_EQ(l25[30], 'G') << "the letter in column 31";
    const std::string l30 = ListLine(3, {name30, "M", 60});
    EXPECT_EQ(l30[35], 'M') << "the letter in column 36";
    // The letter at index 35 plus four blanks puts the score at index 40.
    EXPECT_EQ(l30.substr(40), "60") << "the score from column 41";
}

// Nine names fill ranks 1 to 9 and rank 10 stays empty. The file still holds ten records, and
// every rank must compare equal after the round trip.
TEST(ScoreFileRead, OddNamesComeBackWhole) {
    const std::vector<std::string> names{
        "Jansen, Piet", "Piet \"de Kat\"", "\"", "Zo\xC3\xAB \xC3\xA9\xC3\xAF\xC3\xBC", "   ", " Anna ", std::string(longestName, 'x'),
        ",,,", "\xE2\x82\xAC 5",
    };
    ScoreTable table{};
    for (std::size_t i = 0; i < names.size(); ++i) table[i + 1] = {names[i], i % 2 ? "M" : "G", double(900 - i)};
    ScoreTable read{};
    const ScoreRead r = ParseScoreFile(FormatScoreFile(table), read);
    EXPECT_EQ(r.records, 10);
    EXPECT_TRUE(r.clean);
    for (int rank = 1; rank <= 10; ++rank) EXPECT_EQ(read[std::size_t(rank)], table[std::size_t(rank)]) << "rank " << rank;
}

// Line breaks are dropped from a name that is read back, but its score and every later record keep
// their places.
TEST(ScoreFileRead, ALineBreakInANameNeverSplitsARecord) {
    ScoreTable table{};
    table[1] = {"Ann\r\nBob", "G", 300};
    table[2] = {"Cor\tDirk\n", "M", 200};
    table[3] = {"Eva", "G", 100};
    const std::string bytes = FormatScoreFile(table);
    ScoreTable read{};
    EXPECT_EQ(ParseScoreFile(bytes, read).records, 10);
    EXPECT_EQ(read[1].strNaam.find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(read[1].dblScore, 300);
    EXPECT_EQ(read[2].dblScore, 200);
    EXPECT_EQ(read[3], table[3]);
}

TEST(ScoreFileRead, AShortFileFillsTheFirstRanksAndLeavesTheRest) {
    const std::string three = "\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n\"Cor\",\"G\",100\r\n";
    ScoreTable fresh{};
    const ScoreRead r = ParseScoreFile(three, fresh);
    EXPECT_EQ(r.records, 3);
    EXPECT_EQ(fresh[1], (ScoreEntry{"Ann", "G", 300}));
    EXPECT_EQ(fresh[3], (ScoreEntry{"Cor", "G", 100}));
    for (int rank = 4; rank <= 10; ++rank) EXPECT_EQ(fresh[std::size_t(rank)], ScoreEntry{}) << "rank " << rank;

    // A table that already holds entries shows that ParseScoreFile overwrites only the ranks the
    // file supplies. Rank 4 keeps 50-4=46.
    ScoreTable held{};
    for (int rank = 1; rank <= 10; ++rank) held[std::size_t(rank)] = {"Oud", "G", double(50 - rank)};
    ParseScoreFile(three, held);
    EXPECT_EQ(held[2], (ScoreEntry{"Bob", "M", 200}));
    EXPECT_EQ(held[4], (ScoreEntry{"Oud", "G", 46})) << "ranks the file does not supply keep what they held";

    // Empty input reads zero records and leaves the table as it was.
    ScoreTable none{};
    EXPECT_EQ(ParseScoreFile("", none).records, 0);
    EXPECT_EQ(none, ScoreTable{});
}

} // namespace
} // namespace zarvel
