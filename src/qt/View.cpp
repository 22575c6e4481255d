#include "qt/View.h"

#include <QApplication>

#include <algorithm>

#include "qt/GameWindowWidget.h"
#include "qt/ScreenWidgets.h"

namespace zarvel::qt {

// ---------------------------------------------------------------- TimerLink

TimerLink::TimerLink(const Timer& model, std::function<void()> tick, QObject* parent)
    : QObject(parent), model_(model), tick_(std::move(tick)) {
    // A coarse timer may fire up to 5 % early or late: the start-up screen
    // would stay anywhere from 2850 to 3150 ms, and a countdown tick drift by
    // up to 30 ms. These few timers cost nothing to keep exact.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // A tick that was already on its way when the game switched the
        // timer off is not the game's.
        if (model_.enabled && model_.interval > 0) tick_();
        else timer_.stop();
    });
}

void TimerLink::sync() {
    // A timer of interval 0 never ticks, as in the toolkit the game knew.
    if (!model_.enabled || model_.interval <= 0) {
        if (timer_.isActive()) timer_.stop();
        starts_ = model_.starts;
        return;
    }
    if (!timer_.isActive() || model_.starts != starts_ || timer_.interval() != model_.interval) {
        starts_ = model_.starts;
        timer_.start(model_.interval);
    }
}

// ---------------------------------------------------------------- View

View::View(App& app)
    : app_(app), introTimer_(app.intro.timer1, [this] { forward([this] { app_.IntroTimerTick(); }); }),
      eindeTimer_(app.einde.timer1, [this] { forward([this] { app_.EindeTimerTick(); }); }) {}

View::~View() {
    ending_ = true;
    for (GameEntry& e : games_) {
        delete e.widget;
        delete e.timer;
    }
    for (ScreenEntry& e : screens_) delete e.widget;
    for (ScoreWindowWidget* w : scores_) delete w;
    delete intro_;
    delete einde_;
}

void View::forward(const std::function<void()>& event) {
    ++depth_;
    event();
    --depth_;
    // Closed models are dropped only once the outermost event has returned:
    // an event inside a modal box may still have the closed window's
    // operation below it on the stack.
    if (depth_ == 0 && !ending_) collect();
    render();
}

void View::render() {
    if (ending_) return;

    if (app_.intro.visible && !intro_) intro_ = new IntroWidget(app_.places);
    if (intro_) setShown(intro_, app_.intro.visible);
    introTimer_.sync();

    for (const auto& w : app_.gameWindows()) {
        auto it = std::find_if(games_.begin(), games_.end(), [&](const GameEntry& e) { return e.model == w.get(); });
        // A closed window waits only for its old widget to go.
        if (it == games_.end() && !w->loaded && !w->visible) continue;
        if (it == games_.end()) {
            GameWindow* m = w.get();
            games_.push_back({m, new GameWindowWidget(*m, *this),
                              new TimerLink(m->tmrTijd, [this, m] { forward([m] { m->tmrTijdTimer(); }); })});
            it = games_.end() - 1;
        }
        it->widget->render();
        it->timer->sync();
    }

    for (const auto& s : app_.sideScreens()) {
        auto it =
            std::find_if(screens_.begin(), screens_.end(), [&](const ScreenEntry& e) { return e.model == s.get(); });
        if (it == screens_.end() && !s->loaded) continue;
        if (it == screens_.end()) {
            screens_.push_back({s.get(), new SideScreenWidget(*s, app_, *this)});
            it = screens_.end() - 1;
        }
        it->widget->render();
    }

    for (int n = 1; n <= aantalVarianten; ++n) {
        ScoreWindow& model = app_.scoreWindow(n);
        ScoreWindowWidget*& w = scores_[static_cast<std::size_t>(n - 1)];
        if (model.loaded && !w) w = new ScoreWindowWidget(model, *this);
        if (w) w->render();
    }

    if (app_.einde.loaded && !einde_) einde_ = new EindeWidget(app_.einde, *this);
    if (einde_) einde_->render();
    eindeTimer_.sync();
}

void View::collect() {
    // A closed window's model stays until its widget is gone: hiding a widget
    // still delivers events to it, and those may read the model.
    std::erase_if(games_, [&](GameEntry& e) {
        if (e.model->loaded || e.model->visible) return false;
        e.timer->stop();
        e.widget->hide();
        const GameWindow* model = e.model;
        connect(e.widget, &QObject::destroyed, this, [this, model] { app_.ForgetGameWindow(model); });
        e.widget->deleteLater();
        e.timer->deleteLater();
        return true;
    });
    std::erase_if(screens_, [&](ScreenEntry& e) {
        if (e.model->loaded) return false;
        e.widget->hide();
        const SideScreen* model = e.model;
        connect(e.widget, &QObject::destroyed, this, [this, model] { app_.ForgetSideScreen(model); });
        e.widget->deleteLater();
        return true;
    });
    for (int n = 1; n <= aantalVarianten; ++n) {
        ScoreWindowWidget*& w = scores_[static_cast<std::size_t>(n - 1)];
        if (w && !app_.scoreWindow(n).loaded) {
            w->hide();
            w->deleteLater();
            w = nullptr;
        }
    }
    if (intro_ && !app_.intro.visible) {
        intro_->hide();
        intro_->deleteLater();
        intro_ = nullptr;
    }
}

void View::shutdown() {
    ending_ = true;
    introTimer_.stop();
    eindeTimer_.stop();
    for (GameEntry& e : games_) {
        e.timer->stop();
        e.widget->close();
    }
    for (ScreenEntry& e : screens_) e.widget->close();
    for (ScoreWindowWidget* w : scores_)
        if (w) w->close();
    if (intro_) intro_->hide();
    if (einde_) einde_->close();
}

QWidget* View::boxParent() const {
    QWidget* active = QApplication::activeWindow();
    if (active && active->isVisible() && !active->isHidden()) return active;
    if (einde_ && einde_->isVisible()) return einde_;
    for (const ScreenEntry& e : screens_)
        if (e.widget->isVisible()) return e.widget;
    if (GameWindow* w = app_.current())
        if (GameWindowWidget* g = widgetOf(*w); g && g->isVisible()) return g;
    for (const GameEntry& e : games_)
        if (e.widget->isVisible()) return e.widget;
    if (intro_ && intro_->isVisible()) return intro_;
    return nullptr;
}

GameWindowWidget* View::widgetOf(const GameWindow& w) const {
    for (const GameEntry& e : games_)
        if (e.model == &w) return e.widget;
    return nullptr;
}

SideScreenWidget* View::widgetOf(const SideScreen& s) const {
    for (const ScreenEntry& e : screens_)
        if (e.model == &s) return e.widget;
    return nullptr;
}

ScoreWindowWidget* View::scoreWidget(int variantNumber) const {
    if (variantNumber < 1 || variantNumber > aantalVarianten) return nullptr;
    return scores_[static_cast<std::size_t>(variantNumber - 1)];
}

int View::runningTimers() const {
    int n = int(introTimer_.running()) + int(eindeTimer_.running());
    for (const GameEntry& e : games_) n += e.timer && e.timer->running() ? 1 : 0;
    return n;
}

} // namespace zarvel::qt
