// The real game window offscreen: what it shows and offers, a word typed
// into it, and a close request.
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

QStringList actionTexts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QMenu* topMenu(qt::GameWindowWidget* w) {
    const auto actions = w->menuBar()->actions();
    return actions.size() == 1 ? actions.first()->menu() : nullptr;
}

QMenu* submenu(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a->menu();
    return nullptr;
}

QAction* action(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

QColor cellColour(qt::GameWindowWidget* w, const char* array, int k) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    return l ? l->palette().color(QPalette::Window) : QColor();
}

QString cellText(qt::GameWindowWidget* w, const char* array, int k) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    return l ? l->text() : QStringLiteral("<none>");
}

std::string hiddenWord(const GameWindow& m) {
    std::string s;
    for (int j = 1; j <= m.var.intLetters; ++j) s += m.lblLetterVerborgen[static_cast<std::size_t>(j)].caption;
    return s;
}

// Keys reach the widget that has the focus, as a player's keys do.
QWidget* keyTarget(QWidget* window) {
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == window ? f : window;
}

// The draws until " WOORD ZOEKEN" is offered, then the word search: an
// opening draw that completes a line starts the game again and asks the
// name once more.
void startWordSearch(Program& p, qt::GameWindowWidget* w) {
    auto* tien = child<QPushButton>(w, "cmd10Nummers");
    auto* start = child<QPushButton>(w, "cmdStart");
    for (int i = 0; i < 50 && !start->isVisible(); ++i) {
        p.boxes.names.push_back(QStringLiteral("Anna"));
        QTest::mouseClick(tien, Qt::LeftButton);
    }
    QVERIFY(start->isVisible() && start->isEnabled());
    QTest::mouseClick(start, Qt::LeftButton);
    QVERIFY(w->model().woordZoektocht());
}

} // namespace

