// The score file in the states a real disk can leave it in: there but not
// readable, a pipe or a folder in its place, far too long, garbled game after
// game, a link, a mode or an owner the player chose, on a disk that stores no
// mode and no links. No record is ever lost, and nothing makes the game wait.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/Files.h"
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

struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

class BadDisk : public testing::ScoreUpdate {
protected:
    // The update of a game of these points, which must end within seconds.
    void updateWithin(int points) {
        EXPECT_TRUE(testing::returnsWithin(std::chrono::seconds(5), [&] { update(points); },
                                           [this] { testing::releasePipe(scorePath(1).string()); }))
            << "the game end waited on what stands at the score file's place";
    }
};

// Something is there, but it cannot be read whole: it is never replaced, the
// table goes back to what it held, and the player is told.
TEST_F(BadDisk, AFileThatCannotBeReadWholeIsNeverReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        std::function<bool(std::size_t)> readStep; // the disk failing, where no disk fails on cue
    };
    const std::vector<Case> cases{
        {"a folder in its place", [](const fs::path& p) { fs::create_directory(p); }, {}},
        {"a pipe in its place", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, {}},
        {"a link that goes round", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, {}},
        {"a read that fails at its first byte", [this](const fs::path& p) { writeBytes(p, records); },
         [](std::size_t) { return false; }},
        {"a read that fails part-way", [this](const fs::path& p) { writeBytes(p, records); },
         [](std::size_t soFar) { return soFar == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = scorePath(1);
        fs::remove_all(path);
        c.make(path);
        const struct stat before = statOf(path);
        const std::vector<std::string> filesBefore = besideScores();
        ui.clear();
        const ScoreTable table = tableOf({300, 200});
        w->scores = table;
        {
            const testing::Seam failing(readStepHook, c.readStep);
            updateWithin(500);
        }
        const struct stat after = statOf(path);
        EXPECT_EQ(after.st_ino, before.st_ino) << "not replaced";
        EXPECT_EQ(after.st_mode, before.st_mode);
        if (S_ISREG(after.st_mode)) {
            EXPECT_EQ(readBytes(path), records);
        }
        EXPECT_EQ(besideScores(), filesBefore) << "nothing kept aside, no temporary file left";
        EXPECT_EQ(w->scores, table) << "the game did not enter";
        EXPECT_EQ(app().scoreWindow(1).lstScores, ListLines(table));
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text,
                  "De hoogste scores konden niet gelezen worden uit het bestand 'scores1.dat', dus je score is niet "
                  "bewaard.\r\n\r\nKijk of dat bestand in de map Data naast het programma een gewoon bestand is dat "
                  "je mag lezen.");
    }
}

// A file far longer than any score file is read no further than ten records
// can reach: the game does not wait, and it counts as garbled, so its
// original is kept under a name of its own (a second link to it, never a
// copy) and the new table takes its place.
TEST_F(BadDisk, AHugeFileIsReadOnlyAsFarAsAScoreFileReaches) {
    const fs::path path = scorePath(1);
    writeBytes(path, records);
    fs::resize_file(path, std::uintmax_t{64} << 30); // sparse: costs no disk
    const ino_t original = statOf(path).st_ino;

    const auto start = std::chrono::steady_clock::now();
    app().scoreWindow(1).Show();
    updateWithin(500);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);

    EXPECT_EQ(namesOf(w->scores), (std::vector<std::string>{"Nieuw", "Anna", "Bert", "", "", "", "", "", "", ""}));
    EXPECT_EQ(readBytes(path), FormatScoreFile(w->scores));
    const struct stat kept = statOf(path.string() + ".bak");
    EXPECT_EQ(kept.st_ino, original) << "the original itself is kept, not a copy";
    EXPECT_EQ(kept.st_size, off_t{64} << 30);
    EXPECT_EQ(ui.messages().size(), 0u);
}

