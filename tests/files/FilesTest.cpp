// Reading a file beside the program, whatever stands at its place: only a
// regular file is read, never further than the bound, and nothing makes the
// read wait.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <cstdint>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/Files.h"
#include "support/GameFixture.h"
#include "support/OrdinaryUser.h"
#include "support/Within.h"

namespace zarvel {

// gtest finds this PrintTo by argument-dependent lookup in FileStatus's namespace, so a failed
// comparison of two statuses prints their names.
void PrintTo(FileStatus s, std::ostream* os) {
    // Indexed by the status's integer value, so the entries must keep the order of FileStatus's
    // values.
    static const char* const names[] = {"Ok", "Missing", "Unreadable", "TooLong"};
    *os << names[static_cast<int>(s)];
}

namespace {

namespace fs = std::filesystem;
using testing::writeBytes;

// What a user without rights to the file gets.
FileStatus readWithoutRights(const fs::path& p) {
    // Group and others keep search rights on the folder, so the other user reaches the file by its
    // path and the read fails on the file's own mode, not on the folder.
    fs::permissions(p.parent_path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    ::chmod(p.c_str(), 0600);
    // Without root the test user owns the file and 0600 would still let it read, so every bit is
    // cleared.
    if (::geteuid() != 0) fs::permissions(p, fs::perms::none);
    const int status = testing::asOrdinaryUser([&p] {
        std::string bytes;
        return static_cast<int>(ReadFileBytes(p.string(), 100, bytes));
    });
    // A negative value or 99 is not a status the read returned; the message takes 99 as the change
    // of user failing.
    EXPECT_GE(status, 0);
    EXPECT_NE(status, 99) << "could not give up the rights";
    return static_cast<FileStatus>(status);
}

TEST(ReadFile, OnlyARegularFileIsReadAndNoFurtherThanTheBound) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        FileStatus status;
        std::string bytes;
        // A non-empty name makes the read go through the made path as if it were a folder, as in
        // lijst.txt/lijst.txt.
        const char* below = ""; // read a path below the one made
    };
    // Every read uses a bound of 100: 101 bytes give TooLong with the first 100 still handed back,
    // and a link naming itself loops when resolved, which counts as Unreadable rather than
    // Missing.
    const std::vector<Case> cases{
        {"a file", [](const fs::path& p) { writeBytes(p, "kat\r\nhok\r\n"); }, FileStatus::Ok, "kat\r\nhok\r\n"},
        {"an empty file", [](const fs::path& p) { writeBytes(p, ""); }, FileStatus::Ok, ""},
        {"exactly the bound", [](const fs::path& p) { writeBytes(p, std::string(100, 'a')); }, FileStatus::Ok,
         std::string(100, 'a')},
        {"one byte more", [](const fs::path& p) { writeBytes(p, std::string(101, 'a')); }, FileStatus::TooLong,
         std::string(100, 'a')},
        {"no file", [](const fs::path&) {}, FileStatus::Missing, ""},
        {"a link to nothing", [](const fs::path& p) { fs::create_symlink("weg.txt", p); }, FileStatus::Missing, ""},
        {"a file where its folder should be", [](const fs::path& p) { writeBytes(p, ""); }, FileStatus::Missing, "",
         "lijst.txt"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, FileStatus::Unreadable, ""},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, FileStatus::Unreadable, ""},
        {"a link that goes round", [](const fs::path& p) { fs::create_symlink(p.filename(), p); },
         FileStatus::Unreadable, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder tmp;
        const fs::path made = tmp.path / "lijst.txt";
        c.make(made);
        const fs::path p = *c.below ? made / c.below : made;
        // Starting from a non-empty value shows that each case overwrites the output, down to an
        // empty string when nothing is read.
        std::string bytes = "iets";
        FileStatus status = FileStatus::Ok;
        // Opening a pipe with no writer blocks; five seconds is the limit, and releasePipe on the
        // same path is handed over to end a read that does wait.
        EXPECT_TRUE(testing::returnsWithin(
            std::chrono::seconds(5), [&] { status = ReadFileBytes(p.string(), 100, bytes); },
            [&p] { testing::releasePipe(p.string()); }))
            << "the read waited";
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(bytes, c.bytes);
    }

    // A device is no file to read, and one that never ends is not read on.
    std::string bytes;
    EXPECT_EQ(ReadFileBytes("/dev/zero", 100, bytes), FileStatus::Unreadable);

    // No bound at all: the whole file, not nothing.
    {
        testing::TempFolder tmp;
        writeBytes(tmp.path / "lijst.txt", "kat\r\nhok\r\n");
        // SIZE_MAX is the bound where adding one wraps to zero; the ten bytes must still come back
        // whole.
        EXPECT_EQ(ReadFileBytes((tmp.path / "lijst.txt").string(), SIZE_MAX, bytes), FileStatus::Ok);
        EXPECT_EQ(bytes, "kat\r\nhok\r\n");
    }

    testing::TempFolder tmp;
    writeBytes(tmp.path / "geheim.txt", "kat\r\n");
    EXPECT_EQ(readWithoutRights(tmp.path / "geheim.txt"), FileStatus::Unreadable);
}

} // namespace
} // namespace zarvel
