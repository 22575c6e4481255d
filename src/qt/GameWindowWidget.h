#pragma once
// The game window of one variant: its model's controls as widgets, placed
// in twips and scaled to fill the maximised window, and the menu.
#include <QKeyEvent>
#include <QMainWindow>

#include <array>
#include <memory>
#include <vector>

#include "game/GameWindow.h"
#include "qt/Widgets.h"

class QAction;
class QMenu;

namespace zarvel::qt {

class GameWindowWidget : public QMainWindow {
    Q_OBJECT
public:
    GameWindowWidget(GameWindow& model, EventSink& sink);

    // Sets on the widgets what changed in the model since the last call.
    void render();
    GameWindow& model() const { return model_; }

    // Turns a key press into the key code the game reacts to: the letter of
    // the key in the keyboard's layout (so any layout types its own letters,
    // with or without Shift, Caps Lock or Ctrl), Backspace, or 0 for any
    // other key.
    static int keyCode(const QKeyEvent& e);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void buildLetterBoard();
    void buildNumberCard();
    void buildPictures();
    void buildInformation();
    QLabel* cell(QWidget* parent, const QString& name, Rect r, const FontSpec& font);
    QPushButton* button(QWidget* parent, const QString& name, Kleur back, Rect r, const FontSpec& font,
                        void (GameWindow::*click)());
    QLabel* infoLabel(const QString& name, Rect r, bool caption, bool underline, Qt::Alignment align);
    QAction* item(QMenu* menu, const char* caption, void (GameWindow::*click)());
    void on(void (GameWindow::*op)());

    GameWindow& model_;
    EventSink& sink_;
    TwipsCanvas* canvas_;

    FrameBox* fraLetters_ = nullptr;
    FrameBox* fraBallen_ = nullptr;
    std::vector<LabelRenderer> lblLetter_; // index k - 1 for cell k
    std::vector<LabelRenderer> lblInvoer_;
    std::vector<LabelRenderer> lblNummer_;
    std::vector<std::pair<LabelRenderer, Label GameWindow::*>> info_;
    std::vector<std::pair<ButtonRenderer, Button GameWindow::*>> buttons_;
    PictureBox* imgZarvel1_ = nullptr;
    PictureBox* imgZarvel2_ = nullptr;
    PictureBox* imgZarvel3_ = nullptr;
    Outline* shp01_ = nullptr;

    QMenu* mnuNiveau_ = nullptr;
    QAction* mnuGemakkelijk_ = nullptr;
    QAction* mnuMoeilijk_ = nullptr;

    bool first_ = true;
    std::string caption_;
    bool fraLettersShown_ = false, fraBallenShown_ = false, shp01Shown_ = false;
    MenuItem niveau_;
    unsigned raiseRequests_ = 0;
};

} // namespace zarvel::qt
