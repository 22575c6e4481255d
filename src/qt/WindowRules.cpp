#include "qt/WindowRules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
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

// ---------------------------------------------------------------- minimising undone

namespace {

// The undos of one window that followed each other closely.
struct UndoRun {
    QElapsedTimer last;
    int undos = 0;
};

QHash<const QObject*, UndoRun>& undoRuns() {
    static QHash<const QObject*, UndoRun> runs;
    return runs;
}

} // namespace

bool MinimiseUndo::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::WindowStateChange && o->isWidgetType()) {
        auto* w = static_cast<QWidget*>(o);
        // Once the window manager has done minimising.
        if (w->isWindow() && (w->windowState() & Qt::WindowMinimized)) {
            const QPointer<QWidget> window(w);
            QTimer::singleShot(0, this, [this, window] {
                if (window) undo(window);
            });
        }
    }
    return QObject::eventFilter(o, e);
}

void MinimiseUndo::undo(QWidget* w) {
    if (!(w->windowState() & Qt::WindowMinimized)) return;
    // The player went to another desktop: the window waits there for him.
    if (x11::onCurrentDesktop(w) == false) return;
    auto& runs = undoRuns();
    if (!runs.contains(w)) connect(w, &QObject::destroyed, this, [w] { undoRuns().remove(w); });
    UndoRun& run = runs[w];
    if (!run.last.isValid() || run.last.elapsed() > runGapMs) run.undos = 0;
    if (run.undos >= undosPerRun) return;
    ++run.undos;
    run.last.start();
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

void undoMinimising() {
    static QPointer<MinimiseUndo> undo;
    if (undo || !qApp) return;
    undo = new MinimiseUndo;
    undo->setParent(qApp);
    qApp->installEventFilter(undo);
}

// ---------------------------------------------------------------- maximised and normal

namespace {

// The window manager's frame around the window: as the window has it once
// shown, else as the window manager says, else none.
QMargins frameOf(QWidget* w) {
    if (w->windowFlags() & Qt::FramelessWindowHint) return {};
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    if (frame != inner)
        return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                frame.bottom() - inner.bottom()};
    return x11::frameExtents(w).value_or(QMargins());
}

// The client area of the window at its normal place, its frame on the screen.
QRect normalGeometry(QWidget* w, const NormalPlace& normal, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const auto px = [](int twips) { return int(std::lround(twips / twipsPerPixel)); };
    const QSize outer = QSize(px(normal.size.width()), px(normal.size.height())).boundedTo(area.size());
    QPoint at = normal.at ? screen.geometry().topLeft() + QPoint(px(normal.at->x()), px(normal.at->y()))
                          : area.topLeft() + QPoint((area.width() - outer.width()) / 2,
                                                    (area.height() - outer.height()) / 2);
    // The whole window on the screen, its title bar included.
    at.setX(std::clamp(at.x(), area.left(), area.left() + area.width() - outer.width()));
    at.setY(std::clamp(at.y(), area.top(), area.top() + area.height() - outer.height()));
    return QRect(at, outer).marginsRemoved(frameOf(w));
}

// Set on a window that fills the screen's area as a normal window: its
// leaving the maximised state is no restore.
constexpr char filledByHand[] = "zarvelFilledByHand";

// Waits until the window manager has mapped a window shown maximised; when
// its frame does not fill the screen's available area then (xfwm4 marks a
// window without a maximise box maximised, yet leaves its size), the window
// is made to fill the area itself.
class MaximisedFit : public QObject {
public:
    explicit MaximisedFit(QWidget* w) : QObject(w), w_(w) {
        waited_.start();
        connect(&poll_, &QTimer::timeout, this, [this] { look(); });
        poll_.start(20);
    }

private:
    void look() {
        if (!(w_->windowState() & Qt::WindowMaximized) || waited_.elapsed() > 5000) {
            deleteLater();
            return;
        }
        if (w_->isHidden() || !x11::framedAndMapped(w_)) return;
        poll_.stop();
        deleteLater();
        QScreen* s = screenFor(w_);
        const std::optional<QRect> client = x11::clientArea(w_);
        const std::optional<QMargins> frame = x11::frameExtents(w_);
        if (!s || !client || !frame) return;
        const QRect area = s->availableGeometry();
        if (client->marginsAdded(*frame) == area) return;
        // Such a window manager neither sizes the window nor lets it leave
        // the state; shown again as a normal window it takes any size.
        w_->setProperty(filledByHand, true);
        w_->hide();
        w_->setGeometry(area.marginsRemoved(*frame));
        w_->showNormal();
    }

    QWidget* w_;
    QTimer poll_;
    QElapsedTimer waited_;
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
    // Nobody maximises it (no window manager runs, or the platform maximises
    // only shown windows): it takes the area itself.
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
// state goes on again before each map, which follows the show event.
class OutOfTaskBar : public QObject {
public:
    explicit OutOfTaskBar(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o == parent()) x11::addStateBeforeMap(static_cast<QWidget*>(o), "SKIP_TASKBAR");
        return false;
    }
};

} // namespace

void leaveOutOfTaskBar(QWidget* w) {
    if (x11::connected()) new OutOfTaskBar(w);
}

} // namespace zarvel::qt
