// A score file the player may write in a folder the player may not: a
// shared install (the folder read-only, the files writable by all) and a
// sticky folder where another user owns the file. The game end writes the
// file in place, since no new file can stand beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "scores/ScoreFile.h"
#include "scores/ScoreFixture.h"
#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;

class SharedInstall : public testing::ScoreUpdate {
protected:
    ~SharedInstall() override { ::chmod(dataPath("").c_str(), 0755); }

    // The end of a game as a player other than the files' owner: 0 when it
    // was stored without a message.
    int endAsPlayer() {
        return testing::asOrdinaryUser([this] {
            update(500);
            return ui.messages().empty() ? 0 : 1;
        });
    }
};

TEST_F(SharedInstall, AFileThePlayerMayWriteGetsTheTableInPlace) {
    struct Case {
        const char* what;
        mode_t folder;
        std::string before;
        bool stored;
    };
    const std::vector<Case> cases{
        {"a folder the player may only read", 0555, records, true},
        {"a sticky folder where another owns the file", 01777, records, true},
        // Written in place, nothing of the original would be left to keep.
        {"a garbled file in a folder the player may only read", 0555, garbled, false},
    };
    ASSERT_EQ(::chmod(tmp.path.c_str(), 0711), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder & S_ISVTX && ::geteuid() != 0) {
            std::cout << "[ skipped  ] " << c.what << ": only the superuser can give a file to another" << std::endl;
            continue;
        }
        ASSERT_EQ(::chmod(dataPath("").c_str(), 0755), 0);
        for (const std::string& name : testing::namesIn(dataPath(""), "scores1")) fs::remove(dataPath(name));
        writeBytes(scorePath(1), c.before);
        ASSERT_EQ(::chmod(scorePath(1).c_str(), 0666), 0);
        ASSERT_EQ(::chmod(dataPath("").c_str(), c.folder), 0);
        struct stat before {};
        ASSERT_EQ(::stat(scorePath(1).c_str(), &before), 0);

        EXPECT_EQ(endAsPlayer(), c.stored ? 0 : 1);

        struct stat after {};
        ASSERT_EQ(::stat(scorePath(1).c_str(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself, not one in its place";
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (c.stored) {
            EXPECT_EQ(readBytes(scorePath(1)),
                      "\"Nieuw\",\"G\",500\r\n" + records + emptyRecords(7));
        } else {
            EXPECT_EQ(readBytes(scorePath(1)), c.before);
        }
        std::vector<std::string> beside = besideScores();
        EXPECT_EQ(beside, std::vector<std::string>{"scores1.dat"}) << "no temporary file left";
    }
}

} // namespace
} // namespace zarvel
