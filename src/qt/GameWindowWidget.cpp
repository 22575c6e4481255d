/*
 * Builds the main game window as a Qt view of a GameWindow model. The constructor creates every
 * control once on a TwipsCanvas sized to the design and places each by its Rect. render() then
 * copies the model's state into those controls; the caption, the frames' visibility and the level
 * menu are touched only on the first render or when they differ from what was last shown. Input
 * from buttons, menu items, keys and the close request never calls the model directly: it is
 * wrapped in a closure and handed to the EventSink.
 */
#include "qt/GameWindowWidget.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "game/Layout.h"
#include "qt/WindowRules.h"

namespace zarvel::qt {

namespace {

// The design: every control of the window with the margins the painting
// keeps on its left and top.
constexpr int designWidth = 12735;
// Every Rect placed below is measured in the same units as these two values, which the constructor
// passes to the canvas.
constexpr int designHeight = 8415;

// infoFont and infoUnderlinedFont differ only in their last field; infoLabel picks the second when
// asked for an underline.
constexpr FontSpec frameCaptionFont{Face::Sans, 9.75, true, false};
constexpr FontSpec infoFont{Face::Sans, 15.75, false, false};
constexpr FontSpec infoUnderlinedFont{Face::Sans, 15.75, false, true};
constexpr FontSpec buttonFont{Face::Sans, 15.75, false, false};

// Wraps a control group in a FrameBox painted in the window's background colour and gives it a
// findable object name.
FrameBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* g = new FrameBox(QString::fromUtf8(caption), toQColor(kleurAchtergrond), parent);
    g->setObjectName(QString::fromLatin1(name));
    // The caption's colour; the labels inside set their own, and the buttons
    // keep the usual button text.
    QPalette p = g->palette();
    p.setColor(QPalette::WindowText, toQColor(kleurMarine));
    g->setPalette(p);
    return g;
}

} // namespace

GameWindowWidget::GameWindowWidget(GameWindow& model, EventSink& sink)
    : QMainWindow(nullptr, Qt::Window | Qt::FramelessWindowHint), model_(model), sink_(sink) {
    // The variant number makes the name unique per variant, so intNummer 3 gives "frmZarvel3".
    setObjectName(QStringLiteral("frmZarvel%1").arg(model.var.intNummer));
    // The widget is shown and hidden by render() and must outlive any close, so Qt is not allowed
    // to delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setBackColor(this, toQColor(kleurAchtergrond));
    // The window itself takes the keyboard focus so that keyPressEvent sees the typed letters; the
    // buttons refuse focus.
    setFocusPolicy(Qt::StrongFocus);

    canvas_ = new TwipsCanvas(designWidth, designHeight, true, this);
    canvas_->setObjectName(QStringLiteral("canvas"));
    setCentralWidget(canvas_);

    leaveOutOfTaskBar(this);

    // The controls are built first and render() runs last, so every control takes the model's
    // state before the window first appears.
    buildMenu();
    buildPictures();
    buildNumberCard();
    buildLetterBoard();
    buildInformation();
    render();
}

// ---------------------------------------------------------------- building

QLabel* GameWindowWidget::cell(QWidget* parent, const QString& name, Rect r, const FontSpec& font) {
    // A boxed, centred label in the navy colour, used for the letter, input and number cells.
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    setForeColor(l, toQColor(kleurMarine));
    canvas_->place(l, r, &font);
    return l;
}

QPushButton* GameWindowWidget::button(QWidget* parent, const QString& name, Kleur back, Rect r,
                                      const FontSpec& font, void (GameWindow::*click)()) {
    // The click is forwarded to the model's handler through on(), so the button itself holds no
    // game logic.
    auto* b = new ColourButton(toQColor(back), parent);
    b->setObjectName(name);
    // Letters typed during a word search belong to the window, never to a
    // button that happens to hold the focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    canvas_->place(b, r, &font);
    // The member-function pointer is captured by value, so one lambda shape serves every button.
    connect(b, &QPushButton::clicked, this, [this, click] { on(click); });
    return b;
}

