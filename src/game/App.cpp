/*
 * Drives the program's screens through one App: construction makes a score window per variant,
 * Start and the intro timer's first tick start the music and open a game window of variant 4, and
 * Stoppen with the closing timer's tick hides everything and quits. Game windows and side screens
 * are owned in vectors and stay there after closing until CollectClosed or a Forget call drops
 * them; current_ points at the window in use and WindowUnloaded clears it.
 */
#include "game/App.h"

#include <algorithm>

#include "game/Texts.h"

namespace zarvel {

App::App(Ui& u, MediaPlayer& p, Random& r, Places pl) : ui(u), player(p), rng(r), places(std::move(pl)) {
    // Variant n goes to index n - 1, the index scoreWindow reads.
    for (int n = 1; n <= aantalVarianten; ++n)
        scoreWindows_[static_cast<std::size_t>(n - 1)] = std::make_unique<ScoreWindow>(*this, n);
}

App::~App() = default;

// ---------------------------------------------------------------- start-up

void App::Start() {
    intro.visible = true;
    intro.timer1.setEnabled(true);
}

void App::IntroTimerTick() {
    // acted lets only the first tick act, and a tick that arrives after the timer was switched off
    // does nothing.
    if (intro.acted || !intro.timer1.enabled) return;
    intro.acted = true;
    muziekGeladen = true;
    StartMuziek();
    OpenGameWindow(4);
    intro.visible = false;
    intro.timer1.setEnabled(false);
}

// ---------------------------------------------------------------- music

void App::StartMuziek() {
    player.SetFile(places.inCurrent("Geluid", "tamorel.mid"));
    player.Play();
}

void App::WisselMuziek() {
    // Only playing and halted are toggled; any other play state leaves the player as it is.
    if (player.PlayState() == MediaPlayer::statePlaying) {
        player.Halt();
    } else if (player.PlayState() == MediaPlayer::stateHalted) {
        player.Play();
    }
}

// ---------------------------------------------------------------- closing

void App::Stoppen(GameWindow& from) {
    from.Unload();
    einde.loaded = true;
    einde.visible = true;
    einde.imgKind.load(places.inProgram("Beeld", "zarvel2.gif"));
    einde.timer1.setEnabled(true);
}

void App::EindeTimerTick() {
    // ended keeps a late second tick from quitting again.
    if (ended || !einde.timer1.enabled) return;
    ended = true;
    einde.timer1.setEnabled(false);
    einde.visible = false;
    // Game window timers are switched off so that none ticks after Quit.
    for (auto& w : windows_) {
        w->tmrTijd.setEnabled(false);
        w->visible = false;
    }
    for (auto& s : screens_) s->visible = false;
    for (auto& sw : scoreWindows_) sw->visible = false;
    if (player.PlayState() == MediaPlayer::statePlaying) player.Halt();
    ui.Quit();
}

// ---------------------------------------------------------------- windows

GameWindow& App::OpenGameWindow(int variantNumber) {
    windows_.push_back(std::make_unique<GameWindow>(*this, variantNumber));
    GameWindow& w = *windows_.back();
    w.FormLoad();
    w.Show();
    // The newest window becomes the one in use, replacing any earlier one.
    current_ = &w;
    return w;
}

void App::WindowUnloaded(GameWindow& w) {
    // Unloading any other window leaves current_ as it is.
    if (current_ == &w) current_ = nullptr;
}

SideScreen& App::OpenSideScreen(SideScreen::Kind kind) {
    auto s = std::make_unique<SideScreen>();
    s->kind = kind;
    if (kind == SideScreen::Kind::Regels) {
        s->caption = teksten::helpCaption;
        s->text = teksten::helpText;
    } else {
        s->caption = teksten::aboutCaption;
        s->text = teksten::usageTerms;
    }
    s->visible = true;
    screens_.push_back(std::move(s));
    return *screens_.back();
}

void App::CloseSideScreen(SideScreen& screen) {
    // Closing a screen that is already closed does nothing.
    if (!screen.loaded) return;
    // txtKeuze names the variant of the window that opened the screen. That
    // is the window in use, unless the player switched variants meanwhile
    // (from a score window that showed it again); then the window in use is
    // the one to go back to.
    if (current_) current_->Show();
    screen.loaded = false;
    screen.visible = false;
}

namespace {
bool closed(const GameWindow& w) { return !w.loaded && !w.visible; }
bool closed(const SideScreen& s) { return !s.loaded; }
} // namespace

void App::CollectClosed() {
    std::erase_if(windows_, [](const std::unique_ptr<GameWindow>& w) { return closed(*w); });
    std::erase_if(screens_, [](const std::unique_ptr<SideScreen>& s) { return closed(*s); });
}

void App::ForgetGameWindow(const GameWindow* w) {
    // The pointer must match and the window must be closed, so a window still open is never
    // destroyed here.
    std::erase_if(windows_, [w](const std::unique_ptr<GameWindow>& p) { return p.get() == w && closed(*p); });
}

void App::ForgetSideScreen(const SideScreen* s) {
    std::erase_if(screens_, [s](const std::unique_ptr<SideScreen>& p) { return p.get() == s && closed(*p); });
}

} // namespace zarvel
