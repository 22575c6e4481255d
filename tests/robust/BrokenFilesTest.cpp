// Every file the program reads, missing, empty, cut short or full of
// garbage in turn, under a whole game played through the core: the game never
// crashes, says in Dutch which file is wrong where it has to, stays usable,
// and loses no score.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/App.h"
#include "scores/ScoreFile.h"
#include "words/WordList.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Box;
using testing::readBytes;
using testing::writeBytes;

enum class Breakage { Missing, Empty, Cut, Garbage };
enum class Kind { WordList, ScoreFile, Picture, Sound, Music };

struct BrokenFile {
    Kind kind;
    int variant; // the variant whose game is played; the file's own for lists and score files
    std::string folder, file;
    Breakage breakage;
};

std::string breakageName(Breakage b) {
    switch (b) {
    case Breakage::Missing: return "Missing";
    case Breakage::Empty: return "Empty";
    case Breakage::Cut: return "Cut";
    case Breakage::Garbage: return "Garbage";
    }
    return "?";
}

void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.folder << "/" << f.file << " " << breakageName(f.breakage); }

std::vector<BrokenFile> everyBrokenFile() {
    std::vector<BrokenFile> out;
    const auto all = {Breakage::Missing, Breakage::Empty, Breakage::Cut, Breakage::Garbage};
    for (int v = 1; v <= aantalVarianten; ++v)
        for (const Breakage b : all) {
            out.push_back({Kind::WordList, v, "Data", variant(v).strWoordenlijst, b});
            out.push_back({Kind::ScoreFile, v, "Data", variant(v).strScorebestand, b});
        }
    std::vector<std::string> pictures{"zarvel.gif", "zarvel2.gif"};
    for (int i = 1; i <= 25; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "orv%02d.jpg", i);
        pictures.push_back(name);
    }
    for (const Breakage b : all) {
        for (const auto& p : pictures) out.push_back({Kind::Picture, 4, "Beeld", p, b});
        out.push_back({Kind::Sound, 4, "Geluid", "applaus2.wav", b});
        out.push_back({Kind::Music, 4, "Geluid", "tamorel.mid", b});
    }
    return out;
}

// Ten records the player had before the file broke.
ScoreTable oldTable() {
    ScoreTable t{};
    for (int rank = 1; rank <= 10; ++rank)
        t[static_cast<std::size_t>(rank)] = {"Oud " + std::to_string(rank), "G", double(110 - 10 * rank)};
    return t;
}

void enter(ScoreTable& t, const ScoreEntry& e) {
    if (!(e.dblScore > t[10].dblScore)) return;
    std::size_t at = 1;
    while (!(t[at].dblScore < e.dblScore)) ++at;
    for (std::size_t r = 10; r > at; --r) t[r] = t[r - 1];
    t[at] = e;
}

bool typable(const std::string& letters) {
    for (const char c : letters)
        if (c < 'a' || c > 'z') return false;
    return !letters.empty();
}

class BrokenFiles : public testing::GameTest {
protected:
    BrokenFiles() {
        for (int v = 1; v <= aantalVarianten; ++v) writeBytes(scorePath(v), FormatScoreFile(oldTable()));
        for (const auto& f : everyBrokenFile())
            if (f.kind == Kind::Picture || f.kind == Kind::Sound)
                writeBytes(fs::path(places.programFolder) / f.folder / f.file, "whole " + f.file);
        writeBytes(fs::path(places.currentDir) / "Geluid" / "tamorel.mid", "whole tamorel.mid");
    }

    fs::path pathOf(const BrokenFile& f) const {
        return fs::path(f.kind == Kind::Music ? places.currentDir : places.programFolder) / f.folder / f.file;
    }

    // A score file is cut inside its last score, as a write that died in
    // place would leave it; anything else loses its last three fifths.
    void breakFile(const fs::path& p, Kind kind, Breakage b) {
        const std::string whole = readBytes(p);
        switch (b) {
        case Breakage::Missing: fs::remove(p); break;
        case Breakage::Empty: writeBytes(p, ""); break;
        case Breakage::Cut:
            writeBytes(p, whole.substr(0, kind == Kind::ScoreFile ? whole.size() - 3 : whole.size() * 2 / 5));
            break;
        case Breakage::Garbage: {
            std::mt19937 bytes(static_cast<unsigned>(whole.size()));
            std::string junk(4096, '\0');
            for (char& c : junk) c = static_cast<char>(bytes());
            writeBytes(p, junk);
            break;
        }
        }
    }

