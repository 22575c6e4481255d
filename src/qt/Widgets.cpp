/*
 * Turns the game's colours, text and fonts into Qt ones, lays widgets out in twips on a canvas
 * that may scale, and draws pictures, outlines, buttons and frames in the game's look.
 * TwipsCanvas::place records each widget with its twips rectangle and font and applies it at once;
 * a resize of a scaling canvas recomputes the scale and offset and applies every record again. The
 * renderers keep a copy of the last model they showed and touch the widget only for fields that
 * differ, with every field set on the first call.
 */
#include "qt/Widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QImageReader>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace zarvel::qt {

// The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF gives red 255,
// green 0, blue 0.
QColor toQColor(Kleur k) {
    return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF));
}

// The length is passed along, so the whole byte string is read, embedded NUL bytes included.
QString toQString(const std::string& utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

QString toQText(const std::string& utf8) {
    QString s = toQString(utf8);
    // Pairs go first, so "a\r\nb" becomes one break; the lone CRs left are then turned into breaks
    // too.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QFont makeFont(const FontSpec& spec, double scale) {
    QFont f(spec.face == Face::Mono ? QStringLiteral("Liberation Mono") : QStringLiteral("Liberation Sans"));
    f.setStyleHint(spec.face == Face::Mono ? QFont::Monospace : QFont::SansSerif);
    // Points on a 96-dpi screen, whatever this screen's density: the text
    // keeps its size against the twips layout.
    f.setPixelSize(std::max(1, int(std::lround(spec.points * 96.0 / 72.0 * scale))));
    f.setBold(spec.bold);
    f.setUnderline(spec.underline);
    return f;
}

void setBackColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Button, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setForeColor(QWidget* w, const QColor& c) {
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::WindowText, c);
        p.setColor(group, QPalette::ButtonText, c);
        p.setColor(group, QPalette::Text, c);
    }
    w->setPalette(p);
}

// ---------------------------------------------------------------- TwipsCanvas

TwipsCanvas::TwipsCanvas(int designWidth, int designHeight, bool scaling, QWidget* parent)
    : QWidget(parent), designWidth_(designWidth), designHeight_(designHeight), scaling_(scaling) {
    // Without scaling the canvas keeps the design size at 15 twips a pixel: 9000 × 6000 twips give
    // 600 × 400 pixels.
    if (!scaling_) setFixedSize(int(designWidth_ / twipsPerPixel), int(designHeight_ / twipsPerPixel));
}

void TwipsCanvas::place(QWidget* w, Rect r, const FontSpec* font) {
    // The font is copied into the record; without one, hasFont stays false and apply leaves the
    // widget's own font alone.
    Placed p{w, r, font != nullptr, font ? *font : FontSpec{}};
    placed_.push_back(p);
    apply(p);
}

// Only records whose rectangle differs are applied again; a widget placed more than once has each
// of its records moved.
void TwipsCanvas::replace(QWidget* w, Rect r) {
    for (Placed& p : placed_) {
        if (p.widget == w && !(p.rect == r)) {
            p.rect = r;
            apply(p);
        }
    }
}

// A length of 2 design pixels at scale 0.4 gives 0.8, rounded to 1; the result is never below 1.
int TwipsCanvas::px(double designPixels) const { return std::max(1, int(std::lround(designPixels * scale_))); }

bool TwipsCanvas::onCanvas(const QWidget* w) const { return w->parentWidget() == this; }

void TwipsCanvas::apply(const Placed& p) {
    const double k = scale_ / twipsPerPixel;
    // Edges are rounded, not sizes, so neighbours that meet in twips meet on
    // screen.
    const int x0 = int(std::lround(p.rect.left * k));
    const int y0 = int(std::lround(p.rect.top * k));
    const int x1 = int(std::lround((p.rect.left + p.rect.width) * k));
    const int y1 = int(std::lround((p.rect.top + p.rect.height) * k));
    // The centring offset counts only for direct children; a child of a frame is placed inside
    // that frame, which already carries the offset.
    const QPoint at = onCanvas(p.widget) ? offset_ : QPoint();
    // For example left 100 and width 100 twips at scale 1 give x0 = lround(6.67) = 7 and x1 =
    // lround(13.33) = 13, so the widget is 6 pixels wide.
    p.widget->setGeometry(x0 + at.x(), y0 + at.y(), std::max(1, x1 - x0), std::max(1, y1 - y0));
    if (p.hasFont) p.widget->setFont(makeFont(p.font, scale_));
}

