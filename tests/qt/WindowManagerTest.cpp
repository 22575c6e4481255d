// The real windows on a real X server under a real window manager (openbox,
// with title-bar buttons on every frame, or xfwm4, which maximises no
// window without a maximise box and brings a window it is asked to activate
// to the player's desktop): what the player sees in the title bars and the
// task bar, what minimising, un-maximising and switching desktops do, keys
// as the X server sends them, and the colours as they reach the screen.
//
// The program starts its own Xvfb and window manager (openbox unless
// "--window-manager xfwm4" is given) before the toolkit connects and ends
// them when it is done; the player's acts are the window manager's and
// xdotool's, and what the X server says is read with xwininfo and xprop.
#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "qt/QtFixture.h"
#include "support/XSession.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

// ---------------------------------------------------------------- the desktop

// openbox draws titles in this font: Liberation Sans, bold, 9 points at the
// server's 96 dots per inch, so 12 pixels. The title bar shows the window's
// icon, the title, and the minimise, maximise and close buttons (NLIMC), on
// every window alike.
constexpr int titlePixels = 12;

const char* const openboxConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
    <font place="ActiveWindow"><name>Liberation Sans</name><size>9</size><weight>Bold</weight><slant>Normal</slant></font>
    <font place="InactiveWindow"><name>Liberation Sans</name><size>9</size><weight>Bold</weight><slant>Normal</slant></font>
  </theme>
  <desktops><number>2</number></desktops>
</openbox_config>
)";

// xfwm4 as it comes, with two desktops, the same title font and no
// compositing; a window it is asked to activate elsewhere comes to the
// player's desktop ("bring").
const char* const xfwm4Config = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="workspace_count" type="int" value="2"/>
    <property name="use_compositing" type="bool" value="false"/>
    <property name="theme" type="string" value="Default"/>
    <property name="title_font" type="string" value="Liberation Sans Bold 9"/>
    <property name="activate_action" type="string" value="bring"/>
  </property>
</channel>
)";

// The desktop of this run, for the window manager's name and its logs.
zarvel::qttest::XSession* session = nullptr;

bool underXfwm4() {
    return session && session->windowManager() == "xfwm4";
}

const QSize screenSize(1600, 1000);

// The room the title bar takes beside the title's text, from the frame's
// top edge (the bar's height with the border). Each of the four (icon,
// minimise, maximise, close) takes at most that height plus 4 pixels of
// padding; the label keeps about 16 pixels at its ends for its margins and
// the text's shadow. Measured on this theme: openbox shows "DE NAAM VAN DE
// SPELER" (155 px) whole from an outer width of 266 px, and a title of
// 279 px from 388 px: the rule asks for 1 and 3 pixels more than that. A bar
// that shows fewer buttons needs less.
int titleBarRoom(int frameTop) {
    return 4 * (frameTop + 4) + 16;
}

qreal titleTextWidth(const QString& title) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(titlePixels);
    return QFontMetricsF(f).horizontalAdvance(title);
}

// ---------------------------------------------------------------- talking to the X server

struct Ran {
    int code = -1;
    QString out;
};

