// The real game window offscreen: what it shows and offers, the pixels its
// buttons and frames draw, a word typed into it, and a close request.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>

#include "qt/QtFixture.h"

using namespace zarvel;
using namespace zarvel::qttest;

namespace {

// Flattens a menu into one caption per entry, in menu order, with "-" standing for each separator,
// so a whole menu can be checked against a single QStringList.
QStringList actionTexts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Yields the menu of the menu bar's only entry; a bar holding none or more than one entry gives
// nullptr, so the QVERIFY on the result fails unless the window has exactly one top menu.
QMenu* topMenu(qt::GameWindowWidget* w) {
    const auto actions = w->menuBar()->actions();
    return actions.size() == 1 ? actions.first()->menu() : nullptr;
}

// Finds the first entry whose caption matches exactly and returns its submenu; a plain item
// without a submenu gives a null menu.
QMenu* submenu(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->text() == caption) return a->menu();
    return nullptr;
}

// Finds an entry by its objectName, such as "mnuNieuw", rather than by the caption the player
// sees.
QAction* action(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

// Board cells are QLabels named "<array>_<k>", e.g. "lblLetter_3" for k = 3. The fill is read from
// the palette's Window role, and a missing label gives an invalid QColor, which differs from every
// colour a test expects.
QColor cellColour(qt::GameWindowWidget* w, const char* array, int k) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    return l ? l->palette().color(QPalette::Window) : QColor();
}

QString cellText(qt::GameWindowWidget* w, const char* array, int k) {
    auto* l = w->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(k));
    return l ? l->text() : QStringLiteral("<none>");
}

// The model's hidden letters are indexed from 1 up to intLetters, so entry 0 is skipped; for five
// letters, captions 1 to 5 are joined in order.
std::string hiddenWord(const GameWindow& m) {
    std::string s;
    for (int j = 1; j <= m.var.intLetters; ++j) s += m.lblLetterVerborgen[static_cast<std::size_t>(j)].caption;
    return s;
}

// Keys reach the widget that has the focus, as a player's keys do.
QWidget* keyTarget(QWidget* window) {
    // Falls back to the window itself when no widget has the focus or the focused widget belongs
    // to another window.
    QWidget* f = QApplication::focusWidget();
    return f && f->window() == window ? f : window;
}

} // namespace

