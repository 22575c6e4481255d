#pragma once
// The program as a whole: the start-up screen, the music, the game windows,
// the score windows, the help and about screens and the closing screen.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/Controls.h"
#include "game/GameWindow.h"
#include "game/Random.h"
#include "game/Ui.h"
#include "scores/ScoreWindow.h"

namespace zarvel {

// frmRegels (help) and frmGebruik (about and usage terms).
struct SideScreen {
    enum class Kind { Regels, Gebruik };
    Kind kind;
    std::string caption;
    std::string text;            // Text1 of the help screen, Text2 of the about screen
    TextBox txtKeuze{"0"};
    bool loaded = true;
    bool visible = false;
};

class App {
public:
    App(Ui& ui, MediaPlayer& player, Random& rng, Places places);
    ~App();

    Ui& ui;
    MediaPlayer& player;
    Random& rng;
    const Places places;

    // --- start of the program: frmIntro
    struct Intro {
        bool visible = false;
        Timer timer1{3000};
        bool acted = false; // the timer acts on its first tick only
    } intro;
    bool muziekGeladen = false; // frmMuziek loaded, hidden

    // --- closing: frmEinde
    struct Einde {
        bool loaded = false;
        bool visible = false;
        Image imgKind;
        Timer timer1{3500};
    } einde;
    bool ended = false;

    void Start();              // shows the start-up screen and starts its timer
    void IntroTimerTick();     // frmIntro.Timer1.Timer
    void EindeTimerTick();     // frmEinde.Timer1.Timer
    void StartMuziek();
    void WisselMuziek();
    void Stoppen(GameWindow& from);

    // A new game window of variant n, loaded (its new game run) and shown.
    GameWindow& OpenGameWindow(int variantNumber);
    // The game window in use, or nullptr while none is open.
    GameWindow* current() const { return current_; }
    const std::vector<std::unique_ptr<GameWindow>>& gameWindows() const { return windows_; }

    ScoreWindow& scoreWindow(int variantNumber) { return *scoreWindows_[static_cast<std::size_t>(variantNumber - 1)]; }

    SideScreen& OpenSideScreen(SideScreen::Kind kind);
    void CloseSideScreen(SideScreen& screen); // cmdSluiten.Click / cmdSluit.Click
    const std::vector<std::unique_ptr<SideScreen>>& sideScreens() const { return screens_; }

    // Closed windows and screens are kept until the event that closed them has
    // returned, then dropped here. The view calls this once per event.
    void CollectClosed();
    // The same for one closed window or screen, for a view that keeps each
    // model until the widget showing it is gone.
    void ForgetGameWindow(const GameWindow* w);
    void ForgetSideScreen(const SideScreen* s);

    // Called by GameWindow::Unload.
    void WindowUnloaded(GameWindow& w);

private:
    std::vector<std::unique_ptr<GameWindow>> windows_;
    std::vector<std::unique_ptr<SideScreen>> screens_;
    std::array<std::unique_ptr<ScoreWindow>, 5> scoreWindows_;
    GameWindow* current_ = nullptr;
};

} // namespace zarvel
