// The real windows on a real X server under a real window manager: what
// the player sees in the title bars and the task bar, what minimising,
// un-maximising and switching desktops do, where the keyboard goes after
// each of them and after every box, keys as the X server sends them, and
// the colours as they reach the screen. It runs under openbox (title-bar
// buttons on every frame), xfwm4 (maximises no window without a maximise
// box, and brings a window it is asked to activate to the player's
// desktop), icewm (a task bar of its own, a maximised frame's borders off
// the screen), metacity and marco (refuse to maximise a window without a
// maximise box); what differs between them is in one table.
//
// The program starts its own Xvfb and window manager ("--window-manager
// NAME", openbox when none is given) before the toolkit connects and ends
// them when it is done; the player's acts are the window manager's and
// xdotool's, and what the X server says is read with xwininfo and xprop.
#include <QAction>
#include <QHash>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "qt/QtFixture.h"
#include "support/XDesktop.h"
#include "support/XSession.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

// ---------------------------------------------------------------- the desktops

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

// icewm as it comes, its task bar at the bottom, with two desktops.
const char* const icewmPreferences = R"(WorkspaceNames=" 1 ", " 2 "
)";

// What sets the window managers apart, as far as the tests see it.
struct Differences {
    std::string name;
    // The room of the title bar is measured on this one's theme.
    bool titleBarMeasured = false;
    // It maximises a window that offers no maximise box, so that the
    // window manager can take it out of that state too.
    bool maximisesWithoutMaximiseBox = true;
    // It minimises a box together with the window it stands on, and brings
    // both back by itself.
    bool minimisesBoxWithWindow = false;
    // It minimises a window on a desktop the player is not on.
    bool minimisesElsewhere = true;
    // It minimises a window that offers no minimise box.
    bool minimisesWithoutMinimiseBox = true;
    // It marks the windows of a desktop the player leaves iconic.
    bool iconicElsewhere = true;
    // It tells the frame of a window it has not mapped yet, so that the
    // first window shown maximised is placed for its restore.
    bool framesUnmappedWindows = true;
    // It marks a tool window left on another desktop as wanting attention
    // (the program asking nothing for it).
    bool flagsToolWindowsLeftBehind = false;
};

const std::vector<Differences>& windowManagers() {
    static const std::vector<Differences> all{
        {.name = "openbox", .titleBarMeasured = true, .minimisesElsewhere = false},
        {.name = "xfwm4", .maximisesWithoutMaximiseBox = false, .minimisesBoxWithWindow = true, .iconicElsewhere = false},
        {.name = "icewm", .minimisesWithoutMinimiseBox = false, .iconicElsewhere = false},
        {.name = "metacity", .framesUnmappedWindows = false, .flagsToolWindowsLeftBehind = true},
        {.name = "marco", .framesUnmappedWindows = false, .flagsToolWindowsLeftBehind = true},
    };
    return all;
}

// The desktop of this run, and what sets its window manager apart.
XSession* session = nullptr;
const Differences* differences = nullptr;

const QSize screenSize(1600, 1000);

// The area the window manager leaves to windows (icewm's task bar takes the
// bottom of the screen).
QRect workArea() {
    const Ran r = run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")});
    const QStringList n = r.out.section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (n.size() < 4) return QRect(QPoint(0, 0), screenSize);
    return QRect(n[0].trimmed().toInt(), n[1].trimmed().toInt(), n[2].trimmed().toInt(), n[3].trimmed().toInt());
}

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

// Counts the shows the program gives each of its windows while it stands
// (a show by the window manager's restore is not one of them).
class ShowLog : public QObject {
public:
    ShowLog() { qApp->installEventFilter(this); }
    int of(const QWidget* w) const { return shows_.value(w); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && !e->spontaneous()) ++shows_[o];
        return false;
    }

private:
    QHash<const QObject*, int> shows_;
};

