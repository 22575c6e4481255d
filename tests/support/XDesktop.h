#pragma once
// The X server and its window manager as a test of the real windows sees
// them, through the X utilities the player's desktop has: a window's place,
// frame and states (xwininfo, xprop), the root window's lists, what clients
// ask the window manager (xev on the root window), keys typed through the
// X server's test extension (xdotool), a window manager that announces no
// hidden state, a keyboard layout of the test's own, and what the program
// learns of its windows meanwhile.
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <functional>
#include <vector>

namespace zarvel::qttest {

// ---------------------------------------------------------------- talking to the X server

struct Ran {
    int code = -1;
    QString out;
};

inline Ran run(const QString& program, const QStringList& args, int timeoutMs = 5000) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(timeoutMs)) return {};
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(1000);
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput())};
}

inline QString hex(WId id) {
    return QStringLiteral("0x") + QString::number(quint64(id), 16);
}

// A window as the X server and the window manager have it.
struct XView {
    bool exists = false;
    bool viewable = false;
    QRect client;        // on the screen
    QMargins frame;      // the window manager's frame around it
    bool frameKnown = false;
    bool managed = false; // WM_STATE says normal
    QStringList states;  // _NET_WM_STATE, without the prefix

    QRect outer() const { return client.marginsAdded(frame); }
    bool hidden() const { return states.contains(QStringLiteral("HIDDEN")); }
    bool maximised() const {
        return states.contains(QStringLiteral("MAXIMIZED_VERT")) || states.contains(QStringLiteral("MAXIMIZED_HORZ"));
    }
    bool operator==(const XView&) const = default;

    QString describe() const {
        if (!exists) return QStringLiteral("no such window");
        return QStringLiteral("%1, client %2x%3 at %4,%5, frame %6 (l %7 t %8 r %9 b %10), outer %11x%12 at %13,%14, "
                              "state [%15]")
            .arg(viewable ? "viewable" : "not viewable")
            .arg(client.width()).arg(client.height()).arg(client.x()).arg(client.y())
            .arg(frameKnown ? "known" : "unknown")
            .arg(frame.left()).arg(frame.top()).arg(frame.right()).arg(frame.bottom())
            .arg(outer().width()).arg(outer().height()).arg(outer().x()).arg(outer().y())
            .arg(states.join(' '));
    }
};

inline int fieldAfter(const QString& text, const QString& label) {
    const qsizetype at = text.indexOf(label);
    if (at < 0) return 0;
    return text.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

inline XView look(WId id) {
    XView v;
    const Ran info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), hex(id)});
    if (info.code != 0) return v;
    v.exists = true;
    v.viewable = info.out.contains(QStringLiteral("Map State: IsViewable"));
    v.client = QRect(fieldAfter(info.out, QStringLiteral("Absolute upper-left X:")),
                     fieldAfter(info.out, QStringLiteral("Absolute upper-left Y:")),
                     fieldAfter(info.out, QStringLiteral("Width:")), fieldAfter(info.out, QStringLiteral("Height:")));
    const Ran props =
        run(QStringLiteral("xprop"), {QStringLiteral("-id"), hex(id), QStringLiteral("_NET_WM_STATE"),
                                      QStringLiteral("_NET_FRAME_EXTENTS"), QStringLiteral("WM_STATE")});
    v.managed = props.out.contains(QStringLiteral("window state: Normal"));
    for (const QString& line : props.out.split(QLatin1Char('\n'))) {
        const QString value = line.section(QLatin1Char('='), 1).trimmed();
        if (line.startsWith(QStringLiteral("_NET_FRAME_EXTENTS(")) && line.contains(QLatin1Char('='))) {
            const QStringList n = value.split(QLatin1Char(','));
            if (n.size() == 4) {
                // left, right, top, bottom
                v.frame = QMargins(n[0].trimmed().toInt(), n[2].trimmed().toInt(), n[1].trimmed().toInt(),
                                   n[3].trimmed().toInt());
                v.frameKnown = true;
            }
        } else if (line.startsWith(QStringLiteral("_NET_WM_STATE(")) && line.contains(QLatin1Char('='))) {
            for (const QString& s : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
                v.states << s.trimmed().remove(QStringLiteral("_NET_WM_STATE_"));
        }
    }
    return v;
}

