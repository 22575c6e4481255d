// Copies of the game that end their games on one score file at the same
// time, one that hangs while it holds the file, and one that was killed
// while it wrote: no record is lost, no game freezes, and nothing piles up.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "files/Replace.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreFixture.h"
#include "support/GameFixture.h"
#include "support/Seam.h"
#include "support/Within.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::readBytes;
using testing::writeBytes;

const std::string writeFailure =
    "De hoogste scores konden niet bewaard worden in het bestand 'scores1.dat'.\r\n\r\nKijk of de map Data naast "
    "het programma bestaat en of je in die map en in dat bestand mag schrijven.";

class GameEndsAtOnce : public testing::ScoreUpdate {
protected:
    // Another copy of the game, waiting until go is closed, that then ends
    // its game of these points under this name. It ends with 0 when it
    // stored the game without a message.
    pid_t copyEnding(const int go[2], const std::string& name, int points) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(go[1]);
            char c;
            while (::read(go[0], &c, 1) < 0 && errno == EINTR) {
            }
            w->lblSpeler.caption = name;
            update(points);
            ::_exit(ui.messages().empty() ? 0 : 1);
        }
        return pid;
    }
    // Ends a child on every way out of the test.
    class Killed {
    public:
        explicit Killed(pid_t pid) : pid_(pid) {}
        ~Killed() {
            if (pid_ <= 0) return;
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        Killed(const Killed&) = delete;
        Killed& operator=(const Killed&) = delete;

    private:
        pid_t pid_;
    };
    static int exitOf(pid_t pid) {
        int status = 0;
        if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }
};

// Two copies released together: both read, both insert; one waits for the
// other's write to read, so the file keeps both records.
TEST_F(GameEndsAtOnce, TwoGameEndsReleasedTogetherKeepBothRecords) {
    writeBytes(scorePath(1), records);
    int lost = 0;
    for (int round = 0; round < 100; ++round) {
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        const std::string a = "A" + std::to_string(round), b = "B" + std::to_string(round);
        const pid_t first = copyEnding(go, a, 1000 + 2 * round);
        const pid_t second = copyEnding(go, b, 1001 + 2 * round);
        ::close(go[1]);
        ::close(go[0]);
        EXPECT_EQ(exitOf(first), 0) << "round " << round;
        EXPECT_EQ(exitOf(second), 0) << "round " << round;
        ScoreTable onDisk{};
        ParseScoreFile(readBytes(scorePath(1)), onDisk);
        lost += int(onDisk[1].strNaam != b) + int(onDisk[2].strNaam != a);
    }
    EXPECT_EQ(lost, 0) << "records lost in 100 rounds";
}

// A copy that hangs while it holds the score file: this game end waits a
// little, then gives up with the message, the table as the file has it.
TEST_F(GameEndsAtOnce, ALockThatStaysTakenMakesTheEndGiveUpSoon) {
    writeBytes(scorePath(1), records);
    const std::string lockPath = scorePath(1).string() + ".lock";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0666);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    std::optional<Killed> holding(std::in_place, holder);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(testing::returnsWithin(5s, [this] { update(500); }, [] {})) << "the game froze";
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, 1500ms) << "it did not wait for the other copy";
    ScoreTable file{};
    ParseScoreFile(records, file);
    EXPECT_EQ(readBytes(scorePath(1)), records);
    EXPECT_EQ(w->scores, file) << "the table is what the file holds";
    EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(file));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].text, writeFailure);

    // Once that copy is gone, the next game end stores its game.
    holding.reset();
    ui.clear();
    update(500);
    EXPECT_EQ(ui.messages().size(), 0u);
    EXPECT_EQ(w->scores[1], (ScoreEntry{"Nieuw", "G", 500}));
}

// The program killed in the middle of a write leaves its temporary file,
// or after keeping the original, a second name for it: the next game end
// removes the one and does not keep the original yet again.
TEST_F(GameEndsAtOnce, WhatAKilledWriteLeftDoesNotPileUp) {
    struct Case {
        const char* what;
        std::string before;
        WriteStep killedAt;
        std::vector<std::string> left;  // beside the score file after the kill
        std::vector<std::string> after; // and after the next game end
    };
    const std::vector<Case> cases{
        {"killed after making the temporary file", records, WriteStep::TempCreated, {"scores1.dat", "tmp"},
         {"scores1.dat"}},
        {"killed after keeping the original", garbled, WriteStep::Kept,
         {"scores1.dat", "scores1.dat.bak", "tmp"}, {"scores1.dat", "scores1.dat.bak"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : testing::namesIn(dataPath(""), "scores1")) fs::remove(dataPath(name));
        writeBytes(scorePath(1), c.before);
        const ino_t original = [&] {
            struct stat st {};
            ::stat(scorePath(1).c_str(), &st);
            return st.st_ino;
        }();
        {
            const testing::Seam kill(writeStepHook, {[&c](WriteStep step, const std::string&) {
                return step == c.killedAt ? StepOutcome::Die : StepOutcome::Go;
            }});
            update(90);
        }
        std::vector<std::string> left = besideScores();
        for (std::string& name : left)
            if (name.rfind("scores1.dat.tmp.", 0) == 0) name = "tmp";
        ASSERT_EQ(left, c.left);

        ui.clear();
        update(90);
        EXPECT_EQ(ui.messages().size(), 0u);
        EXPECT_EQ(besideScores(), c.after);
        EXPECT_EQ(w->scores[1].strNaam, "Nieuw");
        if (c.before == garbled) {
            struct stat st {};
            ASSERT_EQ(::stat((scorePath(1).string() + ".bak").c_str(), &st), 0);
            EXPECT_EQ(st.st_ino, original);
            EXPECT_EQ(readBytes(scorePath(1).string() + ".bak"), garbled);
        }
    }
}

} // namespace
} // namespace zarvel