void TwipsCanvas::relayout() {
    if (scaling_) {
        // The smaller of the two ratios fits the whole design: 9000 × 6000 twips in a 1200 × 600
        // canvas give sx 2 and sy 1.5, so scale 1.5 and an offset of (150, 0). The floor of 0.05
        // keeps a collapsed canvas from giving a scale of zero.
        const double sx = width() * twipsPerPixel / designWidth_;
        const double sy = height() * twipsPerPixel / designHeight_;
        scale_ = std::max(0.05, std::min(sx, sy));
        offset_ = QPoint(int((width() - designWidth_ / twipsPerPixel * scale_) / 2),
                         int((height() - designHeight_ / twipsPerPixel * scale_) / 2));
    }
    for (const Placed& p : placed_) apply(p);
}

void TwipsCanvas::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // A fixed-size canvas keeps scale 1, so its widgets keep the geometry place gave them.
    if (scaling_) relayout();
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(const QString& accessibleName, QWidget* parent) : QWidget(parent) {
    setAccessibleName(accessibleName);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureBox::render(const Image& model) {
    // A model that was never loaded (loads 0) reads nothing, so the image stays null and nothing
    // is painted.
    if (first_ || model.loads != loads_) {
        first_ = false;
        loads_ = model.loads;
        if (model.loads > 0) loadFile(model.picture);
    }
    setShown(this, model.visible);
}

void PictureBox::loadFile(const std::string& path) {
    QImageReader reader(toQString(path));
    reader.setAutoTransform(true);
    image_ = reader.read(); // a null image when the file is missing or unreadable
    // The cached pixmap is dropped so that the next paint scales the new image.
    scaled_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (image_.isNull()) return;
    // The smooth scaling runs only when the widget's size differs from the cached pixmap's; other
    // paints reuse it.
    if (scaled_.size() != size()) {
        scaled_ = QPixmap::fromImage(
            image_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QPainter p(this);
    p.drawPixmap(0, 0, scaled_);
}

// ---------------------------------------------------------------- Outline

Outline::Outline(const QColor& color, int designWidth, TwipsCanvas* canvas, QWidget* parent)
    : QWidget(parent), color_(color), designWidth_(designWidth), canvas_(canvas) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Outline::paintEvent(QPaintEvent*) {
    // The band width follows the canvas scale; the four bands lie inside the widget's rectangle
    // and overlap at the corners.
    const int w = canvas_->px(designWidth_);
    QPainter p(this);
    p.setPen(Qt::NoPen);
    p.setBrush(color_);
    const QRect r = rect();
    p.drawRect(0, 0, r.width(), w);
    p.drawRect(0, r.height() - w, r.width(), w);
    p.drawRect(0, 0, w, r.height());
    p.drawRect(r.width() - w, 0, w, r.height());
}

// ---------------------------------------------------------------- buttons

namespace {

// A caption over as many lines as it needs, broken at its blanks, with the
// access key underlined.
void drawCaption(QPainter& p, const QRect& area, const QString& caption) {
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

} // namespace

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption is taken out of the option so the style draws only the face; it is then drawn
    // wrapped, with its access key, 2 pixels in from each side of the contents.
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawCaption(p, area, caption);
}

ColourButton::ColourButton(const QColor& back, QWidget* parent) : QPushButton(parent), back_(back) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourButton::paintEvent(QPaintEvent*) {
    static const QColor light(255, 255, 255), shadow(128, 128, 128), dark(0, 0, 0);
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, back_);
    // The last pixel column and row; raised, the face has light on top and left, dark on the outer
    // bottom and right, and shadow one pixel inside them; pressed, a dark rectangle with a shadow
    // one inside it.
    const int right = r.width() - 1, bottom = r.height() - 1;
    const bool down = isDown();
    if (down) {
        p.setPen(dark);
        p.drawRect(0, 0, right, bottom);
        p.setPen(shadow);
        p.drawRect(1, 1, right - 2, bottom - 2);
    } else {
        p.setPen(light);
        p.drawLine(0, 0, right - 1, 0);
        p.drawLine(0, 0, 0, bottom - 1);
        p.setPen(dark);
        p.drawLine(0, bottom, right, bottom);
        p.drawLine(right, 0, right, bottom);
        p.setPen(shadow);
        p.drawLine(1, bottom - 1, right - 1, bottom - 1);
        p.drawLine(right - 1, 1, right - 1, bottom - 1);
    }
    // The caption moves with the face while the button is held down.
    QRect area = r.adjusted(edge + 2, edge, -(edge + 2), -edge);
    if (down) area.translate(1, 1);
    p.setFont(font());
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        drawCaption(p, area, text());
    } else {
        // Grey, with a light shadow, as disabled captions were engraved.
        p.setPen(light);
        drawCaption(p, area.translated(1, 1), text());
        p.setPen(shadow);
        drawCaption(p, area, text());
    }
}

// ---------------------------------------------------------------- FrameBox

namespace {

// A screen reader finds a frame as a group named by its caption, as it
// finds a group box.
QAccessibleInterface* frameAsGroup(const QString& className, QObject* o) {
    // Any other class, or a non-widget, gets null, which leaves it to the toolkit's own
    // accessibility.
    if (className != QLatin1String(FrameBox::staticMetaObject.className()) || !o || !o->isWidgetType()) return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Grouping);
}

} // namespace