Ran run(const QString& program, const QStringList& args, int timeoutMs = 5000) {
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

QString hex(WId id) {
    return QStringLiteral("0x") + QString::number(quint64(id), 16);
}

// A window as the X server and openbox have it.
struct XView {
    bool exists = false;
    bool viewable = false;
    QRect client;        // on the screen
    QMargins frame;      // openbox's frame around it
    bool frameKnown = false;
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

int fieldAfter(const QString& text, const QString& label) {
    const qsizetype at = text.indexOf(label);
    if (at < 0) return 0;
    return text.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
}

XView look(WId id) {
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
                                      QStringLiteral("_NET_FRAME_EXTENTS")});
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
QList<WId> rootWindows(const QString& property) {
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

QString describeIds(const QList<WId>& ids) {
    QStringList s;
    for (WId id : ids) s << hex(id);
    return s.join(QStringLiteral(", "));
}

// A number on a window or on the root window (-root), or -1.
long cardinal(const QStringList& where, const QString& property) {
    const Ran r = run(QStringLiteral("xprop"), where + QStringList{property});
    const qsizetype at = r.out.indexOf(QLatin1Char('='));
    if (r.code != 0 || at < 0) return -1;
    bool ok = false;
    const long n = r.out.mid(at + 1).trimmed().toLong(&ok);
    return ok ? n : -1;
}

long currentDesktop() {
    return cardinal({QStringLiteral("-root")}, QStringLiteral("_NET_CURRENT_DESKTOP"));
}

long desktopOf(WId id) {
    return cardinal({QStringLiteral("-id"), hex(id)}, QStringLiteral("_NET_WM_DESKTOP"));
}

WId activeWindow() {
    const QList<WId> active = rootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"));
    return active.isEmpty() ? 0 : active.first();
}

// Waits until the window looks as asked, and returns the last look.
XView waitFor(WId id, const std::function<bool(const XView&)>& ok, int timeoutMs) {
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
Held waitHolds(WId id, const std::function<bool(const XView&)>& ok, int holdMs = 300, int timeoutMs = 4000) {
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

bool isShown(const XView& v) {
    return v.viewable && !v.hidden();
}

bool isFramed(const XView& v) {
    return isShown(v) && v.frameKnown;
}

// openbox minimises the window as its minimise button does; false when it
// would not (the window never left the screen).
bool minimise(WId id) {
    // --sync returns once the window is off the screen: the program, blocked
    // meanwhile, cannot have brought it back before the test looks.
    return run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), hex(id)}, 3000)
               .code == 0;
}

bool programHasAViewableWindow() {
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

// A window manager that marks the windows of a desktop the player leaves as
// iconic, as openbox does, but does not announce _NET_WM_STATE_HIDDEN: the
// toolkit then takes those windows for minimised. Openbox's own list comes
// back at the end.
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
        const bool done = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-f"),
                                                        QStringLiteral("_NET_SUPPORTED"), QStringLiteral("32a"),
                                                        QStringLiteral("-set"), QStringLiteral("_NET_SUPPORTED"),
                                                        atoms.join(QLatin1Char(','))})
                              .code == 0;
        // The toolkit reads the list again when it changes.
        QTest::qWait(100);
        return done;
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
    XView before;
    bool minimised = false;  // xdotool saw it leave the screen (--sync)
    bool programSaw = false; // the program learnt it was minimised
    Held after;
    bool programViewable = false;
};

// The window fully shown first, as a player sees it before reaching for its
// minimise button: the program has seen it mapped and exposed, and the
// activation it asked for on showing it is done. Minimised sooner, that
// late request would bring it back by itself.
XView waitShown(QWidget* w) {
    static_cast<void>(QTest::qWaitForWindowExposed(w, 3000));
    const WId id = w->winId();
    return waitHolds(id, [id](const XView& v) { return isFramed(v) && activeWindow() == id; }).last;
}

