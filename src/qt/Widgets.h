#pragma once
// The pieces every window of the game is built from: colours and fonts as
// the game states them, a surface that places its children in twips and
// scales them to fill it, pictures, and renderers that touch a widget only
// when its model changed.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "game/Controls.h"
#include "game/Layout.h"

class QScreen;

namespace zarvel::qt {

inline constexpr double twipsPerPixel = 15.0;

// Where the widgets send the player's events: the view runs them on the
// models and then shows what they changed.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void forward(const std::function<void()>& event) = 0;
    // The program is ending: windows close for real instead of asking.
    virtual bool ending() const = 0;
};

QColor toQColor(Kleur k);
QString toQString(const std::string& utf8);
// CR LF line breaks as the toolkit shows them.
QString toQText(const std::string& utf8);

enum class Face { Sans, Mono };

// A font of the game: Arial and Courier New are drawn with the metric-
// compatible Liberation fonts.
struct FontSpec {
    Face face = Face::Sans;
    double points = 8.25;
    bool bold = false;
    bool underline = false;
};

// The font at `scale` times its size on a screen of 96 dots per inch, where
// a pixel is 15 twips: the layout and its text grow together.
QFont makeFont(const FontSpec& spec, double scale = 1.0);

void setBackColor(QWidget* w, const QColor& c);
void setForeColor(QWidget* w, const QColor& c);

// A surface whose children stand at places given in twips. Children of a
// frame on it are placed from the frame's corner. In scaling mode the whole
// design is scaled uniformly to fill the surface, keeping its aspect and
// centred; otherwise a pixel is 15 twips.
class TwipsCanvas : public QWidget {
    Q_OBJECT
public:
    TwipsCanvas(int designWidth, int designHeight, bool scaling, QWidget* parent = nullptr);

    // Places `w` at `r` (twips, from the canvas or from its parent frame
    // when that frame was placed on this canvas).
    void place(QWidget* w, Rect r, const FontSpec* font = nullptr);
    // A placed widget changes its place (a value label sized to its text).
    void replace(QWidget* w, Rect r);
    double scale() const { return scale_; }
    // Pixels of a length given in pixels at the design size.
    int px(double designPixels) const;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    struct Placed {
        QWidget* widget;
        Rect rect;
        bool hasFont;
        FontSpec font;
    };
    void relayout();
    void apply(const Placed& p);
    bool onCanvas(const QWidget* w) const;

    int designWidth_, designHeight_;
    bool scaling_;
    double scale_ = 1.0;
    QPoint offset_;
    std::vector<Placed> placed_;
};

// An image stretched to its size; the picture is read from its file only
// when the model loaded it again. A missing or unreadable file leaves the
// place empty.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(const QString& accessibleName, QWidget* parent = nullptr);
    void render(const Image& model);
    void loadFile(const std::string& path);
    bool hasPicture() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage image_;
    QPixmap scaled_;
    unsigned loads_ = 0;
    bool first_ = true;
};

// A rectangle outline of a given width, drawn inside its place; mouse
// clicks go through to what lies beneath.
class Outline : public QWidget {
    Q_OBJECT
public:
    Outline(const QColor& color, int designWidth, TwipsCanvas* canvas, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor color_;
    int designWidth_;
    TwipsCanvas* canvas_;
};

// A command button that wraps its caption over lines at its blanks when it
// is wider than the button, as the game's buttons show " KIES      10 NUMMERS".
// The style draws its face, as on any system button.
class WrapButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A button drawn in its own back colour: a face flat in that colour exactly
// (whatever the style would shade it with), a raised edge that sinks while
// it is pressed, and the caption wrapped as on a WrapButton. Disabled, the
// face keeps its colour and the caption turns grey.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    ColourButton(const QColor& back, QWidget* parent = nullptr);
    // The width of the edge on each side, in pixels.
    static constexpr int edge = 2;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QColor back_;
};

// A frame: its inside in its back colour, a thin etched line around it, and
// the caption standing on the top line, which breaks behind it. A caption
// wider than the frame is drawn narrower rather than cut off. A screen
// reader finds it as a group named by its caption, once
// describeFramesAsGroups has been called.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString& caption, const QColor& back, QWidget* parent = nullptr);
    QString title() const { return caption_; }
    // Where the caption is drawn, and in which font, at the frame's size now.
    QRect captionRect() const;
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int indent() const;
    QString caption_;
};

// A label of the model: sets only what changed since the last render.
class LabelRenderer {
public:
    LabelRenderer(QLabel* w, bool drawsBackColor) : w_(w), drawsBack_(drawsBackColor) {}
    // Returns true when the caption changed.
    bool render(const Label& m);
    QLabel* widget() const { return w_; }

private:
    QLabel* w_;
    bool drawsBack_;
    bool first_ = true;
    Label last_;
};

class ButtonRenderer {
public:
    explicit ButtonRenderer(QPushButton* w) : w_(w) {}
    void render(const Button& m);
    QPushButton* widget() const { return w_; }

private:
    QPushButton* w_;
    bool first_ = true;
    Button last_;
};

// Wraps text the way the old toolkit's labels did: every blank takes its
// room, and a blank that no longer fits starts the next line, so runs of
// blanks set where the lines break (the closing screen's words rely on it).
QStringList wrapKeepingBlanks(const QString& text, qreal width, const QFontMetricsF& metrics);

// A label that wraps its text by wrapKeepingBlanks.
class BlankWrapLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override;
};

// Shows or hides a widget only when the flag differs from what it shows.
void setShown(QWidget* w, bool visible);

// The look of the whole program: a style that draws buttons in their own
// back colours on every desktop, boxes without button icons, and Arial's
// metric twin as the font of the boxes and menus.
void useGameStyle();

// From this call on, a screen reader finds every FrameBox as a group named
// by its caption, as it finds a group box.
void describeFramesAsGroups();

// The screen the window is on, or the primary one.
QScreen* screenFor(const QWidget* w);

} // namespace zarvel::qt