// The window a row names, as openWindow opens it; the closing screen stays
// until the test is done with it, however slow the window manager.
QWidget* openToStay(Program& p, const QString& window) {
    QWidget* w = openWindow(p, window);
    if (window == QLatin1String("closing screen")) {
        p.app->einde.timer1.setEnabled(false);
        p.view->render();
    }
    return w;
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
        if (!differences->titleBarMeasured) QSKIP("the title bar's room is measured on openbox's theme");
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

    // A window manager may offer a minimise button on every frame, though no
    // window of the game has one: whatever is minimised comes straight back,
    // and the program never disappears from the screen.
    void minimisingNeverSticks_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"name prompt", "message box", "help screen", "about screen", "score window",
                              "closing screen", "game window"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void minimisingNeverSticks() {
        QFETCH(QString, window);
        if (!differences->minimisesWithoutMinimiseBox) QSKIP("this window manager minimises no window without the box");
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
            QWidget* w = openToStay(p, window);
            QVERIFY(w);
            m = minimiseAndWatch(w);
        }
        QVERIFY2(m.happened, "the window never showed");
        QVERIFY2(isShown(m.before), qPrintable(QStringLiteral("not on screen at first: ") + m.before.describe()));
        QVERIFY2(m.minimised, "xdotool could not minimise it");
        // A minimised window stays so: only the program brings it back. xfwm4
        // brings a box back with the window behind it, before the program
        // may have learnt it was gone.
        if (!differences->minimisesBoxWithWindow) QVERIFY2(m.programSaw, qPrintable(QStringLiteral("the program never saw it minimised: ") + m.during.describe()));
        QVERIFY2(m.after.held, qPrintable(QStringLiteral("not back on screen for good: ") + m.after.last.describe()));
        QVERIFY2(m.programViewable, "no window of the program on screen");
        // Back as it was, maximised where it was, and with the keyboard.
        QVERIFY2(m.after.last.maximised() == m.before.maximised(),
                 qPrintable(QStringLiteral("before: ") + m.before.describe() + QStringLiteral("; after: ") +
                            m.after.last.describe()));
        QVERIFY2(m.keyboard, qPrintable(QStringLiteral("the keyboard is with %1, not %2").arg(hex(m.keyboardWith), hex(m.id))));
    }

    // "Hoogste scores" with the score window minimised brings it back, in
    // front of the game window.
    void scoreWindowComesBackInFront() {
        if (!differences->minimisesWithoutMinimiseBox) QSKIP("this window manager minimises no window without the box");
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
    // its own size (outer, its frame included) and lies on the work area,
    // title bar and all, centred or at its own place moved onto the area;
    // the window manager's own restore puts it there, so the program never
    // moves it a second time.
    void outOfMaximisedAtTheNormalPlace_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("twips"); // no place: centred
        QTest::newRow("help screen") << "help screen" << QRect(0, 0, 16065, 11880);
        QTest::newRow("about screen") << "about screen" << QRect(0, 0, 12180, 9525);
        QTest::newRow("closing screen") << "closing screen" << QRect(60, 360, 13605, 11070);
        QTest::newRow("game window") << "game window" << QRect(150, 765, 16245, 14370);
    }

    void outOfMaximisedAtTheNormalPlace() {
        QFETCH(QString, window);
        QFETCH(QRect, twips);
        if (!differences->maximisesWithoutMaximiseBox && window != QLatin1String("game window"))
            QSKIP("this window manager maximises no window without a maximise box");
        Program p;
        QWidget* w = openToStay(p, window);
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
        QVERIFY2(!v.states.contains(QStringLiteral("FULLSCREEN")), qPrintable(seen));

        const auto px = [](int t) { return int(std::lround(t / qt::twipsPerPixel)); };
        const QSize want(px(twips.width()), px(twips.height()));
        const QRect area = workArea();
        const QPoint at = twips.topLeft().isNull()
                              ? area.topLeft() + QPoint((area.width() - want.width()) / 2, (area.height() - want.height()) / 2)
                              : QPoint(std::clamp(px(twips.left()), area.left(), area.right() + 1 - want.width()),
                                       std::clamp(px(twips.top()), area.top(), area.bottom() + 1 - want.height()));
        const QRect outer = v.outer();
        QVERIFY2(std::abs(outer.width() - want.width()) <= 1 && std::abs(outer.height() - want.height()) <= 1,
                 qPrintable(QStringLiteral("outer size %1x%2, want %3x%4; %5")
                                .arg(outer.width()).arg(outer.height()).arg(want.width()).arg(want.height()).arg(seen)));
        QVERIFY2((outer.topLeft() - at).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("want the frame at %1,%2: ").arg(at.x()).arg(at.y()) + seen));
        QVERIFY2(area.contains(outer), qPrintable(QStringLiteral("frame off the work area: ") + seen));
        // The first window of its kind is placed for a restore only where
        // its frame was known before it was shown.
        static bool firstOfItsKind = true;
        if (window != QLatin1String("game window") && std::exchange(firstOfItsKind, false) &&
            !differences->framesUnmappedWindows)
            return;
        QVERIFY2(sizes.seen.size() == 1, qPrintable(QStringLiteral("resized more than once: ") + seen));
    }

    // Shown maximised, a window covers the work area with its client area
    // and title bar on it (borders may run off it), also where the window
    // manager does not maximise it; it is shown once for its opening where
    // the window manager maximises it.
    void maximisedFitsTheScreen_data() {
        QTest::addColumn<QString>("window");
        for (const char* w : {"help screen", "about screen", "closing screen", "game window"})
            QTest::newRow(w) << QString::fromLatin1(w);
    }

    void maximisedFitsTheScreen() {
        QFETCH(QString, window);
        Program p;
        const ShowLog shows;
        QWidget* w = openToStay(p, window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QRect area = workArea();
        const Held v = waitHolds(w->winId(), [&](const XView& v) {
            const QRect titled = v.client.adjusted(0, -std::max(0, v.frame.top() - v.frame.left()), 0, 0);
            return isFramed(v) && area.contains(titled) && v.outer().contains(area);
        });
        QVERIFY2(v.held, qPrintable(QStringLiteral("want the client area and title bar on the work area %1x%2 at %3,%4, "
                                                   "the frame covering it: ")
                                        .arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y()) +
                                    v.last.describe()));
        // Shown again as a normal window only where the window manager does
        // not maximise it.
        if (differences->maximisesWithoutMaximiseBox || window == QLatin1String("game window"))
            QCOMPARE(shows.of(w), 1);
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
    // nothing of the window manager for them while the player is away (a
    // window brought back or activated would pull the player back or come
    // along); back on their desktop, the windows are as they were, and all
    // the program asks for them is the keyboard.
    void desktopSwitchIsNoMinimise_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("game window") << "game window";
        QTest::newRow("score window") << "score window";
    }

    void desktopSwitchIsNoMinimise() {
        QFETCH(QString, window);
        Program p;
        QWidget* w = openToStay(p, window);
        QVERIFY(w);
        const WId id = w->winId();
        QVERIFY(isShown(waitShown(w)));
        QCOMPARE(desktopOf(id), 0L);
        const HiddenUnannounced unannounced;
        QVERIFY2(unannounced.ok(), "the window manager's list of what it supports could not be changed");
        std::optional<Requests> requests(std::in_place);
        QVERIFY2(requests->ready(), "xev does not listen on the root window");
        const MinimisedWatch watch;
        const auto backToTheFirst = qScopeGuard([] { goToDesktop(0); });
        QVERIFY(goToDesktop(1));
        QVERIFY2(QTest::qWaitFor([&] { return !look(id).viewable; }, 2000), "the window stayed on the screen");
        if (differences->iconicElsewhere)
            QVERIFY2(QTest::qWaitFor([&] { return watch.seen; }, 3000), "the toolkit never took the window for minimised");
        // Whatever the program makes of it, it has done once it has seen the
        // change: the window stays away.
        const Held away = waitHolds(id, [](const XView& v) { return !v.viewable; }, 500);
        QCOMPARE(currentDesktop(), 1L);
        QVERIFY2(desktopOf(id) == 0, qPrintable(QStringLiteral("brought along to the player's desktop: ") + away.last.describe()));
        QVERIFY2(away.held, qPrintable(away.last.describe()));
        const QStringList asked = requests->about(id);
        QVERIFY2(asked.isEmpty(), qPrintable(QStringLiteral("the program asked: ") + asked.join(QStringLiteral(", "))));
        if (!(differences->flagsToolWindowsLeftBehind && w->windowType() == Qt::Tool))
            QVERIFY2(!away.last.states.contains(QStringLiteral("DEMANDS_ATTENTION")), qPrintable(away.last.describe()));
        if (differences->iconicElsewhere)
            QVERIFY2(w->windowState() & Qt::WindowMinimized, "brought back while on the other desktop");
        requests.reset();

        Requests back;
        QVERIFY2(back.ready(), "xev does not listen on the root window");
        QVERIFY(goToDesktop(0));
        const Held shown = waitHolds(id, isFramed, 500);
        QVERIFY2(shown.held, qPrintable(QStringLiteral("not back with its desktop: ") + shown.last.describe()));
        QVERIFY(QTest::qWaitFor([&] { return !(w->windowState() & Qt::WindowMinimized); }, 2000));
        QVERIFY2(QTest::qWaitFor([&] { return focusedWindow() == id; }, 3000),
                 qPrintable(QStringLiteral("the keyboard is with %1, not back").arg(hex(focusedWindow()))));
        for (const QString& a : back.about(id))
            QVERIFY2(a == QLatin1String("_NET_ACTIVE_WINDOW"), qPrintable(QStringLiteral("the program asked: ") + a));
    }

    // Wherever the player goes and whatever closes, the game window he comes
    // back to has the keyboard: a letter typed on the keyboard (through the
    // X server) reaches the input row of its word search.
    void lettersReachTheGameAfter_data() {
        QTest::addColumn<QString>("act");
        for (const char* act : {"the painter box", "the name prompt", "the help screen", "the about screen",
                                "the score window", "an undone minimise", "a burst of minimises",
                                "a switch to another desktop and back", "a minimise on another desktop",
                                "showing the desktop"})
            QTest::newRow(act) << QString::fromLatin1(act);
    }

    void lettersReachTheGameAfter() {
        QFETCH(QString, act);
        if (act.contains(QLatin1String("minimise")) && !differences->minimisesWithoutMinimiseBox)
            QSKIP("this window manager minimises no window without the box");
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game);
        startWordSearch(p, game);
        if (QTest::currentTestFailed()) return;
        const WId id = game->winId();
        QVERIFY2(isShown(waitShown(game)), "the game window never showed with the keyboard");
        const auto backToTheFirst = qScopeGuard([] { goToDesktop(0); });
        // A box has the keyboard before it is answered, as the player's
        // Enter finds it.
        QString boxFocus;
        p.boxes.onBox = [&](const SeenBox&) {
            const WId box = QApplication::activeModalWidget()->winId();
            if (!QTest::qWaitFor([&] { return focusedWindow() == box; }, 3000)) boxFocus = QStringLiteral("never had it");
        };
        const auto closeScreen = [&](const char* item, const char* button) {
            menuItem(game, item)->trigger();
            QWidget* s = p.view->widgetOf(*p.app->sideScreens().back());
            QVERIFY(s && isShown(waitShown(s)));
            QVERIFY(QTest::qWaitFor([&] { return !look(id).viewable; }, 2000));
            child<QPushButton>(s, button)->click();
        };
        if (act == QLatin1String("the painter box")) {
            menuItem(game, "mnuOrvanek")->trigger();
        } else if (act == QLatin1String("the name prompt")) {
            p.boxes.names.push_back(QStringLiteral("Bram"));
            menuItem(game, "mnuNieuw")->trigger();
            startWordSearch(p, game);
        } else if (act == QLatin1String("the help screen")) {
            closeScreen("mnuHelp", "cmdSluiten");
        } else if (act == QLatin1String("the about screen")) {
            closeScreen("mnuInfo", "cmdSluit");
        } else if (act == QLatin1String("the score window")) {
            menuItem(game, "mnuScores")->trigger();
            QWidget* s = p.view->scoreWidget(4);
            QVERIFY(s && isShown(waitShown(s)));
            child<QPushButton>(s, "cmdSluiten")->click();
        } else if (act == QLatin1String("an undone minimise")) {
            QVERIFY(minimise(id));
        } else if (act == QLatin1String("a burst of minimises")) {
            // Minimised again each time it is back, five times on end: the
            // program waits a little after the third, and comes back.
            for (int i = 0; i < 5; ++i) {
                QVERIFY(minimise(id));
                QVERIFY2(QTest::qWaitFor([&] { return isShown(look(id)); }, 6000),
                         qPrintable(QStringLiteral("not back after minimise %1").arg(i + 1)));
            }
        } else if (act == QLatin1String("a switch to another desktop and back")) {
            QVERIFY(goToDesktop(1));
            QVERIFY(QTest::qWaitFor([&] { return !look(id).viewable; }, 2000));
            QVERIFY(goToDesktop(0));
        } else if (act == QLatin1String("a minimise on another desktop")) {
            if (!differences->minimisesElsewhere) QSKIP("this window manager minimises no window on another desktop");
            QVERIFY(goToDesktop(1));
            QVERIFY(QTest::qWaitFor([&] { return !look(id).viewable; }, 2000));
            QCOMPARE(run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), hex(id)}).code, 0);
            QVERIFY2(QTest::qWaitFor([&] { return look(id).hidden(); }, 2000), qPrintable(look(id).describe()));
            // It waits there for the player.
            QVERIFY(waitHolds(id, [](const XView& v) { return v.hidden(); }, 300).held);
            QVERIFY(goToDesktop(0));
        } else if (act == QLatin1String("showing the desktop")) {
            // On, and off again once the window manager has shown it.
            QVERIFY(showDesktop(true));
            QVERIFY(QTest::qWaitFor([] { return cardinal({QStringLiteral("-root")}, QStringLiteral("_NET_SHOWING_DESKTOP")) == 1; },
                                    3000));
            QVERIFY(showDesktop(false));
        }
        QVERIFY2(boxFocus.isEmpty(), "the box never had the keyboard");
        const Held shown = waitHolds(id, isShown, 300, 6000);
        QVERIFY2(shown.held, qPrintable(QStringLiteral("the game window is not back: ") + shown.last.describe()));
        auto* first = child<QLabel>(game, "lblInvoer_1");
        QCOMPARE(first->text(), QString());
        const bool focused = QTest::qWaitFor([&] { return focusedWindow() == id; }, 3000);
        QVERIFY(typeKeys(QStringLiteral("x")));
        const bool typed = QTest::qWaitFor([&] { return first->text() == QLatin1String("x"); }, 2000);
        QVERIFY2(typed, qPrintable(QStringLiteral("the letter went nowhere; the keyboard is with %1 (the game window is %2%3)")
                                       .arg(hex(focusedWindow()), hex(id), focused ? "" : ", and never had it")));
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
    for (const Differences& d : windowManagers())
        if (d.name == windowManager) differences = &d;
    if (!differences) {
        std::fprintf(stderr, "FAIL: no row for the window manager %s\n", windowManager.c_str());
        return 1;
    }
    XSession x({.windowManager = windowManager,
                .files = {{"rc.xml", openboxConfig},
                          {"xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml", xfwm4Config},
                          {"icewm/preferences", icewmPreferences}}});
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
