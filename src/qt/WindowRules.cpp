#include "qt/WindowRules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QSet>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

#include "qt/Widgets.h"
#include "qt/X11Window.h"

namespace zarvel::qt {

// ---------------------------------------------------------------- to the front

void raiseWhenAsked(QWidget* w, unsigned requests, unsigned& seen, bool visible) {
    if (requests == seen) return;
    seen = requests;
    if (visible) bringBack(w);
}

void bringBack(QWidget* w) {
    if (w->windowState() & Qt::WindowMinimized) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (w->isHidden()) return;
    w->raise();
    w->activateWindow();
}

// ---------------------------------------------------------------- the keyboard

namespace {

// A window of the program the player works in: not a menu, tooltip or
// start-up screen.
bool isPlayerWindow(const QWidget* w) {
    if (!w || !w->isWindow()) return false;
    const Qt::WindowType type = w->windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// A minimised one only where the program has just taken it out of that
// state: it is back by the time the window manager answers.
bool canHaveKeyboard(const QWidget* w, bool justRestored = false) {
    return isPlayerWindow(w) && w->isVisible() && (justRestored || !(w->windowState() & Qt::WindowMinimized));
}

// The windows of the program, the one shown or activated last first.
QList<QPointer<QWidget>>& recentWindows() {
    static QList<QPointer<QWidget>> recent;
    return recent;
}

void putFirst(QWidget* w) {
    auto& recent = recentWindows();
    recent.removeIf([w](const QPointer<QWidget>& p) { return !p || p == w; });
    recent.prepend(w);
}

// Whether the window has the keyboard: as the X server says, else as the
// toolkit has heard.
bool hasKeyboard(QWidget* w) {
    return x11::hasFocus(w).value_or(QApplication::activeWindow() == w);
}

// The window asks for the keyboard. A window manager busy with a window
// that went, or with a switch, may still be giving it elsewhere when the
// request comes: the window asks again, twice at most, while it has none.
void askKeyboard(QWidget* w) {
    w->activateWindow();
    const QPointer<QWidget> window(w);
    for (int afterMs : {300, 1000})
        QTimer::singleShot(afterMs, w, [window] {
            if (window && canHaveKeyboard(window) && !hasKeyboard(window) && x11::onCurrentDesktop(window) != false)
                window->activateWindow();
        });
}

// The window the player returns to asks for the keyboard: an open box
// first, then the window a closed one stood in front of, then the window
// shown or activated last. One on a desktop the player has left waits
// until he comes back.
void handBackKeyboard(QWidget* preferred = nullptr, bool justRestored = false) {
    QWidget* to = QApplication::activeModalWidget();
    if (!canHaveKeyboard(to, justRestored)) to = preferred;
    for (const QPointer<QWidget>& w : recentWindows()) {
        if (canHaveKeyboard(to, justRestored)) break;
        to = w;
    }
    if (!canHaveKeyboard(to, justRestored) || x11::onCurrentDesktop(to) == false) return;
    askKeyboard(to);
}

// ---------------------------------------------------------------- the frame of a normal window

// A window that the window manager may resize, with a title bar: the kind
// of window shown maximised.
bool sizable(const QWidget* w) {
    return !(w->windowFlags() & Qt::FramelessWindowHint) && w->windowType() != Qt::Tool &&
           w->minimumSize() != w->maximumSize();
}

// A window of that kind that is never shown: the window manager is asked
// at the start which frame it gives such a window when it is neither
// maximised nor minimised, and has answered by the time the first one
// shows maximised (it is shown, and its frame asked for, too late to be
// placed by it). Some answer no frame at all for a window they never
// mapped (metacity, marco): a window of the kind seen in its normal state
// tells it then.
QWidget* framePattern() {
    static QPointer<QWidget> pattern;
    if (!pattern && x11::connected()) {
        pattern = new QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        pattern->winId();
        x11::frameExtents(pattern);
    }
    return pattern;
}

std::optional<QMargins>& learntSizableFrame() {
    static std::optional<QMargins> frame;
    return frame;
}

// The window's frame as the window manager draws it around a normal
// window: from the window manager where the window is normal now, else as
// the window manager answered for the pattern of its kind, else as the
// toolkit has it.
QMargins normalFrameOf(QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return {};
    if (x11::connected()) {
        const bool normal = !x11::hasState(w, "MAXIMIZED_VERT") && !x11::hasState(w, "MAXIMIZED_HORZ") &&
                            !x11::hasState(w, "FULLSCREEN") && !x11::hasState(w, "HIDDEN");
        const std::optional<QMargins> now = x11::frameExtents(w);
        if (now && normal) {
            if (sizable(w)) learntSizableFrame() = *now;
            return *now;
        }
        if (QWidget* pattern = framePattern(); pattern && sizable(w))
            if (const std::optional<QMargins> f = x11::frameExtents(pattern); f && !f->isNull()) return *f;
        if (learntSizableFrame() && sizable(w)) return *learntSizableFrame();
        return now.value_or(QMargins());
    }
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// Notes which window was shown or activated last, learns the frame of a
// normal window, and hands the keyboard back when a window that had it is
// closed or hidden by the program.
class KeyboardReturn : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (!isPlayerWindow(w)) return false;
        switch (e->type()) {
        case QEvent::Show:
            // Shown by the program, not back from the window manager's hiding:
            // the window manager is asked for the frame before the map.
            if (e->spontaneous()) break;
            putFirst(w);
            normalFrameOf(w);
            break;
        case QEvent::WindowActivate:
            putFirst(w);
            break;
        case QEvent::Hide:
            // A minimise hides it too: that is MinimiseUndo's.
            if (!e->spontaneous() && !(w->windowState() & Qt::WindowMinimized) &&
                (w == QApplication::activeWindow() || w->isModal())) {
                const QPointer<QWidget> behind(w->parentWidget() ? w->parentWidget()->window() : nullptr);
                QTimer::singleShot(0, this, [behind] { handBackKeyboard(behind); });
            }
            break;
        default: break;
        }
        return false;
    }
};

} // namespace

// ---------------------------------------------------------------- minimising undone

namespace {

// The undos of one window that followed each other closely.
struct UndoRun {
    QElapsedTimer last;
    int undos = 0;
    int pauseMs = 0; // the pause after the last burst, 0 before any
    bool waiting = false;
};

QHash<const QObject*, UndoRun>& undoRuns() {
    static QHash<const QObject*, UndoRun> runs;
    return runs;
}

// The windows that ask for the keyboard once they are back.
QSet<const QObject*>& keyboardWhenBack() {
    static QSet<const QObject*> windows;
    return windows;
}

// Out of the minimised state with its other states, and the keyboard with
// it unless another window is to have it. Asked for while the window is
// still minimised, the keyboard would bring it back a second time.
void restore(QWidget* w, bool giveKeyboard) {
    if (giveKeyboard) keyboardWhenBack().insert(w);
    if (!x11::deiconify(w)) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

} // namespace

MinimiseUndo::MinimiseUndo() {
    x11::onDesktopChange([this] {
        // Once the toolkit has heard what the window manager did with the
        // switch.
        QTimer::singleShot(0, this, [this] { arrived(); });
    });
}

bool MinimiseUndo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // Back: a moment later, if it is still back then, it asks for the
        // keyboard (an open box instead, where the box is another window).
        if (!(w->windowState() & Qt::WindowMinimized) && keyboardWhenBack().remove(w)) {
            const QPointer<QWidget> window(w);
            QTimer::singleShot(100, this, [window] {
                if (!window || !canHaveKeyboard(window)) return;
                QWidget* to = QApplication::activeModalWidget();
                if (!canHaveKeyboard(to)) to = window;
                if (!hasKeyboard(to)) askKeyboard(to);
            });
        }
        // Once the window manager has done minimising.
        if (w->isWindow() && (w->windowState() & Qt::WindowMinimized)) {
            const QPointer<QWidget> window(w);
            QTimer::singleShot(0, this, [this, window] {
                if (window) undo(window, true);
            });
        }
    }
    return QObject::eventFilter(o, e);
}

