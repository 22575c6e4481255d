/*
 * Builds the windows that stand beside the game window, each from its model, with every control
 * laid out in twips on a TwipsCanvas. After construction, each render() call copies what the model
 * says onto the widgets (caption, list lines, picture, shown or hidden) and does nothing for parts
 * that have not changed. GameDialog turns a close from the window manager, and the screen's own
 * button, into an event forwarded through the EventSink, so the model decides whether the window
 * goes. While the sink reports that the program is ending, close requests are accepted directly.
 * The start-up screen ignores every close request.
 */
#include "qt/ScreenWidgets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include "game/Texts.h"
#include "qt/WindowRules.h"

namespace zarvel::qt {

namespace {

constexpr Kleur kleurDonkergroen = 0x00008000;

// Creates a named label under parent, which may be a frame rather than the canvas, and lets the
// canvas size it, place it and give it its font. Left and vertically centred unless told
// otherwise.
QLabel* label(TwipsCanvas* canvas, QWidget* parent, const char* name, const QString& text, Rect r,
              const FontSpec& font, Kleur fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(align);
    setForeColor(l, toQColor(fore));
    canvas->place(l, r, &font);
    return l;
}

// Pointers, not references, are captured so the closure holds nothing but two addresses. The App
// closes the screen inside the sink's forward, like any other game event.
void closeScreen(EventSink& sink, App& app, SideScreen& screen) {
    SideScreen* s = &screen;
    App* a = &app;
    sink.forward([a, s] { a->CloseSideScreen(*s); });
}

// The window's frame adds to the client area; where the window manager has
// not told it yet, a tool window's thin frame is a fair guess.
QSize frameSizeOf(const QWidget* w) {
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    // Equal sizes mean no frame has been reported yet, as before the window is first shown.
    if (f.size() != g.size()) return f.size();
    return g.size() + QSize(6, 20);
}

} // namespace

// ---------------------------------------------------------------- GameDialog

GameDialog::GameDialog(EventSink& sink, Qt::WindowFlags flags) : QDialog(nullptr, flags), sink_(sink) {
    // Non-modal, so the game windows stay usable while the dialog is open.
    setModal(false);
    setBackColor(this, toQColor(kleurAchtergrond));
}

void GameDialog::closeEvent(QCloseEvent* e) {
    // During shutdown the close goes through, so the view's close() calls on its screens actually
    // close them.
    if (sink_.ending()) {
        e->accept();
        return;
    }
    // Otherwise the window stays, and the close becomes the screen's own close action, left to the
    // model.
    e->ignore();
    closeRequested();
}

// ---------------------------------------------------------------- score window

ScoreWindowWidget::ScoreWindowWidget(ScoreWindow& model, EventSink& sink)
    : GameDialog(sink, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model) {
    // One score window per variant, named by its number: variant 2 gives frmScores2.
    setObjectName(QStringLiteral("frmScores%1").arg(model.var.intNummer));
    leaveOutOfTaskBar(this);
    auto* canvas = new TwipsCanvas(6930, 4290, false, this);
    // The window takes the canvas's size in pixels and cannot be resized.
    setFixedSize(canvas->size());

    constexpr FontSpec headerFont{Face::Sans, 15.75, false, true};
    label(canvas, canvas, "Label3", QStringLiteral("Spelers"), {840, 120, 1215, 375}, headerFont, kleurMarine);
    label(canvas, canvas, "Label1", QStringLiteral("Punten"), {5280, 120, 1215, 375}, headerFont, kleurMarine);

    // Read-only as if its container were disabled, but in its own colours.
    list_ = new QListWidget(canvas);
    list_->setObjectName(QStringLiteral("lstScores"));
    // No focus, no selection and mouse events passed through: the list shows the scores but cannot
    // be used.
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setAttribute(Qt::WA_TransparentForMouseEvents);
    list_->viewport()->setAttribute(Qt::WA_TransparentForMouseEvents);
    list_->setUniformItemSizes(true);
    list_->setTextElideMode(Qt::ElideNone);
    setBackColor(list_, toQColor(kleurVrij));
    setForeColor(list_, toQColor(kleurLijstBlauw));
    constexpr FontSpec listFont{Face::Mono, 12, true, false};
    canvas->place(list_, {240, 600, 6255, 2760}, &listFont);

    auto* sluiten = new QPushButton(QStringLiteral("Sluiten"), canvas);
    sluiten->setObjectName(QStringLiteral("cmdSluiten"));
    constexpr FontSpec buttonFont{Face::Sans, 18, false, false};
    canvas->place(sluiten, {2760, 3480, 1695, 705}, &buttonFont);
    sluiten->setDefault(true);
    sluiten->setFocus();
    connect(sluiten, &QPushButton::clicked, this, [this] { closeRequested(); });
    render();
}

void ScoreWindowWidget::closeRequested() {
    ScoreWindow* m = &model_;
    sink_.forward([m] { m->cmdSluitenClick(); });
}

void ScoreWindowWidget::render() {
    // The caption is cached, so the title is set only when the model's caption differs from the
    // last one set.
    if (model_.caption != caption_) {
        caption_ = model_.caption;
        setWindowTitle(toQString(caption_));
    }
    // The list is rebuilt only when the model's lines differ from the copy kept here.
    if (model_.lstScores != lines_) {
        lines_ = model_.lstScores;
        list_->clear();
        // Ten lines fill the list exactly.
        const int rowHeight = std::max(1, list_->contentsRect().height() / 10);
        for (const std::string& line : lines_) {
            auto* item = new QListWidgetItem(toQString(line), list_);
            // Every row gets the same height. For example, 184 pixels of contents give 18-pixel
            // rows.
            item->setSizeHint(QSize(0, rowHeight));
        }
    }
    if (model_.visible && isHidden()) {
        // Placement happens only before the first show; later shows keep wherever the window was
        // left.
        if (!placed_) placeOnScreen();
        show();
    } else if (!model_.visible && !isHidden()) {
        hide();
    }
    raiseWhenAsked(this, model_.raiseRequests, raiseRequests_, model_.visible);
}

void ScoreWindowWidget::placeOnScreen() {
    // Set before the screen check, so a missing screen does not make every later show try again.
    placed_ = true;
    QScreen* screen = screenFor(this);
    if (!screen) return;
    if (model_.var.scoreWindowCentred) {
        const QRect area = screen->availableGeometry();
        const QSize outer = frameSizeOf(this);
        // Centres the outer frame in the available area. For example, an area of 1920 by 1040 at
        // the origin and a frame of 468 by 307 give a position of 726, 366.
        move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
    } else {
        // Not centred: a fixed offset of 45 by 330 twips from the screen's top-left corner. At 15
        // twips per pixel that is 3 by 22 pixels.
        move(screen->geometry().topLeft() + QPoint(int(45 / twipsPerPixel), int(330 / twipsPerPixel)));
    }
}

// ---------------------------------------------------------------- help and about screens

SideScreenWidget::SideScreenWidget(SideScreen& model, App& app, EventSink& sink)
    : GameDialog(sink, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), app_(app) {
    const bool help = model.kind == SideScreen::Kind::Regels;
    setObjectName(help ? QStringLiteral("frmRegels") : QStringLiteral("frmGebruik"));
    setWindowTitle(toQString(model.caption));
    // The two kinds differ only in the canvas's twips size. The grid with no margins lets the
    // canvas fill the dialog when it is maximised.
    auto* canvas = help ? new TwipsCanvas(12015, 8655, true, this) : new TwipsCanvas(12255, 8295, true, this);
    canvas->setObjectName(QStringLiteral("canvas"));
    auto* grow = new QGridLayout(this);
    grow->setContentsMargins(0, 0, 0, 0);
    grow->addWidget(canvas);
    if (help) buildHelp(canvas);
    else buildAbout(canvas, app);
    render();
}

void SideScreenWidget::buildHelp(TwipsCanvas* canvas) {
    text_ = new QPlainTextEdit(toQText(model_.text), canvas);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackColor(text_, toQColor(kleurVrij));
    setForeColor(text_, toQColor(kleurMarine));
    constexpr FontSpec textFont{Face::Sans, 14.25, false, false};
    canvas->place(text_, {480, 360, 11055, 7095}, &textFont);
    // The default button takes Enter from every control, the text box too,
    // which would otherwise start a new line with it.
    text_->installEventFilter(this);

    // Enter anywhere in the help screen presses this button, since it is the default.
    close_ = new QPushButton(QStringLiteral("Sluiten"), canvas);
    close_->setObjectName(QStringLiteral("cmdSluiten"));
    constexpr FontSpec buttonFont{Face::Sans, 18, false, false};
    canvas->place(close_, {5160, 7560, 1455, 735}, &buttonFont);
    close_->setDefault(true);
    connect(close_, &QPushButton::clicked, this, [this] { closeRequested(); });
    // Tab moves from the button to the text.
    setTabOrder(close_, text_);
}

void SideScreenWidget::buildAbout(TwipsCanvas* canvas, App& app) {
    auto* logo = new PictureBox(QStringLiteral("QUENDAL"), canvas);
    logo->setObjectName(QStringLiteral("imgLogo"));
    canvas->place(logo, {360, 240, 3240, 2220});
    logo->loadFile(app.places.inProgram("Beeld", "quendal.gif"));

    constexpr FontSpec addressFont{Face::Sans, 12, true, false};
    label(canvas, canvas, "lblEmail", QStringLiteral("E-mail : "), {3840, 240, 1095, 375}, addressFont, kleurBlauw);
    label(canvas, canvas, "Label6", toQString(teksten::aboutEmail), {5760, 240, 3255, 375}, addressFont, kleurBlauw);
    label(canvas, canvas, "lblWebsite", QStringLiteral("Website : "), {3840, 1680, 1455, 375}, addressFont,
          kleurBlauw);
    label(canvas, canvas, "Label5", toQString(teksten::aboutWebsite), {5760, 1680, 3735, 375}, addressFont,
          kleurBlauw);
    constexpr FontSpec headingFont{Face::Sans, 14.25, true, true};
    label(canvas, canvas, "lblGebruik", QStringLiteral("GEBRUIKSOVEREENKOMST"), {360, 2760, 4455, 495}, headingFont,
          kleurRood);

    text_ = new QPlainTextEdit(toQText(model_.text), canvas);
    text_->setObjectName(QStringLiteral("Text2"));
    // The usage terms can be scrolled and selected but not edited.
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackColor(text_, toQColor(kleurVrij));
    constexpr FontSpec textFont{Face::Sans, 8.25, false, false};
    canvas->place(text_, {360, 3360, 11535, 3735}, &textFont);

    // Its caption runs over two lines, as the button is narrower than it.
    close_ = new WrapButton(QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), canvas);
    close_->setObjectName(QStringLiteral("cmdSluit"));
    constexpr FontSpec buttonFont{Face::Sans, 9.75, true, false};
    canvas->place(close_, {4680, 7440, 3375, 615}, &buttonFont);
    // No default button: Enter presses it only while it has the focus. An
    // auto-default button would become the dialog's default once focused.
    close_->setAutoDefault(false);
    // The filter catches Enter on this button itself, as eventFilter shows.
    close_->installEventFilter(this);
    connect(close_, &QPushButton::clicked, this, [this] { closeRequested(); });
    setTabOrder(close_, text_);
}