// The windows listed in a property of the root window, bottom to top.
inline QList<WId> rootWindows(const QString& property) {
    QList<WId> out;
    const Ran r = run(QStringLiteral("xprop"), {QStringLiteral("-root"), property});
    const qsizetype at = r.out.indexOf(QLatin1Char('#'));
    if (r.code != 0 || at < 0) return out;
    for (const QString& id : r.out.mid(at + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId w = WId(id.trimmed().toULongLong(&ok, 16));
        if (ok && w) out << w;
    }
    return out;
}

inline QString describeIds(const QList<WId>& ids) {
    QStringList s;
    for (WId id : ids) s << hex(id);
    return s.join(QStringLiteral(", "));
}

// A number on a window or on the root window (-root), or -1.
inline long cardinal(const QStringList& where, const QString& property) {
    const Ran r = run(QStringLiteral("xprop"), where + QStringList{property});
    const qsizetype at = r.out.indexOf(QLatin1Char('='));
    if (r.code != 0 || at < 0) return -1;
    bool ok = false;
    const long n = r.out.mid(at + 1).trimmed().toLong(&ok);
    return ok ? n : -1;
}

inline long currentDesktop() {
    return cardinal({QStringLiteral("-root")}, QStringLiteral("_NET_CURRENT_DESKTOP"));
}

inline long desktopOf(WId id) {
    return cardinal({QStringLiteral("-id"), hex(id)}, QStringLiteral("_NET_WM_DESKTOP"));
}

inline WId activeWindow() {
    const QList<WId> active = rootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return active.isEmpty() ? 0 : active.first();
}

// Waits until the window looks as asked, and returns the last look.
inline XView waitFor(WId id, const std::function<bool(const XView&)>& ok, int timeoutMs) {
    XView v;
    // The last look tells what happened either way.
    static_cast<void>(QTest::qWaitFor(
        [&] {
            v = look(id);
            return ok(v);
        },
        timeoutMs));
    return v;
}

struct Held {
    bool held = false;
    XView last;
};

// Waits until the window has looked as asked at every look for `holdMs`
// on end, and returns the last look.
inline Held waitHolds(WId id, const std::function<bool(const XView&)>& ok, int holdMs = 300, int timeoutMs = 4000) {
    Held h;
    QElapsedTimer since;
    bool holding = false;
    h.held = QTest::qWaitFor(
        [&] {
            h.last = look(id);
            if (!ok(h.last)) {
                holding = false;
                return false;
            }
            if (!holding) {
                holding = true;
                since.start();
            }
            return since.elapsed() >= holdMs;
        },
        timeoutMs);
    return h;
}

inline bool isShown(const XView& v) {
    return v.viewable && !v.hidden();
}

// Shown by the window manager in its frame (a window without a frame may
// have no extents).
inline bool isFramed(const XView& v) {
    return isShown(v) && (v.frameKnown || v.managed);
}

// The window manager minimises the window as its minimise button does;
// false when it would not (the window never left the screen).
inline bool minimise(WId id) {
    // --sync returns once the window is off the screen: the program, blocked
    // meanwhile, cannot have brought it back before the test looks.
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), hex(id)}, 3000)
               .code == 0;
}

// ---------------------------------------------------------------- the keyboard and the desktops

// The window that has the keyboard, as the X server has it.
inline WId focusedWindow() {
    bool ok = false;
    const WId id = WId(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).out.trimmed().toULongLong(&ok));
    return ok ? id : 0;
}

// Keys as a keyboard types them: through the X server's test extension, to
// whichever window has the keyboard ("x", "shift+b", a key code).
inline bool typeKeys(const QString& keys) {
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).code == 0;
}