void MinimiseUndo::undo(QWidget* w, bool giveKeyboard) {
    if (!(w->windowState() & Qt::WindowMinimized)) return;
    // The player went to another desktop: the window waits there for him.
    if (x11::onCurrentDesktop(w) == false) return;
    auto& runs = undoRuns();
    const QObject* key = w;
    if (!runs.contains(key))
        connect(w, &QObject::destroyed, this, [key] {
            undoRuns().remove(key);
            keyboardWhenBack().remove(key);
        });
    UndoRun& run = runs[key];
    if (run.waiting) return;
    if (run.last.isValid() && run.last.elapsed() > runGapMs) run = UndoRun{};
    if (run.undos < undosPerRun) {
        ++run.undos;
        run.last.start();
        restore(w, giveKeyboard);
        lookAgain(w);
        return;
    }
    // A burst: the next undo waits, and then tries once.
    run.pauseMs = run.pauseMs == 0 ? firstPauseMs : std::min(2 * run.pauseMs, longestPauseMs);
    run.waiting = true;
    const QPointer<QWidget> window(w);
    QTimer::singleShot(run.pauseMs, this, [this, window, key] {
        auto it = undoRuns().find(key);
        if (!window || it == undoRuns().end()) return;
        it->waiting = false;
        if (!(window->windowState() & Qt::WindowMinimized) || x11::onCurrentDesktop(window) == false) return;
        it->last.start();
        restore(window, true);
        lookAgain(window);
    });
}