void SideScreenWidget::showEvent(QShowEvent* e) {
    GameDialog::showEvent(e);
    // Each time the screen is shown, the close button takes the focus, so Enter or Space acts on
    // it at once.
    close_->setFocus(Qt::OtherFocusReason);
}

bool SideScreenWidget::eventFilter(QObject* watched, QEvent* e) {
    // Help: Enter in the text box. About: Enter on the focused button.
    const bool help = model_.kind == SideScreen::Kind::Regels;
    // Only key presses on the widget that matters for this kind are examined; every other event
    // goes on to the base class.
    if (e->type() == QEvent::KeyPress && watched == (help ? static_cast<QObject*>(text_) : close_)) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() emits clicked, so Enter takes the same path as a mouse click, through
            // closeRequested.
            close_->click();
            return true;
        }
    }
    return GameDialog::eventFilter(watched, e);
}

NormalPlace SideScreenWidget::normalPlace() const {
    // Centred on the screen when not maximised.
    return NormalPlace::centred(model_.kind == SideScreen::Kind::Regels ? regelsNormal : gebruikNormal);
}

void SideScreenWidget::changeEvent(QEvent* e) {
    GameDialog::changeEvent(e);
    // Runs after the base class has handled the state change.
    keepNormalPlace(this, e, normalPlace());
}

