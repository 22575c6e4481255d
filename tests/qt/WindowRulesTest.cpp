// The windows' rules that hold whatever the window manager offers, on an
// offscreen screen of 1600 x 1000: no window stays minimised, and a window
// shown maximised that is taken out of that state gets its own size, on the
// screen.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>

#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

// The game window itself, or the window its menu item opens.
QWidget* openWindow(Program& p, qt::GameWindowWidget* game, const QString& item) {
    if (item == "game") return game;
    if (item == "mnuHelp" || item == "mnuInfo") return openSideScreen(p, game, item.toLatin1().constData());
    menuItem(game, item.toLatin1().constData())->trigger();
    return item == "mnuScores" ? static_cast<QWidget*>(p.view->scoreWidget(game->model().var.intNummer))
                               : p.view->eindeWidget();
}

void minimise(QWidget* w) { w->setWindowState(w->windowState() | Qt::WindowMinimized); }

bool back(QWidget* w) {
    return QTest::qWaitFor([w] { return !(w->windowState() & Qt::WindowMinimized) && w->isVisible(); }, 2000);
}

} // namespace

class WindowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::useGameStyle();
        qt::useWindowRules();
        QApplication::setQuitOnLastWindowClosed(false);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1000));
    }

    void minimisedWindowsComeBack_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("game window") << "game";
        QTest::newRow("help screen") << "mnuHelp";
        QTest::newRow("about screen") << "mnuInfo";
        QTest::newRow("score window") << "mnuScores";
    }

    void minimisedWindowsComeBack() {
        QFETCH(QString, window);
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QWidget* w = openWindow(p, game, window);
        QVERIFY(w && w->isVisible());
        const bool maximised = w->windowState() & Qt::WindowMaximized;
        minimise(w);
        QVERIFY(back(w));
        QCOMPARE(bool(w->windowState() & Qt::WindowMaximized), maximised);
        // Asked to the front again, it still comes.
        if (window == "mnuScores") {
            minimise(w);
            menuItem(game, "mnuScores")->trigger();
            QVERIFY(back(w));
        }
    }

    // The name prompt and a message box, minimised while they are open.
    void minimisedBoxesComeBack() {
        Program p;
        std::vector<bool> cameBack;
        p.boxes.onBox = [&](const SeenBox&) {
            QWidget* box = QApplication::activeModalWidget();
            minimise(box);
            cameBack.push_back(back(box));
        };
        qt::GameWindowWidget* game = p.open(4);
        menuItem(game, "mnuOrvanek")->trigger();
        QCOMPARE(cameBack, (std::vector<bool>{true, true}));
    }

    // Out of the maximised state, a window takes its own size: the help and
    // about screens centred, the game window and the closing screen at their
    // own place; never the whole screen it was maximised to.
    void leavingMaximisedGivesTheNormalPlace_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("place");
        QTest::newRow("help screen") << "mnuHelp" << QRect(264, 104, 1071, 792);
        QTest::newRow("about screen") << "mnuInfo" << QRect(394, 182, 812, 635);
        QTest::newRow("game window") << "game" << QRect(10, 42, 1083, 958);
        QTest::newRow("closing screen") << "mnuStoppen" << QRect(4, 24, 907, 738);
    }

    void leavingMaximisedGivesTheNormalPlace() {
        QFETCH(QString, window);
        QFETCH(QRect, place);
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QWidget* w = openWindow(p, game, window);
        QVERIFY(w && w->isVisible());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        w->showNormal();
        QVERIFY(QTest::qWaitFor([&] { return w->frameGeometry() == place; }, 2000));
        QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    }
};

int main(int argc, char** argv) {
    // A screen the size of a real one, so that every normal size fits on it.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(R"({"screens":[{"name":"screen","x":0,"y":0,"width":1600,"height":1000,)"
            R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    WindowRulesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowRulesTest.moc"