void MinimiseUndo::lookAgain(QWidget* w) {
    // A window manager that minimises the window again before the toolkit
    // has heard of its return leaves the toolkit no change to tell of.
    const QPointer<QWidget> window(w);
    QTimer::singleShot(runGapMs / 2, this, [this, window] {
        if (window) undo(window, true);
    });
}

void MinimiseUndo::arrived() {
    // The player asked to see the desktop: the windows wait until he is
    // done with it.
    if (x11::showingDesktop()) return;
    // One window asks for the keyboard, the one the player returns to.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (isPlayerWindow(w) && w->isVisible() && (w->windowState() & Qt::WindowMinimized)) undo(w, false);
    handBackKeyboard(nullptr, true);
}

void watchWindows() {
    static QPointer<MinimiseUndo> undo;
    if (undo || !qApp) return;
    undo = new MinimiseUndo;
    undo->setParent(qApp);
    qApp->installEventFilter(undo);
    framePattern();
    auto* keyboard = new KeyboardReturn;
    keyboard->setParent(qApp);
    qApp->installEventFilter(keyboard);
}

// ---------------------------------------------------------------- maximised and normal

namespace {

// The client area of the window at its normal place, its frame on the screen.
QRect normalGeometry(QWidget* w, const NormalPlace& normal, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const auto px = [](int twips) { return int(std::lround(twips / twipsPerPixel)); };
    QSize outer = QSize(px(normal.size.width()), px(normal.size.height())).boundedTo(area.size());
    // A window without a frame the size of the whole screen is taken for
    // one shown full screen (metacity, marco), which no maximise undoes.
    if (outer == screen.geometry().size()) outer.rheight() -= 1;
    QPoint at = normal.at ? screen.geometry().topLeft() + QPoint(px(normal.at->x()), px(normal.at->y()))
                          : area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                    (area.height() - outer.height()) / 2);
    // The whole window on the screen, its title bar included.
    at.setX(std::clamp(at.x(), area.left(), area.left() + area.width() - outer.width()));
    at.setY(std::clamp(at.y(), area.top(), area.top() + area.height() - outer.height()));
    return QRect(at, outer).marginsRemoved(normalFrameOf(w));
}

// Set on a window that fills the screen's area as a normal window: its
// leaving the maximised state is no restore.
constexpr char filledByHand[] = "zarvelFilledByHand";