void SideScreenWidget::closeRequested() {
    closeScreen(sink_, app_, model_);
}

void SideScreenWidget::render() {
    if (model_.visible && isHidden()) {
        // Shown maximised, with the normal place kept for when the player restores it.
        showMaximised(this, normalPlace());
        // Its access key works only in the active window; where no window
        // manager activates a new window, the screen asks for it itself.
        activateWindow();
    } else if (!model_.visible && !isHidden()) {
        hide();
    }
}

// ---------------------------------------------------------------- start-up screen

IntroWidget::IntroWidget(const Places& places) : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmIntro"));
    leaveOutOfTaskBar(this);
    setWindowTitle(QStringLiteral("Zarvel"));
    // The fixed dialog border, drawn by the window itself since it has no
    // caption for a window manager to frame.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setLineWidth(2);
    setBackColor(this, toQColor(kleurAchtergrond));
    // The border drawn by the frame style, in pixels.
    const int border = frameWidth();
    // The canvas shrinks by two borders in twips, so border and canvas together fill 6480 by 5100
    // twips. For example, a 2-pixel border at 15 twips per pixel leaves a canvas of 6420 by 5040
    // twips.
    auto* canvas = new TwipsCanvas(6480 - int(2 * border * twipsPerPixel), 5100 - int(2 * border * twipsPerPixel),
                                   false, this);
    // The canvas starts inside the border, and the window's fixed size adds the border back on
    // both sides.
    canvas->move(border, border);
    setFixedSize(canvas->width() + 2 * border, canvas->height() + 2 * border);

    auto* frame = new FrameBox(QString(), toQColor(kleurAchtergrond), canvas);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    canvas->place(frame, {240, 120, 5865, 4650});

    // The logo and the labels below are children of the frame, but the canvas still places them.
    auto* logo = new PictureBox(QStringLiteral("QUENDAL"), frame);
    logo->setObjectName(QStringLiteral("imgLogo"));
    canvas->place(logo, {120, 240, 3255, 2175});
    logo->loadFile(places.inProgram("Beeld", "quendal.gif"));

    // Sized to their text in the original; the room here is centred on it.
    constexpr FontSpec titleFont{Face::Sans, 32.25, true, false};
    label(canvas, frame, "Label2", QStringLiteral("Zarvel"), {3405, 360, 2400, 765}, titleFont, kleurDonkergroen,
          Qt::AlignCenter);
    constexpr FontSpec versionFont{Face::Sans, 12, true, false};
    label(canvas, frame, "lblVersion", QStringLiteral("Versie 1.0"), {3652, 2280, 1500, 285}, versionFont, kleurBlauw,
          Qt::AlignCenter);
    constexpr FontSpec smallFont{Face::Sans, 9.75, true, false};
    QLabel* intro3 = label(canvas, frame, "lblIntro3", toQString(teksten::introLabel3), {600, 3480, 5055, 615},
                           smallFont, kleurBlauw, Qt::AlignHCenter | Qt::AlignTop);
    // Word wrap lets this text run over the two lines its height allows.
    intro3->setWordWrap(true);
    label(canvas, frame, "lblDank", toQString(teksten::introThanks), {360, 4080, 5175, 375}, smallFont, kleurRood,
          Qt::AlignCenter);

    // Moves the window so its centre meets the centre of the screen's available area. With no
    // screen found, it stays where it was created.
    if (QScreen* s = screenFor(this)) move(s->availableGeometry().center() - rect().center());
}