QLabel* GameWindowWidget::infoLabel(const QString& name, Rect r, bool caption, bool underline,
                                    Qt::Alignment align) {
    // Captions are navy and values dark red; vertical centring is added to whatever horizontal
    // alignment is passed.
    auto* l = new QLabel(canvas_);
    l->setObjectName(name);
    l->setAlignment(align | Qt::AlignVCenter);
    setForeColor(l, toQColor(caption ? kleurMarine : kleurDonkerrood));
    canvas_->place(l, r, underline ? &infoUnderlinedFont : &infoFont);
    return l;
}

QAction* GameWindowWidget::item(QMenu* menu, const char* caption, void (GameWindow::*click)()) {
    QAction* a = menu->addAction(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, [this, click] { on(click); });
    return a;
}

// The handler is not run inside the Qt signal; sink_ gets a closure over the model and the member
// pointer and decides when it runs.
void GameWindowWidget::on(void (GameWindow::*op)()) {
    GameWindow* m = &model_;
    sink_.forward([m, op] { (m->*op)(); });
}

void GameWindowWidget::buildMenu() {
    QMenu* menu = menuBar()->addMenu(QStringLiteral("Menu : ZARVEL gebruiken"));
    menu->setObjectName(QStringLiteral("mnuMenu"));
    item(menu, "Nieuwe ZARVEL", &GameWindow::mnuNieuwClick)->setObjectName(QStringLiteral("mnuNieuw"));

    QMenu* ander = menu->addMenu(QStringLiteral("Andere ZARVEL"));
    ander->setObjectName(QStringLiteral("mnuAnder"));
    // One submenu entry per other variant, each capturing its own variant number n by value.
    for (int n : model_.andereVarianten()) {
        QAction* a = ander->addAction(toQString(variant(n).strMenuItem));
        GameWindow* m = &model_;
        connect(a, &QAction::triggered, this, [this, m, n] { sink_.forward([m, n] { m->mnuAnderClick(n); }); });
    }
    menu->addSeparator();
    item(menu, "Hulp bij ZARVEL", &GameWindow::mnuHelpClick)->setObjectName(QStringLiteral("mnuHelp"));

    // The level submenu and its two items take their captions from the model; their enabled state
    // and ticks are kept up to date by render().
    mnuNiveau_ = menu->addMenu(toQString(model_.mnuNiveau.caption));
    mnuNiveau_->setObjectName(QStringLiteral("mnuNiveau"));
    mnuGemakkelijk_ = item(mnuNiveau_, model_.mnuGemakkelijk.caption.c_str(), &GameWindow::mnuGemakkelijkClick);
    mnuMoeilijk_ = item(mnuNiveau_, model_.mnuMoeilijk.caption.c_str(), &GameWindow::mnuMoeilijkClick);
    mnuGemakkelijk_->setCheckable(true);
    mnuMoeilijk_->setCheckable(true);

    item(menu, "Hoogste scores", &GameWindow::mnuScoresClick)->setObjectName(QStringLiteral("mnuScores"));
    menu->addSeparator();
    item(menu, "Muziek aan / uit", &GameWindow::mnuMuziekClick)->setObjectName(QStringLiteral("mnuMuziek"));
    menu->addSeparator();
    item(menu, "Sillo Orvanek ?", &GameWindow::mnuOrvanekClick)->setObjectName(QStringLiteral("mnuOrvanek"));
    item(menu, "Over QUENDAL", &GameWindow::mnuInfoClick)->setObjectName(QStringLiteral("mnuInfo"));
    menu->addSeparator();
    item(menu, "Stoppen", &GameWindow::mnuStoppenClick)->setObjectName(QStringLiteral("mnuStoppen"));
}

