// A score write stopped at every one of its steps, as if the program died
// there: the score file is then the old whole file or the new whole file,
// never anything else, and the next write goes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/Replace.h"
#include "scores/ScoreFile.h"
#include "support/GameFixture.h"
#include "support/Seam.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

ScoreTable table(int best) {
    ScoreTable t{};
    for (int rank = 1; rank <= 10; ++rank)
        t[static_cast<std::size_t>(rank)] = {"Speler " + std::to_string(rank), rank % 2 ? "G" : "M",
                                             double(best - 10 * rank)};
    return t;
}

// Where the program dies: after a step, with only the first `kept` bytes of
// the temporary file on disk (all of them when kept is npos).
struct Crash {
    WriteStep step;
    std::size_t kept = std::string::npos;
};

using AtEveryStep = testing::Seam<decltype(writeStepHook)>;

std::string stepName(WriteStep s) {
    switch (s) {
    case WriteStep::TempCreated: return "temporary file created";
    case WriteStep::Written: return "written";
    case WriteStep::Synced: return "synced";
    case WriteStep::Closed: return "closed";
    case WriteStep::Kept: return "original kept aside";
    case WriteStep::Renamed: return "renamed";
    }
    return "?";
}

TEST(CrashSafeWrite, TheFileIsTheOldOrTheNewWholeFileWhereverTheWriteStops) {
    const std::string oldBytes = FormatScoreFile(table(200));
    const std::string newBytes = FormatScoreFile(table(300));
    std::vector<Crash> crashes{{WriteStep::TempCreated}};
    for (std::size_t kept = 0; kept <= newBytes.size(); ++kept) crashes.push_back({WriteStep::Written, kept});
    crashes.push_back({WriteStep::Synced});
    crashes.push_back({WriteStep::Closed});
    crashes.push_back({WriteStep::Renamed});

    for (const bool hadFile : {false, true}) {
        for (const Crash& crash : crashes) {
            SCOPED_TRACE((hadFile ? "over an old file, " : "no file before, ") + stepName(crash.step) +
                         (crash.kept == std::string::npos ? "" : ", " + std::to_string(crash.kept) + " bytes on disk"));
            testing::TempFolder tmp;
            const std::string path = (tmp.path / "scores4.dat").string();
            if (hadFile) writeBytes(path, oldBytes);
            {
                AtEveryStep die(writeStepHook, [&crash](WriteStep step, const std::string& temp) {
                    if (step != crash.step) return StepOutcome::Go;
                    if (crash.kept != std::string::npos) fs::resize_file(temp, crash.kept);
                    return StepOutcome::Die;
                });
                EXPECT_FALSE(ReplaceFile(path, FormatScoreFile(table(300))));
            }

            // What the next run of the program finds.
            ScoreTable found{};
            const ScoreFileRead r = ReadScoreTable(path, found);
            if (crash.step == WriteStep::Renamed) {
                EXPECT_EQ(readBytes(path), newBytes);
                EXPECT_EQ(found, table(300));
            } else if (hadFile) {
                EXPECT_EQ(readBytes(path), oldBytes);
                EXPECT_EQ(found, table(200));
            } else {
                EXPECT_EQ(r.status, FileStatus::Missing);
            }
            EXPECT_TRUE(r.read.clean);

            // The next game end writes whatever the dead one left behind.
            EXPECT_TRUE(ReplaceFile(path, FormatScoreFile(table(400))));
            EXPECT_EQ(readBytes(path), FormatScoreFile(table(400)));
        }
    }
}

// The end of a game over a score file that did not read cleanly keeps the
// original aside under a second name, then writes the new table. Wherever
// the program dies in that write, every score of the original is still on
// disk whole; wherever a step fails and the game goes on, the files are as
// they were.
class CrashAtGameEnd : public testing::GameTest {};

TEST_F(CrashAtGameEnd, TheOriginalOfAGarbledFileSurvivesEveryStop) {
    const std::string garbled = "\"Bram\",\"M\",250\r\n\"Ilse\",\"G\",180\r\n\"kapot,\"G\r\n";
    const fs::path data = scorePath(4).parent_path();
    const std::string bak = scorePath(4).string() + ".bak";
    for (const bool dies : {true, false}) {
        for (int stopAt = 1; stopAt <= 6; ++stopAt) {
            SCOPED_TRACE(std::string(dies ? "died" : "failed") + " at step " + std::to_string(stopAt) +
                         " of the write");
            for (const std::string& f : testing::namesIn(data, "scores4")) fs::remove(data / f);
            writeBytes(scorePath(4), garbled);
            ui.clear();
            GameWindow& w = open(4, "Anna");
            w.txtScore.text = "120";
            w.LeesScores();
            w.VoegScoreIn();
            int steps = 0;
            {
                AtEveryStep stop(writeStepHook, [&](WriteStep, const std::string&) {
                    if (++steps < stopAt) return StepOutcome::Go;
                    if (steps > stopAt) return StepOutcome::Go;
                    return dies ? StepOutcome::Die : StepOutcome::Fail;
                });
                w.SchrijfScores();
            }
            // A rename said to have failed may still have been made (as on a
            // network disk): the original then stays kept.
            const bool renamed = stopAt == 6;
            if (!dies) {
                EXPECT_EQ(count("HOOGSTE SCORES"), 1) << "the player hears the score was not stored";
            }
            if (!dies && !renamed) {
                EXPECT_EQ(readBytes(scorePath(4)), garbled);
                EXPECT_EQ(testing::namesIn(data, "scores4"), std::vector<std::string>{"scores4.dat"})
                    << "no kept link, no temporary file";
                continue;
            }
            const std::string now = readBytes(scorePath(4));
            if (now == garbled) continue;
            // The new table only replaces the original once it is kept.
            EXPECT_EQ(readBytes(bak), garbled);
            ScoreTable t{};
            const ScoreRead r = ParseScoreFile(now, t);
            EXPECT_TRUE(r.clean);
            EXPECT_EQ(r.records, 10);
            EXPECT_EQ(t[1], (ScoreEntry{"Bram", "M", 250}));
            EXPECT_EQ(t[2], (ScoreEntry{"Ilse", "G", 180}));
            EXPECT_EQ(t[3], (ScoreEntry{"Anna", "G", 120}));
        }
    }
}

} // namespace
} // namespace zarvel