// Waits until the window manager has mapped a window shown maximised; when
// it does not fill the screen's available area then, or runs off it (xfwm4
// marks a window without a maximise box maximised, yet leaves its size),
// the window is made to fill the area itself. Borders off the screen do not
// count: what must be on the area is the client area with the title bar
// above it, and together with the frame it must cover the area.
class MaximisedFit : public QObject {
public:
    explicit MaximisedFit(QWidget* w) : QObject(w), w_(w) {
        waited_.start();
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(20);
    }

private:
    void look() {
        if (waited_.elapsed() > 5000) {
            deleteLater();
            return;
        }
        if (hidden_) {
            // A window is configured anew once the window manager has let
            // it go, or its withdrawal moves it back by its old frame.
            if (!x11::withdrawn(w_)) return;
            poll_.stop();
            deleteLater();
            w_->setGeometry(area_.marginsRemoved(frame_));
            w_->showNormal();
            return;
        }
        if (!(w_->windowState() & Qt::WindowMaximized)) {
            deleteLater();
            return;
        }
        if (w_->isHidden() || !x11::framedAndMapped(w_)) return;
        QScreen* s = screenFor(w_);
        const std::optional<QRect> client = x11::clientArea(w_);
        // A window without a frame may have no extents.
        const std::optional<QMargins> frame =
            (w_->windowFlags() & Qt::FramelessWindowHint) ? QMargins() : x11::frameExtents(w_);
        if (!s || !client) {
            deleteLater();
            return;
        }
        if (!frame) return;
        const QRect area = s->availableGeometry();
        // The title bar is the frame above the client area but for the
        // border, which is as wide as the side's.
        const QRect titled = client->adjusted(0, -std::max(0, frame->top() - frame->left()), 0, 0);
        if (area.contains(titled) && client->marginsAdded(*frame).contains(area)) {
            deleteLater();
            return;
        }
        // Such a window manager neither sizes the window nor lets it leave
        // the state; shown again as a normal window it takes any size.
        w_->setProperty(filledByHand, true);
        w_->hide();
        hidden_ = true;
        area_ = area;
        frame_ = *frame;
    }

    QWidget* w_;
    QTimer poll_;
    QElapsedTimer waited_;
    bool hidden_ = false;
    QRect area_;
    QMargins frame_;
};

} // namespace

void showMaximised(QWidget* w, const NormalPlace& normal) {
    QScreen* s = screenFor(w);
    w->setProperty(filledByHand, false);
    if (x11::windowManagerRuns()) {
        if (s) w->setGeometry(normalGeometry(w, normal, *s));
        w->showMaximized();
        new MaximisedFit(w);
        return;
    }
    if (s) w->setGeometry(s->availableGeometry());
    w->showMaximized();
}

void keepNormalPlace(QWidget* w, QEvent* e, const NormalPlace& normal) {
    if (e->type() != QEvent::WindowStateChange) return;
    constexpr Qt::WindowStates notNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;
    const Qt::WindowStates old = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (!(old & Qt::WindowMaximized) || (w->windowState() & notNormal) || w->property(filledByHand).toBool()) return;
    // Once the window manager's own restore has placed it.
    QTimer::singleShot(0, w, [w, normal] {
        if (w->windowState() & notNormal) return;
        QScreen* s = screenFor(w);
        if (!s) return;
        const QRect want = normalGeometry(w, normal, *s);
        const QRect now = x11::clientArea(w).value_or(w->geometry());
        const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
        if (!near(now.left(), want.left()) || !near(now.top(), want.top()) || !near(now.width(), want.width()) ||
            !near(now.height(), want.height()))
            w->setGeometry(want);
    });
}

// ---------------------------------------------------------------- boxes and the task bar

int titleBarWidth(const QString& title) {
    // The window manager's font is its own; the larger of the system's title
    // font and the program's own, in bold, and a fifth more, is a safe guess.
    QFont a = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QFont b = QApplication::font();
    a.setBold(true);
    b.setBold(true);
    const qreal text = std::max(QFontMetricsF(a).horizontalAdvance(title), QFontMetricsF(b).horizontalAdvance(title));
    // An icon and three buttons, with the bar's margins.
    constexpr int buttons = 4 * 24 + 40;
    return int(std::ceil(text * 1.2)) + buttons;
}

namespace {

// The window manager removes a window's states when it is withdrawn: the
// state goes on again before each map by the program, which follows the
// show event. The show that comes with a restore is the window manager's
// (spontaneous): the window is its own then.
class OutOfTaskBar : public QObject {
public:
    explicit OutOfTaskBar(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !e->spontaneous() && o == parent())
            x11::addStateBeforeMap(static_cast<QWidget*>(o), "SKIP_TASKBAR");
        return false;
    }
};

} // namespace

void leaveOutOfTaskBar(QWidget* w) {
    if (x11::connected()) new OutOfTaskBar(w);
}

} // namespace zarvel::qt
