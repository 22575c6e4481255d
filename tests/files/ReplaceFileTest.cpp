// The mode a replaced file ends with: a new one as the file mask makes it,
// whatever the program's other threads create meanwhile; an old one as it
// was, its set-user bit included.
#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "files/Replace.h"
#include "support/FileHelpers.h"
#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;

mode_t modeOf(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// In a child of its own, as the file mask belongs to the whole process: the
// new file of every write gets 0666 less the mask, and so does every file
// another thread makes at the same time (the synthesizer's, Qt's).
int newFilesUnder(mode_t mask, const fs::path& folder) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(mask);
        const mode_t wanted = 0666 & ~mask;
        std::atomic<bool> done{false};
        std::atomic<int> otherWrong{0};
        std::thread other([&] {
            const std::string name = (folder / "ander.txt").string();
            while (!done) {
                const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
                struct stat st {};
                if (fd < 0 || ::fstat(fd, &st) != 0 || (st.st_mode & 07777) != wanted) ++otherWrong;
                if (fd >= 0) ::close(fd);
                ::unlink(name.c_str());
            }
        });
        int result = 0;
        for (int i = 0; i < 150 && result == 0; ++i) {
            const fs::path p = folder / "scores1.dat";
            ::unlink(p.c_str());
            if (!ReplaceFile(p.string(), "\"\",\"\",0\r\n")) result = 1;
            else if (modeOf(p) != wanted) result = 2;
        }
        done = true;
        other.join();
        ::_exit(result != 0 ? result : otherWrong > 0 ? 3 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReplaceFile, ANewFileGetsTheModeTheFileMaskGives) {
    struct Case {
        mode_t mask, mode;
    };
    for (const Case c : {Case{022, 0644}, Case{002, 0664}, Case{077, 0600}}) {
        SCOPED_TRACE("mask 0" + std::to_string(c.mask / 8) + std::to_string(c.mask % 8));
        testing::TempFolder tmp;
        const int result = newFilesUnder(c.mask, tmp.path);
        EXPECT_NE(result, 1) << "not written";
        EXPECT_NE(result, 2) << "the score file is not 0" << std::oct << c.mode;
        EXPECT_NE(result, 3) << "a file another thread made meanwhile is not 0" << std::oct << c.mode;
        EXPECT_EQ(result, 0);
    }
}

// A player's own file that runs as its owner keeps that: the set-user bit
// that a write clears is set once the file is written.
TEST(ReplaceFile, AFileKeepsItsSetUserBit) {
    testing::TempFolder tmp;
    const fs::path folder = tmp.path / "spel";
    const fs::path p = folder / "scores1.dat";
    fs::create_directory(folder);
    testing::writeBytes(p, "oud");
    ASSERT_EQ(::chmod(tmp.path.c_str(), 0711), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(folder.c_str(), testing::nobody, testing::nogroup), 0);
        ASSERT_EQ(::chown(p.c_str(), testing::nobody, testing::nogroup), 0);
    }
    ASSERT_EQ(::chmod(p.c_str(), 04755), 0);
    EXPECT_EQ(testing::asOrdinaryUser([&p] { return ReplaceFile(p.string(), "nieuw") ? 0 : 1; }), 0);
    EXPECT_EQ(testing::readBytes(p), "nieuw");
    EXPECT_EQ(modeOf(p), 04755u);
}

} // namespace
} // namespace zarvel