// The player goes to desktop n, as a pager or a key of the window manager
// takes him there; false when the window manager never got there.
inline bool goToDesktop(long n) {
    return run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QString::number(n)}).code == 0 &&
           QTest::qWaitFor([n] { return currentDesktop() == n; }, 3000);
}

// "Show desktop" on or off, as a task bar's button asks it.
inline bool showDesktop(bool on) {
    return run(QStringLiteral("wmctrl"), {QStringLiteral("-k"), on ? QStringLiteral("on") : QStringLiteral("off")})
               .code == 0;
}

inline bool programHasAViewableWindow() {
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->internalWinId() && look(t->internalWinId()).viewable) return true;
    return false;
}

// What clients ask the window manager, heard as a client that listens on
// the root window hears it: xev there, from its start to the end.
class Requests {
public:
    Requests() {
        xev_.start(QStringLiteral("xev"), {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("substructure"),
                                          QStringLiteral("-event"), QStringLiteral("property")});
        // Listening once it hears a property of the test's own change.
        ready_ = xev_.waitForStarted(3000) && QTest::qWaitFor(
                                                  [this] {
                                                      run(QStringLiteral("xprop"),
                                                          {QStringLiteral("-root"), QStringLiteral("-f"),
                                                           QStringLiteral("ZARVEL_TEST_MARK"), QStringLiteral("8s"),
                                                           QStringLiteral("-set"), QStringLiteral("ZARVEL_TEST_MARK"),
                                                           QStringLiteral("x")});
                                                      return heard().contains(QStringLiteral("ZARVEL_TEST_MARK"));
                                                  },
                                                  3000);
    }
    ~Requests() {
        xev_.kill();
        xev_.waitForFinished(1000);
    }
    bool ready() const { return ready_; }

    // What clients asked the window manager to do with the window, by the
    // messages a program sends about its window's state and place in front.
    // (openbox tells of a change of WM_STATE in a _KDE_WM_CHANGE_STATE of
    // its own.)
    QStringList about(WId id) {
        static const QStringList askings{QStringLiteral("_NET_ACTIVE_WINDOW"), QStringLiteral("_NET_WM_STATE"),
                                         QStringLiteral("WM_CHANGE_STATE"), QStringLiteral("_NET_RESTACK_WINDOW")};
        QStringList asked;
        const QString window = QStringLiteral("window ") + hex(id) + QLatin1Char(',');
        for (const QString& event : heard().split(QStringLiteral("\n\n"))) {
            const QString type = event.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
            if (event.startsWith(QStringLiteral("ClientMessage")) && event.contains(window) && askings.contains(type))
                asked << type;
        }
        return asked;
    }

private:
    const QString& heard() {
        heard_ += QString::fromLocal8Bit(xev_.readAllStandardOutput());
        return heard_;
    }
    QProcess xev_;
    QString heard_;
    bool ready_ = false;
};

// Counts the changes of a property of the root window that the program has
// heard, as they reach the toolkit.
class RootPropertyHeard : public QAbstractNativeEventFilter {
public:
    explicit RootPropertyHeard(const QString& property) {
        const Ran r = run(QStringLiteral("xlsatoms"), {QStringLiteral("-name"), property});
        atom_ = r.out.section(QLatin1Char('\t'), 0, 0).trimmed().toUInt();
        qApp->installNativeEventFilter(this);
    }
    ~RootPropertyHeard() override { qApp->removeNativeEventFilter(this); }
    int times = 0;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (type == "xcb_generic_event_t" && (e->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
            static_cast<const xcb_property_notify_event_t*>(message)->atom == atom_)
            ++times;
        return false;
    }

private:
    xcb_atom_t atom_ = 0;
};

