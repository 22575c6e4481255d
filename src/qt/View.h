#pragma once
// The program's windows on screen: one widget for each window of the model,
// created when the model opens a window and dropped when it closes one;
// every event of the player or a timer runs on the models, and then the
// widgets show what changed. One QTimer runs for each timer of the model.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/App.h"
#include "qt/Widgets.h"

namespace zarvel::qt {

class GameWindowWidget;
class SideScreenWidget;
class ScoreWindowWidget;
class IntroWidget;
class EindeWidget;

// A QTimer in step with a timer of the model.
class TimerLink : public QObject {
    Q_OBJECT
public:
    TimerLink(const Timer& model, std::function<void()> tick, QObject* parent = nullptr);
    void sync();
    bool running() const { return timer_.isActive(); }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
    const Timer& model_;
    std::function<void()> tick_;
    unsigned starts_ = 0;
};

class View : public QObject, public EventSink {
    Q_OBJECT
public:
    explicit View(App& app);
    ~View() override;

    void forward(const std::function<void()>& event) override;
    bool ending() const override { return ending_; }

    // Every window as its model stands now, and the timers in step with the
    // model's. Also runs inside a modal box, before it opens.
    void render();
    // The end of the program: every window closes and no timer ticks again.
    void shutdown();
    // The window a modal box stands in front of, if any is shown.
    QWidget* boxParent() const;

    GameWindowWidget* widgetOf(const GameWindow& w) const;
    SideScreenWidget* widgetOf(const SideScreen& s) const;
    ScoreWindowWidget* scoreWidget(int variantNumber) const;
    IntroWidget* introWidget() const { return intro_; }
    EindeWidget* eindeWidget() const { return einde_; }
    // The QTimers that run now (nothing runs while nothing is under way).
    int runningTimers() const;

private:
    struct GameEntry {
        GameWindow* model;
        GameWindowWidget* widget;
        TimerLink* timer;
    };
    struct ScreenEntry {
        SideScreen* model;
        SideScreenWidget* widget;
    };
    void collect();

    App& app_;
    int depth_ = 0;
    bool ending_ = false;
    std::vector<GameEntry> games_;
    std::vector<ScreenEntry> screens_;
    std::array<ScoreWindowWidget*, aantalVarianten> scores_{};
    IntroWidget* intro_ = nullptr;
    EindeWidget* einde_ = nullptr;
    TimerLink introTimer_;
    TimerLink eindeTimer_;
};

} // namespace zarvel::qt