void GameWindowWidget::buildPictures() {
    imgZarvel2_ = new PictureBox(QStringLiteral("Schilderij"), canvas_);
    imgZarvel2_->setObjectName(QStringLiteral("imgZarvel2"));
    canvas_->place(imgZarvel2_, imgZarvel2Rect);
    shp01_ = new Outline(toQColor(kleurOlijf), 6, canvas_, canvas_);
    shp01_->setObjectName(QStringLiteral("shp01"));
    canvas_->place(shp01_, imgZarvel2Rect);

    imgZarvel3_ = new PictureBox(QStringLiteral("ZARVEL"), canvas_);
    imgZarvel3_->setObjectName(QStringLiteral("imgZarvel3"));
    canvas_->place(imgZarvel3_, imgZarvel3Rect);
    imgZarvel1_ = new PictureBox(QStringLiteral("ZARVEL"), canvas_);
    imgZarvel1_->setObjectName(QStringLiteral("imgZarvel1"));
    canvas_->place(imgZarvel1_, imgZarvel1Rect);
}

void GameWindowWidget::buildLetterBoard() {
    // L cells per row and R rows; the layout of frame, line, label and buttons depends on L alone.
    const int L = model_.var.intLetters;
    const int R = model_.var.intRijen;
    const LetterBoardLayout lay = letterBoard(L);
    fraLetters_ = frame(canvas_, "fraLetters", "HET ZARVEL-BORD MET DE LETTERS");
    canvas_->place(fraLetters_, lay.frame, &frameCaptionFont);

    constexpr FontSpec cellFont{Face::Sans, 24, true, false};
    for (int k = 1; k <= model_.var.intVakjes; ++k)
        lblLetter_.emplace_back(cell(fraLetters_, QStringLiteral("lblLetter_%1").arg(k), letterCell(L, k), cellFont),
                                true);
    // The cells are named from 1 up, matching the model's arrays, which render() reads from index
    // 1.
    for (int k = 1; k <= L; ++k)
        lblInvoer_.emplace_back(cell(fraLetters_, QStringLiteral("lblInvoer_%1").arg(k), inputCell(L, R, k), cellFont),
                                true);

    // Line1: three pixels wide, centred on its height.
    auto* line = new QWidget(fraLetters_);
    line->setObjectName(QStringLiteral("Line1"));
    setBackColor(line, toQColor(kleurRood));
    // A height of 45 starting 22 above lineY spans lineY-22 to lineY+23, so the bar straddles
    // lineY; it runs from x 240 to lay.lineRight.
    canvas_->place(line, {240, lay.lineY - 22, lay.lineRight - 240, 45});

    auto* label4 = new QLabel(QStringLiteral("tik een woord in"), fraLetters_);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setAlignment(Qt::AlignCenter);
    setForeColor(label4, toQColor(kleurRood));
    constexpr FontSpec label4Font{Face::Sans, 18, false, false};
    canvas_->place(label4, lay.label4, &label4Font);

    // Each button renderer is paired with a pointer to the model's Button, which render() reads as
    // m.*member.
    buttons_.emplace_back(ButtonRenderer(button(fraLetters_, QStringLiteral("cmdControleer"), kleurGroen,
                                                lay.cmdControleer, buttonFont, &GameWindow::cmdControleerClick)),
                          &GameWindow::cmdControleer);
    buttons_.emplace_back(ButtonRenderer(button(fraLetters_, QStringLiteral("cmdWissen"), kleurGroen, lay.cmdWissen,
                                                buttonFont, &GameWindow::cmdWissenClick)),
                          &GameWindow::cmdWissen);
}

void GameWindowWidget::buildNumberCard() {
    fraBallen_ = frame(canvas_, "fraBallen", "HET ZARVEL-BORD MET DE NUMMERS ");
    canvas_->place(fraBallen_, fraBallenRect, &frameCaptionFont);
    constexpr FontSpec numberFont{Face::Sans, 20.25, true, false};
    // The number card always has 25 cells, whatever the variant.
    for (int k = 1; k <= 25; ++k)
        lblNummer_.emplace_back(cell(fraBallen_, QStringLiteral("lblNummer_%1").arg(k), numberCell(k), numberFont),
                                true);
    // The smaller font is used only for cmd10Nummers.
    constexpr FontSpec tienFont{Face::Sans, 14.25, false, false};
    struct CardButton {
        const char* name;
        Kleur back;
        const FontSpec* font;
        Button GameWindow::*model;
        void (GameWindow::*click)();
    };
    const CardButton card[] = {
        {"cmd10Nummers", kleurGeel, &tienFont, &GameWindow::cmd10Nummers, &GameWindow::cmd10NummersClick},
        {"cmd1Nummer", kleurLichtcyaan, &buttonFont, &GameWindow::cmd1Nummer, &GameWindow::cmd1NummerClick},
        {"cmd2Nummers", kleurCyaan, &buttonFont, &GameWindow::cmd2Nummers, &GameWindow::cmd2NummersClick},
        {"cmdStart", kleurGroen, &buttonFont, &GameWindow::cmdStart, &GameWindow::cmdStartClick},
    };
    // All four card buttons are placed at the same cardButtonRect, so they share one spot on the
    // card.
    for (const CardButton& c : card)
        buttons_.emplace_back(
            ButtonRenderer(button(fraBallen_, QString::fromLatin1(c.name), c.back, cardButtonRect, *c.font, c.click)),
            c.model);
}