Minimised minimiseAndWatch(QWidget* w) {
    Minimised m;
    m.happened = true;
    const WId id = w->winId();
    m.before = waitShown(w);
    if (!isShown(m.before)) return m;
    const MinimisedWatch watch;
    m.minimised = minimise(id);
    m.programSaw = QTest::qWaitFor([&] { return watch.seen; }, 2000);
    // Back, and staying back.
    m.after = waitHolds(id, isShown, 500);
    m.programViewable = programHasAViewableWindow();
    return m;
}

} // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::setUpProgram(*qApp);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), screenSize);
        for (const char* tool : {"xdotool", "xwininfo", "xprop", "wmctrl", "setxkbmap"})
            QVERIFY2(!XSession::findProgram(tool).empty(),
                     qPrintable(QStringLiteral("%1 is missing; tools/install-deps.sh installs it").arg(tool)));
        const QFontInfo title(QFont(QStringLiteral("Liberation Sans")));
        QVERIFY2(title.family() == QStringLiteral("Liberation Sans"), "fonts-liberation is missing");
    }

    // Every test starts on an empty desktop, the pointer out of the way.
    void init() {
        run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    }

    void cleanup() {
        if (QTest::currentTestFailed() && session)
            std::fprintf(stderr, "The X session's logs:\n%s\n", session->log().c_str());
        Program::settle();
        const bool empty =
            QTest::qWaitFor([] { return rootWindows(QStringLiteral("_NET_CLIENT_LIST")).isEmpty(); }, 3000);
        if (!empty)
            qWarning("windows left after the test: %s",
                     qPrintable(describeIds(rootWindows(QStringLiteral("_NET_CLIENT_LIST")))));
    }

    // openbox cuts a title that does not fit its bar short ("DE NA... PELER"):
    // a box is at least as wide as its title in openbox's font, with the
    // bar's icon and buttons beside it.
    void titleFitsInTheTitleBar_data() {
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("name prompt") << true << "DE NAAM VAN DE SPELER";
        QTest::newRow("message box with a title wider than its text")
            << false << "EEN HELE LANGE TITEL VAN EEN BOODSCHAP";
    }

    void titleFitsInTheTitleBar() {
        QFETCH(bool, prompt);
        QFETCH(QString, title);
        if (underXfwm4()) QSKIP("the title bar's room is measured on openbox's theme");
        Program p;
        std::optional<XView> seen;
        QString seenTitle;
        const auto measure = [&](const SeenBox& box) {
            if (seen || box.input != prompt) return;
            seenTitle = box.title;
            seen = waitHolds(QApplication::activeModalWidget()->winId(), isFramed).last;
        };
        if (prompt) {
            p.boxes.onBox = measure;
            QVERIFY(p.open(4));
        } else {
            QVERIFY(p.open(4));
            p.boxes.onBox = measure;
            p.view->forward([&] { p.app->ui.MsgBox("OK ?", 0, title.toStdString()); });
        }
        QVERIFY2(seen, "the box was never seen");
        QCOMPARE(seenTitle, title);
        QVERIFY2(seen->viewable && seen->frameKnown, qPrintable(seen->describe()));
        const qreal text = titleTextWidth(title);
        const int need = int(std::ceil(text)) + titleBarRoom(seen->frame.top());
        QVERIFY2(seen->outer().width() >= need,
                 qPrintable(QStringLiteral("outer width %1 px, the title needs %2 px (text %3 px + title bar %4 px); %5")
                                .arg(seen->outer().width())
                                .arg(need)
                                .arg(text, 0, 'f', 1)
                                .arg(titleBarRoom(seen->frame.top()))
                                .arg(seen->describe())));
    }

    // openbox offers a minimise button on every frame, though no window of
    // the game has one: whatever is minimised comes straight back, and the
    // program never disappears from the screen.
    void minimisingNeverSticks_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"name prompt", "message box", "help screen", "about screen", "score window",
                              "closing screen", "game window"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void minimisingNeverSticks() {
        QFETCH(QString, window);
        Program p;
        Minimised m;
        if (window == QLatin1String("name prompt")) {
            p.boxes.onBox = [&](const SeenBox& box) {
                if (box.input && !m.happened) m = minimiseAndWatch(QApplication::activeModalWidget());
            };
            QVERIFY(p.open(4));
        } else if (window == QLatin1String("message box")) {
            qt::GameWindowWidget* game = p.open(4);
            QVERIFY(game);
            p.boxes.onBox = [&](const SeenBox& box) {
                if (!box.input && !m.happened) m = minimiseAndWatch(QApplication::activeModalWidget());
            };
            menuItem(game, "mnuOrvanek")->trigger(); // the painter's box
        } else {
            QWidget* w = openWindow(p, window);
            QVERIFY(w);
            m = minimiseAndWatch(w);
        }
        QVERIFY2(m.happened, "the window never showed");
        QVERIFY2(isShown(m.before), qPrintable(QStringLiteral("not on screen at first: ") + m.before.describe()));
        QVERIFY2(m.minimised, "xdotool could not minimise it");
        // openbox leaves a minimised window so: only the program brings it
        // back. xfwm4 brings a box back with the window behind it, before
        // the program may have learnt it was gone.
        if (!underXfwm4()) QVERIFY2(m.programSaw, "the program never saw it minimised");
        QVERIFY2(m.after.held, qPrintable(QStringLiteral("not back on screen for good: ") + m.after.last.describe()));
        QVERIFY2(m.programViewable, "no window of the program on screen");
    }

    // "Hoogste scores" with the score window minimised brings it back, in
    // front of the game window.
    void scoreWindowComesBackInFront() {
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game);
        menuItem(game, "mnuScores")->trigger();
        qt::ScoreWindowWidget* s = p.view->scoreWidget(4);
        QVERIFY(s);
        const WId id = s->winId();
        QVERIFY2(isShown(waitShown(s)), "the score window never showed");
        const MinimisedWatch watch;
        QVERIFY2(minimise(id), "xdotool could not minimise it");
        // The player reaches the menu after the program has seen its window
        // go: it may have brought it back by now, or not.
        QVERIFY2(QTest::qWaitFor([&] { return watch.seen; }, 2000), "the program never saw it minimised");
        menuItem(game, "mnuScores")->trigger();
        QList<WId> stacking;
        const XView v = waitFor(
            id,
            [&](const XView& v) {
                stacking = rootWindows(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
                return isShown(v) && !stacking.isEmpty() && stacking.last() == id;
            },
            2000);
        const QString seen = QStringLiteral("score window %1: %2; stacking bottom to top: %3; active: %4")
                                 .arg(hex(id), v.describe(), describeIds(stacking),
                                      describeIds(rootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"))));
        QVERIFY2(isShown(v), qPrintable(seen));
        QVERIFY2(!stacking.isEmpty() && stacking.last() == id, qPrintable(seen));
    }

    // Taken out of the maximised state by the window manager, a window has
    // its own size (outer, its frame included) and lies on the screen, title
    // bar and all; the window manager's own restore puts it there, so the
    // program never moves it a second time.
    void outOfMaximisedAtTheNormalPlace_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QPoint>("at"); // centred, or its own place moved onto the screen
        QTest::newRow("help screen") << "help screen" << QSize(16065, 11880) << QPoint(264, 104);
        QTest::newRow("about screen") << "about screen" << QSize(12180, 9525) << QPoint(394, 182);
        QTest::newRow("closing screen") << "closing screen" << QSize(13605, 11070) << QPoint(4, 24);
        QTest::newRow("game window") << "game window" << QSize(16245, 14370) << QPoint(10, 42);
    }

    void outOfMaximisedAtTheNormalPlace() {
        QFETCH(QString, window);
        QFETCH(QSize, twips);
        QFETCH(QPoint, at);
        if (underXfwm4() && window != QLatin1String("game window"))
            QSKIP("xfwm4 maximises no window without a maximise box");
        Program p;
        QWidget* w = openWindow(p, window);
        QVERIFY(w);
        const WId id = w->winId();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const Held max = waitHolds(id, [](const XView& v) { return isFramed(v) && v.maximised(); });
        QVERIFY2(max.held, qPrintable(QStringLiteral("not maximised at first: ") + max.last.describe()));

        const SizeLog sizes(w);
        QVERIFY(run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), hex(id), QStringLiteral("-b"),
                                               QStringLiteral("remove,maximized_vert,maximized_horz")})
                    .code == 0);
        const Held normal = waitHolds(id, [](const XView& v) { return isFramed(v) && !v.maximised(); }, 500);
        const XView& v = normal.last;
        const QString seen = v.describe() + QStringLiteral("; the program was given ") + sizes.describe();
        QVERIFY2(normal.held, qPrintable(seen));

        const QSize want(int(std::lround(twips.width() / qt::twipsPerPixel)),
                         int(std::lround(twips.height() / qt::twipsPerPixel)));
        const QRect outer = v.outer();
        QVERIFY2(std::abs(outer.width() - want.width()) <= 3 && std::abs(outer.height() - want.height()) <= 3,
                 qPrintable(QStringLiteral("outer size %1x%2, want %3x%4; %5")
                                .arg(outer.width()).arg(outer.height()).arg(want.width()).arg(want.height()).arg(seen)));
        QVERIFY2((outer.topLeft() - at).manhattanLength() <= 3,
                 qPrintable(QStringLiteral("want the frame at %1,%2: ").arg(at.x()).arg(at.y()) + seen));
        QVERIFY2(QRect(QPoint(0, 0), screenSize).contains(outer),
                 qPrintable(QStringLiteral("frame off the 1600x1000 screen: ") + seen));
        QVERIFY2(sizes.seen.size() == 1, qPrintable(QStringLiteral("resized more than once: ") + seen));
    }

    // Shown maximised, a window with its title bar and border is the screen,
    // also where the window manager does not maximise it.
    void maximisedFitsTheScreen_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"help screen", "about screen", "closing screen", "game window"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void maximisedFitsTheScreen() {
        QFETCH(QString, window);
        Program p;
        QWidget* w = openWindow(p, window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect screen(QPoint(0, 0), screenSize);
        const Held v = waitHolds(w->winId(), [&](const XView& v) { return isFramed(v) && v.outer() == screen; });
        QVERIFY2(v.held, qPrintable(QStringLiteral("want the frame on the 1600x1000 screen exactly: ") +
                                    v.last.describe()));
    }

    // The task bar lists the side screens only: the game window, the
    // start-up window and the score window stay out of it, also when shown
    // again.
    void taskBar_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("listed");
        QTest::newRow("game window") << "game window" << false;
        QTest::newRow("game window back from the help screen") << "game window again" << false;
        QTest::newRow("start-up window") << "start-up window" << false;
        QTest::newRow("score window") << "score window" << false;
        QTest::newRow("help screen") << "help screen" << true;
        QTest::newRow("about screen") << "about screen" << true;
        QTest::newRow("closing screen") << "closing screen" << true;
    }

    void taskBar() {
        QFETCH(QString, window);
        QFETCH(bool, listed);
        Program p;
        std::unique_ptr<qt::IntroWidget> intro;
        QWidget* w = nullptr;
        if (window == QLatin1String("start-up window")) {
            intro = std::make_unique<qt::IntroWidget>(p.app->places);
            intro->show();
            w = intro.get();
        } else {
            qt::GameWindowWidget* game = p.open(4);
            QVERIFY(game);
            if (window == QLatin1String("game window again")) {
                QVERIFY(isShown(waitShown(game)));
                QWidget* help = openWindow(p, game, QStringLiteral("help screen"));
                QVERIFY(help && isShown(waitShown(help)));
                QVERIFY(QTest::qWaitFor([&] { return !look(game->winId()).viewable; }, 2000));
                child<QPushButton>(help, "cmdSluiten")->click();
                w = game;
            } else {
                w = openWindow(p, game, window);
            }
        }
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const Held v = waitHolds(w->winId(), isFramed);
        QVERIFY2(v.held, qPrintable(v.last.describe()));
        QVERIFY2(v.last.states.contains(QStringLiteral("SKIP_TASKBAR")) != listed, qPrintable(v.last.describe()));
    }

    // A switch to another desktop hides the windows of the one the player
    // left, iconic to the toolkit where the window manager does not announce
    // a hidden state of its own: the program lets them wait there. It asks
    // nothing of the window manager for them (a window brought back or
    // activated would pull the player back or come along); back on their
    // desktop, the windows are as they were.
    void desktopSwitchIsNoMinimise_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("game window") << "game window";
        QTest::newRow("score window") << "score window";
    }

    void desktopSwitchIsNoMinimise() {
        QFETCH(QString, window);
        Program p;
        QWidget* w = openWindow(p, window);
        QVERIFY(w);
        const WId id = w->winId();
        QVERIFY(isShown(waitShown(w)));
        QCOMPARE(desktopOf(id), 0L);
        const HiddenUnannounced unannounced;
        QVERIFY2(unannounced.ok(), "the window manager's list of what it supports could not be changed");
        Requests requests;
        QVERIFY2(requests.ready(), "xev does not listen on the root window");
        const MinimisedWatch watch;
        const auto backToTheFirst = qScopeGuard([] { run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")}); });
        QCOMPARE(run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("1")}).code, 0);
        QVERIFY(QTest::qWaitFor([] { return currentDesktop() == 1; }, 2000));
        QVERIFY2(QTest::qWaitFor([&] { return !look(id).viewable; }, 2000), "the window stayed on the screen");
        // Whatever the program makes of it, it has done once it has seen the
        // change, and a moment more.
        static_cast<void>(QTest::qWaitFor([&] { return watch.seen; }, 1000));
        QTest::qWait(500);
        const XView v = look(id);
        QCOMPARE(currentDesktop(), 1L);
        QVERIFY2(desktopOf(id) == 0, qPrintable(QStringLiteral("brought along to the player's desktop: ") + v.describe()));
        QVERIFY2(!v.viewable, qPrintable(v.describe()));
        QVERIFY2(!v.states.contains(QStringLiteral("DEMANDS_ATTENTION")), qPrintable(v.describe()));
        // What the toolkit made of it stands: a window that it takes for
        // minimised is not taken out of that state while it is away.
        if (watch.seen) QVERIFY2(w->windowState() & Qt::WindowMinimized, "brought back while on the other desktop");

        QCOMPARE(run(QStringLiteral("wmctrl"), {QStringLiteral("-s"), QStringLiteral("0")}).code, 0);
        const Held back = waitHolds(id, isFramed, 500);
        QVERIFY2(back.held, qPrintable(QStringLiteral("not back with its desktop: ") + back.last.describe()));
        QCOMPARE(bool(w->windowState() & Qt::WindowMinimized), false);
        // Not even later, once it could.
        const QStringList asked = requests.about(id);
        QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("the program asked: ") + asked.join(QStringLiteral(", "))));
    }

    // The key decides, not the character it makes: Ctrl+B types "b" as
    // Shift+B and b do, and a French keyboard's A key (where a US one has
    // Q) still types "a". Keys come from the X server as a keyboard's do.
    void keysTypeTheirLetter_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("letter");
        QTest::newRow("b") << "us" << "b" << "b";
        QTest::newRow("Shift+B") << "us" << "shift+b" << "b";
        QTest::newRow("Ctrl+B") << "us" << "ctrl+b" << "b";
        // Key code 24 is the key beside Tab.
        QTest::newRow("the A key of an AZERTY keyboard") << "fr" << "24" << "a";
        QTest::newRow("Ctrl with the A key of an AZERTY keyboard") << "fr" << "ctrl+24" << "a";
    }

    void keysTypeTheirLetter() {
        QFETCH(QString, layout);
        QFETCH(QString, keys);
        QFETCH(QString, letter);
        const KeyboardLayout keyboard(layout);
        QVERIFY2(keyboard.ok(), "setxkbmap could not set the layout");
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game);
        startWordSearch(p, game);
        if (QTest::currentTestFailed()) return;
        auto* first = child<QLabel>(game, "lblInvoer_1");
        QVERIFY(first);
        QCOMPARE(first->text(), QString());

        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game));
        const WId id = game->winId();
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")}).out.trimmed() ==
                                QString::number(quint64(id));
                     },
                     2000),
                 "the game window never got the keyboard");
        QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).code, 0);
        static_cast<void>(QTest::qWaitFor([&] { return first->text() == letter; }, 2000));
        QCOMPARE(first->text(), letter);
        QCOMPARE(child<QLabel>(game, "lblInvoer_2")->text(), QString());
    }

    // On the screen the face of " KIES      10 NUMMERS" is its back colour
    // exactly, at its top and bottom alike: no shading.
    void colouredButtonIsFlatOnScreen() {
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game);
        QVERIFY(isShown(waitShown(game)));
        auto* button = child<QPushButton>(game, "cmd10Nummers");
        QVERIFY(button && button->isVisible());
        const QRect r(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(r.width() > 20 && r.height() > 20, "the button is too small to look at");
        // Inside its edge, in the corners, away from the caption.
        constexpr int in = 5;
        const QList<QPoint> points{r.topLeft() + QPoint(in, in), r.topRight() + QPoint(-in, in),
                                   r.bottomLeft() + QPoint(in, -in), r.bottomRight() + QPoint(-in, -in)};
        const QColor yellow(255, 255, 0);
        QStringList seen;
        const bool flat = QTest::qWaitFor(
            [&] {
                const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
                seen.clear();
                bool all = true;
                for (const QPoint& at : points) {
                    const QColor c = screen.pixelColor(at);
                    seen << QStringLiteral("%1,%2: %3,%4,%5").arg(at.x()).arg(at.y()).arg(c.red()).arg(c.green()).arg(c.blue());
                    all = all && c == yellow;
                }
                return all;
            },
            2000);
        QVERIFY2(flat, qPrintable(QStringLiteral("want 255,255,0 on the button at %1,%2 %3x%4: ")
                                      .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()) +
                                  seen.join(QStringLiteral("; "))));
    }
};

// Not QTEST_MAIN: the X server and the window manager come first, and the
// toolkit connects to them.
int main(int argc, char** argv) {
    // "--window-manager NAME" is the test's own; the rest goes to QTest.
    std::string windowManager = "openbox";
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--window-manager") == 0 && i + 1 < argc) windowManager = argv[++i];
        else args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    XSession x({.windowManager = windowManager, .openboxConfig = openboxConfig, .xfwm4Config = xfwm4Config});
    std::string error;
    if (!x.start(error)) {
        std::fprintf(stderr, "FAIL: no desktop to test on: %s\n", error.c_str());
        return 1;
    }
    session = &x;
    qputenv("DISPLAY", QByteArray::fromStdString(x.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // A desktop without a session bus: the toolkit's attempts to reach one
    // fail at once, rather than start a bus of their own that would outlive
    // the test (or leak in libdbus when no launcher is installed).
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString("unix:path=" + x.folder() + "/no-session-bus"));
    int result = 0;
    {
        QApplication app(count, args.data());
        WindowManagerTest test;
        result = QTest::qExec(&test, count, args.data());
    }
    session = nullptr;
    x.stop();
    return result;
}

#include "WindowManagerTest.moc"
