// The help and about screens offscreen: how each one closes and takes the
// player back to the game window.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "game/Texts.h"
#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

bool isClosed(Program& p, QPointer<qt::SideScreenWidget>& screen, qt::GameWindowWidget* game) {
    Program::settle();
    return screen.isNull() && p.app->sideScreens().empty() && game->isVisible();
}

} // namespace

class SideScreenTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::setUpProgram(*qApp);
    }

    void helpClosesWithEnterFromItsText() {
        Program p;
        qt::GameWindowWidget* game = p.open(3);
        qt::SideScreenWidget* s = openSideScreen(p, game, "mnuHelp");
        QVERIFY(s && s->isVisible());
        QVERIFY(!game->isVisible());
        QCOMPARE(s->windowTitle(), QString::fromStdString(teksten::helpCaption));
        QVERIFY(!(s->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(QTest::qWaitForWindowActive(s));
        QCOMPARE(QApplication::focusWidget(), child<QPushButton>(s, "cmdSluiten"));

        // The text can be edited, but Enter in it closes the screen.
        auto* text = child<QPlainTextEdit>(s, "Text1");
        QVERIFY(!text->isReadOnly());
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("abc"));
        QVERIFY(text->toPlainText().contains(QStringLiteral("abc")));
        QPointer<qt::SideScreenWidget> guard(s);
        QTest::keyClick(text, Qt::Key_Return);
        QVERIFY(isClosed(p, guard, game));

        // A new screen at every opening: the edit is gone.
        qt::SideScreenWidget* again = openSideScreen(p, game, "mnuHelp");
        QVERIFY(!child<QPlainTextEdit>(again, "Text1")->toPlainText().contains(QStringLiteral("abc")));
    }

    void aboutClosesWithAltA() {
        Program p;
        qt::GameWindowWidget* game = p.open(5);
        qt::SideScreenWidget* s = openSideScreen(p, game, "mnuInfo");
        QVERIFY(s && s->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(s));
        auto* akkoord = child<QPushButton>(s, "cmdSluit");
        QCOMPARE(QApplication::focusWidget(), akkoord);
        QCOMPARE(child<QLabel>(s, "lblGebruik")->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));

        // The terms cannot be edited, and with the focus in them Enter does
        // nothing: the screen has no default button.
        auto* terms = child<QPlainTextEdit>(s, "Text2");
        QVERIFY(terms->isReadOnly());
        terms->setFocus();
        QTest::keyClick(terms, Qt::Key_Return);
        Program::settle();
        QVERIFY(s->isVisible());

        QPointer<qt::SideScreenWidget> guard(s);
        QTest::keyClick(terms, Qt::Key_A, Qt::AltModifier);
        // An access key presses its button visibly, for a moment.
        QTRY_VERIFY(isClosed(p, guard, game));

        // Enter on the focused button presses it.
        s = openSideScreen(p, game, "mnuInfo");
        QVERIFY(QTest::qWaitForWindowActive(s));
        guard = s;
        QTest::keyClick(child<QPushButton>(s, "cmdSluit"), Qt::Key_Return);
        QVERIFY(isClosed(p, guard, game));
    }

    // A close request from the window manager acts as the screen's button.
    void closeRequestActsAsItsButton_data() {
        QTest::addColumn<QString>("item");
        QTest::newRow("help") << "mnuHelp";
        QTest::newRow("about") << "mnuInfo";
    }

    void closeRequestActsAsItsButton() {
        QFETCH(QString, item);
        Program p;
        qt::GameWindowWidget* game = p.open(1);
        QPointer<qt::SideScreenWidget> guard(openSideScreen(p, game, item.toLatin1().constData()));
        QVERIFY(guard && guard->isVisible());
        QTest::keyClick(guard, Qt::Key_Escape);
        QVERIFY(guard->isVisible());
        guard->close();
        QVERIFY(isClosed(p, guard, game));
    }
};

QTEST_MAIN(SideScreenTest)
#include "SideScreenTest.moc"
