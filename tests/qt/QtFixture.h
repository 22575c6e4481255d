#pragma once
// The real program's windows on the offscreen platform: a program folder of
// its own (the word lists and pictures of the build), the real boxes, and a
// player who answers each box as it opens. Each test's initTestCase sets the
// program up as main does (qt::setUpProgram).
#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/App.h"
#include "qt/GameWindowWidget.h"
#include "qt/QtUi.h"
#include "qt/ScreenWidgets.h"
#include "qt/Setup.h"
#include "qt/View.h"
#include "qt/Widgets.h"
#include "support/FakeUi.h"

namespace zarvel::qttest {

struct SeenBox {
    bool input;
    QString title;
    QString text;
    QStringList buttons;
};

// Answers every modal box shortly after it opens: a name from `names` (an
// empty field when none is left) for the input box, OK for a message box.
// `onBox` runs first, while the box is open and the windows behind it show
// what it is about.
class BoxAnswerer : public QObject {
public:
    std::deque<QString> names;
    std::vector<SeenBox> seen;
    std::function<void(const SeenBox&)> onBox;

    BoxAnswerer() {
        connect(&poll_, &QTimer::timeout, this, [this] { answer(); });
        poll_.start(5);
    }

private:
    void answer() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || handled_ == w) return;
        SeenBox box{false, w->windowTitle(), {}, {}};
        for (QPushButton* b : w->findChildren<QPushButton*>()) box.buttons << b->text();
        if (auto* in = qobject_cast<QInputDialog*>(w)) {
            box.input = true;
            box.text = in->labelText();
        } else if (auto* msg = qobject_cast<QMessageBox*>(w)) {
            box.text = msg->text();
        } else {
            return;
        }
        handled_ = w;
        seen.push_back(box);
        if (onBox) onBox(box);
        if (auto* in = qobject_cast<QInputDialog*>(w)) {
            in->setTextValue(names.empty() ? QString() : names.front());
            if (!names.empty()) names.pop_front();
            in->accept();
        } else {
            static_cast<QDialog*>(w)->accept();
        }
    }
    QTimer poll_;
    QPointer<QWidget> handled_;
};

// The program without its start-up screen: the real boxes and widgets over
// a program folder of the test's own.
class Program {
public:
    QTemporaryDir dir;
    testing::FakePlayer player;
    Random rng{7};
    qt::QtUi ui;
    std::unique_ptr<App> app;
    std::unique_ptr<qt::View> view;
    BoxAnswerer boxes;

    Program() {
        namespace fs = std::filesystem;
        const fs::path root = dir.path().toStdString();
        for (const char* folder : {"Data", "Beeld"}) {
            fs::create_directories(root / folder);
            const fs::path from = fs::path(ZARVEL_GAME_DIR) / folder;
            if (!fs::exists(from)) continue;
            for (const auto& f : fs::directory_iterator(from))
                if (f.path().extension() != ".dat") fs::copy_file(f.path(), root / folder / f.path().filename());
        }
        app = std::make_unique<App>(ui, player, rng, Places{root.string(), root.string()});
        view = std::make_unique<qt::View>(*app);
        ui.setView(view.get());
    }
    ~Program() {
        view.reset();
        app.reset();
    }

    std::string dataFile(const std::string& name) const { return (dir.path() + "/Data/").toStdString() + name; }

    // A new game window of variant n, as the start-up or a menu opens one.
    qt::GameWindowWidget* open(int n, const QString& name = QStringLiteral("Anna")) {
        boxes.names.push_back(name);
        GameWindow* w = nullptr;
        view->forward([&] { w = &app->OpenGameWindow(n); });
        return w ? view->widgetOf(*w) : nullptr;
    }

    // Runs what the event loop has waiting, widgets closed meanwhile included.
    static void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

template <typename T>
T* child(QWidget* w, const char* name) {
    return w->findChild<T*>(QString::fromLatin1(name));
}

// An item of the game window's menu, by its name (mnuHelp, mnuScores, ...).
inline QAction* menuItem(qt::GameWindowWidget* w, const char* name) {
    for (QAction* a : w->menuBar()->actions().first()->menu()->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
}

// The help or about screen that its menu item opens.
inline qt::SideScreenWidget* openSideScreen(Program& p, qt::GameWindowWidget* w, const char* item) {
    menuItem(w, item)->trigger();
    const auto& screens = p.app->sideScreens();
    return screens.empty() ? nullptr : p.view->widgetOf(*screens.back());
}

// The window that a row of a table names: the game window itself, or a
// window its menu opens ("help screen", "about screen", "score window",
// "closing screen", which stays 3500 ms).
inline QWidget* openWindow(Program& p, qt::GameWindowWidget* game, const QString& window) {
    if (!game) return nullptr;
    if (window == QLatin1String("help screen")) return openSideScreen(p, game, "mnuHelp");
    if (window == QLatin1String("about screen")) return openSideScreen(p, game, "mnuInfo");
    if (window == QLatin1String("score window")) {
        menuItem(game, "mnuScores")->trigger();
        return p.view->scoreWidget(game->model().var.intNummer);
    }
    if (window == QLatin1String("closing screen")) {
        menuItem(game, "mnuStoppen")->trigger();
        return p.view->eindeWidget();
    }
    return game;
}

// The same, with the game window of variant 4 opened first.
inline QWidget* openWindow(Program& p, const QString& window) {
    return openWindow(p, p.open(4), window);
}

// The draws until " WOORD ZOEKEN" is offered, then the word search: an
// opening draw that completes a line starts the game again and asks the
// name once more.
inline void startWordSearch(Program& p, qt::GameWindowWidget* w) {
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

} // namespace zarvel::qttest
