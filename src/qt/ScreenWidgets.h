#pragma once
// The windows beside the game window: the score window, the help and about
// screens, the start-up screen and the closing screen.
#include <QDialog>
#include <QFrame>
#include <QWidget>

#include <string>
#include <vector>

#include "game/App.h"
#include "qt/Widgets.h"
#include "qt/WindowRules.h"

class QListWidget;
class QPlainTextEdit;

namespace zarvel::qt {

// A dialog that closes only through the game: Escape does nothing and a
// close request from the window manager acts as the screen's own button.
class GameDialog : public QDialog {
    Q_OBJECT
public:
    GameDialog(EventSink& sink, Qt::WindowFlags flags);
    void reject() override {}

protected:
    void closeEvent(QCloseEvent* e) override;
    virtual void closeRequested() = 0;
    EventSink& sink_;
};

class ScoreWindowWidget : public GameDialog {
    Q_OBJECT
public:
    ScoreWindowWidget(ScoreWindow& model, EventSink& sink);
    void render();
    ScoreWindow& model() const { return model_; }

protected:
    void closeRequested() override;

private:
    void placeOnScreen();
    ScoreWindow& model_;
    QListWidget* list_;
    std::vector<std::string> lines_;
    std::string caption_;
    unsigned raiseRequests_ = 0;
    bool placed_ = false;
};

// The help screen (Regels) or the about screen with the usage terms (Gebruik).
class SideScreenWidget : public GameDialog {
    Q_OBJECT
public:
    SideScreenWidget(SideScreen& model, App& app, EventSink& sink);
    void render();
    SideScreen& model() const { return model_; }

protected:
    void closeRequested() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    NormalPlace normalPlace() const;
    void buildHelp(TwipsCanvas* canvas);
    void buildAbout(TwipsCanvas* canvas, App& app);
    SideScreen& model_;
    App& app_;
    QPushButton* close_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

// frmIntro: the start-up screen, small, without caption, centred.
class IntroWidget : public QFrame {
    Q_OBJECT
public:
    explicit IntroWidget(const Places& places);

protected:
    void closeEvent(QCloseEvent* e) override;
};

// frmEinde: the closing screen.
class EindeWidget : public QWidget {
    Q_OBJECT
public:
    EindeWidget(App::Einde& model, EventSink& sink);
    void render();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    App::Einde& model_;
    EventSink& sink_;
    PictureBox* imgKind_;
};

} // namespace zarvel::qt