// How far a file is read: ten records of the longest name the game keeps
// read clean; a longer name (an older file, or one made by hand) is cut to
// that and the file is garbled, so its original is kept; and so is a file
// longer than the bound.
TEST_F(BadDisk, AScoreFileIsReadAsFarAsTheGameCanWriteIt) {
    ui.names.push_back(std::string(300, '"'));
    w->VraagNaam();
    ASSERT_EQ(w->lblSpeler.caption, std::string(longestName, '"')) << "the game keeps no longer name";
    ScoreTable longest{};
    for (int r = 1; r <= 10; ++r) longest[std::size_t(r)] = {w->lblSpeler.caption, "M", 1e15};
    const std::string bytes = FormatScoreFile(longest);
    // Every quote stored doubled, between the name's own two; the level
    // letter; sixteen digits; the line end.
    EXPECT_EQ(bytes.size(), 10 * (2 * longestName + 2 + 5 + 16 + 2));
    EXPECT_EQ(bytes.size(), 5350u);
    ASSERT_LE(bytes.size(), longestScoreFile);

    struct Case {
        const char* what;
        std::string bytes;
        ScoreFileState state;
        std::string firstName;
    };
    const std::vector<Case> cases{
        {"ten of the longest records", bytes, ScoreFileState::Clean, std::string(longestName, '"')},
        {"a longer name", "\"" + std::string(600, 'x') + "\",\"G\",80\r\n", ScoreFileState::Garbled,
         std::string(longestName, 'x')},
        {"past the bound", records + std::string(longestScoreFile, ' ') + "\r\n", ScoreFileState::Garbled, "Anna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(scorePath(1), c.bytes);
        ScoreTable read{};
        EXPECT_EQ(ReadScoreTable(scorePath(1).string(), read).state(), c.state);
        EXPECT_EQ(read[1].strNaam, c.firstName);
        EXPECT_LE(FormatScoreFile(read).size(), longestScoreFile) << "what was read can be written back whole";
    }
}

// Every garbled file is kept under a name of its own: the original kept from
// one game is never overwritten by the next.
TEST_F(BadDisk, EachGarbledOriginalIsKeptUnderANewName) {
    const std::vector<std::string> files{garbled, "\"Bert\",\"M\",40\r\n\x01\x02 rommel"};
    const fs::path path = scorePath(1);
    for (const std::string& bytes : files) {
        writeBytes(path, bytes);
        update(10);
        EXPECT_EQ(ui.messages().size(), 0u);
    }
    EXPECT_EQ(readBytes(path.string() + ".bak"), files[0]);
    EXPECT_EQ(readBytes(path.string() + ".bak2"), files[1]);
    ScoreTable onDisk{};
    EXPECT_TRUE(ParseScoreFile(readBytes(path), onDisk).clean);
}

// Replacing the file keeps what the player set up: its mode and its owner; a
// file the player made read-only is not replaced.
TEST_F(BadDisk, TheNewFileKeepsWhatThePlayerSetUp) {
    const fs::path path = scorePath(1);
    // The set-user bit too, which a change of owner clears.
    for (const mode_t mode : {0600, 0664, 0640, 04664}) {
        SCOPED_TRACE(mode);
        fs::remove(path);
        writeBytes(path, records);
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(path.c_str(), 1234, 5678), 0);
        }
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        w->scores = ScoreTable{};
        update(100);
        const struct stat st = statOf(path);
        EXPECT_EQ(st.st_mode & 07777, mode);
        if (::geteuid() == 0) {
            EXPECT_EQ(st.st_uid, 1234u);
            EXPECT_EQ(st.st_gid, 5678u);
        }
        EXPECT_EQ(w->scores[1].strNaam, "Nieuw");
    }

    // Read-only: left as it is, the game not entered, and the player told.
    fs::remove(path);
    writeBytes(path, records);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const ino_t original = statOf(path).st_ino;
    ui.clear();
    w->scores = ScoreTable{};
    update(500);
    EXPECT_EQ(statOf(path).st_ino, original);
    EXPECT_EQ(readBytes(path), records);
    EXPECT_EQ(w->scores[1].strNaam, "Anna");
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_NE(ui.messages()[0].text.find("konden niet bewaard worden"), std::string::npos);
}

// A score file that is a link stays one, however it points: the file behind
// it gets the table, its original is kept beside it, and nothing is left
// beside it but its lock.
TEST_F(BadDisk, ALinkStaysALinkAndTheFileBehindItGetsTheTable) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> links; // name in Data, what it points to
        std::string before; // the file behind the links, none when empty
        std::vector<std::string> names; // first three ranks afterwards
    };
    const std::vector<Case> cases{
        {"one link", {{"scores1.dat", "../../mijn scores/top10.dat"}}, records, {"Nieuw", "Anna", "Bert"}},
        {"a chain of links",
         {{"scores1.dat", "tussen.dat"}, {"tussen.dat", "../../mijn scores/top10.dat"}}, records,
         {"Nieuw", "Anna", "Bert"}},
        {"a link to a file not made yet", {{"scores1.dat", "../../mijn scores/top10.dat"}}, "", {"Nieuw", "", ""}},
        {"a garbled file behind a link", {{"scores1.dat", "../../mijn scores/top10.dat"}}, garbled,
         {"Nieuw", "Anna", ""}},
    };
    const fs::path behind = tmp.path / "mijn scores" / "top10.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(behind.parent_path());
        fs::create_directories(behind.parent_path());
        for (const std::string& name : testing::namesIn(dataPath(""), "")) fs::remove(dataPath(name));
        if (!c.before.empty()) writeBytes(behind, c.before);
        for (const auto& [name, to] : c.links) fs::create_symlink(to, dataPath(name));
        w->scores = ScoreTable{};
        ui.clear();
        update(90);
        EXPECT_EQ(ui.messages().size(), 0u);
        for (const auto& link : c.links) EXPECT_TRUE(fs::is_symlink(dataPath(link.first))) << link.first;
        EXPECT_EQ(readBytes(behind), FormatScoreFile(w->scores));
        const std::vector<std::string> names = namesOf(w->scores);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3), c.names);
        std::vector<std::string> beside{"top10.dat", "top10.dat.lock"};
        if (c.before == garbled) {
            beside.insert(beside.begin() + 1, "top10.dat.bak");
            EXPECT_EQ(readBytes(behind.string() + ".bak"), garbled);
        }
        EXPECT_EQ(testing::namesIn(behind.parent_path()), beside);
    }
}