// Each slot builds its own Program, so no window, timer or queued name carries over from one test
// to the next.
class GameWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every slot; the Dutch button captions checked later ("Annuleren") depend on
    // this setup succeeding.
    void initTestCase() {
        QVERIFY2(qt::setUpProgram(*qApp), "qt6-translations-l10n is missing");
    }

    // n is the variant to open. andere lists what "Andere ZARVEL" must offer, which is every
    // variant except the open one, in the same fixed order.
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
        // On failure, the message shows every button caption that was found, joined by commas.
        QVERIFY2(prompt.buttons.contains("OK") && prompt.buttons.contains("Annuleren"),
                 qPrintable(prompt.buttons.join(", ")));

        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString::fromStdString(variant(n).strSpelTitel));
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        // Frameless and as large as the screen's available area, the part not taken by panels.
        QCOMPARE(w->geometry(), w->screen()->availableGeometry());

        QMenu* menu = topMenu(w);
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Menu : ZARVEL gebruiken"));
        // Each "-" is a separator, as actionTexts writes it.
        const QStringList items{"Nieuwe ZARVEL", "Andere ZARVEL", "-", "Hulp bij ZARVEL", "Moeilijkheidsgraad",
                                "Hoogste scores", "-", "Muziek aan / uit", "-", "Sillo Orvanek ?",
                                "Over QUENDAL", "-", "Stoppen"};
        QCOMPARE(actionTexts(menu), items);
        QCOMPARE(actionTexts(submenu(menu, "Andere ZARVEL")), andere);
        QMenu* niveau = submenu(menu, "Moeilijkheidsgraad");
        QCOMPARE(actionTexts(niveau), (QStringList{"Gemakkelijk", "Moeilijk"}));
        QVERIFY(niveau->menuAction()->isEnabled());
        // A new window starts on "Gemakkelijk", the first of the two level entries.
        QVERIFY(niveau->actions()[0]->isChecked());
        QVERIFY(!niveau->actions()[1]->isChecked());

        // Between word searches: only " KIES      10 NUMMERS" on the card.
        for (const char* name : {"cmd1Nummer", "cmd2Nummers", "cmdStart"})
            QVERIFY2(!child<QPushButton>(w, name)->isVisible(), name);
        // Between word searches only the ten-number draw is offered; the single and double draws
        // and the start button stay hidden.
        auto* tien = child<QPushButton>(w, "cmd10Nummers");
        QVERIFY(tien->isVisible() && tien->isEnabled());
        QCOMPARE(tien->text(), QStringLiteral(" KIES      10 NUMMERS"));
        QVERIFY(!child<qt::FrameBox>(w, "fraLetters")->isVisible());
        QVERIFY(child<qt::FrameBox>(w, "fraBallen")->isVisible());
        QCOMPARE(child<QLabel>(w, "lblSpeler")->text(), QStringLiteral("Anna"));
        QCOMPARE(child<QLabel>(w, "lblBeurt")->text(), QStringLiteral("1"));
        // On the easy level the countdown label is hidden; levelMenuAndCountdown shows it
        // appearing after "Moeilijk" is chosen.
        QVERIFY(!child<QLabel>(w, "lblTijd")->isVisible());
        QVERIFY(child<QWidget>(w, "imgZarvel2")->isVisible());
        // The painting carries an accessible name for screen readers.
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
        // Entry 1 is "Moeilijk"; triggering it moves the check away from entry 0.
        niveau->actions()[1]->trigger();
        QVERIFY(!niveau->actions()[0]->isChecked());
        QVERIFY(niveau->actions()[1]->isChecked());
        QVERIFY(child<QLabel>(w, "lblTijd")->isVisible());

        // Draws until the start button is offered, then clicks it.
        startWordSearch(p, w);
        QVERIFY(!niveau->menuAction()->isEnabled());
        // Exactly one timer runs, the countdown.
        QCOMPARE(p.view->runningTimers(), 1);
        const QString before = child<QLabel>(w, "lblTijd")->text();
        // Polls until the label changes, so the countdown must tick at least once within 3000 ms.
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(w, "lblTijd")->text() != before, 3000);
        // Starting a new game through mnuNieuw must stop the countdown, leaving no timer running.
        action(topMenu(w), "mnuNieuw")->trigger();
        QCOMPARE(p.view->runningTimers(), 0);
    }

    void typedWordShowsItsColours() {
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        startWordSearch(p, w);
        GameWindow& m = w->model();
        const std::string word = hiddenWord(m);
        // Variant 4 hides a five-letter word.
        QCOMPARE(int(word.size()), 5);
        // The first letter cell already shows the hidden word's first letter.
        QCOMPARE(cellText(w, "lblLetter", 1), QString(QChar(word[0])));

        // A wrong guess first: the word backwards, each cell as the model
        // colours it, then a letter taken back.
        const QString backwards = QString::fromStdString(std::string(word.rbegin(), word.rend())).toUpper();
        // Uppercase keys are typed, but the cells show lowercase; e.g. for "bloem" the keys "MEOL"
        // leave "l" in lblInvoer_4.
        QTest::keyClicks(keyTarget(w), backwards.left(4));
        QCOMPARE(cellText(w, "lblInvoer", 4), QString(backwards[3].toLower()));
        // Backspace empties only the last filled cell.
        QTest::keyClick(keyTarget(w), Qt::Key_Backspace);
        QCOMPARE(cellText(w, "lblInvoer", 4), QString());
        // mid(3) retypes the fourth letter and then the fifth, so cell 5 ends with the last
        // reversed letter.
        QTest::keyClicks(keyTarget(w), backwards.mid(3));
        QCOMPARE(cellText(w, "lblInvoer", 5), QString(backwards[4].toLower()));
        auto* juist = child<QPushButton>(w, "cmdControleer");
        QVERIFY(juist->isEnabled());
        // A palindrome reversed is the word itself and would end the round, so the wrong-guess
        // part is skipped.
        if (backwards.toLower().toStdString() != word) {
            QTest::mouseClick(juist, Qt::LeftButton);
            // The guess fills the first row; each cell's widget fill must equal the model's
            // backColor for that cell, converted by toQColor.
            for (int k = 1; k <= 5; ++k) {
                QCOMPARE(cellText(w, "lblLetter", k), QString(backwards[k - 1].toLower()));
                QCOMPARE(cellColour(w, "lblLetter", k), qt::toQColor(m.lblLetter[std::size_t(k)].backColor));
            }
        }

        // The word itself: the row behind "Prima !" is all green.
        std::vector<QColor> behindBox;
        // strVakje counts cells from 1 with five to a row; strVakje 6 gives (6 - 1) / 5 + 1 = 2,
        // so cells 6 to 10.
        const int row = (m.strVakje - 1) / 5 + 1;
        // onBox runs while the "Prima !" box is still open, before the answerer accepts it, so the
        // row is read before the window clears the board.
        p.boxes.onBox = [&](const SeenBox& box) {
            if (!box.text.startsWith(QStringLiteral("Prima !"))) return;
            for (int k = (row - 1) * 5 + 1; k <= row * 5; ++k) behindBox.push_back(cellColour(w, "lblLetter", k));
            QVERIFY(child<qt::FrameBox>(w, "fraLetters")->isVisible());
        };
        // The word is typed in the lowercase the model holds.
        QTest::keyClicks(keyTarget(w), QString::fromStdString(word));
        QTest::mouseClick(juist, Qt::LeftButton);
        // Five colours mean the "Prima !" box was seen exactly once.
        QCOMPARE(behindBox.size(), std::size_t(5));
        for (const QColor& c : behindBox) QCOMPARE(c, QColor(0, 255, 0));
        // Then the painting is back in place of the letter board.
        QVERIFY(!child<qt::FrameBox>(w, "fraLetters")->isVisible());
        // The painting shows again where the letter board was.
        QVERIFY(child<QWidget>(w, "imgZarvel2")->isVisible());
        QVERIFY(child<QPushButton>(w, "cmd2Nummers")->isVisible());
        QCOMPARE(child<QLabel>(w, "lblPunten")->text(), QStringLiteral("20"));
    }

    // Each of the six buttons, offered, held down or disabled, draws its
    // face in its own colour: every pixel inside the edge that is not part
    // of the caption.
    void buttonsDrawTheirOwnColour_data() {
        // name picks the button, back is the face colour it must paint, and enabled and down set
        // the state it is drawn in.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("down");
        QTest::newRow("kies 10") << "cmd10Nummers" << QColor(255, 255, 0) << true << false;
        QTest::newRow("kies 10 held down") << "cmd10Nummers" << QColor(255, 255, 0) << true << true;
        QTest::newRow("kies 1") << "cmd1Nummer" << QColor(192, 255, 255) << true << false;
        QTest::newRow("kies 2") << "cmd2Nummers" << QColor(0, 255, 255) << true << false;
        QTest::newRow("woord zoeken") << "cmdStart" << QColor(0, 255, 0) << true << false;
        // A disabled button still paints its own colour, not a greyed face.
        QTest::newRow("juist ? disabled") << "cmdControleer" << QColor(0, 255, 0) << false << false;
        QTest::newRow("juist ?") << "cmdControleer" << QColor(0, 255, 0) << true << false;
        QTest::newRow("wissen held down") << "cmdWissen" << QColor(0, 255, 0) << true << true;
    }

    void buttonsDrawTheirOwnColour() {
        QFETCH(QString, name);
        QFETCH(QColor, back);
        QFETCH(bool, enabled);
        QFETCH(bool, down);
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        auto* b = w->findChild<QPushButton*>(name);
        QVERIFY(b);
        // The button as the game offers it, on its own board.
        GameWindow& m = w->model();
        // The model is changed inside forward, and the checks that follow expect the widgets to
        // show the result.
        p.view->forward([&] {
            // The four draw buttons are withdrawn first, so only the button under test appears,
            // whatever the board offered before.
            for (Button* other : {&m.cmd10Nummers, &m.cmd1Nummer, &m.cmd2Nummers, &m.cmdStart}) other->withdraw();
            // The check and erase buttons sit on the letter board, so that frame is shown and the
            // ball frame hidden; the other buttons need the opposite.
            const bool letters = name == "cmdControleer" || name == "cmdWissen";
            m.fraLetters.visible = letters;
            m.fraBallen.visible = !letters;
            Button& mine = name == "cmd10Nummers" ? m.cmd10Nummers
                           : name == "cmd1Nummer" ? m.cmd1Nummer
                           : name == "cmd2Nummers" ? m.cmd2Nummers
                           : name == "cmdStart" ? m.cmdStart
                           : name == "cmdControleer" ? m.cmdControleer
                                                     : m.cmdWissen;
            mine.visible = true;
            mine.enabled = enabled;
        });
        QVERIFY(b->isVisible());
        QCOMPARE(b->isEnabled(), enabled);
        // The button is held down only for the grab and released straight after.
        b->setDown(down);
        // Converting to RGB32 compares colours without any alpha channel.
        const QImage face = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        b->setDown(false);

        // inner leaves out the drawn edge on all four sides; e.g. an edge of 2 on a 100x30 grab
        // gives a 96x26 rectangle at 2,2.
        const int edge = qt::ColourButton::edge;
        const QRect inner = face.rect().adjusted(edge, edge, -edge, -edge);
        // The caption's text box is measured 2 px in from each side, then widened by 2 px left and
        // top and 3 px right and bottom so the glyphs' smoothed fringes are excluded too.
        QRect caption = QFontMetrics(b->font())
                            .boundingRect(inner.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, b->text())
                            .adjusted(-2, -2, 3, 3);
        // A pressed button draws its caption one pixel right and one down, so the excluded box
        // moves with it.
        if (down) caption.translate(1, 1);
        int faceCount = 0, wrong = 0;
        QPoint firstWrong;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x) {
                if (caption.contains(x, y)) continue;
                ++faceCount;
                // Every off-colour pixel is counted, but only the first one's position is kept,
                // since the post-increment yields 0 just once.
                if (face.pixelColor(x, y) != back && wrong++ == 0) firstWrong = {x, y};
            }
        // Guards against a pass with almost nothing checked: face pixels must exceed twice the
        // inner perimeter, e.g. more than 244 for 96x26.
        QVERIFY2(faceCount > 2 * (inner.width() + inner.height()), "the caption covers nearly the whole button");
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 of %2 face pixels off colour, the first at %3,%4: %5")
                                            .arg(wrong)
                                            .arg(faceCount)
                                            .arg(firstWrong.x())
                                            .arg(firstWrong.y())
                                            .arg(face.pixelColor(firstWrong).name())));
        // The caption is drawn: some pixel inside its box is not the face.
        bool drawn = false;
        // Stops at the first pixel inside both the caption box and the inner area that differs
        // from the face colour.
        for (int y = caption.top(); y <= caption.bottom() && !drawn; ++y)
            for (int x = caption.left(); x <= caption.right() && !drawn; ++x)
                drawn = inner.contains(x, y) && face.pixelColor(x, y) != back;
        QVERIFY(drawn);
    }

    // A screen reader finds each frame of the window as a group named by its
    // caption.
    void framesAreNamedGroups() {
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        startWordSearch(p, w);
        QStringList groups;
        // A std::function lets the lambda call itself for the recursive walk over the tree; null
        // interfaces are skipped.
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* a) {
            if (!a) return;
            if (a->role() == QAccessible::Grouping) groups << a->text(QAccessible::Name);
            for (int i = 0; i < a->childCount(); ++i) walk(a->child(i));
        };
        walk(QAccessible::queryAccessibleInterface(w));
        // Sorting makes the order of the accessibility tree irrelevant.
        groups.sort();
        // The trailing space in the numbers caption is part of the expected name.
        QCOMPARE(groups, (QStringList{"HET ZARVEL-BORD MET DE LETTERS", "HET ZARVEL-BORD MET DE NUMMERS "}));
    }

    // A frame draws its inside in the window's grey, its caption whole and
    // standing on the frame's top line, which breaks behind it; the letter
    // board of 3 letters is only just wider than its caption.
    void framesStandOnTheirCaption_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("name");
        // Variants 1, 2 and 4 give boards of 3, 4 and 5 letters.
        QTest::newRow("letters, 3") << 1 << "fraLetters";
        QTest::newRow("letters, 4") << 2 << "fraLetters";
        QTest::newRow("letters, 5") << 4 << "fraLetters";
        QTest::newRow("numbers") << 4 << "fraBallen";
    }

    void framesStandOnTheirCaption() {
        QFETCH(int, n);
        QFETCH(QString, name);
        Program p;
        qt::GameWindowWidget* w = p.open(n);
        startWordSearch(p, w);
        auto* frame = w->findChild<qt::FrameBox*>(name);
        QVERIFY(frame && frame->isVisible());
        const QImage img = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // grey is the window background and navy the caption colour.
        const QColor grey(224, 224, 224), navy(0, 0, 128);
        // captionRect is in the frame's own coordinates, the same as the grabbed image.
        const QRect caption = frame->captionRect();
        QVERIFY(img.rect().contains(caption));
        // The top line runs through the caption's vertical centre.
        const int lineY = caption.center().y();

        // The inside: every pixel off the children, the caption and the line.
        QRegion covered(caption);
        // Visible direct children paint themselves, so their areas are excluded from the grey
        // check.
        for (QWidget* c : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (c->isVisible()) covered += c->geometry();
        // Starts 3 px inside the sides and 3 below the line, and ends 3 above the bottom; e.g.
        // 200x100 with lineY 8 gives x 3..196, y 11..96.
        const QRect inside(3, lineY + 3, img.width() - 6, img.height() - lineY - 6);
        int off = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (!covered.contains(QPoint(x, y)) && img.pixelColor(x, y) != grey) ++off;
        QCOMPARE(off, 0);
        // Above the line, beside the caption, nothing but the window's grey.
        QCOMPARE(img.pixelColor(caption.left() / 2, 1), grey);

        // The line runs left and right of the caption, not behind it.
        const auto isLine = [&](int x) {
            // A line pixel is any neutral grey other than the background; navy is excluded so
            // caption ink never counts as line.
            const QColor c = img.pixelColor(x, lineY);
            return c != grey && c != navy && c.red() == c.green() && c.green() == c.blue();
        };
        // Every column from x = 3 up to the caption must carry the line.
        for (int x = 3; x < caption.left(); ++x) QVERIFY2(isLine(x), qPrintable(QString::number(x)));
        for (int x = caption.right() + 1; x < img.width() - 3; ++x) QVERIFY2(isLine(x), qPrintable(QString::number(x)));
        // Ensures the right-hand stretch is not empty, so the loop above actually checked
        // something.
        QVERIFY(caption.right() + 1 < img.width() - 3);
        // No line colour may appear across the caption's columns; since background grey never
        // counts as line, this amounts to !isLine.
        for (int x = caption.left(); x <= caption.right(); ++x) QVERIFY(!isLine(x) || img.pixelColor(x, lineY) == grey);

        // Whole: as wide on the frame as the caption drawn freely in its font.
        QImage free(caption.width() + 200, caption.height(), QImage::Format_RGB32);
        // The image is 200 px wider than the caption, so text drawn from x = 100 cannot be clipped
        // on either side.
        free.fill(grey);
        {
            QPainter painter(&free);
            painter.setFont(frame->captionFont());
            painter.setPen(navy);
            // With the baseline at the font's ascent, the glyphs start at row 0, as they do above
            // the frame's line.
            painter.drawText(QPoint(100, QFontMetrics(frame->captionFont()).ascent()), frame->title());
        }
        // Returns the distance from the leftmost to the rightmost column holding non-grey ink;
        // break moves on to the next column once ink is found. One ink column gives 0, and so does
        // no ink at all (-1 - -1).
        const auto inkSpan = [&](const QImage& im, const QRect& area) {
            int first = -1, last = -1;
            for (int x = area.left(); x <= area.right(); ++x)
                for (int y = area.top(); y <= area.bottom(); ++y)
                    if (im.pixelColor(x, y) != grey && (first < 0 || x > last)) {
                        if (first < 0) first = x;
                        last = x;
                        break;
                    }
            return last - first;
        };
        // The caption's rows are stretched to the full image width, then cut to rows 0 to lineY -
        // 2, so ink anywhere above the line counts.
        const int onFrame = inkSpan(img, caption.adjusted(-caption.left(), 0, img.width() - caption.right() - 1, 0)
                                             .intersected(QRect(0, 0, img.width(), lineY - 1)));
        const int drawnFree = inkSpan(free, QRect(0, 0, free.width(), lineY - 1));
        // Checks that the text was really drawn, so the comparison below is not between two empty
        // spans.
        QVERIFY(drawnFree > 0);
        // The two widths may differ by at most one pixel, so a caption clipped or squeezed on the
        // frame fails.
        QVERIFY2(std::abs(onFrame - drawnFree) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(onFrame).arg(drawnFree)));
    }

    void keyCodesFollowTheKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // Letter keys give their Qt key value (Key_A is 65); Backspace gives 8, and every other
        // key gives 0.
        QTest::newRow("a") << int(Qt::Key_A) << "a" << 65;
        QTest::newRow("Z with shift") << int(Qt::Key_Z) << "Z" << 90;
        // The key decides, not the character it happens to make.
        QTest::newRow("Q key that makes an a") << int(Qt::Key_Q) << "a" << 81;
        QTest::newRow("b with Caps Lock") << int(Qt::Key_B) << "B" << 66;
        // Ctrl makes a control character of the letter; the key still counts.
        QTest::newRow("ctrl+b") << int(Qt::Key_B) << "\x02" << 66;
        QTest::newRow("ctrl+shift+z") << int(Qt::Key_Z) << "\x1a" << 90;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << 8;
        // Digits, accented letters, Enter and Shift on its own all give 0.
        QTest::newRow("digit") << int(Qt::Key_1) << "1" << 0;
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << "é" << 0;
        QTest::newRow("enter") << int(Qt::Key_Return) << "\r" << 0;
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << 0;
    }

    void keyCodesFollowTheKey() {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, code);
        // Ctrl is added when the text is a single control character below 0x1f, except for
        // Backspace and Return, whose "\b" and "\r" are also control characters; e.g. "\x02" gets
        // Ctrl, "\b" does not.
        const Qt::KeyboardModifiers mods =
            text.size() == 1 && text[0].unicode() < 0x1f && key != Qt::Key_Backspace && key != Qt::Key_Return
                ? Qt::ControlModifier
                : Qt::NoModifier;
        const QKeyEvent e(QEvent::KeyPress, key, mods, text);
        // keyCode is static and is called without any window.
        QCOMPARE(qt::GameWindowWidget::keyCode(e), code);
    }

    // No banner and garbled paintings: empty places, no message, the game on.
    void missingPicturesLeaveTheirPlacesEmpty() {
        Program p;
        const QString beeld = p.dir.path() + "/Beeld/";
        // The banner file is removed.
        QFile::remove(beeld + "zarvel.gif");
        // Each painting is replaced by a few text bytes; the padding names k = 7 "orv07.jpg".
        for (int k = 1; k <= 25; ++k) {
            QFile f(beeld + QStringLiteral("orv%1.jpg").arg(k, 2, 10, QLatin1Char('0')));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("not a picture");
        }
        qt::GameWindowWidget* w = p.open(4);
        QVERIFY(w && w->isVisible());
        // The only box seen is the name prompt; missing or broken pictures raise no message.
        QCOMPARE(p.boxes.seen.size(), std::size_t(1)); // the name prompt only
        // The banner and painting boxes are empty, while imgZarvel3 keeps its picture, so not
        // every picture box fails.
        QVERIFY(!child<qt::PictureBox>(w, "imgZarvel1")->hasPicture());
        QVERIFY(!child<qt::PictureBox>(w, "imgZarvel2")->hasPicture());
        QVERIFY(child<qt::PictureBox>(w, "imgZarvel3")->hasPicture());
        // Forces a paint with the empty boxes.
        w->repaint();
        // The game still runs through to a word search.
        startWordSearch(p, w);
    }

    // Alt+F4 or a title-bar button: the window acts as "Stoppen" and the
    // closing screen follows; nothing stays behind invisible.
    void closeRequestStops() {
        Program p;
        qt::GameWindowWidget* w = p.open(4);
        // A QPointer turns null once the widget is deleted.
        QPointer<qt::GameWindowWidget> guard(w);
        // close() returns false, so the window rejects the close event instead of just closing
        // itself.
        QVERIFY(!w->close());
        // Runs posted events, deferred deletions included, so the window's deletion actually
        // happens here.
        Program::settle();
        QVERIFY(guard.isNull());
        // The App no longer lists any game window.
        QVERIFY(p.app->gameWindows().empty());
        QVERIFY(p.view->eindeWidget() && p.view->eindeWidget()->isVisible());
        QCOMPARE(p.view->runningTimers(), 1); // the closing screen's 3500 ms
    }
};

// QTEST_MAIN creates the application and runs every private slot in order; the .moc include is
// needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(GameWindowTest)
#include "GameWindowTest.moc"