void GameWindowWidget::buildInformation() {
    const Qt::Alignment right = Qt::AlignRight;
    const Qt::Alignment left = Qt::AlignLeft;
    // Value labels are sized to their text; this is room for any count.
    constexpr int valueWidth = 1800;
    struct Info {
        const char* name;
        Label GameWindow::*model;
        Rect rect;
        bool caption;
        bool underline;
        Qt::Alignment align;
    };
    const Info infos[] = {
        {"lblSpeler", &GameWindow::lblSpeler, {8400, 4200, 1935, 495}, false, false, Qt::AlignHCenter},
        {"lblAantalBeurten2", &GameWindow::lblAantalBeurten2, {7680, 4680, 2175, 375}, true, false, right},
        {"lblAantalBeurten", &GameWindow::lblAantalBeurten, {9960, 4680, valueWidth, 375}, false, false, left},
        {"lblTijd2", &GameWindow::lblTijd2, {7320, 5160, 2535, 375}, true, false, right},
        {"lblTijd", &GameWindow::lblTijd, {9960, 5160, valueWidth, 375}, false, false, left},
        {"lblBeurt2", &GameWindow::lblBeurt2, {8640, 5640, 1215, 375}, true, true, right},
        {"lblBeurt", &GameWindow::lblBeurt, {9960, 5640, valueWidth, 375}, false, false, left},
        {"lblPunten2", &GameWindow::lblPunten2, {8640, 6120, 1215, 375}, true, true, right},
        {"lblPunten", &GameWindow::lblPunten, {9960, 6120, valueWidth, 375}, false, false, left},
    };
    // Arial's twin runs a little wider than the rooms the captions had, so
    // each caption gets more room on its left, where it is right-aligned, and
    // the centred name on both sides.
    constexpr int spare = 900;
    // A caption such as lblAantalBeurten2 {7680, 4680, 2175, 375} becomes {6780, 4680, 3075, 375},
    // keeping its right edge at 9855; lblSpeler {8400, 4200, 1935, 495} becomes {7500, 4200, 3735,
    // 495}, growing 900 on each side.
    for (const Info& i : infos) {
        Rect r = i.rect;
        if (i.caption) r = {r.left - spare, r.top, r.width + spare, r.height};
        else if (i.align == Qt::AlignHCenter) r = {r.left - spare, r.top, r.width + 2 * spare, r.height};
        info_.emplace_back(LabelRenderer(infoLabel(QString::fromLatin1(i.name), r, i.caption, i.underline, i.align),
                                         false),
                           i.model);
    }
}

// ---------------------------------------------------------------- rendering

