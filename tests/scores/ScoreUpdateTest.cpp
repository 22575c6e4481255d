// The top-10 update of a finished game: the insert, the file it writes, and
// files that are missing, garbled or cannot be written.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "files/Replace.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreFixture.h"
#include "support/GameFixture.h"
#include "support/Seam.h"

namespace zarvel {
namespace {

using testing::readBytes;
using testing::writeBytes;
using testing::ScoreUpdate;

// Each case writes its table as the game would, empties the in-memory table, and ends one game.
// For 150 against 200, 150, 150 the new entry lands at rank 4, below both 150s, and r10 drops off
// the end.
TEST_F(ScoreUpdate, TheNewScoreGoesBelowEveryScoreItDoesNotBeat) {
    struct Case {
        const char* what;
        std::vector<double> table;
        int points;
        std::vector<std::string> names; // ranks 1 to 10 afterwards
    };
    // The tenth score here is 40. So 40 points ties it and stays out, while 45 beats it and takes
    // rank 10.
    const std::vector<double> full{200, 150, 150, 100, 90, 80, 70, 60, 50, 40};
    const std::vector<Case> cases{
        {"equal to the tenth does not enter", full, 40,
         {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}},
        {"a tie goes below the equal scores", full, 150,
         {"r1", "r2", "r3", "Nieuw", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"higher than all goes to rank 1", full, 500,
         {"Nieuw", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9"}},
        {"higher only than the tenth replaces it", full, 45,
         {"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "Nieuw"}},
        {"0 points never enter, not even empty slots", {}, 0, {"", "", "", "", "", "", "", "", "", ""}},
        {"the first game goes to rank 1", {}, 20, {"Nieuw", "", "", "", "", "", "", "", "", ""}},
        {"below three records, above the empty slots", {300, 200, 100}, 150,
         {"r1", "r2", "Nieuw", "r3", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(scorePath(1), FormatScoreFile(tableOf(c.table)));
        // Without this reset, the previous case's ranks would stay in the table, and the update
        // would not show what it reads from the file.
        w->scores = ScoreTable{};
        update(c.points);
        EXPECT_EQ(namesOf(w->scores), c.names);
        // The file was written, and read again into the table and the list.
        ScoreTable onDisk{};
        // Always ten records, even when the case began with three or none: empty slots are written
        // out as well.
        EXPECT_EQ(ParseScoreFile(readBytes(scorePath(1)), onDisk).records, 10);
        EXPECT_EQ(onDisk, w->scores);
        // The score window of variant 1 shows the same ranks as the table, line for line.
        EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(w->scores));
    }
}

// A moeilijk game sets txtNiveau to "1", which is stored as the letter "M"; "0" gives "G". The
// second game, at 110, ranks below 120, and the file lists both ahead of eight empty records.
TEST_F(ScoreUpdate, TheLevelLetterAndTheWholeScoreAreStored) {
    update(120, true);
    EXPECT_EQ(w->scores[1], (ScoreEntry{"Nieuw", "M", 120}));
    update(110, false);
    EXPECT_EQ(w->scores[2], (ScoreEntry{"Nieuw", "G", 110}));
    EXPECT_EQ(readBytes(scorePath(1)), "\"Nieuw\",\"M\",120\r\n\"Nieuw\",\"G\",110\r\n" + emptyRecords(8));
}

// Zero points never enter the top 10. Even so, the three-record file is written back padded to ten
// with seven empty records.
TEST_F(ScoreUpdate, AFileOfThreeRecordsIsRewrittenAsTenEvenWhenTheGameDoesNotEnter) {
    writeBytes(scorePath(1), "\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n\"Cor\",\"G\",100\r\n");
    update(0);
    EXPECT_EQ(readBytes(scorePath(1)),
              "\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n\"Cor\",\"G\",100\r\n" + emptyRecords(7));
}

// Both rank labels take three characters, "1. " and "10.", followed by 31 spaces and the zero. A
// missing file brings up no message.
TEST_F(ScoreUpdate, AMissingFileIsTenEmptySlots) {
    ASSERT_FALSE(std::filesystem::exists(scorePath(1)));
    w->LeesScores();
    EXPECT_EQ(w->scores, ScoreTable{});
    const std::vector<std::string>& list = app().scoreWindow(1).lstScores;
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[0], "1. " + std::string(31, ' ') + "0");
    EXPECT_EQ(list[9], "10." + std::string(31, ' ') + "0");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FALSE(app().scoreWindow(1).visible) << "loaded for its list, not shown";
}

TEST_F(ScoreUpdate, AGarbledFileIsReadAsFarAsItGoesAndKeptAside) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::vector<Case> cases{
        {"a broken third record", "\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n\"Cor\",\"G"},
        {"junk after two records", "\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n\x01\x02\xff\xfe garbage"},
        // An editor's byte-order mark: no part of the first name.
        {"a byte-order mark", "\xEF\xBB\xBF\"Ann\",\"G\",300\r\n\"Bob\",\"M\",200\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // This clears the previous case's copy, so the check below sees a copy made by this
        // update.
        std::filesystem::remove(scorePath(1).string() + ".bak");
        writeBytes(scorePath(1), c.bytes);
        w->scores = ScoreTable{};
        update(250);
        // Reading stops at the break, so only Ann and Bob are kept; 250 slots in between them.
        // With the byte-order mark, the first name is still read as plain "Ann".
        EXPECT_EQ(w->scores[1], (ScoreEntry{"Ann", "G", 300}));
        EXPECT_EQ(w->scores[2], (ScoreEntry{"Nieuw", "G", 250}));
        EXPECT_EQ(w->scores[3], (ScoreEntry{"Bob", "M", 200}));
        EXPECT_EQ(readBytes(scorePath(1).string() + ".bak"), c.bytes) << "the original is kept beside it";
        ScoreTable onDisk{};
        // The rewritten file parses cleanly, with all ten records.
        const ScoreRead r = ParseScoreFile(readBytes(scorePath(1)), onDisk);
        EXPECT_EQ(r.records, 10);
        EXPECT_TRUE(r.clean);
    }
    // A file that reads cleanly is not copied aside.
    std::filesystem::remove(scorePath(1).string() + ".bak");
    // By now the file was written by the update itself and reads cleanly, so no copy is made.
    update(10);
    EXPECT_FALSE(std::filesystem::exists(scorePath(1).string() + ".bak"));
}

TEST_F(ScoreUpdate, AFailedWriteLeavesTheOldFileWholeAndSaysSo) {
    ScoreTable old = tableOf({300, 200, 100, 90, 80, 70, 60, 50, 40, 30});
    const std::string oldBytes = FormatScoreFile(old);
    writeBytes(scorePath(1), oldBytes);
    w->txtScore.text = "500";
    // The read and the insert of 500 run before the limit is set, so only SchrijfScores meets the
    // full disk.
    w->LeesScores();
    w->VoegScoreIn();

    // The disk fills after the first few bytes of the new file.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Writes past 16 bytes now fail. Ignoring SIGXFSZ lets them fail with an error instead of
    // ending the test process.
    small.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    w->SchrijfScores();
    // The limit and the handler are restored before any check, so the rest of the test can write
    // files again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(readBytes(scorePath(1)), oldBytes);
    ASSERT_EQ(ui.messages().size(), 1u);
    // The single message names the score file of variant 1.
    EXPECT_NE(ui.messages()[0].text.find("scores1.dat"), std::string::npos);
}

TEST_F(ScoreUpdate, AMissingDataFolderIsReportedAndTheGameGoesOn) {
    // With the Data folder gone, nothing can be read or written; the update reports this once and
    // returns.
    std::filesystem::remove_all(dataPath(""));
    update(100);
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(w->scores, ScoreTable{}) << "the table says what the disk holds: nothing";
    EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(ScoreTable{}));
}

TEST_F(ScoreUpdate, AFailedWriteStoresNoRecordTwiceLater) {
    writeBytes(scorePath(1), "\"Anna\",\"G\",80\r\n\"Bert\",\"M\",40\r\n");
    const std::string before = readBytes(scorePath(1));
    w->lblSpeler.caption = "Eerste";
    {
        // The seam makes every write step fail. Its scope ends before the second game, so that
        // game writes normally.
        const testing::Seam failing(writeStepHook, {[](WriteStep, const std::string&) { return StepOutcome::Fail; }});
        update(120);
    }
    ASSERT_EQ(ui.messages().size(), 1u);
    ASSERT_EQ(readBytes(scorePath(1)), before);
    ScoreTable onDisk{};
    ParseScoreFile(before, onDisk);
    // After the failed write the table is read back from the file, so Eerste's 120 is gone from
    // it.
    EXPECT_EQ(w->scores, onDisk) << "table and file agree again";
    EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(onDisk));

    w->lblSpeler.caption = "Tweede";
    // This file holds Tweede, Anna and Bert but no Eerste. The failed game left nothing behind for
    // this later write to store.
    update(450);
    EXPECT_EQ(readBytes(scorePath(1)),
              "\"Tweede\",\"G\",450\r\n\"Anna\",\"G\",80\r\n\"Bert\",\"M\",40\r\n" + emptyRecords(7));
    EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(w->scores));
}

TEST_F(ScoreUpdate, BetweenTwoGamesTheFileDecidesWhatTheTableHolds) {
    struct Case {
        const char* what;
        bool remove;             // the file is deleted, else replaced by this
        std::string bytes;
        std::vector<std::string> names; // ranks 1 to 10 after the second game
    };
    const std::vector<Case> cases{
        {"a deleted file starts a fresh top 10", true, "", {"Tweede", "", "", "", "", "", "", "", "", ""}},
        // A short file that reads fills its ranks; the others keep what the
        // table held, which the first game's ten records had filled.
        {"a short file keeps the ranks it does not supply", false, "\"Cor\",\"G\",300\r\n",
         {"Tweede", "Cor", "r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(scorePath(1), FormatScoreFile(tableOf({90, 80, 70, 60, 50, 40, 30, 20, 10, 5})));
        w->scores = ScoreTable{};
        w->lblSpeler.caption = "Eerste";
        // A score of 100 beats 90, so after this game the table reads Eerste, r1 to r9, and the
        // file holds the same ten.
        update(100);
        ASSERT_EQ(w->scores[1].strNaam, "Eerste");
        if (c.remove) std::filesystem::remove(scorePath(1));
        else writeBytes(scorePath(1), c.bytes);
        w->lblSpeler.caption = "Tweede";
        // A deleted file empties the table, so Tweede stands alone. The one-record file overwrites
        // only rank 1 with Cor, leaving r1 to r9 below; 400 then beats 300, which pushes r9 out.
        update(400);
        EXPECT_EQ(namesOf(w->scores), c.names);
        ScoreTable onDisk{};
        ParseScoreFile(readBytes(scorePath(1)), onDisk);
        // Whatever the file held before, afterwards it matches the table.
        EXPECT_EQ(onDisk, w->scores);
    }
}

} // namespace
} // namespace zarvel