class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qt::useGameStyle();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY2(qt::installDutchTranslation(*QCoreApplication::instance()), "qt6-translations-l10n is missing");
    }

    void shownAndOffered_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("andere");
        QTest::newRow("3 letters") << 1
                                   << QStringList{"met 4 letters (KLEIN)", "met 4 letters (GROOT)",
                                                  "met 5 letters (KLEIN)", "met 5 letters (GROOT)"};
        QTest::newRow("4 klein") << 2
                                 << QStringList{"met 3 letters", "met 4 letters (GROOT)", "met 5 letters (KLEIN)",
                                                "met 5 letters (GROOT)"};
        QTest::newRow("4 groot") << 3
                                 << QStringList{"met 3 letters", "met 4 letters (KLEIN)", "met 5 letters (KLEIN)",
                                                "met 5 letters (GROOT)"};
        QTest::newRow("5 klein") << 4
                                 << QStringList{"met 3 letters", "met 4 letters (KLEIN)", "met 4 letters (GROOT)",
                                                "met 5 letters (GROOT)"};
        QTest::newRow("5 groot") << 5
                                 << QStringList{"met 3 letters", "met 4 letters (KLEIN)", "met 4 letters (GROOT)",
                                                "met 5 letters (KLEIN)"};
    }

    void shownAndOffered() {
        QFETCH(int, n);
        QFETCH(QStringList, andere);
        Program p;
        qt::GameWindowWidget* w = p.open(n, QStringLiteral("Anna"));
        QVERIFY(w);

        // The name prompt, with Qt's own Dutch buttons.
        QCOMPARE(p.boxes.seen.size(), std::size_t(1));
        const SeenBox& prompt = p.boxes.seen.front();
        QVERIFY(prompt.input);
        QCOMPARE(prompt.title, QStringLiteral("DE NAAM VAN DE SPELER"));
        QCOMPARE(prompt.text, QStringLiteral("Vul a.u.b. even je naam in - "));
        QVERIFY2(prompt.buttons.contains("OK") && prompt.buttons.contains("Annuleren"),
                 qPrintable(prompt.buttons.join(", ")));

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromStdString(variant(n).strSpelTitel));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(w->geometry(), w->screen()->availableGeometry());

        QMenu* menu = topMenu(w);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Menu : ZARVEL gebruiken"));
        const QStringList items{"Nieuwe ZARVEL", "Andere ZARVEL", "-", "Hulp bij ZARVEL", "Moeilijkheidsgraad",
                                "Hoogste scores", "-", "Muziek aan / uit", "-", "Sillo Orvanek ?",
                                "Over QUENDAL", "-", "Stoppen"};
        QCOMPARE(actionTexts(menu), items);
        QCOMPARE(actionTexts(submenu(menu, "Andere ZARVEL")), andere);
        QMenu* niveau = submenu(menu, "Moeilijkheidsgraad");
        QCOMPARE(actionTexts(niveau), (QStringList{"Gemakkelijk", "Moeilijk"}));
        QVERIFY(niveau->menuAction()->isEnabled());
        QVERIFY(niveau->actions()[0]->isChecked());
        QVERIFY(!niveau->actions()[1]->isChecked());

        // Between word searches: only " KIES      10 NUMMERS" on the card.
        for (const char* name : {"cmd1Nummer", "cmd2Nummers", "cmdStart"})
            QVERIFY2(!child<QPushButton>(w, name)->isVisible(), name);
        auto* tien = child<QPushButton>(w, "cmd10Nummers");
        QVERIFY(tien->isVisible() && tien->isEnabled());
        QCOMPARE(tien->text(), QStringLiteral(" KIES      10 NUMMERS"));
        QVERIFY(!child<QGroupBox>(w, "fraLetters")->isVisible());
        QVERIFY(child<QGroupBox>(w, "fraBallen")->isVisible());
        QCOMPARE(child<QLabel>(w, "lblSpeler")->text(), QStringLiteral("Anna"));
        QCOMPARE(child<QLabel>(w, "lblBeurt")->text(), QStringLiteral("1"));
        QVERIFY(!child<QLabel>(w, "lblTijd")->isVisible());
        QVERIFY(child<QWidget>(w, "imgZarvel2")->isVisible());
        QVERIFY(!child<QWidget>(w, "imgZarvel2")->accessibleName().isEmpty());
        // Nothing is under way, so no timer runs.
        QCOMPARE(p.view->runningTimers(), 0);
    }

    // The start of a word search at "Moeilijk" disables the level menu and
    // starts the countdown; its QTimer runs exactly while the model's does.
    void levelMenuAndCountdown() {
        Program p;
        qt::GameWindowWidget* w = p.open(1);
        QMenu* niveau = submenu(topMenu(w), "Moeilijkheidsgraad");
        niveau->actions()[1]->trigger();
        QVERIFY(!niveau->actions()[0]->isChecked());
        QVERIFY(niveau->actions()[1]->isChecked());
        QVERIFY(child<QLabel>(w, "lblTijd")->isVisible());

        startWordSearch(p, w);
        QVERIFY(!niveau->menuAction()->isEnabled());
        QCOMPARE(p.view->runningTimers(), 1);
        const QString before = child<QLabel>(w, "lblTijd")->text();
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(w, "lblTijd")->text() != before, 3000);
        action(topMenu(w), "mnuNieuw")->trigger();
        QCOMPARE(p.view->runningTimers(), 0);
    }

    void typedWordShowsItsColours() {
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        startWordSearch(p, w);
        GameWindow& m = w->model();
        const std::string word = hiddenWord(m);
        QCOMPARE(int(word.size()), 5);
        QCOMPARE(cellText(w, "lblLetter", 1), QString(QChar(word[0])));

        // A wrong guess first: the word backwards, each cell as the model
        // colours it, then a letter taken back.
        const QString backwards = QString::fromStdString(std::string(word.rbegin(), word.rend())).toUpper();
        QTest::keyClicks(keyTarget(w), backwards.left(4));
        QCOMPARE(cellText(w, "lblInvoer", 4), QString(backwards[3].toLower()));
        QTest::keyClick(keyTarget(w), Qt::Key_Backspace);
        QCOMPARE(cellText(w, "lblInvoer", 4), QString());
        QTest::keyClicks(keyTarget(w), backwards.mid(3));
        QCOMPARE(cellText(w, "lblInvoer", 5), QString(backwards[4].toLower()));
        auto* juist = child<QPushButton>(w, "cmdControleer");
        QVERIFY(juist->isEnabled());
        if (backwards.toLower().toStdString() != word) {
            QTest::mouseClick(juist, Qt::LeftButton);
            for (int k = 1; k <= 5; ++k) {
                QCOMPARE(cellText(w, "lblLetter", k), QString(backwards[k - 1].toLower()));
                QCOMPARE(cellColour(w, "lblLetter", k), qt::toQColor(m.lblLetter[std::size_t(k)].backColor));
            }
        }

        // The word itself: the row behind "Prima !" is all green.
        std::vector<QColor> behindBox;
        const int row = (m.strVakje - 1) / 5 + 1;
        p.boxes.onBox = [&](const SeenBox& box) {
            if (!box.text.startsWith(QStringLiteral("Prima !"))) return;
            for (int k = (row - 1) * 5 + 1; k <= row * 5; ++k) behindBox.push_back(cellColour(w, "lblLetter", k));
            QVERIFY(child<QGroupBox>(w, "fraLetters")->isVisible());
        };
        QTest::keyClicks(keyTarget(w), QString::fromStdString(word));
        QTest::mouseClick(juist, Qt::LeftButton);
        QCOMPARE(behindBox.size(), std::size_t(5));
        for (const QColor& c : behindBox) QCOMPARE(c, QColor(0, 255, 0));
        // Then the painting is back in place of the letter board.
        QVERIFY(!child<QGroupBox>(w, "fraLetters")->isVisible());
        QVERIFY(child<QWidget>(w, "imgZarvel2")->isVisible());
        QVERIFY(child<QPushButton>(w, "cmd2Nummers")->isVisible());
        QCOMPARE(child<QLabel>(w, "lblPunten")->text(), QStringLiteral("20"));
    }

    void keyCodesFollowTheLetterTyped_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("a") << int(Qt::Key_A) << "a" << 65;
        QTest::newRow("Z with shift") << int(Qt::Key_Z) << "Z" << 90;
        QTest::newRow("the A key of an AZERTY keyboard") << int(Qt::Key_Q) << "a" << 65;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 8;
        QTest::newRow("digit") << int(Qt::Key_1) << "1" << 0;
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << "é" << 0;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << 0;
    }

    void keyCodesFollowTheLetterTyped() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        const QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCOMPARE(qt::GameWindowWidget::keyCode(e), code);
    }

    // No banner and garbled paintings: empty places, no message, the game on.
    void missingPicturesLeaveTheirPlacesEmpty() {
        Program p;
        const QString beeld = p.dir.path() + "/Beeld/";
        QFile::remove(beeld + "zarvel.gif");
        for (int k = 1; k <= 25; ++k) {
            QFile f(beeld + QStringLiteral("orv%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a picture");
        }
        qt::GameWindowWidget* w = p.open(4);
        QVERIFY(w && w->isVisible());
        QCOMPARE(p.boxes.seen.size(), std::size_t(1)); // the name prompt only
        QVERIFY(!child<qt::PictureBox>(w, "imgZarvel1")->hasPicture());
        QVERIFY(!child<qt::PictureBox>(w, "imgZarvel2")->hasPicture());
        QVERIFY(child<qt::PictureBox>(w, "imgZarvel3")->hasPicture());
        w->repaint();
        startWordSearch(p, w);
    }

    // Alt+F4 or a title-bar button: the window acts as "Stoppen" and the
    // closing screen follows; nothing stays behind invisible.
    void closeRequestStops() {
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        QPointer<qt::GameWindowWidget> guard(w);
        QVERIFY(!w->close());
        Program::settle();
        QVERIFY(guard.isNull());
        QVERIFY(p.app->gameWindows().empty());
        QVERIFY(p.view->eindeWidget() && p.view->eindeWidget()->isVisible());
        QCOMPARE(p.view->runningTimers(), 1); // the closing screen's 3500 ms
    }
};

QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
