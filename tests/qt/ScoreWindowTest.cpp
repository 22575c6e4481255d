// The score window offscreen: its lines and look, a list that takes no
// focus, selection or scrolling, and the ways it closes.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include <fstream>

#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

// Binary mode keeps the \r\n line ends as written; only three entries go in, yet the list below
// still holds ten lines.
void writeScores(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "\"Anna\",\"M\",240\r\n\"Bram\",\"G\",120\r\n\"Ceren\",\"G\",20\r\n";
}

// The score widget is looked up by the game window's var.intNummer after the menu item fires;
// callers check the result for null.
qt::ScoreWindowWidget* openScores(Program& p, qt::GameWindowWidget* w) {
    menuItem(w, "mnuScores")->trigger();
    return p.view->scoreWidget(w->model().var.intNummer);
}

} // namespace

class ScoreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::setUpProgram(*qApp);
    }

    void showsTheTopTenReadOnly() {
        Program p;
        // The scores are written before p.open(4), so they are on disk when the window for 4
        // opens.
        writeScores(p.dataFile("scores4.dat"));
        qt::GameWindowWidget* game = p.open(4);
        qt::ScoreWindowWidget* s = openScores(p, game);
        QVERIFY(s && s->isVisible());
        QCOMPARE(s->windowTitle(), QString::fromStdString(variant(4).strScoreTitel));
        QVERIFY(s->windowFlags() & Qt::Tool);
        QVERIFY(!(s->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(child<QLabel>(s, "Label3")->text(), QStringLiteral("Spelers"));
        QCOMPARE(child<QLabel>(s, "Label1")->text(), QStringLiteral("Punten"));

        auto* list = child<QListWidget>(s, "lstScores");
        const auto& lines = p.app->scoreWindow(4).lstScores;
        QCOMPARE(list->count(), 10);
        // Each of the ten rows must equal the model's lstScores entry at the same index.
        for (int i = 0; i < 10; ++i) QCOMPARE(list->item(i)->text(), QString::fromStdString(lines[std::size_t(i)]));
        // Anna, written first with 240, the largest of the three numbers, heads the list.
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Anna")));
        QCOMPARE(list->font().family(), QStringLiteral("Liberation Mono"));
        QVERIFY(list->font().bold());
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 192));
        QCOMPARE(list->palette().color(QPalette::Base), QColor(255, 255, 192));
        // All ten lines in view, nothing to scroll to.
        QVERIFY(list->visualItemRect(list->item(9)).bottom() <= list->viewport()->height());

        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        // With NoFocus set, a click on the second row must select nothing and leave the scroll bar
        // at 0.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(list->verticalScrollBar()->value(), 0);

        // "Sluiten" is the default button: Enter closes the window and the
        // game window comes to the front.
        auto* sluiten = child<QPushButton>(s, "cmdSluiten");
        QVERIFY(sluiten->isDefault());
        // A QPointer goes null when its widget is deleted, so the check after settle proves the
        // window was destroyed, not just hidden.
        QPointer<qt::ScoreWindowWidget> guard(s);
        // Return goes to the focused child if there is one, else to the window itself.
        QTest::keyClick(s->focusWidget() ? s->focusWidget() : s, Qt::Key_Return);
        Program::settle();
        QVERIFY(guard.isNull());
        QVERIFY(!p.app->scoreWindow(4).loaded);
        QVERIFY(game->isVisible());
    }

    // Escape does nothing; a close request from the window manager is "Sluiten".
    void closeRequestActsAsSluiten() {
        Program p;
        qt::GameWindowWidget* game = p.open(2);
        qt::ScoreWindowWidget* s = openScores(p, game);
        QVERIFY(s && s->isVisible());
        QTest::keyClick(s, Qt::Key_Escape);
        QVERIFY(s->isVisible());
        QPointer<qt::ScoreWindowWidget> guard(s);
        // close() stands for the window manager's request and must end as Enter on Sluiten did:
        // widget gone, model unloaded, game window visible.
        s->close();
        Program::settle();
        QVERIFY(guard.isNull());
        QVERIFY(!p.app->scoreWindow(2).loaded);
        QVERIFY(game->isVisible());
    }
};

// QTEST_MAIN builds the application and runs every private slot, with initTestCase first.
QTEST_MAIN(ScoreWindowTest)
#include "ScoreWindowTest.moc"
