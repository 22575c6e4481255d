// The core without a toolkit: whole games played by a scripted player, and
// one guess check, so a change that slows the rules down shows up here.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/App.h"
#include "game/GameWindow.h"
#include "support/FakeUi.h"
#include "support/ScriptedRandom.h"

namespace {

namespace fs = std::filesystem;
using zarvel::App;
using zarvel::GameWindow;

// A program folder with the real word lists, removed at exit.
class ProgramFolder {
public:
    ProgramFolder() {
        std::string templ = (fs::temp_directory_path() / "zarvel-bench-XXXXXX").string();
        if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp");
        root = templ;
        for (const char* f : {"Data", "Beeld", "Geluid"}) fs::create_directories(root / "programma" / f);
        fs::create_directories(root / "elders" / "Geluid");
        fs::copy(fs::path(ZARVEL_SOURCE_DIR) / "assets" / "Data", root / "programma" / "Data",
                 fs::copy_options::recursive);
        places.programFolder = (root / "programma").string();
        places.currentDir = (root / "elders").string();
    }
    ~ProgramFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    zarvel::Places places;
};

ProgramFolder& folder() {
    static ProgramFolder f;
    return f;
}

struct Player {
    zarvel::testing::FakeUi ui;
    zarvel::testing::FakePlayer music;
    zarvel::testing::ScriptedRandom rng{20240517};
    App app{ui, music, rng, folder().places}; // no names scripted: every prompt gives "Speler 1"

    static std::string hidden(const GameWindow& w) {
        std::string s;
        for (int j = 1; j <= w.var.intLetters; ++j) s += w.lblLetterVerborgen[static_cast<std::size_t>(j)].caption;
        return s;
    }
    // The hidden word turned by one letter: mostly yellow cells, never found
    // unless every letter is the same.
    static std::string wrong(const GameWindow& w) {
        std::string s = hidden(w);
        if (s.size() > 1) s = s.substr(1) + s[0];
        if (s == hidden(w)) s.assign(s.size(), s[0] == 'q' ? 'x' : 'q');
        return s;
    }
    static void type(GameWindow& w, const std::string& letters) {
        for (const char c : letters) w.FormKeyDown('A' + (c - 'a'));
    }

    // From any face between word searches to a running word search.
    static bool toSearch(GameWindow& w) {
        for (int tries = 0; tries < 100 && !w.woordZoektocht(); ++tries) {
            if (w.intBeurt > w.varAantalBeurten) return false;
            if (w.cmdStart.offered()) w.cmdStartClick();
            else if (w.cmd10Nummers.offered()) w.cmd10NummersClick();
            else if (w.cmd2Nummers.offered()) w.cmd2NummersClick();
            else if (w.cmd1Nummer.offered()) w.cmd1NummerClick();
            else return false;
        }
        return w.woordZoektocht();
    }

    // One whole game: odd turns find the word in the third row, even turns
    // use every row without finding it.
    void wholeGame(GameWindow& w) {
        for (int turn = 1; toSearch(w); ++turn) {
            for (int row = 1; w.woordZoektocht(); ++row) {
                type(w, turn % 2 == 1 && row == 3 ? hidden(w) : wrong(w));
                w.cmdControleerClick();
            }
        }
    }
};

void WholeGame(benchmark::State& state) {
    const int variantNumber = static_cast<int>(state.range(0));
    Player p;
    GameWindow* w = &p.app.OpenGameWindow(variantNumber);
    for (auto _ : state) {
        w->mnuNieuwClick();
        p.wholeGame(*w);
        if (w->intBeurt <= w->varAantalBeurten) state.SkipWithError("the game did not reach its end");
        p.ui.clear();
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(WholeGame)->Arg(1)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);

// cmdControleerClick on a full input row that does not decide the search:
// the row is written, coloured and judged. Only the check itself is timed.
void GuessCheck(benchmark::State& state) {
    Player p;
    GameWindow* w = &p.app.OpenGameWindow(4);
    for (auto _ : state) {
        // A row that leaves another one free, in a running word search.
        while (!w->woordZoektocht() || w->strVakje + 2 * w->var.intLetters - 1 > w->var.intVakjes) {
            if (w->woordZoektocht()) {
                Player::type(*w, Player::wrong(*w));
                w->cmdControleerClick();
            } else if (!Player::toSearch(*w)) {
                w->mnuNieuwClick();
            }
        }
        Player::type(*w, Player::wrong(*w));
        const auto start = std::chrono::steady_clock::now();
        w->cmdControleerClick();
        const auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(w->strVakje);
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        p.ui.clear();
    }
}
BENCHMARK(GuessCheck)->UseManualTime()->Unit(benchmark::kNanosecond);

} // namespace

BENCHMARK_MAIN();