    // The program as it starts: the start-up screen, the music, the window
    // of variant 4; then the window of variant v.
    GameWindow& startProgram(int v) {
        ui.names.push_back("Anna");
        app().Start();
        app().IntroTimerTick();
        GameWindow* w = app().current();
        if (v != w->var.intNummer) {
            ui.names.push_back("Anna");
            w->mnuAnderClick(v);
            app().CollectClosed();
        }
        return *app().current();
    }

    static bool over(const GameWindow& w) { return w.imgZarvel3.visible; }

    // The rest of the game: every word found when its letters can be typed,
    // every row used otherwise.
    void playToTheEnd(GameWindow& w) {
        if (!w.woordZoektocht()) startSearch(w);
        for (int turn = 0; turn < 16 && !over(w); ++turn) {
            ASSERT_TRUE(w.woordZoektocht());
            if (typable(hiddenLetters(w))) findWord(w);
            else missWord(w);
            if (!over(w)) nextSearch(w);
        }
        ASSERT_TRUE(over(w)) << "the game never ended";
    }

    // The messages that report a file, not the game's own.
    std::vector<Box> reports() const {
        std::vector<Box> out;
        for (const Box& b : ui.messages())
            if (b.text.rfind("De woordenlijst", 0) == 0 || b.title == "HOOGSTE SCORES") out.push_back(b);
        return out;
    }
};

class EveryFile : public BrokenFiles, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(EveryFile, BrokenTheGameStillPlaysAndKeepsEveryScore) {
    const BrokenFile& f = GetParam();
    const fs::path p = pathOf(f);
    const std::string whole = readBytes(p);
    breakFile(p, f.kind, f.breakage);
    const std::string broken = fs::exists(p) ? readBytes(p) : std::string();
    const std::string quoted = "'" + f.file + "'";

    GameWindow& w = startProgram(f.variant);
    ASSERT_EQ(w.var.intNummer, f.variant);
    EXPECT_EQ(player.file, fs::path(places.currentDir) / "Geluid" / "tamorel.mid");
    openCard(w);
    w.cmdStartClick();