// A window manager that marks the windows of a desktop the player leaves as
// iconic, as openbox does, but does not announce _NET_WM_STATE_HIDDEN: the
// toolkit then takes those windows for minimised. The window manager's own
// list comes back at the end.
class HiddenUnannounced {
public:
    HiddenUnannounced() {
        const Ran r = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTED")});
        for (const QString& a : r.out.section(QLatin1Char('='), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            supported_ << a.trimmed();
        QStringList without = supported_;
        ok_ = without.removeAll(QStringLiteral("_NET_WM_STATE_HIDDEN")) == 1 && set(without);
    }
    ~HiddenUnannounced() {
        if (ok_) set(supported_);
    }
    bool ok() const { return ok_; }

private:
    static bool set(const QStringList& atoms) {
        RootPropertyHeard heard(QStringLiteral("_NET_SUPPORTED"));
        const bool done = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                        QStringLiteral("_NET_SUPPORTED"), QStringLiteral("32a"),
                                                        QStringLiteral("-set"), QStringLiteral("_NET_SUPPORTED"),
                                                        atoms.join(QLatin1Char(','))})
                              .code == 0;
        // The toolkit reads the list again when it hears of the change, in
        // the same turn of its event loop.
        return done && QTest::qWaitFor([&] { return heard.times > 0; }, 3000);
    }
    QStringList supported_;
    bool ok_ = false;
};

// ---------------------------------------------------------------- the game's windows

// A keyboard layout for one test, the US one again after it.
class KeyboardLayout {
public:
    explicit KeyboardLayout(const QString& layout) : changed_(layout != QLatin1String("us")) {
        if (changed_) ok_ = run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), layout}).code == 0;
    }
    ~KeyboardLayout() {
        if (changed_) run(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")});
    }
    bool ok() const { return ok_; }

private:
    bool changed_;
    bool ok_ = true;
};

// Notes when the program learns that a window of its own was minimised:
// the window itself, or (xfwm4 minimises a box with the window it stands
// on) the window behind it.
class MinimisedWatch : public QObject {
public:
    MinimisedWatch() { qApp->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowStateChange && o->isWidgetType() &&
            (static_cast<QWidget*>(o)->windowState() & Qt::WindowMinimized))
            seen = true;
        return false;
    }
};

// The sizes a window is given, as the program learns them.
class SizeLog : public QObject {
public:
    explicit SizeLog(QWidget* w) : w_(w) { w->installEventFilter(this); }
    std::vector<QSize> seen;

    QString describe() const {
        QStringList s;
        for (const QSize& size : seen) s << QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        return s.join(QStringLiteral(", "));
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == w_ && e->type() == QEvent::Resize) seen.push_back(w_->size());
        return false;
    }

private:
    QWidget* w_;
};

// What minimising one window came to.
struct Minimised {
    bool happened = false;   // the window was there to minimise
    WId id = 0;
    XView before;
    bool minimised = false;  // xdotool saw it leave the screen (--sync)
    XView during;            // as it was minimised
    bool programSaw = false; // the program learnt it was minimised
    Held after;
    bool programViewable = false;
    bool keyboard = false;   // it has the keyboard again
    WId keyboardWith = 0;
};

// The window fully shown first, as a player sees it before reaching for its
// minimise button: the program has seen it mapped and exposed, and the
// activation it asked for on showing it is done. Minimised sooner, that
// late request would bring it back by itself.
inline XView waitShown(QWidget* w) {
    static_cast<void>(QTest::qWaitForWindowExposed(w, 3000));
    const WId id = w->winId();
    return waitHolds(id, [id](const XView& v) { return isFramed(v) && activeWindow() == id; }).last;
}

inline Minimised minimiseAndWatch(QWidget* w) {
    Minimised m;
    m.happened = true;
    const WId id = m.id = w->winId();
    m.before = waitShown(w);
    if (!isShown(m.before)) return m;
    const MinimisedWatch watch;
    m.minimised = minimise(id);
    m.during = look(id);
    m.programSaw = QTest::qWaitFor([&] { return watch.seen; }, 2000);
    // Back, and staying back.
    m.after = waitHolds(id, isShown, 500);
    m.programViewable = programHasAViewableWindow();
    m.keyboard = QTest::qWaitFor([id] { return focusedWindow() == id; }, 3000);
    m.keyboardWith = focusedWindow();
    return m;
}

} // namespace zarvel::qttest
