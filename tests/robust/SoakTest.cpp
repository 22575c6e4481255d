// A soak of whole games: a seeded player presses random keys, clicks what is
// offered, lets the countdown tick (also while a box is open), and uses the
// menu (new game, another variant, help, about, scores, painter, music, the
// level, "Stoppen" and a new run) across the five variants and both levels,
// and after every event the game's invariants are checked against the
// player's own account of what happened.
//
//   ZARVEL_SOAK_SEED=n   replays a run (the seed is printed at the start)
//   ZARVEL_SOAK_GAMES=n  finished games in all shards together
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/App.h"
#include "game/GameWindow.h"
#include "files/Items.h"
#include "scores/ScoreFile.h"
#include "support/FakeUi.h"
#include "support/GameFixture.h"

namespace zarvel {
namespace {

namespace fs = std::filesystem;
using testing::Box;
using testing::readBytes;
using testing::writeBytes;

// The soak is split over this many parameterised instances of the one test below, each with its
// own seed and its own share of the finished games.
constexpr int kShards = 5;
#if defined(__SANITIZE_ADDRESS__)
// The default number of finished games over all shards is 500 when the compiler defines
// __SANITIZE_ADDRESS__ and 5000 otherwise; ZARVEL_SOAK_GAMES overrides either.
constexpr int kDefaultGames = 500;
#else
constexpr int kDefaultGames = 5000;
#endif

// An unset or empty variable gives the fallback; anything else goes through strtoull in base 10,
// so "12x" reads as 12 and text with no leading digits as 0.
std::uint64_t envNumber(const char* name, std::uint64_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

std::uint64_t baseSeed() {
    // The static local is computed on the first call only, so every shard in the process adds its
    // index to the same base seed, and the value printed is the one that replays the run.
    static const std::uint64_t seed = envNumber(
        "ZARVEL_SOAK_SEED", static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return seed;
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The top-10 rule, as the player counts it.
void enter(ScoreTable& t, const ScoreEntry& e) {
    // A newcomer enters only when strictly above the tenth score, so a tie with rank 10 stays out;
    // the table is indexed 1 to 10.
    if (!(e.dblScore > t[10].dblScore)) return;
    std::size_t at = 1;
    while (!(t[at].dblScore < e.dblScore)) ++at;
    // Ranks at to 9 shift down one place and the old tenth drops off. Example: 250, 180, then
    // zeros, and a newcomer of 120 gives at = 3, so 120 lands third.
    for (std::size_t r = 10; r > at; --r) t[r] = t[r - 1];
    t[at] = e;
}

// One shard's world: a temp folder, a fake UI and player, and the App. The single generator pick_
// drives every choice of the player and seeds each run's Random, so one seed replays the same
// events.
class Soak {
public:
    // Members start in declaration order, so pick_ is seeded before writeWordLists draws from it;
    // the word lists and score files exist before newRun starts the App that reads them.
    Soak(std::uint64_t seed, int games) : seed_(seed), gamesWanted_(games), pick_(seed) {
        places_.programFolder = (tmp_.path / "programma").string();
        places_.currentDir = (tmp_.path / "elders").string();
        for (const char* f : {"Data", "Beeld", "Geluid"}) fs::create_directories(tmp_.path / "programma" / f);
        fs::create_directories(tmp_.path / "elders" / "Geluid");
        writeWordLists();
        writeFirstScoreFiles();
        // Set before the first run so that boxes opened during start-up are recorded too.
        ui_.whileOpen = [this](const Box& b) { boxOpen(b); };
        newRun();
    }

    // Plays until enough games are finished; returns the first broken
    // invariant, or an empty text.
    std::string run() {
        // fail only records the first failure, which ends this loop; a game past 20000 events
        // counts as one that never ends.
        while (failure_.empty() && finished_ < gamesWanted_) {
            if (eventsThisGame_ > 20000) fail("a game that never ends");
            else step();
        }
        // The kept copy of variant 5 is checked once, after a run with no failure.
        if (failure_.empty()) checkBakFile();
        return failure_;
    }

    // Read by the test body for its summary line.
    int finished() const { return finished_; }
    int started() const { return started_; }
    long events() const { return events_; }
    int runs() const { return runs_; }

private:
    // ------------------------------------------------------------ set-up
    std::string dataPath(const std::string& f) const { return places_.inProgram("Data", f); }

    // Words of a small alphabet, so random guesses colour cells, and now and
    // then an item the lists may hold: too long, too short, upper case, an
    // accent, quoted, two on a line. The 4-letter KLEIN list is short.
    void writeWordLists() {
        const std::string abc = "aeiorstnldkb";
        for (int v = 1; v <= aantalVarianten; ++v) {
            const Spelvariant& sv = variant(v);
            // Variant 2 gets seven items fewer than its intWoorden, so that game meets a list
            // shorter than the count it expects.
            const int items = v == 2 ? sv.intWoorden - 7 : sv.intWoorden;
            std::string text;
            for (int i = 0; i < items; ++i) {
                std::string w;
                for (int j = 0; j < sv.intLetters; ++j) w += abc[pick_() % abc.size()];
                // Each of cases 0 to 5 has a 1 in 40 chance. Case 5 writes one word with a comma
                // in front of the next and bumps i, so the two words on one line count as two
                // items.
                switch (pick_() % 40) {
                case 0: w += "xyz"; break;
                case 1: w.pop_back(); break;
                case 2: w[0] = static_cast<char>(w[0] - 'a' + 'A'); break;
                case 3: w[1] = '\xe9'; break; // Windows-1252 é
                case 4: w = "\"" + w + "\""; break;
                case 5: text += w + ","; ++i; break;
                default: break;
                }
                // Every line starts with two spaces and ends in CRLF or LF at random.
                text += "  " + w + (pick_() % 2 ? "\r\n" : "\n");
            }
            writeBytes(dataPath(sv.strWoordenlijst), text);
        }
    }

    // Variant 3 starts with three records, variant 5 with a garbled file;
    // the others have none yet.
    void writeFirstScoreFiles() {
        // Three records: a comma inside a quoted name, a non-ASCII byte, and doubled quotes inside
        // a name.
        const std::string three = "\"Jansen, Piet\",\"M\",140\r\n\"Zo\xeb\",\"G\",60\r\n\"Ren\xe9 \"\"R\"\"\",\"G\",20\r\n";
        // A second record whose score is not a number, a third with an unclosed quote, and two
        // control bytes at the end.
        garbled_ = "\"Bram\",\"M\",250\r\n\"Ilse\",\"G\",1x80\r\n\"kapot,\"G\r\n\x01\x02";
        writeBytes(dataPath(variant(3).strScorebestand), three);
        writeBytes(dataPath(variant(5).strScorebestand), garbled_);
        for (int v = 1; v <= aantalVarianten; ++v) {
            const std::string path = dataPath(variant(v).strScorebestand);
            // first_ keeps the exact starting bytes, empty when there is no file. model_ starts
            // from whatever ParseScoreFile recovers; its result is not looked at.
            first_[v] = fs::exists(path) ? readBytes(path) : std::string();
            model_[v] = ScoreTable{};
            if (fs::exists(path)) ParseScoreFile(first_[v], model_[v]);
        }
    }

    // A run of the program: the start-up screen, its timer, the window of variant 4.
    void newRun() {
        ++runs_;
        // The old App goes before rng_ is replaced, so it is gone before the Random it was given
        // changes.
        app_.reset();
        rng_ = std::make_unique<Random>(pick_());
        app_ = std::make_unique<App>(ui_, player_, *rng_, places_);
        ui_.boxes.clear();
        // Start, one intro tick and CollectClosed bring up the window of variant 4, and
        // afterNewGame counts it as a started game.
        app_->Start();
        app_->IntroTimerTick();
        app_->CollectClosed();
        afterNewGame();
        // A second intro tick, a third of the time, checks that a late tick changes nothing.
        if (pick_() % 3 == 0) app_->IntroTimerTick(); // acts on its first tick only
    }

    // ------------------------------------------------------------ the player
    int chance(int n) { return static_cast<int>(pick_() % static_cast<std::uint64_t>(n)); }

    std::string nextName() {
        // n numbers the game about to start. One name in eight is empty, one has a comma, one has
        // quotes and a non-ASCII letter.
        const int n = started_ + 1;
        switch (chance(8)) {
        case 0: return "";
        case 1: return "de Vries, Jan " + std::to_string(n);
        case 2: return "Zo\u00eb \"Z\" " + std::to_string(n);
        default: return "Speler " + std::to_string(n);
        }
    }

    // Boxes are modal, but the countdown's ticks still arrive while one is
    // open; the name prompt is answered.
    void boxOpen(const Box& b) {
        // Collected for account, which reads the boxes of one event in the order they opened.
        boxes_.push_back(b);
        // Only the painter box can be opened while a countdown runs; every
        // other box comes after the game has stopped it.
        if (b.title != "OVER SILLO ORVANEK")
            for (const auto& w : app_->gameWindows())
                if (w->tmrTijd.enabled) fail("the box '" + b.title + "' opened with the countdown running");
        // The name prompt is answered by queuing a name on the fake UI.
        if (b.kind == Box::Kind::Input) ui_.names.push_back(nextName());
        // depth_ stops ticks that open further boxes from ticking again; otherwise one box in four
        // lets the countdown tick.
        if (depth_ > 0 || chance(4) != 0) return;
        ++depth_;
        GameWindow* w = app_->current();
        // One time in five that is 1 to 70 ticks, else 0 to 2; the loop stops once the tick has
        // changed the window in use.
        const int ticks = chance(5) == 0 ? 1 + chance(70) : chance(3);
        for (int i = 0; w && i < ticks && app_->current() == w; ++i) w->tmrTijdTimer();
        --depth_;
    }

    void key(GameWindow& w, int code) {
        // Noted before the call, so the log shows the key even when its handling fails.
        note("key " + std::to_string(code));
        w.FormKeyDown(code);
    }

    // One event of the player, then the checks.
    void step() {
        ++events_;
        ++eventsThisGame_;
        // Both lists are cleared so that account and fail see only this event's boxes.
        boxes_.clear();
        ui_.boxes.clear();
        GameWindow* w = app_->current();
        // Without a window in use, the closing screen's timer, if running, must quit the program;
        // a new run follows either way.
        if (!w) {
            if (app_->einde.timer1.enabled) {
                note("closing screen timer");
                app_->EindeTimerTick();
                if (!ui_.quitCalled) fail("the closing screen did not end the program");
                ui_.quitCalled = false;
            }
            note("new run");
            newRun();
            check();
            return;
        }
        Event e = w->visible ? playShown(*w) : playHidden(*w);
        // Closed windows are collected before the account and checks, which count the loaded game
        // windows.
        app_->CollectClosed();
        account(e);
        check();
    }

    // The kind of event, as the player sees it, that account uses to keep its state.
    enum class Event { Other, StartsSearch, NewGame, NewWindow, Stopped };

    Event playShown(GameWindow& w) {
        const int L = w.var.intLetters;
        // The first shown event of a new game picks a level if the level menu allows it, each
        // level half the time.
        if (levelPending_) {
            // Half the games are played at "Moeilijk".
            levelPending_ = false;
            if (w.mnuNiveau.enabled) {
                note("niveau");
                chance(2) ? w.mnuMoeilijkClick() : w.mnuGemakkelijkClick();
                return Event::Other;
            }
        }
        // Eight events in ten send the next queued key, so other actions still fall between the
        // keys of a word.
        if (searching_ && !pending_.empty() && chance(10) < 8) {
            const int k = pending_.front();
            pending_.pop_front();
            // The 0 queued after a word stands for clicking Controleer, only when it is enabled
            // and visible.
            if (k == 0) {
                note("juist ?");
                if (w.cmdControleer.enabled && w.cmdControleer.visible) w.cmdControleerClick();
            } else {
                key(w, k);
            }
            return Event::Other;
        }
        // r in 0 to 999 splits the actions by range: 450 a word, 50 a letter, 40 Back, 20 other
        // keys, 20 Wissen, 120 waiting, the rest the menu.
        const int r = chance(1000);
        if (searching_) {
            // When keys are still queued, an r below 450 falls through to the single random letter
            // below.
            if (r < 450 && pending_.empty()) {
                // Type a word and check it: the hidden word now and then.
                const bool find = chance(10) < 3;
                for (int j = 1; j <= L; ++j) {
                    const std::string& c = w.lblLetterVerborgen[static_cast<std::size_t>(j)].caption;
                    const bool typable = c.size() == 1 && c[0] >= 'a' && c[0] <= 'z';
                    pending_.push_back(find && typable ? vkA + (c[0] - 'a') : vkA + chance(26));
                }
                // One word in ten gets a Back key at a random position from 0 to L-1 among its
                // letters.
                if (chance(10) == 0) pending_.insert(pending_.begin() + chance(L), vkBack);
                pending_.push_back(0);
                return Event::Other;
            }
            if (r < 500) { key(w, vkA + chance(26)); return Event::Other; }
            if (r < 540) { key(w, vkBack); return Event::Other; }
            if (r < 560) { key(w, std::vector<int>{13, 16, 32, 48, 57, 112, 186, 222}[chance(8)]); return Event::Other; }
            if (r < 580) {
                note("wissen");
                if (w.cmdWissen.offered()) w.cmdWissenClick();
                // The queued word is dropped, so after Wissen it is not resumed halfway.
                pending_.clear();
                return Event::Other;
            }
            if (r < 700) {
                // Waiting: the countdown ticks on.
                const int ticks = 1 + chance(w.var.intTijdslimiet + 5);
                note("wait " + std::to_string(ticks) + " ticks");
                for (int i = 0; i < ticks && app_->current() == &w; ++i) w.tmrTijdTimer();
                return Event::Other;
            }
        } else if (!over_) {
            // The first button offered is pressed, in this order; 10 nummers is not counted as
            // starting a search.
            if (r < 700) {
                if (w.cmd10Nummers.offered()) { note("10 nummers"); w.cmd10NummersClick(); return Event::Other; }
                if (w.cmdStart.offered()) { note("woord zoeken"); w.cmdStartClick(); return Event::StartsSearch; }
                if (w.cmd2Nummers.offered()) { note("2 nummers"); w.cmd2NummersClick(); return Event::StartsSearch; }
                if (w.cmd1Nummer.offered()) { note("1 nummer"); w.cmd1NummerClick(); return Event::StartsSearch; }
                return Event::Other;
            }
            if (r < 720) { key(w, vkA + chance(26)); return Event::Other; }
            if (r < 780 && w.mnuNiveau.enabled) {
                note("niveau");
                chance(2) ? w.mnuMoeilijkClick() : w.mnuGemakkelijkClick();
                return Event::Other;
            }
        } else if (r < 500) {
            note("nieuwe zarvel");
            w.mnuNieuwClick();
            return Event::NewGame;
        } else if (r < 600) {
            const auto others = w.andereVarianten();
            // Picks one of the first four entries of andereVarianten.
            const int v = others[static_cast<std::size_t>(chance(4))];
            note("andere zarvel " + std::to_string(v));
            w.mnuAnderClick(v);
            return Event::NewWindow;
        }
        return playMenu(w);
    }

    Event playMenu(GameWindow& w) {
        ScoreWindow& sw = app_->scoreWindow(w.var.intNummer);
        // Most games are played to their end; some are dropped for a new one.
        switch (chance(200)) {
        case 0:
            note("nieuwe zarvel");
            w.mnuNieuwClick();
            return Event::NewGame;
        case 1: {
            const auto others = w.andereVarianten();
            const int v = others[static_cast<std::size_t>(chance(4))];
            note("andere zarvel " + std::to_string(v));
            w.mnuAnderClick(v);
            return Event::NewWindow;
        }
        case 2: case 3: note("hulp"); w.mnuHelpClick(); return Event::Other;
        case 4: note("over"); w.mnuInfoClick(); return Event::Other;
        case 5: case 6: case 7: note("hoogste scores"); w.mnuScoresClick(); return Event::Other;
        case 8: case 9: case 10:
            if (sw.visible) { note("sluiten scores"); sw.cmdSluitenClick(); }
            return Event::Other;
        case 11: note("orvanek"); w.mnuOrvanekClick(); return Event::Other;
        case 12: note("muziek"); w.mnuMuziekClick(); return Event::Other;
        case 13:
            // Stoppen itself happens once in 4000 menu events, since the draw of 13 is followed by
            // a 1 in 20.
            if (chance(20) == 0) { note("stoppen"); w.mnuStoppenClick(); return Event::Stopped; }
            return Event::Other;
        // A direct tick, also when the countdown is not enabled.
        case 14: case 15: note("stray tick"); w.tmrTijdTimer(); return Event::Other;
        default: return Event::Other;
        }
    }

    // The window is hidden behind a help or about screen: only its countdown
    // and the other windows can be reached.
    Event playHidden(GameWindow& w) {
        // Half the events tick the countdown, four in ten close the first loaded side screen, one
        // in ten closes the score window if shown.
        const int r = chance(10);
        if (r < 5) {
            const int ticks = 1 + chance(w.var.intTijdslimiet + 5);
            note("wait " + std::to_string(ticks) + " ticks while hidden");
            for (int i = 0; i < ticks && app_->current() == &w; ++i) w.tmrTijdTimer();
        } else if (r < 9) {
            for (const auto& s : app_->sideScreens())
                if (s->loaded) { note("sluiten scherm"); app_->CloseSideScreen(*s); break; }
        } else {
            ScoreWindow& sw = app_->scoreWindow(w.var.intNummer);
            if (sw.visible) { note("sluiten scores"); sw.cmdSluitenClick(); }
        }
        return Event::Other;
    }

    // ------------------------------------------------------------ the player's account
    void afterNewGame() {
        // Resets the per-game account: points start from 0 again and the next shown event may pick
        // the level.
        ++started_;
        eventsThisGame_ = 0;
        searching_ = false;
        over_ = false;
        levelPending_ = true;
        points_ = 0;
        pending_.clear();
    }

    // What the event did, from the boxes it opened, in their order.
    void account(Event e) {
        // Stopping ends the search in the account; the boxes it opened are not read.
        if (e == Event::Stopped) {
            searching_ = false;
            return;
        }
        if (e == Event::NewGame || e == Event::NewWindow) afterNewGame();
        if (e == Event::StartsSearch) searching_ = true;
        for (const Box& b : boxes_) {
            if (b.kind == Box::Kind::Input) {
                // Only a new game asks the name: also the restart after an
                // opening draw that holds a line.
                if (e != Event::NewGame && e != Event::NewWindow) afterNewGame();
            } else if (b.title == "PROFICIAT !" || contains(b.text, "kan niet gelezen worden") ||
                       b.text == "Prima ! Het woord is juist !" || contains(b.text, "Het woord was '")) {
                // Any of these boxes ends the word search in the account.
                searching_ = false;
            } else if (b.title == "EINDE VAN DEZE ZARVEL") {
                gameOver();
            }
        }
        // A queued word never survives the end of its search.
        if (!searching_) pending_.clear();
    }

    void gameOver() {
        GameWindow* w = app_->current();
        if (!w) return fail("a game ended without a window in use");
        // over_ is only cleared by afterNewGame, so a second end box within one game is reported.
        if (over_) return fail("a game ended twice");
        over_ = true;
        justEnded_ = true;
        searching_ = false;
        ++finished_;
        const int v = w->var.intNummer;
        const std::string name = w->lblSpeler.caption;
        // The game's own name and points go into the model; txtNiveau "1" gives "M", else "G".
        enter(model_[v], {name, w->txtNiveau.text == "1" ? "M" : "G", double(w->intPunten)});
        // From now on the variant's file must be exactly FormatScoreFile of the model.
        written_[v] = true;
    }

    // ------------------------------------------------------------ the checks
    void check() {
        if (!failure_.empty()) return;
        int inUse = 0;
        for (const auto& w : app_->gameWindows()) inUse += w->loaded ? 1 : 0;
        GameWindow* w = app_->current();
        // Exactly one loaded game window when there is a window in use, none otherwise.
        if (inUse != (w ? 1 : 0)) return fail(std::to_string(inUse) + " game windows in use");
        if (!w) return;
        if (!w->loaded) return fail("the window in use is not loaded");

        // At most one card button may be offered; exactly one between searches, none during one or
        // after the end.
        const int offered = int(w->cmd10Nummers.offered()) + int(w->cmd1Nummer.offered()) +
                            int(w->cmd2Nummers.offered()) + int(w->cmdStart.offered());
        if (offered > 1) return fail(std::to_string(offered) + " buttons of the card offered");
        if (searching_ && offered) return fail("a button of the card offered during a word search");
        if (!searching_ && !over_ && offered != 1) return fail("no button of the card offered between word searches");
        // The game is over exactly when intBeurt has passed varAantalBeurten.
        if (over_ != (w->intBeurt > w->varAantalBeurten)) return fail("the game is over at turn " + std::to_string(w->intBeurt));
        if (over_ != !w->fraBallen.visible || over_ != w->imgZarvel3.visible)
            return fail("the number card and the closing picture do not follow the end of the game");

        if (w->fraLetters.visible != searching_)
            return fail(std::string("the letter board is ") + (searching_ ? "hidden during" : "shown outside") +
                        " a word search");
        // The letter board, the painting and shp01 switch together: the board shows when the other
        // two are hidden.
        if (w->fraLetters.visible == w->imgZarvel2.visible || w->shp01.visible != w->imgZarvel2.visible)
            return fail("the letter board and the painting are not one of the two");
        const bool moeilijk = w->txtNiveau.text == "1";
        // The countdown runs only during a word search at Moeilijk, where txtNiveau is "1".
        if (w->tmrTijd.enabled != (searching_ && moeilijk))
            return fail(std::string("the countdown is ") + (w->tmrTijd.enabled ? "running" : "stopped") +
                        (searching_ ? " during" : " outside") + " a word search at " + (moeilijk ? "Moeilijk" : "Gemakkelijk"));
        if (w->mnuNiveau.enabled != (w->txtStarten.text == "0")) return fail("the level menu does not follow txtStarten");

        // Points never fall within a game; points_ goes back to 0 with each new game.
        if (w->intPunten < points_) return fail("the points fell from " + std::to_string(points_) + " to " + std::to_string(w->intPunten));
        points_ = w->intPunten;
        if (w->txtScore.text != std::to_string(w->intPunten) || w->lblPunten.caption != w->txtScore.text)
            return fail("txtScore '" + w->txtScore.text + "' and lblPunten '" + w->lblPunten.caption +
                        "' do not show the points " + std::to_string(w->intPunten));
        if (w->intAfbeelding < 1 || w->intAfbeelding > 25) return fail("intAfbeelding is " + std::to_string(w->intAfbeelding));
        char painting[16];
        // intAfbeelding 7 gives "orv07.jpg"; the range checked above fits the buffer.
        std::snprintf(painting, sizeof painting, "orv%02d.jpg", int(w->intAfbeelding));
        if (w->imgZarvel2.picture != places_.inProgram("Beeld", painting)) return fail("the painting shown is " + w->imgZarvel2.picture);
        // During a search the cursor runs from 1 to L+1, and Controleer is enabled only at L+1:
        // with 5 letters, after the fifth key.
        if (searching_ && (w->intPositie < 1 || w->intPositie > w->var.intLetters + 1 ||
                           w->cmdControleer.enabled != (w->intPositie == w->var.intLetters + 1)))
            return fail("the input row's cursor is at " + std::to_string(w->intPositie));

        checkScores(w->var.intNummer);
        // After a game's end every variant's file is compared, so a write into the wrong file is
        // caught.
        if (justEnded_)
            for (int v = 1; v <= aantalVarianten; ++v) checkScores(v);
        justEnded_ = false;
    }

    // The file holds the player's account of the top 10, ten whole records;
    // a variant without a finished game still has the file it started with.
    // The file holds the player's account of the top 10, ten whole records;
    // a variant without a finished game still has the file it started with.
    // The file is read again whenever it is another file than the last one
    // checked (a write renames a new file into place).
    void checkScores(int v) {
        // The file is re-read when its inode, size or modification time differs from the last
        // check, or just after a game's end; the POSIX stat time st_mtim is used.
        if (!failure_.empty()) return;
        const std::string path = dataPath(variant(v).strScorebestand);
        struct stat st {};
        const bool exists = ::stat(path.c_str(), &st) == 0;
        const FileId id{exists, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
        if (!(id == checked_[v]) || justEnded_) {
            const std::string bytes = exists ? readBytes(path) : std::string();
            // A variant with a finished game must hold the formatted model, one without must hold
            // its starting bytes.
            if (written_[v]) {
                if (bytes != FormatScoreFile(model_[v]))
                    return fail("the score file of variant " + std::to_string(v) + " is not the top 10:\n" + bytes);
            } else if (bytes != first_[v]) {
                return fail("the score file of variant " + std::to_string(v) + " changed without a game's end");
            }
            checked_[v] = id;
            // The expected list of the score window is cached along with the file identity.
            lines_[v] = ListLines(model_[v]);
        }
        const ScoreWindow& sw = app_->scoreWindow(v);
        // The score window is compared only when loaded and once the variant has a finished game.
        if (written_[v] && sw.loaded && sw.lstScores != lines_[v])
            return fail("the score window of variant " + std::to_string(v) + " does not list the top 10");
    }

    void checkBakFile() {
        // After a game's end over the garbled file of variant 5, a ".bak" beside it must hold the
        // garbled bytes unchanged.
        const std::string bak = dataPath(variant(5).strScorebestand) + ".bak";
        if (written_[5] && (!fs::exists(bak) || readBytes(bak) != garbled_))
            fail("the garbled score file of variant 5 was not kept aside");
    }

    void note(std::string what) {
        // Keeps the last 40 actions, each tagged with its event number, for the failure report.
        recent_.push_back(std::to_string(events_) + ": " + what);
        if (recent_.size() > 40) recent_.pop_front();
    }

    void fail(const std::string& what) {
        // Only the first failure is kept, with the seed, the last actions and the boxes of its
        // event.
        if (!failure_.empty()) return;
        std::ostringstream out;
        out << what << "\n  after event " << events_ << ", game " << started_ << " (" << finished_
            << " finished), run " << runs_ << "; shard seed " << seed_ << "\n  last events:";
        for (const auto& e : recent_) out << "\n    " << e;
        out << "\n  boxes of the last event:";
        for (const Box& b : boxes_) out << "\n    [" << b.title << "] " << b.text.substr(0, 60);
        failure_ = out.str();
    }

    const std::uint64_t seed_;
    const int gamesWanted_;
    std::mt19937_64 pick_;
    testing::TempFolder tmp_;
    Places places_;
    testing::FakeUi ui_;
    testing::FakePlayer player_;
    std::unique_ptr<Random> rng_;
    std::unique_ptr<App> app_;

    // The per-variant arrays are indexed by variant number from 1; slot 0 is unused.
    std::array<ScoreTable, aantalVarianten + 1> model_{};
    std::array<bool, aantalVarianten + 1> written_{};
    std::array<std::string, aantalVarianten + 1> first_{};
    std::string garbled_;
    struct FileId {
        bool exists = false;
        ino_t ino = 0;
        off_t size = 0;
        // sec starts at -1, so the first check of each variant always reads the file.
        long sec = -1, nsec = 0;
        bool operator==(const FileId&) const = default;
    };
    std::array<FileId, aantalVarianten + 1> checked_{};
    std::array<std::vector<std::string>, aantalVarianten + 1> lines_{};

    std::vector<Box> boxes_; // every box of the current event, nested ones included
    std::deque<int> pending_; // keys of the word being typed; 0 is "juist ?"
    std::deque<std::string> recent_;
    // searching_ and over_ are the player's own account of the game, checked against the window
    // after every event.
    bool searching_ = false, over_ = false, justEnded_ = false, levelPending_ = false;
    int points_ = 0;
    // Above 0 while boxOpen is ticking the countdown.
    int depth_ = 0;
    int started_ = 0, finished_ = 0, runs_ = 0;
    long events_ = 0, eventsThisGame_ = 0;
    std::string failure_;
};

class SoakOfWholeGames : public ::testing::TestWithParam<int> {};

TEST_P(SoakOfWholeGames, EveryEventKeepsTheGamesInvariants) {
    const int shard = GetParam();
    const auto games = static_cast<int>(envNumber("ZARVEL_SOAK_GAMES", kDefaultGames));
    // Each shard gets games/5, and the lowest shards one more of the remainder: 12 games give 3,
    // 3, 2, 2, 2.
    const int mine = games / kShards + (shard < games % kShards ? 1 : 0);
    // Shard 0 uses the base seed itself, the others the next seeds in turn.
    const std::uint64_t seed = baseSeed() + static_cast<std::uint64_t>(shard);
    std::cout << "[ soak     ] ZARVEL_SOAK_SEED=" << baseSeed() << " shard " << shard << ": " << mine << " games"
              << std::endl;
    // Stores the base seed as a property in the test's report.
    RecordProperty("seed", std::to_string(baseSeed()));
    const auto t0 = std::chrono::steady_clock::now();
    Soak soak(seed, mine);
    const std::string failure = soak.run();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << "[ soak     ] shard " << shard << ": " << soak.finished() << " games finished of " << soak.started()
              << " started, " << soak.events() << " events checked, " << soak.runs() << " runs, " << s << " s"
              << std::endl;
    // The message gives the variables and filter that replay just this shard.
    EXPECT_EQ(failure, "") << "replay: ZARVEL_SOAK_SEED=" << baseSeed() << " ZARVEL_SOAK_GAMES=" << games
                           << " core_tests --gtest_filter='*SoakOfWholeGames*/" << shard << "'";
}

// One instance per shard, numbered 0 to kShards-1.
INSTANTIATE_TEST_SUITE_P(Shards, SoakOfWholeGames, ::testing::Range(0, kShards));

} // namespace
} // namespace zarvel