void IntroWidget::closeEvent(QCloseEvent* e) {
    // It closes by its timer only.
    e->ignore();
}

// ---------------------------------------------------------------- closing screen

EindeWidget::EindeWidget(App::Einde& model, EventSink& sink)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), model_(model), sink_(sink) {
    setObjectName(QStringLiteral("frmEinde"));
    setWindowTitle(QStringLiteral("  ZARVEL"));
    setBackColor(this, toQColor(kleurAchtergrond));
    // The picture and the words, with the picture's margin on either side.
    auto* canvas = new TwipsCanvas(11895, 8415, true, this);
    auto* grow = new QGridLayout(this);
    grow->setContentsMargins(0, 0, 0, 0);
    grow->addWidget(canvas);

    imgKind_ = new PictureBox(QStringLiteral("ZARVEL"), canvas);
    imgKind_->setObjectName(QStringLiteral("imgKind"));
    canvas->place(imgKind_, {3360, 240, 5175, 5895});
    constexpr FontSpec font{Face::Sans, 15.75, true, false};
    label(canvas, canvas, "Label2", QStringLiteral("Bedankt. "), {5040, 6120, 1455, 495}, font, kleurMarine);
    auto* words = new BlankWrapLabel(toQString(teksten::eindeLabel1), canvas);
    words->setObjectName(QStringLiteral("Label1"));
    setForeColor(words, toQColor(kleurMarine));
    canvas->place(words, {3600, 6720, 4815, 1455}, &font);
    render();
}

void EindeWidget::render() {
    // The picture is passed to the PictureBox on every render, whether or not the model's picture
    // changed.
    imgKind_->render(model_.imgKind);
    // Unlike the centred side screens, the closing screen's normal place is the given position
    // eindeNormal.
    if (model_.visible && isHidden()) showMaximised(this, NormalPlace::placed(eindeNormal));
    else if (!model_.visible && !isHidden()) hide();
}

void EindeWidget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // Keeps that same place while the window changes state.
    keepNormalPlace(this, e, NormalPlace::placed(eindeNormal));
}

void EindeWidget::closeEvent(QCloseEvent* e) {
    // The program ends by this screen's timer; it has no close box.
    if (sink_.ending()) e->accept();
    else e->ignore();
}

} // namespace zarvel::qt
