// The windows' rules that hold whatever the window manager offers, on an
// offscreen screen of 1600 x 1000: no window stays minimised, and a window
// manager that minimises again at once only slows the undo down; a window
// asked to the front comes back from being minimised by itself; and a
// window shown maximised that is taken out of that state gets its own size,
// on the screen, at once.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindowStateChangeEvent>

#include <cstdlib>
#include <vector>

#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

void minimise(QWidget* w) { w->setWindowState(w->windowState() | Qt::WindowMinimized); }

bool back(QWidget* w, int timeoutMs = 2000) {
    return QTest::qWaitFor([w] { return !(w->windowState() & Qt::WindowMinimized) && w->isVisible(); }, timeoutMs);
}

// The program's undoing of minimises switched off while it stands.
class WithoutMinimiseUndo {
public:
    WithoutMinimiseUndo() : undo_(qApp->findChild<qt::MinimiseUndo*>()) {
        if (undo_) qApp->removeEventFilter(undo_);
    }
    ~WithoutMinimiseUndo() {
        if (undo_) qApp->installEventFilter(undo_);
    }
    bool ok() const { return undo_ != nullptr; }

private:
    qt::MinimiseUndo* undo_;
};

// A window manager that minimises a window again each time it comes back,
// `times` times, noting when it came back (ms since it was made).
class MinimisesAgain : public QObject {
public:
    MinimisesAgain(QWidget* w, int times) : w_(w), times_(times) {
        clock_.start();
        w->installEventFilter(this);
    }
    std::vector<qint64> restores;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        // The program's own restores; the platform tells of each again later.
        if (o == w_ && e->type() == QEvent::WindowStateChange && !e->spontaneous() &&
            !(w_->windowState() & Qt::WindowMinimized) && !pending_) {
            restores.push_back(clock_.elapsed());
            if (times_-- <= 0) return false;
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                minimise(w_);
            });
        }
        return false;
    }

private:
    QWidget* w_;
    int times_;
    bool pending_ = false;
    QElapsedTimer clock_;
};

} // namespace

class WindowRulesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::setUpProgram(*qApp);
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1600, 1000));
    }

    void minimisedWindowsComeBack_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("game window") << "game window";
        QTest::newRow("help screen") << "help screen";
        QTest::newRow("about screen") << "about screen";
        QTest::newRow("score window") << "score window";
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
    }

    // A window manager that minimises a window again as soon as it is back
    // cannot keep the program busy, nor win: after a burst of undos the next
    // one waits, twice as long after each further burst, and the window is
    // back for good once the window manager stops.
    void minimisingAgainAtOnceIsRetriedLater() {
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game && game->isVisible());
        MinimisesAgain windowManager(game, 4);
        minimise(game);
        QTest::qWait(qt::MinimiseUndo::runGapMs / 2);
        QCOMPARE(windowManager.restores.size(), std::size_t(qt::MinimiseUndo::undosPerRun));
        QVERIFY(game->windowState() & Qt::WindowMinimized);
        QVERIFY(QTest::qWaitFor([&] { return windowManager.restores.size() == 5; }, 3 * qt::MinimiseUndo::firstPauseMs + 1000));
        QVERIFY(back(game));
        // The pauses between the last three: 1 s, then 2 s.
        const std::vector<qint64>& at = windowManager.restores;
        QVERIFY2(std::abs(at[3] - at[2] - qt::MinimiseUndo::firstPauseMs) < 250, qPrintable(QString::number(at[3] - at[2])));
        QVERIFY2(std::abs(at[4] - at[3] - 2 * qt::MinimiseUndo::firstPauseMs) < 250, qPrintable(QString::number(at[4] - at[3])));
    }

    // Back and left alone for longer than a burst's gap, a window that is
    // minimised once comes back at once.
    void aQuietGapStartsAfresh() {
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QVERIFY(game && game->isVisible());
        {
            MinimisesAgain windowManager(game, qt::MinimiseUndo::undosPerRun);
            minimise(game);
            QVERIFY(QTest::qWaitFor([&] { return windowManager.restores.size() == qt::MinimiseUndo::undosPerRun + 1; },
                                    3 * qt::MinimiseUndo::firstPauseMs));
            QVERIFY(back(game));
        }
        QTest::qWait(qt::MinimiseUndo::runGapMs + 200);
        QElapsedTimer since;
        since.start();
        minimise(game);
        QVERIFY(back(game, qt::MinimiseUndo::firstPauseMs));
        QVERIFY2(since.elapsed() < qt::MinimiseUndo::firstPauseMs / 2, qPrintable(QString::number(since.elapsed())));
    }

    // Asked to the front while minimised, a window comes back by itself:
    // "Hoogste scores" brings the score window, its "Sluiten" the game
    // window.
    void broughtToTheFrontFromMinimised_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("score window") << "score window";
        QTest::newRow("game window") << "game window";
    }

    void broughtToTheFrontFromMinimised() {
        QFETCH(QString, window);
        const WithoutMinimiseUndo off;
        QVERIFY2(off.ok(), "the program undoes no minimise");
        Program p;
        qt::GameWindowWidget* game = p.open(4);
        QWidget* scores = openWindow(p, game, QStringLiteral("score window"));
        QVERIFY(scores && scores->isVisible());
        QWidget* w = window == "game window" ? static_cast<QWidget*>(game) : scores;
        minimise(w);
        QTest::qWait(50);
        QVERIFY(w->windowState() & Qt::WindowMinimized);
        if (window == "game window") child<QPushButton>(scores, "cmdSluiten")->click();
        else menuItem(game, "mnuScores")->trigger();
        QVERIFY(back(w));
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
        QTest::newRow("help screen") << "help screen" << QRect(264, 104, 1071, 792);
        QTest::newRow("about screen") << "about screen" << QRect(394, 182, 812, 635);
        QTest::newRow("game window") << "game window" << QRect(10, 42, 1083, 958);
        QTest::newRow("closing screen") << "closing screen" << QRect(4, 24, 907, 738);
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