void describeFramesAsGroups() {
    QAccessible::installFactory(frameAsGroup);
}

FrameBox::FrameBox(const QString& caption, const QColor& back, QWidget* parent) : QWidget(parent), caption_(caption) {
    setAccessibleName(caption);
    setBackColor(this, back);
}

namespace {
constexpr int captionPadding = 2; // the line's break on either side of the caption
} // namespace

int FrameBox::indent() const {
    // About eight pixels at the caption's own size, down to half that where
    // the caption needs the room, so the line shows on both its sides.
    const int usual = std::max(2, int(std::lround(QFontInfo(font()).pixelSize() * 0.6)));
    const qreal spare = width() - QFontMetricsF(font()).horizontalAdvance(caption_) - 2 * captionPadding;
    return std::clamp(int(spare / 2), std::max(2, usual / 2), usual);
}

QFont FrameBox::captionFont() const {
    QFont f = font();
    const qreal room = width() - 2 * indent() - 2 * captionPadding;
    if (caption_.isEmpty() || room <= 0) return f;
    // The stretch drops one percent at a time; the last one tried is 51, and a caption still too
    // wide then is drawn at 51 anyway. An empty caption or a frame with no room returns the font
    // unchanged.
    for (int stretch = 100; stretch > 50; --stretch) {
        if (stretch < 100) f.setStretch(stretch);
        if (QFontMetricsF(f).horizontalAdvance(caption_) <= room) break;
    }
    return f;
}

QRect FrameBox::captionRect() const {
    if (caption_.isEmpty()) return {};
    const QFontMetrics m(captionFont());
    // The rectangle includes the padding on both sides, so the line breaks a little beyond the
    // text.
    return {indent(), 0, m.horizontalAdvance(caption_) + 2 * captionPadding, m.height()};
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    const QFont f = captionFont();
    // The top line runs through the middle of the caption's height, so the caption stands on it.
    const int top = caption_.isEmpty() ? 0 : captionRect().center().y();
    // An etched line: a shadow with a light line beside it.
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, top, r.width() - 2, r.height() - top - 2);
    p.setPen(QColor(255, 255, 255));
    p.drawLine(1, top + 1, r.width() - 3, top + 1);
    p.drawLine(1, top + 1, 1, r.height() - 3);
    p.drawLine(0, r.height() - 1, r.width() - 1, r.height() - 1);
    p.drawLine(r.width() - 1, top, r.width() - 1, r.height() - 1);
    if (caption_.isEmpty()) return;
    const QRect c = captionRect();
    // Filling with the window colour hides the line behind the caption.
    p.fillRect(c, palette().color(QPalette::Window));
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(c, Qt::AlignCenter, caption_);
}