// A disk that stores no owner, no mode (a FAT or exFAT stick, many shares)
// and no second name for a file: every record is still written, and the
// original of a garbled file is kept under a name of its own that nothing
// earlier had.
TEST_F(BadDisk, ADiskWithoutModesOrLinksStillKeepsEveryRecord) {
    struct Case {
        const char* what;
        std::map<DiskCall, int> refusals;
        std::string before; // the score file, none when empty
    };
    const std::map<DiskCall, int> vfat{{DiskCall::Chown, EPERM}, {DiskCall::Chmod, EPERM}, {DiskCall::Link, EPERM}};
    const std::vector<Case> cases{
        {"a first file on a FUSE driver", {{DiskCall::Chown, ENOSYS}, {DiskCall::Chmod, ENOSYS}}, ""},
        {"a driver that cannot change a mode", {{DiskCall::Chown, ENOSYS}, {DiskCall::Chmod, ENOSYS}}, records},
        {"the kernel's vfat", vfat, records},
        {"a share without modes", {{DiskCall::Chown, EOPNOTSUPP}, {DiskCall::Chmod, EOPNOTSUPP}}, records},
        {"a garbled file where links are refused", vfat, garbled},
        {"a garbled file on a share without links", {{DiskCall::Link, EOPNOTSUPP}}, garbled},
        {"a garbled file where renames replace or fail",
         {{DiskCall::Link, EPERM}, {DiskCall::RenameNoReplace, EINVAL}}, garbled},
    };
    const fs::path path = scorePath(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& name : testing::namesIn(dataPath(""), "scores1")) fs::remove(dataPath(name));
        if (!c.before.empty()) writeBytes(path, c.before);
        // Kept from an earlier game: never overwritten.
        writeBytes(path.string() + ".bak", "eerder");
        const ino_t original = c.before.empty() ? 0 : statOf(path).st_ino;
        w->scores = ScoreTable{};
        ui.clear();
        {
            const testing::Seam refusing(diskCallHook, {[&c](DiskCall call) {
                const auto it = c.refusals.find(call);
                return it == c.refusals.end() ? 0 : it->second;
            }});
            update(90);
        }
        EXPECT_EQ(ui.messages().size(), 0u);
        EXPECT_EQ(readBytes(path), FormatScoreFile(w->scores));
        EXPECT_EQ(w->scores[1].strNaam, "Nieuw");
        EXPECT_EQ(readBytes(path.string() + ".bak"), "eerder");
        if (c.before == garbled) {
            EXPECT_EQ(readBytes(path.string() + ".bak2"), garbled);
            EXPECT_EQ(statOf(path.string() + ".bak2").st_ino, original) << "the original itself, not a copy";
            EXPECT_EQ(besideScores(), (std::vector<std::string>{"scores1.dat", "scores1.dat.bak", "scores1.dat.bak2"}));
        } else {
            EXPECT_EQ(besideScores(), (std::vector<std::string>{"scores1.dat", "scores1.dat.bak"}));
        }
    }
}

// Where links are refused, the original goes to its kept name before the new
// table takes its place: the program dying between the two leaves it whole
// there, and a step that fails puts it back.
TEST_F(BadDisk, WithoutLinksTheOriginalIsWholeUnderOneNameOrTheOther) {
    const fs::path path = scorePath(1);
    for (const StepOutcome outcome : {StepOutcome::Die, StepOutcome::Fail}) {
        SCOPED_TRACE(outcome == StepOutcome::Die ? "died" : "failed");
        for (const std::string& name : testing::namesIn(dataPath(""), "scores1")) fs::remove(dataPath(name));
        writeBytes(path, garbled);
        ui.clear();
        {
            const testing::Seam noLinks(diskCallHook, {[](DiskCall call) { return call == DiskCall::Link ? EPERM : 0; }});
            const testing::Seam stop(writeStepHook, {[outcome](WriteStep step, const std::string&) {
                return step == WriteStep::Kept ? outcome : StepOutcome::Go;
            }});
            update(90);
        }
        if (outcome == StepOutcome::Die) {
            EXPECT_FALSE(fs::exists(path));
            EXPECT_EQ(readBytes(path.string() + ".bak"), garbled);
        } else {
            EXPECT_EQ(readBytes(path), garbled);
            EXPECT_EQ(besideScores(), std::vector<std::string>{"scores1.dat"});
            EXPECT_EQ(ui.messages().size(), 1u);
        }
    }
}

} // namespace
} // namespace zarvel