    const bool noWords = f.kind == Kind::WordList && (f.breakage == Breakage::Missing || f.breakage == Breakage::Empty);
    if (noWords) {
        // No word search without words: the player is told which list, and
        // " WOORD ZOEKEN" waits for it; the list is read anew at every try.
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_NE(reports()[0].text.find(quoted + " kan niet gelezen worden"), std::string::npos) << reports()[0].text;
        EXPECT_FALSE(w.woordZoektocht());
        EXPECT_FALSE(w.tmrTijd.enabled);
        EXPECT_TRUE(w.cmdStart.offered());
        EXPECT_TRUE(w.imgZarvel2.visible);
        writeBytes(p, whole);
        w.cmdStartClick();
        ASSERT_TRUE(w.woordZoektocht());
    }
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(w));

    // What the player is told, and only that.
    std::vector<std::string> expected;
    if (f.kind == Kind::WordList) {
        const auto words = ReadWords(broken, w.var.intWoorden);
        if (noWords) expected.push_back(quoted + " kan niet gelezen worden");
        else if (static_cast<int>(words.size()) < w.var.intWoorden)
            expected.push_back(quoted + " bevat maar " + std::to_string(words.size()) + " van de ");
    }
    const auto got = reports();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NE(got[i].text.find(expected[i]), std::string::npos) << got[i].text;
        EXPECT_EQ(got[i].title, "ZARVEL");
    }

    // Every score the file could give is kept, the new game among them; a
    // file that did not read cleanly is kept whole beside it.
    ScoreTable table{};
    ScoreRead read;
    if (f.kind == Kind::ScoreFile) read = ParseScoreFile(broken, table);
    else table = oldTable();
    enter(table, {"Anna", "G", double(w.intPunten)});
    EXPECT_EQ(readBytes(scorePath(f.variant)), FormatScoreFile(table));
    const fs::path bak = scorePath(f.variant).string() + ".bak";
    if (!read.clean) {
        EXPECT_EQ(readBytes(bak), broken);
    } else {
        EXPECT_FALSE(fs::exists(bak));
    }
    if (f.kind == Kind::ScoreFile && (f.breakage == Breakage::Cut || f.breakage == Breakage::Garbage)) {
        EXPECT_FALSE(read.clean) << "a broken score file must be kept aside";
    }

    // The pictures and sounds are only named to the view, which shows or
    // plays nothing for a file it cannot decode.
    EXPECT_EQ(w.imgZarvel3.picture, fs::path(places.programFolder) / "Beeld" / "zarvel2.gif");
    ASSERT_FALSE(ui.sounds.empty());
    EXPECT_EQ(ui.sounds.back(), fs::path(places.programFolder) / "Geluid" / "applaus2.wav");

    // The game goes on: a new game starts and reaches its first word.
    ui.names.push_back("Bram");
    w.mnuNieuwClick();
    startSearch(w);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryFile, ::testing::ValuesIn(everyBrokenFile()),
                         [](const ::testing::TestParamInfo<BrokenFile>& i) {
                             std::string name = i.param.file + "_" + breakageName(i.param.breakage);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// A word list that goes missing in the middle of a game at "Moeilijk", and a
// player who leaves the message open long enough for the countdown to run
// out twice over: no time-out comes before a word is drawn, and only
// " WOORD ZOEKEN" is offered.
TEST_F(BrokenFiles, AListThatVanishesMidGameLeavesOneButtonAndNoTimeOut) {
    GameWindow& w = startProgram(4);
    w.mnuMoeilijkClick();
    startSearch(w);
    findWord(w);
    fs::remove(dataPath(variant(4).strWoordenlijst));
    ui.whileOpen = [&](const Box&) {
        for (int i = 0; i < 2 * w.var.intTijdslimiet; ++i) w.tmrTijdTimer();
    };
    const std::int16_t turn = w.intBeurt;
    ASSERT_TRUE(w.cmd2Nummers.offered());
    w.cmd2NummersClick();
    ui.whileOpen = nullptr;
    if (count("PROFICIAT !") > 0) GTEST_SKIP() << "the draw completed a line; no word search was due";
    EXPECT_EQ(count("OEPS ! DE TIJD IS OM."), 0);
    EXPECT_EQ(w.intBeurt, turn);
    EXPECT_FALSE(w.tmrTijd.enabled);
    EXPECT_FALSE(w.woordZoektocht());
    EXPECT_EQ(cardButtonsOffered(w), 1);
    EXPECT_TRUE(w.cmdStart.offered());
}

// The folder Data that cannot be written (a shared install): a score file
// that can be written there gets the table in place; one that cannot is left
// whole and the player is told. The next game plays either way.
class Immutable {
public:
    explicit Immutable(const fs::path& dir) : dir_(dir) {
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        if (::geteuid() == 0) ok_ = setFlag(true); // the permission bits do not bind root
    }
    ~Immutable() {
        if (::geteuid() == 0) setFlag(false);
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    }
    bool ok() const { return ok_; }

private:
    bool setFlag(bool on) {
        const int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    fs::path dir_;
    bool ok_ = true;
};

class UnwritableDataFolder : public BrokenFiles, public ::testing::WithParamInterface<bool> {};

TEST_P(UnwritableDataFolder, TheScoreIsWrittenInPlaceOrReportedAndTheGameGoesOn) {
    const bool fileToo = GetParam();
    const std::string before = readBytes(scorePath(4));
    GameWindow& w = startProgram(4);
    std::optional<Immutable> file;
    if (fileToo) file.emplace(scorePath(4));
    Immutable locked(fs::path(places.programFolder) / "Data");
    if (!locked.ok()) GTEST_SKIP() << "this file system cannot lock a folder against root";
    ASSERT_NO_FATAL_FAILURE(playToTheEnd(w));
    EXPECT_EQ(count("EINDE VAN DEZE ZARVEL"), 1) << "the end of the game is still announced";
    if (fileToo) {
        ASSERT_EQ(reports().size(), 1u);
        EXPECT_EQ(reports()[0].title, "HOOGSTE SCORES");
        EXPECT_NE(reports()[0].text.find("'scores4.dat'"), std::string::npos);
        EXPECT_EQ(readBytes(scorePath(4)), before);
    } else {
        EXPECT_EQ(reports().size(), 0u);
        ScoreTable table = oldTable();
        enter(table, {"Anna", "G", double(w.intPunten)});
        EXPECT_EQ(readBytes(scorePath(4)), FormatScoreFile(table));
    }
    ui.names.push_back("Bram");
    w.mnuNieuwClick();
    startSearch(w);
}

INSTANTIATE_TEST_SUITE_P(ScoreFile, UnwritableDataFolder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "FileToo" : "FolderOnly"; });

} // namespace
} // namespace zarvel