// ---------------------------------------------------------------- renderers

bool LabelRenderer::render(const Label& m) {
    // The result tells the caller that the text, and so the room it needs, has changed.
    bool captionChanged = false;
    if (first_ || m.caption != last_.caption) {
        w_->setText(toQString(m.caption));
        captionChanged = true;
    }
    // Without drawsBack_ the label never gets a back colour of its own and shows what lies behind
    // it.
    if (drawsBack_ && (first_ || m.backColor != last_.backColor)) setBackColor(w_, toQColor(m.backColor));
    if (first_ || m.enabled != last_.enabled) w_->setEnabled(m.enabled);
    if (first_ || m.visible != last_.visible) setShown(w_, m.visible);
    first_ = false;
    // The model is kept whole after the comparisons; first_ makes the first call set every field
    // whatever last_ starts as.
    last_ = m;
    return captionChanged;
}

void ButtonRenderer::render(const Button& m) {
    if (first_ || m.caption != last_.caption) w_->setText(toQString(m.caption));
    if (first_ || m.enabled != last_.enabled) w_->setEnabled(m.enabled);
    if (first_ || m.visible != last_.visible) setShown(w_, m.visible);
    first_ = false;
    last_ = m;
}

void setShown(QWidget* w, bool visible) {
    // Hidden and asked to show, or shown and asked to hide: only then is setVisible called.
    if (w->isHidden() == visible) w->setVisible(visible);
}

namespace {

class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* ret) const override {
        // Dialog button boxes lose their icons; every other hint comes from Fusion.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        return QProxyStyle::styleHint(hint, option, widget, ret);
    }
};

} // namespace

void useGameStyle() {
    // The application takes the style over; the font applies to every widget that sets none of its
    // own.
    QApplication::setStyle(new GameStyle);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(10);
    QApplication::setFont(f);
}

QScreen* screenFor(const QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    // A null widget, or one not on any screen, falls back to the primary screen.
    return s ? s : QGuiApplication::primaryScreen();
}

QStringList wrapKeepingBlanks(const QString& text, qreal width, const QFontMetricsF& metrics) {
    QStringList lines;
    QString line;
    auto fits = [&](const QString& piece) { return metrics.horizontalAdvance(line + piece) <= width; };
    for (qsizetype i = 0; i < text.size();) {
        QString piece;
        // Each blank is a piece of its own; a word is a run of non-blanks.
        if (text[i] == u' ') {
            piece = QStringLiteral(" ");
            ++i;
        } else {
            const qsizetype start = i;
            while (i < text.size() && text[i] != u' ') ++i;
            piece = text.mid(start, i - start);
        }
        // A piece goes to a new line only when the line holds something, so a word wider than the
        // width stands alone on its line. With room for 3 characters, "AB  CD" gives "AB " and
        // then " CD": the second blank no longer fits and leads the next line.
        if (!line.isEmpty() && !fits(piece)) {
            lines << line;
            line.clear();
        }
        line += piece;
    }
    // Empty text gives no lines at all.
    if (!line.isEmpty()) lines << line;
    return lines;
}

void BlankWrapLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(foregroundRole()));
    const QRectF area = contentsRect();
    const QFontMetricsF metrics(font());
    qreal y = area.top();
    for (const QString& line : wrapKeepingBlanks(text(), area.width(), metrics)) {
        // Each line sits on a baseline one ascent below its top and the lines step down by the
        // line spacing; lines past the bottom are cut off by the widget's edge.
        p.drawText(QPointF(area.left(), y + metrics.ascent()), line);
        y += metrics.lineSpacing();
    }
}

} // namespace zarvel::qt