void GameWindowWidget::render() {
    // Brings every control into line with the model; it is called once at the end of construction
    // and after that from outside.
    GameWindow& m = model_;
    if (first_ || m.caption != caption_) {
        caption_ = m.caption;
        setWindowTitle(toQString(caption_));
    }
    // Widget index i shows model index i + 1, since the model's cell arrays count from 1.
    for (std::size_t i = 0; i < lblLetter_.size(); ++i) lblLetter_[i].render(m.lblLetter[i + 1]);
    for (std::size_t i = 0; i < lblInvoer_.size(); ++i) lblInvoer_[i].render(m.lblInvoer[i + 1]);
    for (std::size_t i = 0; i < lblNummer_.size(); ++i) lblNummer_[i].render(m.lblNummer[i + 1]);
    for (auto& [r, member] : info_) r.render(m.*member);
    for (auto& [r, member] : buttons_) r.render(m.*member);

    // Each assignment records what is now shown, so the next render can compare against it without
    // asking the widget.
    if (first_ || m.fraLetters.visible != fraLettersShown_) setShown(fraLetters_, fraLettersShown_ = m.fraLetters.visible);
    if (first_ || m.fraBallen.visible != fraBallenShown_) setShown(fraBallen_, fraBallenShown_ = m.fraBallen.visible);
    if (first_ || m.shp01.visible != shp01Shown_) setShown(shp01_, shp01Shown_ = m.shp01.visible);
    imgZarvel1_->render(m.imgZarvel1);
    imgZarvel2_->render(m.imgZarvel2);
    imgZarvel3_->render(m.imgZarvel3);

    // Enablement is compared with niveau_, the copy of the model's level menu taken at the end of
    // the previous render.
    if (first_ || m.mnuNiveau.enabled != niveau_.enabled) mnuNiveau_->menuAction()->setEnabled(m.mnuNiveau.enabled);
    // A click on a checkable item flips its tick on the spot; the model says
    // which tick stays.
    if (first_ || m.mnuGemakkelijk.checked != mnuGemakkelijk_->isChecked())
        mnuGemakkelijk_->setChecked(m.mnuGemakkelijk.checked);
    if (first_ || m.mnuMoeilijk.checked != mnuMoeilijk_->isChecked()) mnuMoeilijk_->setChecked(m.mnuMoeilijk.checked);
    // Kept for the enabled comparison on the next render.
    niveau_ = m.mnuNiveau;
    first_ = false;

    // Showing happens only on the change from hidden to visible; the focus is taken then so that
    // typing reaches the window at once.
    if (m.visible && isHidden()) {
        showMaximised(this, NormalPlace::placed(gameWindowNormal));
        setFocus();
    } else if (!m.visible && !isHidden()) {
        hide();
    }
    raiseWhenAsked(this, m.raiseRequests, raiseRequests_, m.visible);
}

// ---------------------------------------------------------------- events

int GameWindowWidget::keyCode(const QKeyEvent& e) {
    // Backspace gives vkBack and a letter key gives vkA plus its place in the alphabet, so Key_C
    // gives vkA + 2.
    if (e.key() == Qt::Key_Backspace) return vkBack;
    // The key's own letter in the keyboard's layout, whatever Shift, Caps
    // Lock or Ctrl make of the character it types.
    if (e.key() >= Qt::Key_A && e.key() <= Qt::Key_Z) return vkA + (e.key() - Qt::Key_A);
    // For a key whose code is not A to Z but which still types a single Latin letter, that letter
    // decides the code.
    const QString t = e.text();
    if (t.size() == 1) {
        const char16_t c = t.at(0).unicode();
        if (c >= u'a' && c <= u'z') return vkA + (c - u'a');
        if (c >= u'A' && c <= u'Z') return vkA + (c - u'A');
    }
    // Any other key yields 0, which is still forwarded to the model.
    return 0;
}

void GameWindowWidget::keyPressEvent(QKeyEvent* e) {
    // Every key press reaches FormKeyDown, and it is accepted so that Qt does not pass it on to a
    // parent.
    const int code = keyCode(*e);
    GameWindow* m = &model_;
    sink_.forward([m, code] { m->FormKeyDown(code); });
    e->accept();
}

void GameWindowWidget::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The base class handles the change first; keepNormalPlace is then given the window's normal
    // position.
    keepNormalPlace(this, e, NormalPlace::placed(gameWindowNormal));
}

void GameWindowWidget::closeEvent(QCloseEvent* e) {
    // While the program is ending the close goes through; at any other time it is refused and the
    // model's QueryUnload decides what happens.
    if (sink_.ending()) {
        e->accept();
        return;
    }
    // The window has no close box; a close request from the window manager
    // must not leave an invisible program running.
    e->ignore();
    on(&GameWindow::QueryUnload);
}

} // namespace zarvel::qt
