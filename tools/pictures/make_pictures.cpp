// Draws every picture of the game: the 25 paintings of Sillo Orvanek, the
// banner, the closing picture and the maker's logo.
//
// Orvanek's manner, which every painting keeps so that the 25 read as one
// series: bright flat colours from one palette, a thick aubergine outline that
// wobbles a little as if drawn by hand, short visible brush strokes inside every
// colour field, smiling faces on suns, moons and animals, dots and stripes as
// decoration, a dotted frame band and the signature "Orvanek" with a small red
// heart in a lower corner.
//
// Everything is deterministic: each picture has its own fixed seed and our own
// random generator, so the same Qt and fonts give the same files.
//
//   make_pictures OUTPUT_FOLDER
// writes orv01.jpg .. orv25.jpg and zarvel.png, zarvel2.png, quendal.png (the
// script turns the PNGs into GIFs).
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Every painting is 600 by 804 pixels. waveBand and hill reach 20 pixels beyond these edges by
// default, so their own sides and outlines fall outside the picture, and frameAndSignature lays
// its band along the same edges.
constexpr int kPaintW = 600;
constexpr int kPaintH = 804;

// splitmix64: our own, so the numbers do not depend on the standard library's
// distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed) {}
    // Each call adds a fixed odd step to the state and mixes the sum with two
    // xor-shift-and-multiply rounds. Unsigned arithmetic wraps modulo 2^64, so the sequence
    // depends only on the seed and on how many numbers were drawn before.
    uint64_t next()
    {
        uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits of next() and scales them by 2^-53 into [0, 1). The result therefore
    // lies in [a, b) and never reaches b, so real(0, 2π) gives an angle below a full turn.
    double real(double a, double b) { return a + (b - a) * double(next() >> 11) * (1.0 / 9007199254740992.0); }
    // Both ends are included: whole(50, 95) picks one of 46 values from the remainder of next()
    // divided by 46.
    int whole(int a, int b) { return a + int(next() % uint64_t(b - a + 1)); }
    // Draws exactly one real per call, so chance(0.5) is true about half the time and moves the
    // sequence on by one number either way.
    bool chance(double p) { return real(0, 1) < p; }

private:
    // The whole state of the generator; two generators with the same seed give the same numbers in
    // step.
    uint64_t s_;
};

// Unpacks 0xRRGGBB by shifting out each byte and masking to 255, leaving alpha opaque:
// rgb(0x102030) gives red 16, green 32, blue 48.
QColor rgb(unsigned v) { return QColor(int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)); }
// Takes the colour by value and changes only the copy, so a palette colour passed in stays opaque
// for later calls.
QColor alpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}
// Blends each channel on a straight line and truncates to int: t = 0 gives a, t = 1 gives b, and
// 0.5 gives the colour halfway between. The result is opaque whatever the alpha of a and b.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// The palette. Orvanek used few tubes of paint; these are they.
namespace pal {
// The outline colour; Canvas starts with it as inkColour, and pupils, nostrils and dots use it
// directly.
const QColor ink = rgb(0x2b2140);
const QColor yellow = rgb(0xffd23f);
const QColor lemon = rgb(0xfff07a);
const QColor orange = rgb(0xff8c42);
const QColor red = rgb(0xe63946);
const QColor cherry = rgb(0xc41e3a);
const QColor pink = rgb(0xff6f91);
const QColor rose = rgb(0xffb3c6);
const QColor violet = rgb(0x8e6ccf);
const QColor lilac = rgb(0xc9b6f2);
const QColor plum = rgb(0x5b3a8c);
const QColor blue = rgb(0x3a86ff);
const QColor navy = rgb(0x1d2a6b);
const QColor night = rgb(0x27306e);
const QColor sky = rgb(0x8ed1fc);
const QColor ice = rgb(0xd6f1ff);
const QColor turquoise = rgb(0x2ec4b6);
const QColor sea = rgb(0x1f8fb8);
const QColor green = rgb(0x52b947);
const QColor leaf = rgb(0x2f8f46);
const QColor pine = rgb(0x1e6b4a);
const QColor lime = rgb(0xb5e655);
const QColor cream = rgb(0xfff3d6);
const QColor sand = rgb(0xf4d58d);
const QColor tan = rgb(0xe0a96d);
const QColor brown = rgb(0xa0522d);
const QColor chocolate = rgb(0x6b3e26);
const QColor white = rgb(0xffffff);
const QColor grey = rgb(0xb8c4cc);
const QColor slate = rgb(0x7d8fa3);
const QColor window = rgb(0xe0e0e0); // the game windows' back colour
} // namespace pal

// ------------------------------------------------------------------ geometry

QPainterPath circle(double x, double y, double r)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), r, r);
    return p;
}
QPainterPath ellipse(double x, double y, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(x, y), rx, ry);
    return p;
}
QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(QRectF(x, y, w, h));
    return p;
}
QPainterPath roundRect(double x, double y, double w, double h, double r)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(x, y, w, h), r, r);
    return p;
}
QPainterPath poly(std::initializer_list<QPointF> pts)
{
    // The subpath is closed, so the last point joins the first and the shape can be filled and
    // then wobbled as a closed outline.
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts)));
    p.closeSubpath();
    return p;
}
QPainterPath poly(const std::vector<QPointF>& pts)
{
    QPainterPath p;
    p.addPolygon(QPolygonF(QList<QPointF>(pts.begin(), pts.end())));
    p.closeSubpath();
    return p;
}
// A smooth closed curve through the points (Catmull-Rom as cubic Beziers).
QPainterPath smoothClosed(const std::vector<QPointF>& pts)
{
    // Each pass draws one cubic segment from pts[i] to the next point. Its control points lie one
    // sixth of the chord between the points on either side. Indices wrap modulo n, so the last
    // segment runs smoothly back into pts[0]. The list must hold at least one point.
    QPainterPath p;
    const size_t n = pts.size();
    p.moveTo(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        const QPointF& p0 = pts[(i + n - 1) % n];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[(i + 1) % n];
        const QPointF& p3 = pts[(i + 2) % n];
        p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    p.closeSubpath();
    return p;
}
QPainterPath smoothOpen(const std::vector<QPointF>& pts)
{
    // Works like smoothClosed without the wrap: the first segment uses pts[0] as its own
    // predecessor and the last uses the final point as its successor. The curve therefore starts
    // and ends exactly on the first and last points, with n - 1 segments for n points.
    QPainterPath p;
    const size_t n = pts.size();
    p.moveTo(pts[0]);
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF& p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[i + 1];
        const QPointF& p3 = pts[std::min(i + 2, n - 1)];
        p.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return p;
}
// An irregular round shape: bushes, crowns, clouds, stones.
QPainterPath blob(Rng& rng, double cx, double cy, double rx, double ry, int n = 9, double jitter = 0.12)
{
    std::vector<QPointF> pts;
    // Uses one random start angle plus one random radius factor per point, so each blob takes n +
    // 1 numbers from the generator it is given. With rx = 100 and the default jitter of 0.12,
    // every radius lies between 88 and 112.
    const double start = rng.real(0, 2 * kPi);
    for (int i = 0; i < n; ++i) {
        const double a = start + 2 * kPi * i / n;
        const double k = 1 + rng.real(-jitter, jitter);
        pts.emplace_back(cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k);
    }
    return smoothClosed(pts);
}
QPainterPath starPath(double x, double y, double r, double inner, int points = 5, double turn = -90)
{
    std::vector<QPointF> pts;
    // Vertices alternate between outer and inner every 180 / points degrees, starting at turn;
    // with y pointing down, -90 puts the first tip straight up. For five points the vertices are
    // 36 degrees apart and the inner ones sit at r * inner.
    for (int i = 0; i < points * 2; ++i) {
        const double a = (turn + 180.0 * i / points) * kPi / 180;
        const double rr = i % 2 ? r * inner : r;
        pts.emplace_back(x + std::cos(a) * rr, y + std::sin(a) * rr);
    }
    return poly(pts);
}
QPainterPath heartPath(double x, double y, double s)
{
    // Starts at the bottom tip, 0.35 s below y, and draws the left lobe up to the notch 0.25 s
    // above y. It then draws the right lobe as a mirror and returns to the tip; the heart is about
    // s wide.
    QPainterPath p;
    p.moveTo(x, y + s * 0.35);
    p.cubicTo(x - s * 0.05, y + s * 0.05, x - s * 0.55, y + s * 0.05, x - s * 0.5, y - s * 0.25);
    p.cubicTo(x - s * 0.45, y - s * 0.55, x - s * 0.05, y - s * 0.55, x, y - s * 0.25);
    p.cubicTo(x + s * 0.05, y - s * 0.55, x + s * 0.45, y - s * 0.55, x + s * 0.5, y - s * 0.25);
    p.cubicTo(x + s * 0.55, y + s * 0.05, x + s * 0.05, y + s * 0.05, x, y + s * 0.35);
    p.closeSubpath();
    return p;
}
QPainterPath turned(const QPainterPath& path, double degrees, QPointF about)
{
    // Moves about to the origin, rotates there and moves back, so the path turns in place around
    // about. With y pointing down, positive degrees turn clockwise on screen.
    QTransform t;
    t.translate(about.x(), about.y());
    t.rotate(degrees);
    t.translate(-about.x(), -about.y());
    return t.map(path);
}
QPainterPath mirrored(const QPainterPath& path, double axisX)
{
    // Maps each x to 2 * axisX - x and leaves y unchanged: a point 30 pixels right of the axis
    // ends up 30 pixels left of it.
    QTransform t(-1, 0, 0, 1, 2 * axisX, 0);
    return t.map(path);
}
QPainterPath line(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    // The first point only places the pen; each later point adds a straight segment. The path is
    // left open, as stroke and inkLine expect.
    bool first = true;
    for (const QPointF& q : pts) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    return p;
}
QPainterPath arc(double x, double y, double rx, double ry, double fromDeg, double spanDeg)
{
    QPainterPath p;
    // Angles follow QPainterPath: 0 degrees at three o'clock, counting counter-clockwise on
    // screen. A start of 20 with a span of 140 is therefore the upper arch used for happy eyes. A
    // start of 200 with a span of 140 is the lower curve used for curls, tiles and feathers.
    const QRectF r(x - rx, y - ry, 2 * rx, 2 * ry);
    p.arcMoveTo(r, fromDeg);
    p.arcTo(r, fromDeg, spanDeg);
    return p;
}

// ------------------------------------------------------------------ the brush

class Canvas {
public:
    // The painter draws straight into the caller's image, which must outlive the Canvas. The
    // painter ends when the Canvas is destroyed, which is why both writers close the Canvas's
    // scope before saving. Members are initialised in declaration order: rng, image_, then p.
    Canvas(QImage& image, uint64_t seed) : rng(seed), image_(image), p(&image)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    // One generator serves the whole picture: wobbly, brush, dots and the motifs all draw from it.
    // Adding or removing any call changes the random choices of everything drawn after it.
    // Rerunning with the same seed repeats them exactly.
    Rng rng;

private:
    QImage& image_;

public:
    QPainter p;
    // Default outline width in pixels. Methods that take an ink or width argument fall back to it
    // when given a negative value; a width of 0 means no outline at all.
    double inkWidth = 4.5;
    // The largest sideways shift of a wobbled outline in pixels, reached only by outlines 250
    // pixels or longer; 0 or less switches wobbling off.
    double wobble = 1.4;
    double texture = 1.0; // brush strokes per area; 0 for the flat GIFs
    QColor inkColour = pal::ink;

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }

    // The hand-drawn version of a path: resampled and pushed a little to
    // and fro along its normal by a smooth, closed wave.
    QPainterPath wobbly(const QPainterPath& path, bool closed = true)
    {
        // Returns the path unchanged without touching the generator, so a canvas without wobble
        // also draws fewer random numbers.
        if (wobble <= 0)
            return path;
        QPainterPath out;
        // Odd-even filling keeps holes. A frame built as an outer rectangle minus an inner one
        // stays a band after its two rings are rebuilt as separate polygons.
        out.setFillRule(Qt::OddEvenFill);
        // Curves come back flattened into one polygon per subpath, and each subpath is wobbled on
        // its own.
        for (const QPolygonF& poly : path.toSubpathPolygons()) {
            std::vector<QPointF> src(poly.begin(), poly.end());
            // A subpath counts as closed only when its end lies within 0.01 pixel of its start and
            // it has more than two points. The repeated end point is dropped so the resampling
            // below adds no zero-length segment.
            const bool isClosed = closed && src.size() > 2 && QLineF(src.front(), src.back()).length() < 0.01;
            if (isClosed)
                src.pop_back();
            // A single point has no direction to push along, so it is copied through unchanged.
            if (src.size() < 2) {
                out.addPolygon(poly);
                continue;
            }
            // Resample every 4 pixels.
            std::vector<QPointF> pts;
            std::vector<double> at;
            double run = 0;
            const size_t segs = isClosed ? src.size() : src.size() - 1;
            for (size_t i = 0; i < segs; ++i) {
                const QPointF a = src[i];
                const QPointF b = src[(i + 1) % src.size()];
                const double len = QLineF(a, b).length();
                // Each segment is cut into pieces of about 4 pixels, at least one; a 30-pixel
                // segment gets 7 pieces of about 4.3 pixels. at records each point's distance
                // along the outline, and the wave below is a function of that distance.
                const int steps = std::max(1, int(len / 4));
                for (int s = 0; s < steps; ++s) {
                    pts.push_back(a + (b - a) * (double(s) / steps));
                    at.push_back(run + len * s / steps);
                }
                run += len;
            }
            // An open line also needs its final point, which the loop above never adds.
            if (!isClosed) {
                pts.push_back(src.back());
                at.push_back(run);
            }
            // Clamped to 1 so the divisions below stay finite for an outline of zero length.
            const double total = std::max(run, 1.0);
            // Short outlines wobble less: a 125-pixel outline gets half the amplitude, so small
            // eyes, dots and buttons keep their shape.
            const double amp = wobble * std::min(1.0, total / 250);
            const double wave[3] = {70, 28, 12};
            const double weight[3] = {1.0, 0.45, 0.2};
            double cycles[3];
            double phase[3];
            for (int j = 0; j < 3; ++j) {
                // Each of the three waves gets a whole number of cycles, at least one. On a closed
                // outline each wave therefore ends where it began and leaves no step at the join.
                // A 700-pixel outline gets 10, 25 and 58 cycles.
                cycles[j] = std::max(1.0, std::round(total / wave[j]));
                phase[j] = rng.real(0, 2 * kPi);
            }
            QPolygonF moved;
            const size_t n = pts.size();
            // The normal comes from the neighbours on either side, wrapping on closed outlines and
            // clamped at the ends of open ones. Where both neighbours coincide the normal is zero
            // and the point stays where it is.
            for (size_t i = 0; i < n; ++i) {
                const QPointF prev = pts[i == 0 ? (isClosed ? n - 1 : 0) : i - 1];
                const QPointF next = pts[i + 1 == n ? (isClosed ? 0 : n - 1) : i + 1];
                QPointF d = next - prev;
                const double dl = std::hypot(d.x(), d.y());
                QPointF normal = dl > 0 ? QPointF(-d.y() / dl, d.x() / dl) : QPointF(0, 0);
                double off = 0;
                for (int j = 0; j < 3; ++j)
                    off += weight[j] * std::sin(2 * kPi * cycles[j] * at[i] / total + phase[j]);
                // Open lines keep their ends where they were drawn.
                double fade = 1;
                // Within 10 pixels of either end the offset shrinks in a straight line to zero, so
                // a point 5 pixels from the end moves half as far as one in the middle.
                if (!isClosed)
                    fade = std::min(1.0, std::min(at[i], total - at[i]) / 10);
                moved << pts[i] + normal * (off * amp * fade);
            }
            // The first moved point is appended again so the outline meets itself exactly before
            // the subpath is closed.
            if (isClosed) {
                moved << moved.front();
                out.addPolygon(moved);
                out.closeSubpath();
            } else {
                out.addPolygon(moved);
            }
        }
        return out;
    }

    // Brush strokes inside an area: a few lighter and darker dabs of the
    // same colour, all leaning the same way.
    void brush(const QPainterPath& area, const QColor& base, double strength = 1.0)
    {
        // With texture 0, as the GIF writer sets it, nothing is drawn and no random number is
        // used.
        if (texture <= 0)
            return;
        const QRectF b = area.boundingRect();
        // The stroke count grows with the bounding box. A full 600 by 804 background at strength 1
        // gets 482400 / 260, about 1855 strokes, and strength 0.5 about half that. The cap of 2500
        // bounds the work for very large areas.
        const int n = std::min(2500, int(b.width() * b.height() / 260 * texture * strength));
        if (n <= 0)
            return;
        p.save();
        // Intersects with any clip already set, so strokes stay inside both this area and an outer
        // clip such as a sail or a balloon. save and restore hand the caller's clip back
        // unchanged.
        p.setClipPath(area, Qt::IntersectClip);
        // One lean for the whole area, so its strokes all point roughly the same way, each turning
        // by at most 0.25 radians from it.
        const double lean = rng.real(-0.35, 0.35);
        // Colours with lightness below 90 get a stronger light shade, so the strokes still show on
        // dark fills such as the night sky.
        const bool dark = base.lightness() < 90;
        for (int i = 0; i < n; ++i) {
            // Stroke centres may fall up to 10 pixels outside the box, so the strokes also cover
            // the area's edges after clipping.
            const double x = rng.real(b.left() - 10, b.right() + 10);
            const double y = rng.real(b.top() - 10, b.bottom() + 10);
            const double a = lean + rng.real(-0.25, 0.25);
            const double len = rng.real(7, 22);
            const double bend = rng.real(-3, 3);
            QColor c = rng.chance(0.5) ? base.lighter(dark ? 135 : 112) : base.darker(dark ? 115 : 109);
            c.setAlpha(rng.whole(50, 95));
            QPen pen(c, rng.real(2.0, 4.5), Qt::SolidLine, Qt::RoundCap);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            QPainterPath s;
            const QPointF from(x - std::cos(a) * len / 2, y - std::sin(a) * len / 2);
            const QPointF to(x + std::cos(a) * len / 2, y + std::sin(a) * len / 2);
            s.moveTo(from);
            s.quadTo((from + to) / 2 + QPointF(-std::sin(a), std::cos(a)) * bend, to);
            p.drawPath(s);
        }
        p.restore();
    }

    // A filled shape with its outline: the basic stroke of every picture.
    QPainterPath shape(const QPainterPath& path, const QColor& fill, double ink = -1, double strength = 1.0)
    {
        // The wobbled path is made once and used for the fill, the strokes and the outline, so the
        // three line up. It is returned for callers that clip to the shape and outline it again.
        // ink works as in outline: negative for the default width, 0 for none.
        const QPainterPath w = wobbly(path);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(w);
        brush(w, fill, strength);
        outline(w, ink);
        return w;
    }
    // A filled area without outline: skies, far fields, shadows.
    QPainterPath flat(const QPainterPath& path, const QColor& fill, double strength = 1.0)
    {
        // The same steps as shape without the outline, for areas whose edges lie under other
        // shapes or off the picture.
        const QPainterPath w = wobbly(path);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawPath(w);
        brush(w, fill, strength);
        return w;
    }
    // A see-through wash: cheeks, glows, shadows. No wobble, no strokes.
    void wash(const QPainterPath& path, const QColor& colour)
    {
        // Draws the path exactly as given, with no wobble, no strokes and no random numbers, so it
        // can go into loops without shifting the picture's random sequence.
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(path);
    }
    void outline(const QPainterPath& wobbled, double ink = -1)
    {
        // A negative ink falls back to inkWidth, and 0 or less draws nothing. The path should
        // already be wobbled, like the one shape returns, so that a redrawn outline matches the
        // filled shape.
        const double wdt = ink < 0 ? inkWidth : ink;
        if (wdt <= 0)
            return;
        p.setPen(QPen(inkColour, wdt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wobbled);
    }
    // An open line: stems, mouths, whiskers, strings.
    void stroke(const QPainterPath& path, const QColor& colour, double wdt)
    {
        p.setPen(QPen(colour, wdt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        // Wobbled as an open line, so both ends stay exactly where they were placed.
        p.drawPath(wobbly(path, false));
    }
    void inkLine(const QPainterPath& path, double wdt = -1) { stroke(path, inkColour, wdt < 0 ? inkWidth : wdt); }
    // A thick outlined line: tails, trunks, tentacles, seaweed.
    void tube(const QPainterPath& path, const QColor& colour, double wdt, double ink = -1)
    {
        // The line is wobbled once and stroked twice: first in ink 2 * iw wider, then in colour on
        // top, which leaves an ink edge iw wide on each side. A 14-pixel tube with the default ink
        // is drawn 23 pixels wide, then 14.
        const QPainterPath w = wobbly(path, false);
        const double iw = ink < 0 ? inkWidth : ink;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(inkColour, wdt + 2 * iw, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(w);
        p.setPen(QPen(colour, wdt, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(w);
    }

    // Decorations inside a shape.
    void dots(const QPainterPath& area, const QColor& colour, double spacing, double r, double shift = 0)
    {
        // Dots sit on a triangular grid: rows spacing * 0.866 apart, every other row shifted by
        // half a spacing, and each dot moved up to 1 pixel at random. The grid starts a spacing
        // beyond the box, so the clipped area is covered to its edges. Each dot takes two random
        // numbers.
        const QRectF b = area.boundingRect();
        p.save();
        p.setClipPath(area, Qt::IntersectClip);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        int row = 0;
        for (double y = b.top() + spacing / 2; y < b.bottom() + spacing; y += spacing * 0.866, ++row) {
            const double off = (row % 2) * spacing / 2 + shift;
            for (double x = b.left() - spacing + off; x < b.right() + spacing; x += spacing)
                p.drawEllipse(QPointF(x + rng.real(-1, 1), y + rng.real(-1, 1)), r, r);
        }
        p.restore();
    }
    void stripes(const QPainterPath& area, const QColor& colour, double period, double wdt, double degrees,
                 double ink = 0)
    {
        // Bands wdt wide repeat every period across the box's whole diagonal, then turn about its
        // centre, so they cover the area at any angle. At 0 degrees the upright rectangles give
        // vertical stripes. Each band is wobbled and stroked like a small shape; ink 0 leaves it
        // unoutlined.
        const QRectF b = area.boundingRect();
        const QPointF c = b.center();
        const double reach = std::hypot(b.width(), b.height());
        p.save();
        p.setClipPath(area, Qt::IntersectClip);
        for (double t = -reach; t < reach; t += period) {
            QPainterPath band = rect(c.x() + t, c.y() - reach, wdt, 2 * reach);
            band = turned(band, degrees, c);
            const QPainterPath w = wobbly(band);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPath(w);
            brush(w, colour, 0.6);
            if (ink > 0)
                outline(w, ink);
        }
        p.restore();
    }
};

// ------------------------------------------------------------------ the motifs

void eye(Canvas& c, double x, double y, double r, double lookX = 0, double lookY = 0)
{
    // The white gets an outline of 0.28 r, at least 2 pixels, and strength 0, so no strokes. The
    // pupil and its shine move by lookX and lookY times 0.35 r: lookX = -1 shifts them 0.35 r to
    // the left.
    c.shape(circle(x, y, r), pal::white, std::max(2.0, r * 0.28), 0);
    const double pr = r * 0.55;
    c.wash(circle(x + lookX * r * 0.35, y + lookY * r * 0.35, pr), pal::ink);
    c.wash(circle(x + lookX * r * 0.35 - pr * 0.35, y + lookY * r * 0.35 - pr * 0.35, pr * 0.35), pal::white);
}
// A closed, happy eye: an arch.
void happyEye(Canvas& c, double x, double y, double r, double wdt = -1)
{
    // The arc's centre is 0.4 r below y and its vertical radius is 0.8 r, so the arch peaks 0.4 r
    // above y. Without a width the line is 0.45 r, at least 2.5 pixels.
    c.inkLine(arc(x, y + r * 0.4, r, r * 0.8, 20, 140), wdt < 0 ? std::max(2.5, r * 0.45) : wdt);
}
void smile(Canvas& c, double x, double y, double w, double depth, double wdt = -1)
{
    QPainterPath m;
    m.moveTo(x - w / 2, y);
    // The control point lies 2 * depth below the ends, so the middle of the curve dips exactly
    // depth below y. The default line is 0.12 w, at least 2.5 pixels.
    m.quadTo(x, y + depth * 2, x + w / 2, y);
    c.inkLine(m, wdt < 0 ? std::max(2.5, w * 0.12) : wdt);
}
void cheeks(Canvas& c, double x1, double x2, double y, double r)
{
    // Cheeks are see-through pink ovals 0.7 as tall as wide, drawn as washes so they take no
    // outline.
    c.wash(ellipse(x1, y, r, r * 0.7), alpha(rgb(0xff7f9f), 190));
    c.wash(ellipse(x2, y, r, r * 0.7), alpha(rgb(0xff7f9f), 190));
}

void sun(Canvas& c, double x, double y, double r, int rays = 12, bool face = true)
{
    QPainterPath ray;
    for (int i = 0; i < rays; ++i) {
        const double a = 2 * kPi * i / rays + 0.2;
        const double w = kPi / rays * 0.55;
        // Long and short rays alternate, reaching 1.7 r and 1.45 r. Each starts at 0.9 r, under
        // the disc drawn next, so no gap shows between ray and sun. All rays form one path and get
        // one shape call.
        const double rr = r * (i % 2 ? 1.45 : 1.7);
        ray.addPolygon(QPolygonF({QPointF(x + std::cos(a - w) * r * 0.9, y + std::sin(a - w) * r * 0.9),
                                  QPointF(x + std::cos(a) * rr, y + std::sin(a) * rr),
                                  QPointF(x + std::cos(a + w) * r * 0.9, y + std::sin(a + w) * r * 0.9)}));
        ray.closeSubpath();
    }
    c.shape(ray, pal::orange);
    c.shape(circle(x, y, r), pal::yellow);
    // Without a face the sun still draws the same rays and disc.
    if (face) {
        happyEye(c, x - r * 0.35, y - r * 0.12, r * 0.16);
        happyEye(c, x + r * 0.35, y - r * 0.12, r * 0.16);
        smile(c, x, y + r * 0.25, r * 0.6, r * 0.18);
        cheeks(c, x - r * 0.55, x + r * 0.55, y + r * 0.2, r * 0.14);
    }
}
void moon(Canvas& c, double x, double y, double r, bool face = true)
{
    // Subtracting a larger disc shifted right and up leaves the left part as a crescent, and the
    // face is placed on that part.
    QPainterPath m = circle(x, y, r).subtracted(circle(x + r * 0.55, y - r * 0.25, r * 0.85));
    c.shape(m, pal::lemon);
    if (face) {
        happyEye(c, x - r * 0.45, y - r * 0.1, r * 0.13, 3);
        smile(c, x - r * 0.42, y + r * 0.35, r * 0.3, r * 0.1, 3);
        c.wash(circle(x - r * 0.62, y + r * 0.2, r * 0.1), alpha(pal::pink, 140));
    }
}
void cloud(Canvas& c, double x, double y, double w, const QColor& col = pal::white)
{
    // The cloud is 0.32 w tall. An ellipse and two circles are united into one outline, drawn at
    // 80 percent of the canvas ink width.
    const double h = w * 0.32;
    QPainterPath cl = ellipse(x, y, w * 0.5, h * 0.5);
    cl = cl.united(circle(x - w * 0.18, y - h * 0.35, h * 0.55));
    cl = cl.united(circle(x + w * 0.12, y - h * 0.45, h * 0.7));
    c.shape(cl, col, c.inkWidth * 0.8);
}
// A curly swirl cloud, the painter's favourite sky ornament.
void swirl(Canvas& c, double x, double y, double r, const QColor& col)
{
    std::vector<QPointF> pts;
    // 41 points wind 2.2 turns while the radius shrinks from r to 0.15 r, flattened vertically to
    // 0.8.
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        const double a = t * 2.2 * 2 * kPi;
        const double rr = r * (1 - t * 0.85);
        pts.emplace_back(x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
    }
    c.stroke(smoothOpen(pts), col, 4);
}
void star(Canvas& c, double x, double y, double r, const QColor& col = pal::lemon, double turn = -90)
{
    // The outline is 0.22 r, at least 2 pixels, with strokes at 0.3 strength.
    c.shape(starPath(x, y, r, 0.45, 5, turn), col, std::max(2.0, r * 0.22), 0.3);
}
void twinkle(Canvas& c, double x, double y, double r, const QColor& col = pal::lemon)
{
    // Four points with a thin waist, no outline and no strokes, so only the fill shows.
    c.shape(starPath(x, y, r, 0.3, 4, 0), col, 0, 0);
}
void gull(Canvas& c, double x, double y, double s)
{
    QPainterPath g;
    g.moveTo(x - s, y);
    g.quadTo(x - s / 2, y - s * 0.6, x, y);
    g.quadTo(x + s / 2, y - s * 0.6, x + s, y);
    c.inkLine(g, 3.5);
}
void flower(Canvas& c, double x, double y, double r, const QColor& petal, const QColor& heart = pal::yellow,
            int petals = 6)
{
    // The petals are united before drawing, so overlapping petals get one outline around the ring
    // and no lines across each other.
    QPainterPath ps;
    for (int i = 0; i < petals; ++i) {
        const double a = 2 * kPi * i / petals;
        ps = ps.united(ellipse(x + std::cos(a) * r * 0.6, y + std::sin(a) * r * 0.6, r * 0.45, r * 0.45));
    }
    c.shape(ps, petal, std::max(2.0, r * 0.14), 0.4);
    c.shape(circle(x, y, r * 0.38), heart, std::max(2.0, r * 0.12), 0.3);
}
void stemFlower(Canvas& c, double x, double ground, double h, double r, const QColor& petal,
                const QColor& heart = pal::yellow)
{
    // Stem, then a leaf part way up, then the flower, which sits 2 pixels right of the stem's foot
    // where the slanted stem ends.
    c.stroke(line({QPointF(x, ground), QPointF(x + 2, ground - h)}), pal::pine, 5);
    QPainterPath lf;
    lf.moveTo(x + 1, ground - h * 0.35);
    lf.quadTo(x + r * 1.1, ground - h * 0.55, x + r * 1.4, ground - h * 0.3);
    lf.quadTo(x + r * 0.7, ground - h * 0.2, x + 1, ground - h * 0.35);
    c.shape(lf, pal::green, 2.5, 0);
    flower(c, x + 2, ground - h, r, petal, heart);
}
void tulip(Canvas& c, double x, double ground, double h, double s, const QColor& col)
{
    c.stroke(line({QPointF(x, ground), QPointF(x, ground - h)}), pal::pine, 4);
    QPainterPath lf;
    lf.moveTo(x, ground);
    lf.quadTo(x - s * 1.2, ground - h * 0.4, x - s * 0.5, ground - h * 0.7);
    lf.quadTo(x - s * 0.2, ground - h * 0.3, x, ground);
    c.shape(lf, pal::green, 2.5, 0);
    // The cup is a three-pointed crown on a rounded base. It is drawn after the stem and the leaf,
    // so it covers the top of the stem.
    QPainterPath cup;
    const double top = ground - h;
    cup.moveTo(x - s, top - s * 1.3);
    cup.lineTo(x - s * 0.5, top - s * 0.8);
    cup.lineTo(x, top - s * 1.4);
    cup.lineTo(x + s * 0.5, top - s * 0.8);
    cup.lineTo(x + s, top - s * 1.3);
    cup.quadTo(x + s * 1.05, top, x, top);
    cup.quadTo(x - s * 1.05, top, x - s, top - s * 1.3);
    cup.closeSubpath();
    c.shape(cup, col, 3, 0.4);
}
void grassTuft(Canvas& c, double x, double y, double h, const QColor& col = pal::leaf)
{
    // Five blades 3 pixels apart at the foot fan outwards. Height drops by 15 percent per step out
    // from the middle: h, 0.85 h and 0.7 h.
    for (int i = -2; i <= 2; ++i) {
        QPainterPath b;
        b.moveTo(x + i * 3, y);
        b.quadTo(x + i * 4, y - h * 0.6, x + i * 7, y - h * (1 - std::abs(i) * 0.15));
        c.stroke(b, col, 3);
    }
}
void roundTree(Canvas& c, double x, double ground, double h, const QColor& crown, const QColor& fruit = QColor(),
               double wFactor = 1)
{
    // The trunk is 0.11 h wide on each side and the crown is centred 0.66 h above ground, so for h
    // = 200 the crown centre is 132 pixels up. The seven curls take 14 random numbers whether or
    // not fruit follows.
    const double tw = h * 0.11;
    QPainterPath trunk;
    trunk.moveTo(x - tw, ground);
    trunk.quadTo(x - tw * 0.6, ground - h * 0.3, x - tw * 0.55, ground - h * 0.55);
    trunk.lineTo(x + tw * 0.55, ground - h * 0.55);
    trunk.quadTo(x + tw * 0.6, ground - h * 0.3, x + tw, ground);
    trunk.closeSubpath();
    c.shape(trunk, pal::brown);
    const double cr = h * 0.34 * wFactor;
    c.shape(blob(c.rng, x, ground - h * 0.66, cr, h * 0.34, 9, 0.1), crown);
    // Leaves as little curls of a lighter green.
    for (int i = 0; i < 7; ++i) {
        const double a = c.rng.real(0, 2 * kPi);
        const double d = c.rng.real(0.2, 0.7);
        const double lx = x + std::cos(a) * cr * d;
        const double ly = ground - h * 0.66 + std::sin(a) * h * 0.34 * d;
        c.stroke(arc(lx, ly, 9, 6, 200, 140), crown.lighter(130), 3.5);
    }
    // A default QColor is invalid, so fruit is drawn only when a colour is passed; each fruit gets
    // a white highlight.
    if (fruit.isValid()) {
        for (int i = 0; i < 6; ++i) {
            const double a = 2 * kPi * i / 6 + c.rng.real(-0.3, 0.3);
            const double d = c.rng.real(0.35, 0.7);
            const double fx = x + std::cos(a) * cr * d;
            const double fy = ground - h * 0.66 + std::sin(a) * h * 0.34 * d;
            c.shape(circle(fx, fy, h * 0.045), fruit, 2.5, 0);
            c.wash(circle(fx - h * 0.015, fy - h * 0.015, h * 0.013), alpha(pal::white, 200));
        }
    }
}
void pineTree(Canvas& c, double x, double ground, double h, const QColor& col = pal::pine,
              const QColor& snow = QColor())
{
    c.shape(rect(x - h * 0.05, ground - h * 0.18, h * 0.1, h * 0.18), pal::brown, 3);
    // Three tiers, each 0.25 h lower and 0.08 h wider on each side than the one above. They are
    // drawn from the top down, so each lower tier overlaps the one above it.
    for (int i = 0; i < 3; ++i) {
        const double top = ground - h + i * h * 0.25;
        const double bottom = top + h * 0.45;
        const double half = h * (0.2 + i * 0.08);
        QPainterPath t;
        t.moveTo(x, top);
        t.lineTo(x + half, bottom);
        t.quadTo(x, bottom + h * 0.05, x - half, bottom);
        t.closeSubpath();
        c.shape(t, col);
        // The snow cap covers the upper part of a tier and is drawn only when a valid colour is
        // passed.
        if (snow.isValid()) {
            QPainterPath s;
            s.moveTo(x, top);
            s.lineTo(x + half * 0.45, top + h * 0.2);
            s.quadTo(x, top + h * 0.25, x - half * 0.45, top + h * 0.2);
            s.closeSubpath();
            c.shape(s, snow, 2.5, 0.3);
        }
    }
}
void window(Canvas& c, double x, double y, double w, double h, const QColor& glass = pal::sky)
{
    // One pane, crossed by bars at half width and half height.
    c.shape(rect(x, y, w, h), glass, 3.5, 0.4);
    c.inkLine(line({QPointF(x + w / 2, y), QPointF(x + w / 2, y + h)}), 3);
    c.inkLine(line({QPointF(x, y + h / 2), QPointF(x + w, y + h / 2)}), 3);
}
void house(Canvas& c, double x, double ground, double w, double h, const QColor& wall, const QColor& roof,
           const QColor& door = pal::blue, bool chimney = true)
{
    const double roofH = h * 0.55;
    // The chimney comes before wall and roof, so the roof covers its foot.
    if (chimney)
        c.shape(rect(x + w * 0.62, ground - h - roofH * 0.9, w * 0.13, roofH * 0.6), pal::red);
    c.shape(rect(x, ground - h, w, h), wall);
    // The roof overhangs the wall by 0.1 w on each side and starts 2 pixels below the wall's top,
    // so no gap shows between them.
    c.shape(poly({QPointF(x - w * 0.1, ground - h + 2), QPointF(x + w / 2, ground - h - roofH),
                  QPointF(x + w * 1.1, ground - h + 2)}),
            roof);
    c.shape(roundRect(x + w * 0.4, ground - h * 0.5, w * 0.22, h * 0.5, 8), door, 3.5);
    c.wash(circle(x + w * 0.57, ground - h * 0.25, 2.5), pal::ink);
    window(c, x + w * 0.1, ground - h * 0.75, w * 0.22, h * 0.28, pal::lemon);
    window(c, x + w * 0.68, ground - h * 0.75, w * 0.22, h * 0.28, pal::lemon);
}
void fish(Canvas& c, double x, double y, double len, const QColor& body, const QColor& stripe, bool right = true)
{
    const double h = len * 0.5;
    QPainterPath f;
    f.moveTo(x - len * 0.5, y);
    f.cubicTo(x - len * 0.3, y - h * 0.75, x + len * 0.25, y - h * 0.7, x + len * 0.32, y);
    f.cubicTo(x + len * 0.25, y + h * 0.7, x - len * 0.3, y + h * 0.75, x - len * 0.5, y);
    f.closeSubpath();
    QPainterPath tail = poly({QPointF(x + len * 0.25, y), QPointF(x + len * 0.55, y - h * 0.5),
                              QPointF(x + len * 0.5, y), QPointF(x + len * 0.55, y + h * 0.5)});
    // The fish is built facing left and mirrored about x when right is true; the stripe and eye
    // positions below flip sign to match.
    if (right) {
        f = mirrored(f, x);
        tail = mirrored(tail, x);
    }
    c.shape(tail, stripe, 3);
    const QPainterPath bodyW = c.shape(f, body, 3.5);
    c.p.save();
    // Stripes are clipped to the body, and the body's outline is drawn again afterwards because
    // the stripes cover it.
    c.p.setClipPath(bodyW);
    for (int i = 0; i < 3; ++i) {
        const double sx = x + (right ? -1 : 1) * (len * (-0.05 + i * 0.13));
        c.stroke(line({QPointF(sx, y - h), QPointF(sx, y + h)}), stripe, len * 0.06);
    }
    c.p.restore();
    c.outline(bodyW, 3.5);
    const double ex = x + (right ? 1 : -1) * len * 0.28;
    eye(c, ex, y - h * 0.12, len * 0.08);
    smile(c, x + (right ? 1 : -1) * len * 0.4, y + h * 0.15, len * 0.1, len * 0.03, 2.5);
}
// Waves: a band with a scalloped top.
QPainterPath waveBand(double top, double amp, double wavelength, double phase, double bottom, double left = -20,
                      double right = kPaintW + 20)
{
    // Starts at the bottom left and draws one scallop per wavelength past right, then closes along
    // the bottom. Each scallop rises amp above top and dips 0.6 amp below it. With wavelength 60
    // from -20 there are 11 scallops, the last ending at 640 plus phase.
    QPainterPath w;
    w.moveTo(left, bottom);
    w.lineTo(left, top);
    for (double x = left; x < right; x += wavelength) {
        const double px = x + phase;
        w.quadTo(px + wavelength * 0.25, top - amp, px + wavelength * 0.5, top);
        w.quadTo(px + wavelength * 0.75, top + amp * 0.6, px + wavelength, top);
    }
    w.lineTo(right, bottom);
    w.closeSubpath();
    return w;
}
QPainterPath hill(double left, double right, double baseY, double peakX, double peakY, double bottom = kPaintH + 20)
{
    // Climbs from baseY at left to the peak, falls back to baseY at right, then drops to bottom,
    // so the hill is filled down to below the picture.
    QPainterPath h;
    h.moveTo(left, bottom);
    h.lineTo(left, baseY);
    h.cubicTo(left + (peakX - left) * 0.5, baseY, peakX - (peakX - left) * 0.4, peakY, peakX, peakY);
    h.cubicTo(peakX + (right - peakX) * 0.4, peakY, right - (right - peakX) * 0.5, baseY, right, baseY);
    h.lineTo(right, bottom);
    h.closeSubpath();
    return h;
}

// The frame band and the signature that close every painting.
void frameAndSignature(Canvas& c, const QColor& band, bool signLeft = false, const QColor& signColour = pal::ink)
{
    // The band is 13 pixels wide. The frame is a rectangle 5 pixels larger than the picture on
    // every side minus the inner rectangle, so its wobbled outer edge lies outside the picture.
    const double b = 13;
    QPainterPath frame = rect(-5, -5, kPaintW + 10, kPaintH + 10).subtracted(rect(b, b, kPaintW - 2 * b, kPaintH - 2 * b));
    // Wobble is lowered for the band and then restored, so the band's inner edge stays nearly
    // straight and the canvas keeps its own setting for anything drawn later.
    const double old = c.wobble;
    c.wobble = 0.6;
    c.flat(frame, band, 0.5);
    c.wobble = old;
    c.p.setPen(QPen(c.inkColour, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawRect(QRectF(b, b, kPaintW - 2 * b, kPaintH - 2 * b));
    const QColor dotsC[3] = {pal::yellow, pal::red, pal::turquoise};
    int k = 0;
    // k keeps counting across all four sides, so yellow, red and turquoise follow one another all
    // round the frame.
    auto dot = [&](double x, double y) {
        c.wash(circle(x, y, 3.2), dotsC[k++ % 3]);
    };
    // Dots go every 20 pixels along the middle of the band, on top and bottom first and then on
    // the sides from 30 pixels down.
    for (double x = 20; x < kPaintW - 12; x += 20) {
        dot(x, b / 2 + 0.5);
        dot(x, kPaintH - b / 2 - 0.5);
    }
    for (double y = 30; y < kPaintH - 22; y += 20) {
        dot(b / 2 + 0.5, y);
        dot(kPaintW - b / 2 - 0.5, y);
    }

    // The signature.
    QFont f("Liberation Serif");
    f.setItalic(true);
    f.setBold(true);
    f.setPixelSize(21);
    // The signature goes bottom right unless signLeft is set, tilted up 5 degrees. The heart sits
    // 94 pixels right of the text's start and 12 above its baseline, so it ends the name.
    const double x = signLeft ? 34 : kPaintW - 128;
    const double y = kPaintH - 30;
    c.p.save();
    c.p.translate(x, y);
    c.p.rotate(-5);
    c.p.setFont(f);
    c.p.setPen(signColour);
    c.p.drawText(QPointF(0, 0), "Orvanek");
    c.p.restore();
    c.wash(heartPath(x + 94, y - 12, 11), pal::red);
}

// ------------------------------------------------------------------ the paintings

// 1. The house on the hill.
void paintHouseOnHill(Canvas& c)
{
    // Each painting starts by filling the whole picture. Every later call is laid on top, so
    // shapes drawn earlier are the ones furthest back.
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    sun(c, 455, 140, 62);
    cloud(c, 150, 130, 170);
    cloud(c, 300, 250, 110);
    // The lime hill comes first and the green hill over it. The path, house and trees come after
    // the hills, so they stand on them.
    c.shape(hill(-20, 620, 560, 160, 470), pal::lime);
    c.shape(hill(-20, 620, 520, 420, 400), pal::green);
    // The path that winds down to the viewer.
    QPainterPath path;
    path.moveTo(360, 540);
    path.cubicTo(330, 600, 430, 640, 330, 720);
    path.lineTo(270, 830);
    path.lineTo(420, 830);
    path.cubicTo(470, 690, 380, 630, 395, 540);
    path.closeSubpath();
    c.shape(path, pal::sand);
    house(c, 300, 545, 150, 120, pal::cream, pal::red, pal::blue);
    roundTree(c, 520, 545, 190, pal::leaf, pal::red);
    roundTree(c, 110, 600, 230, pal::leaf, pal::orange);
    c.shape(hill(-20, 620, 700, 100, 640), pal::leaf, -1, 0.8);
    // Seven flowers about 64 pixels apart, each shifted up to 8 pixels at random, in pink, yellow
    // and white in turn; the yellow ones get orange hearts.
    for (int i = 0; i < 7; ++i)
        stemFlower(c, 50 + i * 64 + c.rng.real(-8, 8), 770, c.rng.real(50, 80), 16,
                   i % 3 == 0 ? pal::pink : (i % 3 == 1 ? pal::yellow : pal::white),
                   i % 3 == 1 ? pal::orange : pal::yellow);
    frameAndSignature(c, pal::blue);
}

// 2. The little boat on the sea.
void paintSailboat(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::ice);
    // The top 260 pixels take the sky colour; the ice fill below stays visible until the waves
    // cover it.
    c.flat(rect(0, 0, kPaintW, 260), pal::sky);
    sun(c, 140, 150, 70);
    gull(c, 380, 120, 22);
    gull(c, 440, 170, 16);
    gull(c, 330, 200, 14);
    // An island with a palm tree on the horizon.
    c.shape(ellipse(480, 440, 100, 35), pal::sand);
    QPainterPath trunk;
    trunk.moveTo(470, 430);
    trunk.quadTo(490, 360, 470, 300);
    c.stroke(trunk, pal::brown, 12);
    // Five fronds at 50-degree steps from -150 degrees. Each is a closed leaf from the top of the
    // trunk reaching about 80 pixels out.
    for (int i = 0; i < 5; ++i) {
        const double a = -150 + i * 50;
        QPainterPath fr;
        fr.moveTo(470, 300);
        const double r = a * kPi / 180;
        fr.quadTo(470 + std::cos(r - 0.4) * 50, 300 + std::sin(r - 0.4) * 50 - 10, 470 + std::cos(r) * 80,
                  300 + std::sin(r) * 80 + 20);
        fr.quadTo(470 + std::cos(r + 0.2) * 40, 300 + std::sin(r + 0.2) * 40, 470, 300);
        c.shape(fr, pal::green, 3.5);
    }
    c.flat(waveBand(440, 10, 60, 0, 900), pal::sea.lighter(120));
    c.shape(waveBand(470, 14, 70, 10, 900), pal::sea);
    // The boat.
    const double bx = 280, by = 600;
    c.shape(rect(bx - 4, by - 300, 9, 300), pal::brown, 3.5);
    QPainterPath sail;
    sail.moveTo(bx + 10, by - 290);
    sail.quadTo(bx + 150, by - 160, bx + 160, by - 30);
    sail.lineTo(bx + 10, by - 30);
    sail.closeSubpath();
    // The sail is filled first and its red bands are drawn clipped to the wobbled sail. The
    // outline is then drawn again because the bands cover it. The same fill, clip, outline order
    // returns for the hull, tower, balloons, planet and other banded shapes.
    const QPainterPath sw = c.shape(sail, pal::white);
    c.p.save();
    c.p.setClipPath(sw);
    for (int i = 0; i < 5; ++i)
        c.flat(rect(bx, by - 290 + i * 52, 180, 26), pal::red, 0.5);
    c.p.restore();
    c.outline(sw);
    QPainterPath jib;
    jib.moveTo(bx - 10, by - 250);
    jib.lineTo(bx - 10, by - 40);
    jib.quadTo(bx - 100, by - 60, bx - 120, by - 40);
    jib.quadTo(bx - 60, by - 150, bx - 10, by - 250);
    c.shape(jib, pal::yellow);
    c.shape(poly({QPointF(bx + 5, by - 300), QPointF(bx + 55, by - 286), QPointF(bx + 5, by - 272)}), pal::turquoise,
            3.5);
    QPainterPath hull;
    hull.moveTo(bx - 170, by - 30);
    hull.lineTo(bx + 190, by - 30);
    hull.quadTo(bx + 150, by + 45, bx + 100, by + 50);
    hull.lineTo(bx - 110, by + 50);
    hull.quadTo(bx - 150, by + 40, bx - 170, by - 30);
    hull.closeSubpath();
    const QPainterPath hw = c.shape(hull, pal::orange);
    c.p.save();
    c.p.setClipPath(hw);
    c.flat(rect(bx - 200, by - 2, 400, 14), pal::cream, 0.3);
    c.p.restore();
    c.outline(hw);
    // Four portholes 60 pixels apart, outlined but without strokes.
    for (int i = 0; i < 4; ++i)
        c.shape(circle(bx - 100 + i * 60, by - 12, 8), pal::ice, 3, 0);
    c.shape(waveBand(640, 16, 80, 30, 900), pal::blue);
    c.flat(waveBand(720, 14, 60, 0, 900), pal::navy.lighter(140), 0.8);
    frameAndSignature(c, pal::orange);
}

// 3. The cat on the roof at night.
void paintNightCat(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::night);
    moon(c, 150, 150, 80);
    // Stars closer than 120 pixels to the moon's centre are skipped, so fewer than 16 appear. Each
    // skipped turn has still used its two position numbers.
    for (int i = 0; i < 16; ++i) {
        const double x = c.rng.real(40, 560), y = c.rng.real(40, 420);
        if (QLineF(x, y, 150, 150).length() < 120)
            continue;
        if (i % 2)
            star(c, x, y, c.rng.real(9, 15), pal::lemon, c.rng.real(-100, -80));
        else
            twinkle(c, x, y, c.rng.real(6, 10));
    }
    swirl(c, 420, 120, 40, pal::violet.lighter(120));
    // Roofs.
    // Roofs with rows of round tiles.
    auto roof = [&](const QPainterPath& shape, const QColor& col) {
        // Fills a roof, draws rows of tile arcs 34 pixels apart clipped to it, with every other
        // row shifted 20 pixels, then outlines it again over the tiles.
        const QPainterPath w = c.shape(shape, col);
        c.p.save();
        c.p.setClipPath(w);
        const QRectF b = w.boundingRect();
        for (int row = 0; row * 34 < b.height(); ++row)
            for (double x = b.left() - 40 + (row % 2) * 20; x < b.right() + 40; x += 40)
                c.stroke(arc(x, b.top() + 20 + row * 34, 20, 14, 200, 140), col.lighter(125), 3.5);
        c.p.restore();
        c.outline(w);
    };
    roof(poly({QPointF(-20, 560), QPointF(150, 430), QPointF(330, 560), QPointF(330, 830), QPointF(-20, 830)}), pal::plum);
    roof(poly({QPointF(260, 600), QPointF(440, 470), QPointF(620, 600), QPointF(620, 830), QPointF(260, 830)}), pal::violet);
    c.shape(rect(480, 430, 40, 80), pal::red);
    window(c, 100, 600, 90, 110, pal::yellow);
    window(c, 390, 640, 100, 120, pal::orange);
    // The cat sits on the ridge of the right roof, looking at the moon.
    const double cx = 430, cy = 400;
    QPainterPath tail;
    tail.moveTo(cx + 40, cy + 60);
    tail.cubicTo(cx + 120, cy + 70, cx + 120, cy - 20, cx + 90, cy - 40);
    // The tail is two strokes, ink under orange, which gives a tube with an ink edge 3.5 pixels
    // wide.
    c.stroke(tail, pal::ink, 22);
    c.stroke(tail, pal::orange, 15);
    QPainterPath body = ellipse(cx, cy + 20, 60, 70);
    c.shape(body, pal::orange);
    QPainterPath head = circle(cx, cy - 60, 45);
    head = head.united(poly({QPointF(cx - 42, cy - 75), QPointF(cx - 38, cy - 125), QPointF(cx - 8, cy - 100)}));
    head = head.united(poly({QPointF(cx + 42, cy - 75), QPointF(cx + 38, cy - 125), QPointF(cx + 8, cy - 100)}));
    const QPainterPath hw = c.shape(head, pal::orange);
    c.p.save();
    // The stripes are clipped to a freshly wobbled body united with the head returned by shape, so
    // they stay on the cat.
    c.p.setClipPath(c.wobbly(body).united(hw));
    for (int i = 0; i < 3; ++i)
        c.stroke(arc(cx, cy + 20 + i * 22, 50, 20, 200, 140), pal::brown, 7);
    c.p.restore();
    c.wash(poly({QPointF(cx - 36, cy - 85), QPointF(cx - 34, cy - 112), QPointF(cx - 16, cy - 97)}), pal::rose);
    c.wash(poly({QPointF(cx + 36, cy - 85), QPointF(cx + 34, cy - 112), QPointF(cx + 16, cy - 97)}), pal::rose);
    // Both eyes look up and to the left, towards the moon.
    eye(c, cx - 17, cy - 65, 11, -0.6, -0.6);
    eye(c, cx + 17, cy - 65, 11, -0.6, -0.6);
    c.shape(poly({QPointF(cx - 6, cy - 48), QPointF(cx + 6, cy - 48), QPointF(cx, cy - 41)}), pal::pink, 2, 0);
    smile(c, cx - 6, cy - 38, 12, 4, 2.5);
    smile(c, cx + 6, cy - 38, 12, 4, 2.5);
    // Three whiskers on each side, spreading from the muzzle.
    for (int s : {-1, 1}) {
        for (int k = 0; k < 3; ++k)
            c.inkLine(line({QPointF(cx + s * 22, cy - 44 + k * 6), QPointF(cx + s * 60, cy - 50 + k * 10)}), 2);
    }
    cheeks(c, cx - 30, cx + 30, cy - 45, 7);
    c.shape(ellipse(cx - 25, cy + 85, 18, 10), pal::orange, 3.5, 0);
    c.shape(ellipse(cx + 25, cy + 85, 18, 10), pal::orange, 3.5, 0);
    frameAndSignature(c, pal::plum, true, pal::lemon);
}

// 4. Under the sea.
void paintUnderSea(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sea);
    c.flat(rect(0, 0, kPaintW, 300), pal::turquoise);
    c.flat(waveBand(300, 12, 90, 20, 560), mix(pal::turquoise, pal::sea, 0.5), 0.8);
    // Light falling in from above.
    for (int i = 0; i < 4; ++i)
        c.wash(poly({QPointF(60 + i * 150, -10), QPointF(110 + i * 150, -10), QPointF(60 + i * 150 + 80, 620),
                     QPointF(i * 150 + 40, 620)}),
               alpha(pal::white, 28));
    // The sandy bottom.
    c.shape(waveBand(660, 18, 150, 40, 900), pal::sand);
    // The dots fill a second sand band 30 pixels lower, so a plain strip of sand stays along the
    // top.
    c.dots(c.wobbly(waveBand(690, 18, 150, 40, 900)), pal::tan, 22, 2.5);
    // Seaweed.
    for (int i = 0; i < 5; ++i) {
        // Each seaweed runs through seven points zigzagging 18 pixels either side of x, from the
        // sand up to a random top.
        const double x = 40 + i * 130 + c.rng.real(-15, 15);
        const double top = c.rng.real(380, 480);
        std::vector<QPointF> pts;
        for (int k = 0; k <= 6; ++k)
            pts.emplace_back(x + (k % 2 ? 18 : -18), 700 - (700 - top) * k / 6.0);
        c.tube(smoothOpen(pts), i % 2 ? pal::green : pal::leaf, 14);
    }
    // Coral.
    auto coral = [&](double x, double y, double s, const QColor& col) {
        // The trunk and two curved branches are separate subpaths of one path, so one tube call
        // draws the whole coral.
        QPainterPath br;
        br.moveTo(x, y);
        br.lineTo(x, y - s);
        br.moveTo(x, y - s * 0.45);
        br.quadTo(x - s * 0.5, y - s * 0.55, x - s * 0.5, y - s * 0.95);
        br.moveTo(x, y - s * 0.6);
        br.quadTo(x + s * 0.5, y - s * 0.65, x + s * 0.45, y - s * 1.15);
        c.tube(br, col, s * 0.16);
    };
    coral(470, 700, 120, pal::pink);
    coral(120, 720, 90, pal::orange);
    // A starfish and a shell.
    const QPainterPath sf = c.shape(turned(starPath(300, 720, 40, 0.45, 5), 12, QPointF(300, 720)), pal::orange);
    c.dots(sf, pal::yellow, 10, 2.2);
    QPainterPath shell;
    shell.moveTo(520, 745);
    shell.quadTo(480, 740, 490, 700);
    shell.quadTo(520, 680, 550, 700);
    shell.quadTo(560, 740, 520, 745);
    shell.closeSubpath();
    c.shape(shell, pal::rose, 3.5);
    for (int i = -2; i <= 2; ++i)
        c.inkLine(line({QPointF(520, 742), QPointF(520 + i * 13, 700)}), 2.5);
    // A friendly octopus.
    const double ox = 170, oy = 560;
    // Six tentacles, the first three curling left and the others right. They are drawn before the
    // head so it covers their roots.
    for (int i = 0; i < 6; ++i) {
        const double sx = ox - 50 + i * 20;
        const double dir = i < 3 ? -1 : 1;
        std::vector<QPointF> pts = {QPointF(sx, oy + 20), QPointF(sx + dir * 10, oy + 70),
                                    QPointF(sx + dir * (25 + i % 3 * 8), oy + 110),
                                    QPointF(sx + dir * (45 + i % 3 * 8), oy + 100)};
        c.tube(smoothOpen(pts), pal::violet, 16);
    }
    c.shape(ellipse(ox, oy - 20, 70, 62), pal::violet);
    c.dots(c.wobbly(ellipse(ox, oy - 55, 50, 22)), pal::lilac, 20, 5);
    eye(c, ox - 25, oy - 20, 14, 0.5, 0);
    eye(c, ox + 20, oy - 20, 14, 0.5, 0);
    smile(c, ox, oy + 12, 30, 8);
    cheeks(c, ox - 45, ox + 45, oy + 5, 9);
    // Fish.
    fish(c, 400, 190, 140, pal::yellow, pal::orange, false);
    fish(c, 170, 300, 100, pal::red, pal::lemon, true);
    fish(c, 450, 420, 110, pal::lime, pal::blue, false);
    fish(c, 300, 520, 70, pal::pink, pal::white, true);
    // Bubbles.
    for (int i = 0; i < 12; ++i) {
        // Two columns of six bubbles rising 26 pixels apart and growing from radius 4 to 12; the
        // odd bubbles sit 8 pixels to the right.
        const double bx = i < 6 ? 320 + c.rng.real(-10, 10) : 150 + c.rng.real(-10, 10);
        const double by = (i < 6 ? 160 : 230) - (i % 6) * 26;
        const double r = 4 + (i % 6) * 1.6;
        c.shape(circle(bx + (i % 2) * 8, by, r), alpha(pal::ice, 140), 2.5, 0);
        c.wash(circle(bx + (i % 2) * 8 - r * 0.35, by - r * 0.35, r * 0.25), pal::white);
    }
    frameAndSignature(c, pal::navy, false, pal::ink);
}

// 5. The giraffe at sunset.
void paintGiraffe(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::lemon);
    c.flat(rect(0, 330, kPaintW, 300), pal::yellow.lighter(105), 0.8);
    sun(c, 470, 330, 80, 14, false);
    c.flat(hill(-20, 620, 560, 300, 520), pal::orange, 0.8);
    c.shape(hill(-20, 620, 610, 120, 570), pal::tan);
    // An acacia tree on the left.
    QPainterPath tr;
    tr.moveTo(110, 620);
    tr.lineTo(118, 470);
    tr.moveTo(116, 520);
    tr.quadTo(80, 480, 60, 430);
    tr.moveTo(118, 490);
    tr.quadTo(150, 460, 170, 430);
    c.tube(tr, pal::chocolate, 12);
    // Three ellipses united into one flat crown.
    const QPainterPath crown = ellipse(110, 420, 110, 34).united(ellipse(70, 400, 60, 24)).united(ellipse(150, 396, 70, 26));
    c.shape(crown, pal::leaf);
    // The giraffe.
    const double gx = 350, gy = 560;
    const QColor coat = pal::yellow;
    // The legs come before the body, so the body covers their tops.
    for (double lx : {gx - 70.0, gx - 35.0, gx + 50.0, gx + 85.0}) {
        c.shape(roundRect(lx - 11, gy - 10, 22, 170, 8), coat, 4, 0.3);
        c.shape(roundRect(lx - 13, gy + 150, 26, 16, 5), pal::chocolate, 3.5, 0);
    }
    QPainterPath tail;
    tail.moveTo(gx + 110, gy - 30);
    tail.quadTo(gx + 135, gy + 10, gx + 128, gy + 60);
    c.inkLine(tail, 5);
    c.shape(ellipse(gx + 128, gy + 66, 7, 12), pal::chocolate, 3, 0);
    QPainterPath neck;
    neck.moveTo(gx - 95, gy - 40);
    neck.lineTo(gx - 190, gy - 330);
    neck.lineTo(gx - 140, gy - 345);
    neck.lineTo(gx - 40, gy - 70);
    neck.closeSubpath();
    QPainterPath body = ellipse(gx + 5, gy - 25, 125, 62).united(neck);
    const QPainterPath bw = c.shape(body, coat);
    c.p.save();
    c.p.setClipPath(bw);
    // Spot positions come from a generator of their own with a fixed seed, so they stay the same
    // whatever the canvas generator has done. Their wobble and strokes still use the canvas
    // generator.
    Rng spots(505);
    // Twelve spots in three rows of four, rows 42 apart and the middle row shifted 30. After them
    // come six more along the neck from its foot towards the head.
    for (int i = 0; i < 12; ++i) {
        const double x = gx - 90 + (i % 4) * 62 + (i / 4 % 2) * 30 + spots.real(-8, 8);
        const double y = gy - 70 + (i / 4) * 42 + spots.real(-6, 6);
        c.shape(blob(spots, x, y, 19, 15, 6, 0.25), pal::orange, 3, 0.4);
    }
    for (int i = 0; i < 6; ++i) {
        const double t = (i + 0.5) / 6.0;
        const double x = gx - 75 - t * 100 + (i % 2 ? 9 : -9);
        const double y = gy - 65 - t * 270;
        c.shape(blob(spots, x, y, 14, 19, 6, 0.2), pal::orange, 3, 0.4);
    }
    c.p.restore();
    c.outline(bw);
    // Mane along the back of the neck.
    for (int i = 0; i < 9; ++i) {
        // Nine dark ellipses step up the back of the neck from body to head.
        const double t = i / 9.0;
        c.shape(ellipse(gx - 42 - t * 100 + 4, gy - 80 - t * 265, 9, 14), pal::chocolate, 3, 0);
    }
    // Head.
    const double hx = gx - 175, hy = gy - 360;
    c.shape(roundRect(hx - 22, hy - 70, 9, 40, 4), pal::chocolate, 3);
    c.shape(roundRect(hx + 10, hy - 72, 9, 40, 4), pal::chocolate, 3);
    c.shape(circle(hx - 18, hy - 72, 9), pal::chocolate, 3, 0);
    c.shape(circle(hx + 15, hy - 74, 9), pal::chocolate, 3, 0);
    c.shape(ellipse(hx - 48, hy - 28, 22, 10), coat, 3.5, 0.3);
    c.shape(ellipse(hx + 45, hy - 30, 22, 10), coat, 3.5, 0.3);
    // The head is tilted 10 degrees about its centre; ears and horns come first, so the head
    // covers their roots.
    c.shape(turned(ellipse(hx, hy - 10, 40, 50), -10, QPointF(hx, hy)), coat);
    c.shape(ellipse(hx - 8, hy + 32, 36, 24), pal::tan, 4);
    c.wash(circle(hx - 20, hy + 28, 4), pal::ink);
    c.wash(circle(hx + 2, hy + 28, 4), pal::ink);
    eye(c, hx - 17, hy - 20, 10, -0.3, 0);
    eye(c, hx + 17, hy - 22, 10, -0.3, 0);
    smile(c, hx - 8, hy + 40, 26, 6, 3);
    cheeks(c, hx - 34, hx + 26, hy, 8);
    // A bird rides on the giraffe's back.
    const double bx = gx + 40, by = gy - 95;
    c.shape(ellipse(bx, by, 22, 17), pal::blue, 3.5, 0.4);
    c.shape(poly({QPointF(bx - 20, by - 6), QPointF(bx - 34, by - 2), QPointF(bx - 20, by + 2)}), pal::orange, 3, 0);
    eye(c, bx - 9, by - 6, 5);
    c.shape(ellipse(bx + 6, by + 2, 12, 7), pal::sky, 3, 0);
    for (int i = 0; i < 7; ++i)
        grassTuft(c, 40 + i * 85 + c.rng.real(-10, 10), 760 + (i % 2) * 10, 28, pal::chocolate);
    frameAndSignature(c, pal::red);
}

// 6. The lighthouse in the evening.
void paintLighthouse(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::plum);
    c.flat(rect(0, 200, kPaintW, 200), pal::violet, 0.8);
    c.flat(rect(0, 330, kPaintW, 160), pal::pink, 0.8);
    c.flat(rect(0, 430, kPaintW, 60), pal::orange, 0.8);
    const double lx = 200, ly = 225;
    // Two beams spread from the lamp to either edge. They are drawn early so the tower, rocks and
    // waves cover their roots.
    c.shape(poly({QPointF(lx + 10, ly - 6), QPointF(620, ly - 70), QPointF(620, ly - 20), QPointF(lx + 10, ly + 6)}),
            pal::lemon.lighter(108), 3, 0.5);
    c.shape(poly({QPointF(lx - 10, ly - 6), QPointF(-20, ly - 45), QPointF(-20, ly + 5), QPointF(lx - 10, ly + 6)}),
            pal::lemon.lighter(108), 3, 0.5);
    for (int i = 0; i < 10; ++i)
        twinkle(c, c.rng.real(40, 560), c.rng.real(40, 110), c.rng.real(6, 11));
    moon(c, 480, 95, 48);
    // The sea.
    c.shape(waveBand(480, 8, 70, 0, 900), pal::sea);
    c.shape(waveBand(580, 12, 90, 30, 900), pal::blue);
    c.shape(waveBand(700, 14, 110, 50, 900), pal::navy);
    // The rocks.
    c.shape(blob(c.rng, 200, 600, 150, 60, 9, 0.12), pal::slate);
    c.shape(blob(c.rng, 90, 640, 80, 40, 8, 0.15), pal::grey);
    c.shape(blob(c.rng, 320, 650, 70, 32, 8, 0.15), pal::grey);
    // The tower, narrowing upwards, in red and white bands.
    QPainterPath tower = poly({QPointF(140, 580), QPointF(165, 270), QPointF(235, 270), QPointF(260, 580)});
    const QPainterPath tw = c.shape(tower, pal::white);
    c.p.save();
    c.p.setClipPath(tw);
    // Four red bands 76 pixels apart, clipped to the tower, then the tower's outline is drawn
    // again over them.
    for (int i = 0; i < 4; ++i)
        c.flat(rect(100, 300 + i * 76, 200, 38), pal::red, 0.5);
    c.p.restore();
    c.outline(tw);
    c.shape(roundRect(183, 520, 34, 60, 14), pal::chocolate, 3.5);
    c.shape(circle(200, 400, 12), pal::lemon, 3.5, 0);
    c.shape(rect(150, 255, 100, 18), pal::ink, 3);
    c.shape(rect(170, 195, 60, 60), pal::lemon, 4, 0.4);
    c.wash(circle(200, 225, 30), alpha(pal::white, 120));
    c.inkLine(line({QPointF(190, 195), QPointF(190, 255)}), 3);
    c.inkLine(line({QPointF(210, 195), QPointF(210, 255)}), 3);
    c.shape(poly({QPointF(160, 198), QPointF(200, 150), QPointF(240, 198)}), pal::red);
    c.shape(circle(200, 146, 8), pal::yellow, 3, 0);
    // A boat coming home.
    const double bx = 450, by = 560;
    c.shape(poly({QPointF(bx - 60, by), QPointF(bx + 60, by), QPointF(bx + 40, by + 28), QPointF(bx - 40, by + 28)}),
            pal::yellow, 3.5);
    c.shape(rect(bx - 3, by - 80, 6, 80), pal::chocolate, 3);
    c.shape(poly({QPointF(bx + 6, by - 78), QPointF(bx + 55, by - 10), QPointF(bx + 6, by - 10)}), pal::cream, 3.5);
    c.shape(poly({QPointF(bx - 6, by - 60), QPointF(bx - 40, by - 10), QPointF(bx - 6, by - 10)}), pal::orange, 3.5);
    gull(c, 380, 330, 18);
    gull(c, 330, 300, 12);
    frameAndSignature(c, pal::navy, false, pal::lemon);
}

// 7. The elephant with the red blanket.
void paintElephant(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::rose);
    sun(c, 450, 150, 60, 12, false);
    for (int i = 0; i < 3; ++i)
        swirl(c, 90 + i * 100, 110 + (i % 2) * 60, 28, pal::pink);
    // Palm trees behind.
    auto palm = [&](double x, double ground, double h, double lean) {
        // Each palm leans by lean pixels at the top, and six fronds fan out from -170 degrees in
        // 32-degree steps.
        QPainterPath t;
        t.moveTo(x, ground);
        t.quadTo(x + lean * 0.3, ground - h * 0.6, x + lean, ground - h);
        c.tube(t, pal::tan, 16);
        for (int i = 0; i < 6; ++i) {
            const double a = (-170 + i * 32) * kPi / 180;
            const QPointF top(x + lean, ground - h);
            QPainterPath fr;
            fr.moveTo(top);
            fr.quadTo(top + QPointF(std::cos(a - 0.35) * 50, std::sin(a - 0.35) * 50 - 15),
                      top + QPointF(std::cos(a) * 85, std::sin(a) * 85 + 25));
            fr.quadTo(top + QPointF(std::cos(a + 0.2) * 40, std::sin(a + 0.2) * 40), top);
            c.shape(fr, i % 2 ? pal::green : pal::leaf, 3.5);
        }
    };
    c.shape(hill(-20, 620, 520, 300, 480), pal::lime);
    palm(520, 520, 260, -30);
    palm(90, 500, 200, 20);
    c.shape(hill(-20, 620, 640, 420, 600), pal::green);
    // The elephant, facing left.
    const QColor skin = pal::slate.lighter(115);
    const double ex = 340, ey = 560;
    for (double lx : {ex - 100.0, ex - 30.0, ex + 60.0, ex + 120.0}) {
        // The second and fourth legs are a shade darker than the other two.
        c.shape(roundRect(lx - 28, ey - 20, 56, 150, 18), lx == ex - 30.0 || lx == ex + 120.0 ? skin.darker(110) : skin);
        for (int t = -1; t <= 1; ++t)
            c.shape(ellipse(lx + t * 14, ey + 122, 6, 5), pal::cream, 2, 0);
    }
    QPainterPath tail;
    tail.moveTo(ex + 165, ey - 40);
    tail.quadTo(ex + 190, ey, ex + 180, ey + 40);
    c.inkLine(tail, 6);
    const QPainterPath body = c.shape(ellipse(ex + 20, ey - 50, 155, 105), skin);
    // The blanket with dots and a fringe.
    QPainterPath blanket;
    blanket.moveTo(ex - 40, ey - 150);
    blanket.lineTo(ex + 90, ey - 150);
    blanket.lineTo(ex + 110, ey - 40);
    blanket.lineTo(ex - 50, ey - 40);
    blanket.closeSubpath();
    // The blanket is clipped to the body, so its fill and dots end at the body's edge. The fringe
    // below is drawn after the clip is restored, so it may hang past the body.
    c.p.save();
    c.p.setClipPath(body);
    const QPainterPath blw = c.shape(blanket, pal::red);
    c.dots(blw, pal::yellow, 24, 4);
    c.p.restore();
    for (int i = 0; i < 11; ++i)
        c.shape(ellipse(ex - 45 + i * 15.5, ey - 36, 6, 9), pal::yellow, 2.5, 0);
    // Head, ear, trunk.
    const double hx = ex - 150, hy = ey - 120;
    QPainterPath trunk;
    trunk.moveTo(hx - 40, hy + 30);
    trunk.cubicTo(hx - 80, hy + 90, hx - 130, hy + 90, hx - 120, hy + 20);
    // The trunk comes before the head so the head covers where it starts.
    c.tube(trunk, skin, 34);
    c.shape(circle(hx, hy, 80), skin);
    // Builds the ear around a point right of the head, scaled by k: 1 gives the outer ear and 0.68
    // the pink inner ear, which stays within it.
    auto ear = [&](double k) {
        QPainterPath e;
        const QPointF o(hx + 60, hy + 10);
        auto at = [&](double dx, double dy) { return o + QPointF(dx, dy) * k; };
        e.moveTo(at(-35, -65));
        e.cubicTo(at(40, -95), at(85, -20), at(55, 50));
        e.quadTo(at(35, 95), at(-5, 80));
        e.quadTo(at(-45, 20), at(-35, -65));
        e.closeSubpath();
        return e;
    };
    c.shape(ear(1.0), skin.lighter(108));
    c.shape(ear(0.68), pal::pink, 3);
    c.shape(poly({QPointF(hx - 30, hy + 50), QPointF(hx - 60, hy + 75), QPointF(hx - 20, hy + 62)}), pal::cream, 3);
    eye(c, hx - 25, hy - 15, 13, -0.4, -0.2);
    smile(c, hx - 5, hy + 40, 26, 6);
    cheeks(c, hx - 45, hx + 20, hy + 20, 11);
    // A spray of water from the trunk.
    for (int i = 0; i < 9; ++i) {
        // Nine drops spread upwards from near the trunk's tip in 12-degree steps, at three
        // distances in turn.
        const double a = (-60 - i * 12) * kPi / 180;
        const double d = 45 + (i % 3) * 25;
        c.shape(ellipse(hx - 120 + std::cos(a) * d * 0.6, hy + 5 + std::sin(a) * d, 6, 9), pal::sky, 2.5, 0);
    }
    // A bird on the elephant's head.
    const double bx = hx + 10, by = hy - 100;
    c.shape(ellipse(bx, by, 24, 18), pal::yellow, 3.5, 0.4);
    c.shape(poly({QPointF(bx - 22, by - 5), QPointF(bx - 36, by), QPointF(bx - 22, by + 4)}), pal::orange, 3, 0);
    c.shape(poly({QPointF(bx + 18, by - 4), QPointF(bx + 40, by - 16), QPointF(bx + 36, by + 6)}), pal::yellow, 3, 0);
    eye(c, bx - 9, by - 5, 5);
    c.inkLine(line({QPointF(bx - 4, by + 17), QPointF(bx - 4, by + 22)}), 3);
    c.inkLine(line({QPointF(bx + 6, by + 17), QPointF(bx + 6, by + 22)}), 3);
    for (int i = 0; i < 5; ++i)
        stemFlower(c, 50 + i * 95 + c.rng.real(-15, 15), 780, c.rng.real(30, 50), 14, i % 2 ? pal::violet : pal::yellow,
                   i % 2 ? pal::yellow : pal::orange);
    frameAndSignature(c, pal::turquoise);
}

// 8. The balloons over the fields.
void paintBalloons(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    cloud(c, 470, 90, 150);
    cloud(c, 120, 360, 120);
    cloud(c, 480, 420, 100);
    // Patchwork fields.
    const QColor fields[] = {pal::lime, pal::yellow, pal::green, pal::orange.lighter(115), pal::leaf, pal::sand};
    c.shape(hill(-20, 620, 600, 450, 560), fields[0]);
    c.shape(hill(-20, 620, 650, 150, 580), fields[1]);
    QPainterPath front = hill(-20, 620, 700, 380, 660);
    const QPainterPath fw = c.shape(front, fields[2]);
    c.p.save();
    c.p.setClipPath(fw);
    // Stripes turned 70 degrees across the front field, clipped to it, before the field's outline
    // is redrawn.
    c.stripes(fw, pal::leaf, 36, 12, 70);
    c.p.restore();
    c.outline(fw);
    QPainterPath plot = poly({QPointF(-20, 820), QPointF(-20, 740), QPointF(250, 700), QPointF(300, 820)});
    const QPainterPath pw = c.shape(plot, fields[3]);
    c.dots(pw, pal::red, 20, 4);
    for (int i = 0; i < 5; ++i)
        roundTree(c, 60 + i * 120, 610 - (i % 2) * 25, 70, i % 2 ? pal::leaf : pal::pine);
    house(c, 380, 640, 70, 55, pal::white, pal::red, pal::blue, false);
    // The balloons.
    auto balloon = [&](double x, double y, double r, const QColor& a, const QColor& b, const QColor& basket) {
        // The ropes and basket come first, then the envelope over the ropes' tops. The gores are
        // clipped to the envelope and its outline is drawn again.
        c.inkLine(line({QPointF(x - r * 0.55, y + r * 0.78), QPointF(x - r * 0.22, y + r * 1.45)}), 2.5);
        c.inkLine(line({QPointF(x + r * 0.55, y + r * 0.78), QPointF(x + r * 0.22, y + r * 1.45)}), 2.5);
        c.shape(roundRect(x - r * 0.26, y + r * 1.42, r * 0.52, r * 0.34, 4), basket, 3.5, 0.5);
        QPainterPath env;
        env.moveTo(x, y + r * 1.05);
        env.cubicTo(x - r * 0.5, y + r * 0.85, x - r * 1.05, y + r * 0.3, x - r, y - r * 0.2);
        env.cubicTo(x - r * 0.95, y - r * 1.15, x + r * 0.95, y - r * 1.15, x + r, y - r * 0.2);
        env.cubicTo(x + r * 1.05, y + r * 0.3, x + r * 0.5, y + r * 0.85, x, y + r * 1.05);
        env.closeSubpath();
        const QPainterPath w = c.shape(env, a);
        c.p.save();
        c.p.setClipPath(w);
        // k takes -2, 0 and 2: three gores, one in the middle and one 0.6 r to each side at the
        // top.
        for (int k = -2; k <= 2; k += 2) {
            QPainterPath gore;
            gore.moveTo(x + k * r * 0.3, y - r * 1.2);
            gore.quadTo(x + k * r * 0.55 + r * 0.28, y, x + k * r * 0.1 + r * 0.05, y + r * 1.1);
            gore.lineTo(x + k * r * 0.1 - r * 0.05, y + r * 1.1);
            gore.quadTo(x + k * r * 0.55 - r * 0.28, y, x + k * r * 0.3, y - r * 1.2);
            gore.closeSubpath();
            c.shape(gore, b, 3);
        }
        c.p.restore();
        c.outline(w);
    };
    balloon(190, 210, 100, pal::red, pal::yellow, pal::tan);
    balloon(450, 270, 62, pal::blue, pal::white, pal::tan);
    balloon(330, 470, 44, pal::violet, pal::lime, pal::tan);
    gull(c, 300, 120, 16);
    frameAndSignature(c, pal::violet);
}

// 9. The friendly dragon who breathes hearts.
void paintDragon(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::ice);
    cloud(c, 130, 100, 140);
    // A castle far away on a hill.
    c.shape(hill(-20, 620, 420, 470, 330), pal::lime);
    const double kx = 470, ky = 345;
    c.shape(rect(kx - 60, ky - 70, 120, 70), pal::grey);
    for (double tx : {kx - 70.0, kx + 50.0}) {
        c.shape(rect(tx, ky - 110, 26, 110), pal::grey, 3.5);
        c.shape(poly({QPointF(tx - 6, ky - 108), QPointF(tx + 13, ky - 150), QPointF(tx + 32, ky - 108)}), pal::red, 3.5);
        c.inkLine(line({QPointF(tx + 13, ky - 150), QPointF(tx + 13, ky - 175)}), 3);
        c.shape(poly({QPointF(tx + 14, ky - 176), QPointF(tx + 34, ky - 169), QPointF(tx + 14, ky - 162)}), pal::yellow, 2.5, 0);
    }
    c.shape(roundRect(kx - 14, ky - 36, 28, 36, 12), pal::chocolate, 3);
    c.shape(hill(-20, 620, 560, 150, 470), pal::green);
    // The dragon.
    const QColor scale = pal::turquoise;
    const double dx = 300, dy = 600;
    // Tail curling round in front.
    QPainterPath tail;
    tail.moveTo(dx + 60, dy + 60);
    tail.cubicTo(dx + 200, dy + 90, dx + 230, dy - 20, dx + 180, dy - 60);
    c.tube(tail, scale, 34);
    c.shape(poly({QPointF(dx + 165, dy - 60), QPointF(dx + 185, dy - 110), QPointF(dx + 205, dy - 55)}), pal::orange, 4);
    // Wings.
    QPainterPath wing;
    wing.moveTo(dx + 40, dy - 120);
    wing.quadTo(dx + 120, dy - 260, dx + 200, dy - 230);
    wing.quadTo(dx + 170, dy - 190, dx + 185, dy - 160);
    wing.quadTo(dx + 140, dy - 150, dx + 150, dy - 110);
    wing.quadTo(dx + 100, dy - 110, dx + 60, dy - 70);
    wing.closeSubpath();
    c.shape(wing, pal::violet);
    // Spikes along the back.
    for (int i = 0; i < 5; ++i) {
        // Five spikes spread over 112 degrees of an ellipse around the body, each a triangle 32
        // pixels wide at its base. They come before the body so it covers their bases.
        const double a = (-70 + i * 28) * kPi / 180;
        const QPointF base(dx + 20 + std::cos(a) * 110, dy - 20 + std::sin(a) * 140);
        const QPointF tip(dx + 20 + std::cos(a) * 145, dy - 20 + std::sin(a) * 175);
        const QPointF side(std::cos(a + kPi / 2) * 16, std::sin(a + kPi / 2) * 16);
        c.shape(poly({base - side, tip, base + side}), pal::orange, 3.5);
    }
    c.shape(ellipse(dx + 10, dy - 20, 120, 150), scale);
    const QPainterPath belly = c.shape(ellipse(dx - 15, dy + 5, 70, 110), pal::yellow);
    c.p.save();
    c.p.setClipPath(belly);
    for (int i = 0; i < 6; ++i)
        c.inkLine(arc(dx - 15, dy - 100 + i * 36, 80, 16, 200, 140), 3);
    c.p.restore();
    // Feet and arms.
    c.shape(ellipse(dx - 80, dy + 120, 45, 24), scale);
    c.shape(ellipse(dx + 70, dy + 125, 45, 24), scale);
    for (double fx : {dx - 110.0, dx - 90.0, dx - 70.0, dx + 45.0, dx + 65.0, dx + 85.0})
        c.shape(circle(fx, dy + 138, 6), pal::cream, 2.5, 0);
    c.shape(turned(ellipse(dx - 85, dy - 20, 20, 42), 25, QPointF(dx - 85, dy - 20)), scale);
    c.shape(turned(ellipse(dx + 55, dy - 25, 20, 42), -25, QPointF(dx + 55, dy - 25)), scale);
    // The head, turned left and up.
    const double hx = dx - 60, hy = dy - 230;
    c.shape(poly({QPointF(hx - 5, hy - 50), QPointF(hx + 10, hy - 110), QPointF(hx + 30, hy - 50)}), pal::cream, 3.5);
    c.shape(poly({QPointF(hx + 40, hy - 40), QPointF(hx + 70, hy - 95), QPointF(hx + 65, hy - 30)}), pal::cream, 3.5);
    QPainterPath head = ellipse(hx + 20, hy, 75, 62).united(ellipse(hx - 55, hy + 25, 55, 38));
    c.shape(head, scale);
    c.wash(circle(hx - 85, hy + 15, 5), pal::ink);
    c.wash(circle(hx - 65, hy + 10, 5), pal::ink);
    eye(c, hx + 5, hy - 20, 16, -0.5, -0.3);
    eye(c, hx + 45, hy - 22, 14, -0.5, -0.3);
    smile(c, hx - 55, hy + 42, 50, 9);
    cheeks(c, hx - 10, hx + 60, hy + 20, 12);
    // Hearts instead of fire.
    const QColor hearts[] = {pal::red, pal::pink, pal::rose, pal::red, pal::pink};
    // Five hearts rise from the mouth, each about 57 pixels above the last. They shrink from 40 to
    // 28 in size and turn 8 degrees more each time.
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        const double x = hx - 130 + std::sin(t * 3) * 15 - t * 10;
        const double y = hy + 10 - t * 230;
        c.shape(turned(heartPath(x, y, 40 - t * 12), -15 + i * 8, QPointF(x, y)), hearts[i], 3.5);
    }
    for (int i = 0; i < 6; ++i)
        stemFlower(c, 40 + i * 70 + c.rng.real(-10, 10), 785, c.rng.real(25, 40), 13, i % 2 ? pal::pink : pal::white);
    frameAndSignature(c, pal::green);
}

// 10. The owl in the moonlight.
void paintOwl(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::navy);
    c.shape(circle(400, 240, 150), pal::lemon);
    // Four crater discs on the moon.
    for (const auto& [x, y, r] : std::vector<std::tuple<double, double, double>>{{350, 190, 22}, {460, 300, 30}, {470, 170, 14}, {420, 350, 12}})
        c.shape(circle(x, y, r), pal::yellow, 2.5, 0.3);
    for (int i = 0; i < 14; ++i) {
        const double x = c.rng.real(40, 560), y = c.rng.real(40, 560);
        // Stars within 180 pixels of the moon's centre are skipped, so none sit on the large disc.
        if (QLineF(x, y, 400, 240).length() < 180)
            continue;
        if (i % 3)
            twinkle(c, x, y, c.rng.real(6, 11));
        else
            star(c, x, y, c.rng.real(9, 13));
    }
    // The branch comes in from the left.
    QPainterPath br;
    br.moveTo(-30, 560);
    br.cubicTo(150, 520, 300, 560, 560, 500);
    c.tube(br, pal::chocolate, 38);
    QPainterPath twig;
    twig.moveTo(430, 530);
    twig.quadTo(480, 480, 520, 430);
    c.tube(twig, pal::chocolate, 14);
    auto leafAt = [&](double x, double y, double deg, const QColor& col) {
        QPainterPath l;
        l.moveTo(x, y);
        l.quadTo(x + 25, y - 30, x + 60, y);
        l.quadTo(x + 25, y + 25, x, y);
        c.shape(turned(l, deg, QPointF(x, y)), col, 3.5);
    };
    leafAt(520, 430, -60, pal::green);
    leafAt(520, 430, 10, pal::leaf);
    leafAt(80, 540, 120, pal::green);
    leafAt(160, 530, 200, pal::leaf);
    leafAt(420, 530, 60, pal::green);
    // The owl.
    const double ox = 270, oy = 400;
    c.shape(ellipse(ox, oy, 110, 140), pal::orange);
    const QPainterPath breast = c.shape(ellipse(ox, oy + 40, 70, 90), pal::cream);
    c.p.save();
    c.p.setClipPath(breast);
    // Feathers: five rows of five small arcs, odd rows shifted 14 pixels, clipped to the breast.
    for (int row = 0; row < 5; ++row)
        for (int k = -2; k <= 2; ++k)
            c.inkLine(arc(ox + k * 28 + (row % 2) * 14, oy - 15 + row * 30, 12, 9, 200, 140), 3);
    c.p.restore();
    QPainterPath wingL;
    wingL.moveTo(ox - 95, oy - 40);
    wingL.quadTo(ox - 140, oy + 60, ox - 80, oy + 120);
    wingL.quadTo(ox - 70, oy + 40, ox - 95, oy - 40);
    c.shape(wingL, pal::brown);
    // The right wing is the left one mirrored about the owl's centre line.
    c.shape(mirrored(wingL, ox), pal::brown);
    c.shape(poly({QPointF(ox - 100, oy - 90), QPointF(ox - 95, oy - 170), QPointF(ox - 45, oy - 120)}), pal::orange);
    c.shape(poly({QPointF(ox + 100, oy - 90), QPointF(ox + 95, oy - 170), QPointF(ox + 45, oy - 120)}), pal::orange);
    c.shape(ellipse(ox - 42, oy - 70, 45, 45).united(ellipse(ox + 42, oy - 70, 45, 45)), pal::yellow);
    eye(c, ox - 42, oy - 70, 28, 0.2, 0.1);
    eye(c, ox + 42, oy - 70, 28, 0.2, 0.1);
    c.shape(poly({QPointF(ox - 14, oy - 40), QPointF(ox + 14, oy - 40), QPointF(ox, oy - 12)}), pal::red, 3.5, 0);
    for (double fx : {ox - 40.0, ox - 25.0, ox + 25.0, ox + 40.0})
        c.shape(ellipse(fx, oy + 135, 8, 14), pal::yellow, 3, 0);
    // A little owl beside it.
    const double sx = 440, sy = 460;
    c.shape(ellipse(sx, sy, 42, 52), pal::violet);
    c.shape(ellipse(sx, sy + 15, 25, 32), pal::lilac, 3);
    c.shape(poly({QPointF(sx - 38, sy - 30), QPointF(sx - 36, sy - 65), QPointF(sx - 15, sy - 45)}), pal::violet, 3.5);
    c.shape(poly({QPointF(sx + 38, sy - 30), QPointF(sx + 36, sy - 65), QPointF(sx + 15, sy - 45)}), pal::violet, 3.5);
    happyEye(c, sx - 15, sy - 22, 8);
    happyEye(c, sx + 15, sy - 22, 8);
    c.shape(poly({QPointF(sx - 6, sy - 12), QPointF(sx + 6, sy - 12), QPointF(sx, sy)}), pal::orange, 2.5, 0);
    // The grass below the tree, in the dark.
    c.shape(waveBand(690, 20, 100, 0, 900), pal::pine);
    for (int i = 0; i < 7; ++i)
        c.stroke(arc(60 + i * 80, 740 + (i % 2) * 20, 10, 6, 200, 140), pal::leaf.lighter(120), 3.5);
    // Fireflies.
    for (int i = 0; i < 6; ++i) {
        const double x = c.rng.real(60, 540), y = c.rng.real(610, 680);
        c.wash(circle(x, y, 10), alpha(pal::lemon, 90));
        c.wash(circle(x, y, 4), pal::lemon);
    }
    frameAndSignature(c, pal::plum, false, pal::lemon);
}

// 11. The houses along the canal.
void paintCanal(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    sun(c, 500, 80, 40, 10, true);
    cloud(c, 170, 80, 130);
    // Four tall houses side by side, each with its own gable.
    struct H { double x, w, h; QColor wall, trim; int gable; };
    // gable 0 is the stepped gable, 1 the bell gable, and any other value the neck gable.
    const H houses[] = {{20, 150, 330, pal::red, pal::white, 0},
                        {170, 130, 380, pal::yellow, pal::white, 1},
                        {300, 140, 350, pal::turquoise, pal::white, 2},
                        {440, 150, 310, pal::orange, pal::cream, 0}};
    const double street = 560;
    for (const H& h : houses) {
        const double top = street - h.h;
        QPainterPath wall;
        if (h.gable == 0) {
            // Stepped gable.
            wall.moveTo(h.x, street);
            wall.lineTo(h.x, top + 60);
            // The gable climbs four steps, each a tenth of the width wide and 15 high, then has a
            // flat top two steps wide and four steps down. For w = 150 the steps are 15 pixels and
            // the top is 30 pixels wide, 60 pixels above the eaves.
            const double step = h.w / 10;
            double x = h.x, y = top + 60;
            for (int k = 0; k < 4; ++k) {
                wall.lineTo(x + step, y);
                wall.lineTo(x + step, y - 15);
                x += step;
                y -= 15;
            }
            wall.lineTo(h.x + h.w - 4 * step, y);
            for (int k = 0; k < 4; ++k) {
                wall.lineTo(h.x + h.w - (4 - k) * step, y + 15);
                wall.lineTo(h.x + h.w - (3 - k) * step, y + 15);
                y += 15;
            }
            wall.lineTo(h.x + h.w, street);
        } else if (h.gable == 1) {
            // Bell gable.
            wall.moveTo(h.x, street);
            wall.lineTo(h.x, top + 70);
            wall.quadTo(h.x + h.w * 0.25, top + 70, h.x + h.w * 0.25, top + 30);
            wall.quadTo(h.x + h.w * 0.5, top - 20, h.x + h.w * 0.75, top + 30);
            wall.quadTo(h.x + h.w * 0.75, top + 70, h.x + h.w, top + 70);
            wall.lineTo(h.x + h.w, street);
        } else {
            // Neck gable with a pointed top.
            wall.moveTo(h.x, street);
            wall.lineTo(h.x, top + 80);
            wall.lineTo(h.x + h.w * 0.3, top + 80);
            wall.lineTo(h.x + h.w * 0.3, top + 30);
            wall.lineTo(h.x + h.w * 0.5, top);
            wall.lineTo(h.x + h.w * 0.7, top + 30);
            wall.lineTo(h.x + h.w * 0.7, top + 80);
            wall.lineTo(h.x + h.w, top + 80);
            wall.lineTo(h.x + h.w, street);
        }
        wall.closeSubpath();
        c.shape(wall, h.wall);
        c.shape(circle(h.x + h.w / 2, top + 45, 11), pal::white, 3, 0);
        for (int row = 0; row < 3; ++row) {
            const double wy = top + 100 + row * 75;
            // Rows stop once a window would come within 80 pixels of the street. For the house 310
            // high this allows rows at 350 and 425 and stops before 500.
            if (wy + 55 > street - 80)
                break;
            for (int col = 0; col < 2; ++col) {
                const double wx = h.x + h.w * (col ? 0.58 : 0.14);
                c.shape(rect(wx - 4, wy - 4, h.w * 0.28 + 8, 58), h.trim, 3, 0);
                window(c, wx, wy, h.w * 0.28, 50, row == 1 && col == 0 ? pal::lemon : pal::ice);
            }
        }
        c.shape(roundRect(h.x + h.w * 0.35, street - 75, h.w * 0.3, 75, 12), h.gable == 2 ? pal::red : pal::leaf, 3.5);
        c.shape(poly({QPointF(h.x + h.w * 0.3, street - 75), QPointF(h.x + h.w * 0.5, street - 98),
                      QPointF(h.x + h.w * 0.7, street - 75)}),
                h.trim, 3);
    }
    // Flower boxes.
    for (double fx : {70.0, 345.0, 500.0}) {
        c.shape(rect(fx - 25, 420, 50, 12), pal::chocolate, 3, 0);
        for (int k = -1; k <= 1; ++k)
            c.shape(circle(fx + k * 15, 414, 7), k ? pal::pink : pal::red, 2.5, 0);
    }
    // The quay and the canal with the houses' colours mirrored in it.
    c.shape(rect(-10, street, kPaintW + 20, 40), pal::grey);
    for (int i = 0; i < 12; ++i)
        c.inkLine(line({QPointF(i * 55, street), QPointF(i * 55, street + 40)}), 2.5);
    c.flat(rect(-10, street + 40, kPaintW + 20, 300), pal::sea);
    // Five see-through strips per house, in its wall colour, as its reflection in the water.
    for (const H& h : houses)
        for (int k = 0; k < 5; ++k)
            c.wash(roundRect(h.x + 15 + (k % 2) * 20, street + 60 + k * 30, h.w - 50, 8, 4), alpha(h.wall, 150));
    // A boat with a duck.
    const double bx = 290, by = 700;
    QPainterPath boat;
    boat.moveTo(bx - 120, by - 20);
    boat.lineTo(bx + 130, by - 20);
    boat.quadTo(bx + 110, by + 25, bx + 80, by + 30);
    boat.lineTo(bx - 90, by + 30);
    boat.quadTo(bx - 115, by + 20, bx - 120, by - 20);
    boat.closeSubpath();
    const QPainterPath bw = c.shape(boat, pal::blue);
    c.p.save();
    c.p.setClipPath(bw);
    c.flat(rect(bx - 150, by - 8, 300, 10), pal::white, 0.3);
    c.p.restore();
    c.outline(bw);
    const double dx2 = bx + 20, dy2 = by - 40;
    c.shape(ellipse(dx2, dy2, 30, 20), pal::white, 3.5, 0.4);
    c.shape(circle(dx2 - 25, dy2 - 25, 16), pal::white, 3.5, 0.4);
    c.shape(poly({QPointF(dx2 - 40, dy2 - 28), QPointF(dx2 - 58, dy2 - 22), QPointF(dx2 - 40, dy2 - 18)}), pal::orange, 3, 0);
    eye(c, dx2 - 28, dy2 - 30, 5);
    c.inkLine(arc(dx2 + 5, dy2, 14, 8, 200, 140), 3);
    c.flat(waveBand(740, 6, 50, 0, 900), pal::sea.darker(110), 0.5);
    for (int i = 0; i < 6; ++i)
        c.stroke(arc(60 + i * 100, 770, 18, 6, 20, 140), pal::ice, 3);
    frameAndSignature(c, pal::red, false, pal::ice);
}

// 12. The windmill and the tulip fields.
void paintWindmill(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    cloud(c, 470, 120, 150);
    cloud(c, 110, 210, 110);
    const double horizon = 470;
    c.shape(rect(-10, horizon - 30, kPaintW + 20, 60), pal::green);
    // Rows of tulips running to the horizon.
    const QColor rows[] = {pal::red, pal::yellow, pal::pink, pal::violet, pal::orange, pal::white, pal::red};
    const int n = 7;
    const double vx = 300;
    // Seven furrows fan out from the horizon: their tops share 700 pixels around x = 300 and their
    // bottoms 2600 pixels at y = 900. Band 0 runs from -50 at the horizon to -1000 at the bottom.
    // Each flower strip is inset 8 pixels at the top and 70 at the bottom.
    for (int i = 0; i < n; ++i) {
        const double t0 = double(i) / n, t1 = double(i + 1) / n;
        const QPointF a(vx + (t0 - 0.5) * 700, horizon), b(vx + (t1 - 0.5) * 700, horizon);
        const QPointF d(vx + (t0 - 0.5) * 2600, 900), e(vx + (t1 - 0.5) * 2600, 900);
        const QPainterPath band = poly({a, b, e, d});
        c.shape(band, i % 2 ? pal::leaf : pal::green, 3.5, 0.6);
        QPainterPath flowers = poly({a + QPointF(8, 0), b - QPointF(8, 0), e - QPointF(70, 0), d + QPointF(70, 0)});
        const QPainterPath fw = c.shape(flowers, rows[i], 3, 0.6);
        c.dots(fw, rows[i].darker(125), 18, 3);
    }
    // The windmill stands on the horizon.
    const double mx = 190, my = horizon + 10;
    c.shape(poly({QPointF(mx - 70, my), QPointF(mx - 45, my - 230), QPointF(mx + 45, my - 230), QPointF(mx + 70, my)}),
            pal::brown);
    c.shape(rect(mx - 85, my - 90, 170, 14), pal::chocolate, 3.5);
    c.shape(roundRect(mx - 20, my - 60, 40, 60, 16), pal::leaf, 3.5);
    window(c, mx - 15, my - 180, 30, 34, pal::lemon);
    QPainterPath cap;
    cap.moveTo(mx - 55, my - 225);
    cap.quadTo(mx, my - 310, mx + 55, my - 225);
    cap.closeSubpath();
    c.shape(cap, pal::red);
    // The sails.
    const QPointF hub(mx, my - 250);
    for (int k = 0; k < 4; ++k) {
        // Four arms 90 degrees apart, starting at 20 degrees. Each arm is built upright above the
        // hub and turned about it, and its sail and lattice are turned the same way.
        const double deg = 20 + k * 90;
        QPainterPath arm = rect(hub.x() - 5, hub.y() - 180, 10, 180);
        c.shape(turned(arm, deg, hub), pal::chocolate, 3);
        QPainterPath sail = rect(hub.x() + 5, hub.y() - 175, 40, 140);
        const QPainterPath sw = c.shape(turned(sail, deg, hub), pal::cream, 3.5);
        c.p.save();
        c.p.setClipPath(sw);
        for (int j = 1; j < 5; ++j)
            c.inkLine(turned(line({QPointF(hub.x(), hub.y() - 35 - j * 28), QPointF(hub.x() + 50, hub.y() - 35 - j * 28)}), deg, hub), 2.5);
        c.inkLine(turned(line({QPointF(hub.x() + 25, hub.y() - 30), QPointF(hub.x() + 25, hub.y() - 180)}), deg, hub), 2.5);
        c.p.restore();
    }
    c.shape(circle(hub.x(), hub.y(), 12), pal::yellow, 3.5);
    // Tulips close by, in front.
    const QColor near[] = {pal::red, pal::yellow, pal::pink, pal::orange, pal::violet, pal::red};
    for (int i = 0; i < 6; ++i)
        tulip(c, 55 + i * 98, 790, 70 + (i % 2) * 20, 20, near[i]);
    gull(c, 380, 260, 16);
    gull(c, 420, 300, 12);
    frameAndSignature(c, pal::blue);
}

// 13. The snail among the toadstools.
void paintSnail(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::lime.lighter(120));
    sun(c, 110, 110, 55);
    c.shape(hill(-20, 620, 470, 400, 420), pal::green);
    // Big leaves and grass at the back.
    for (int i = 0; i < 6; ++i) {
        const double x = 30 + i * 110;
        QPainterPath l;
        l.moveTo(x, 520);
        l.quadTo(x - 40, 420, x + 10, 330 + (i % 2) * 40);
        l.quadTo(x + 50, 420, x, 520);
        c.shape(l, i % 2 ? pal::leaf : pal::pine);
        c.inkLine(line({QPointF(x, 515), QPointF(x + 8, 360 + (i % 2) * 40)}), 2.5);
    }
    c.shape(waveBand(520, 14, 120, 0, 900), pal::leaf.lighter(115));
    // Toadstools.
    auto toadstool = [&](double x, double ground, double h, double w, const QColor& capC) {
        c.shape(roundRect(x - w * 0.18, ground - h, w * 0.36, h, 10), pal::cream);
        QPainterPath cp;
        cp.moveTo(x - w / 2, ground - h + 10);
        cp.cubicTo(x - w / 2, ground - h - w * 0.6, x + w / 2, ground - h - w * 0.6, x + w / 2, ground - h + 10);
        cp.quadTo(x, ground - h - 5, x - w / 2, ground - h + 10);
        cp.closeSubpath();
        c.shape(cp, capC);
        // Five white spots on the cap, 35 degrees apart from 200 degrees, on an ellipse slightly
        // flatter than the cap.
        for (int k = 0; k < 5; ++k) {
            const double a = (200 + k * 35) * kPi / 180;
            c.shape(ellipse(x + std::cos(a) * w * 0.3, ground - h - 8 + std::sin(a) * w * 0.22, w * 0.06, w * 0.045),
                    pal::white, 2.5, 0);
        }
    };
    toadstool(470, 650, 150, 170, pal::red);
    toadstool(400, 690, 80, 90, pal::orange);
    toadstool(545, 700, 60, 70, pal::red);
    // The snail.
    const double sx = 220, sy = 640;
    QPainterPath foot;
    foot.moveTo(sx - 170, sy + 30);
    foot.quadTo(sx - 170, sy - 20, sx - 120, sy - 40);
    foot.lineTo(sx - 110, sy - 120);
    foot.quadTo(sx - 80, sy - 150, sx - 60, sy - 110);
    foot.lineTo(sx - 55, sy - 10);
    foot.lineTo(sx + 130, sy - 5);
    foot.quadTo(sx + 170, sy + 20, sx + 130, sy + 30);
    foot.closeSubpath();
    c.shape(foot, pal::yellow);
    c.inkLine(line({QPointF(sx - 100, sy - 135), QPointF(sx - 115, sy - 185)}), 4);
    c.inkLine(line({QPointF(sx - 75, sy - 130), QPointF(sx - 70, sy - 185)}), 4);
    c.shape(circle(sx - 115, sy - 190, 9), pal::yellow, 3.5, 0);
    c.shape(circle(sx - 70, sy - 190, 9), pal::yellow, 3.5, 0);
    eye(c, sx - 105, sy - 95, 10, -0.5, 0);
    eye(c, sx - 78, sy - 95, 10, -0.5, 0);
    smile(c, sx - 100, sy - 70, 28, 6);
    cheeks(c, sx - 125, sx - 65, sy - 75, 6);
    const QPainterPath shell = c.shape(circle(sx + 30, sy - 100, 100), pal::orange);
    c.p.save();
    c.p.setClipPath(shell);
    c.dots(shell, pal::yellow, 30, 4);
    c.p.restore();
    std::vector<QPointF> spiral;
    // 61 points wind 2.6 turns inwards, the radius shrinking from 88 to about 7, drawn as a pink
    // tube with a thin ink edge on the shell.
    for (int i = 0; i <= 60; ++i) {
        const double t = i / 60.0;
        const double a = -kPi / 2 + t * 2.6 * 2 * kPi;
        const double r = 88 * (1 - t * 0.92);
        spiral.emplace_back(sx + 30 + std::cos(a) * r, sy - 100 + std::sin(a) * r);
    }
    c.tube(smoothOpen(spiral), pal::pink, 9, 3);
    // A ladybird on the grass and a butterfly.
    const double lx = 320, ly = 740;
    c.shape(circle(lx - 22, ly, 12), pal::ink, 0);
    c.shape(ellipse(lx, ly, 28, 22), pal::red, 3.5);
    c.inkLine(line({QPointF(lx - 4, ly - 22), QPointF(lx - 4, ly + 22)}), 3);
    for (const QPointF& d : {QPointF(-14, -8), QPointF(10, -10), QPointF(-12, 9), QPointF(12, 8)})
        c.wash(circle(lx + d.x(), ly + d.y(), 5), pal::ink);
    const double fx = 300, fy = 250;
    c.shape(ellipse(fx - 30, fy - 20, 32, 26), pal::violet, 3.5);
    c.shape(ellipse(fx + 30, fy - 20, 32, 26), pal::violet, 3.5);
    c.shape(ellipse(fx - 25, fy + 20, 22, 18), pal::pink, 3.5);
    c.shape(ellipse(fx + 25, fy + 20, 22, 18), pal::pink, 3.5);
    c.wash(circle(fx - 32, fy - 22, 9), pal::lemon);
    c.wash(circle(fx + 32, fy - 22, 9), pal::lemon);
    c.shape(ellipse(fx, fy, 8, 34), pal::ink, 0);
    c.inkLine(arc(fx - 12, fy - 44, 12, 12, 0, 90), 3);
    c.inkLine(arc(fx + 12, fy - 44, 12, 12, 90, 90), 3);
    for (int i = 0; i < 6; ++i)
        grassTuft(c, 40 + i * 100, 790, 30, pal::pine);
    frameAndSignature(c, pal::orange);
}

// 14. The whale and its fountain.
void paintWhale(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), rgb(0xffd9b3));
    c.flat(rect(0, 0, kPaintW, 180), rgb(0xffc48a), 0.8);
    sun(c, 470, 120, 55, 12, false);
    cloud(c, 130, 150, 130);
    // The sea.
    c.shape(waveBand(420, 12, 80, 0, 900), pal::turquoise);
    c.shape(waveBand(520, 14, 100, 40, 900), pal::sea);
    const double wx = 290, wy = 560;
    // The whale, smiling, with its tail up at the right.
    QPainterPath tail;
    tail.moveTo(wx + 160, wy + 40);
    tail.quadTo(wx + 230, wy + 20, wx + 240, wy - 60);
    // The tail comes before the body, which covers its root.
    c.tube(tail, pal::blue, 46);
    QPainterPath fluke;
    fluke.moveTo(wx + 240, wy - 60);
    fluke.quadTo(wx + 200, wy - 110, wx + 170, wy - 140);
    fluke.quadTo(wx + 230, wy - 130, wx + 245, wy - 95);
    fluke.quadTo(wx + 270, wy - 140, wx + 320, wy - 140);
    fluke.quadTo(wx + 280, wy - 110, wx + 240, wy - 60);
    fluke.closeSubpath();
    c.shape(fluke, pal::blue);
    QPainterPath body;
    body.moveTo(wx - 200, wy + 40);
    body.cubicTo(wx - 220, wy - 120, wx + 100, wy - 180, wx + 190, wy + 30);
    body.quadTo(wx + 100, wy + 120, wx - 200, wy + 40);
    body.closeSubpath();
    const QPainterPath bw = c.shape(body, pal::blue);
    c.p.save();
    c.p.setClipPath(bw);
    QPainterPath belly;
    belly.moveTo(wx - 220, wy + 20);
    belly.quadTo(wx - 20, wy + 60, wx + 200, wy + 20);
    belly.lineTo(wx + 200, wy + 200);
    belly.lineTo(wx - 220, wy + 200);
    belly.closeSubpath();
    const QPainterPath blw = c.shape(belly, pal::ice);
    // The second clip intersects the body clip, so the belly lines stay inside both belly and
    // body; one restore ends both clips.
    c.p.setClipPath(blw, Qt::IntersectClip);
    for (int i = 0; i < 2; ++i)
        c.inkLine(arc(wx, wy - 20 + i * 22, 230, 70, 230, 80), 3);
    c.p.restore();
    c.outline(bw);
    eye(c, wx - 110, wy - 40, 15, -0.2, -0.3);
    smile(c, wx - 165, wy + 5, 70, 14);
    cheeks(c, wx - 80, wx - 80, wy - 10, 13);
    QPainterPath fin;
    fin.moveTo(wx - 20, wy + 30);
    fin.quadTo(wx + 20, wy + 90, wx + 60, wy + 80);
    fin.quadTo(wx + 40, wy + 40, wx + 20, wy + 25);
    fin.closeSubpath();
    c.shape(fin, pal::blue.darker(115), 4);
    // The fountain from the blowhole: a column that opens into falling arcs.
    const QPointF hole(wx - 60, wy - 88);
    const QPointF crest(wx - 60, wy - 280);
    QPainterPath column;
    column.moveTo(hole + QPointF(-10, 5));
    column.quadTo(crest + QPointF(-6, 60), crest + QPointF(-4, 0));
    column.lineTo(crest + QPointF(4, 0));
    column.quadTo(crest + QPointF(6, 60), hole + QPointF(10, 5));
    column.closeSubpath();
    // Six jets, three to each side, reaching 45, 85 and 125 pixels, each ending in a drop. The
    // column is drawn after them and covers the point where they meet.
    for (int i = 0; i < 6; ++i) {
        const double side = i < 3 ? -1 : 1;
        const double reach = 45 + (i % 3) * 40;
        QPainterPath jet;
        jet.moveTo(crest);
        jet.quadTo(crest + QPointF(side * reach * 0.6, -30 - (i % 3) * 8), crest + QPointF(side * reach, 40 + (i % 3) * 30));
        c.tube(jet, pal::ice, 10, 3.5);
        c.shape(ellipse(crest.x() + side * reach, crest.y() + 58 + (i % 3) * 30, 7, 10), pal::ice, 3, 0);
    }
    c.shape(column, pal::ice, 3.5, 0.5);
    // The water in front of the whale.
    c.shape(waveBand(630, 16, 90, 20, 900), pal::blue.lighter(115));
    c.shape(waveBand(710, 14, 70, 0, 900), pal::navy.lighter(150));
    for (int i = 0; i < 5; ++i)
        c.stroke(arc(60 + i * 90, 750, 20, 7, 20, 140), pal::ice, 3.5);
    gull(c, 400, 290, 18);
    gull(c, 460, 260, 13);
    frameAndSignature(c, pal::sea, false, pal::ice);
}

// 15. The rocket among the planets.
void paintRocket(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::plum.darker(140));
    for (int i = 0; i < 40; ++i)
        c.wash(circle(c.rng.real(20, 580), c.rng.real(20, 780), c.rng.real(1.2, 2.8)), pal::white);
    for (int i = 0; i < 12; ++i)
        twinkle(c, c.rng.real(40, 560), c.rng.real(40, 760), c.rng.real(6, 12));
    // The ringed planet.
    const double px = 150, py = 170;
    // The ring is split in two. The upper half is drawn before the planet and the lower half after
    // it, so the planet sits inside the ring. Both halves are turned -15 degrees about the
    // planet's centre.
    QPainterPath ringBack = arc(px, py, 120, 34, 0, 180);
    c.tube(turned(ringBack, -15, QPointF(px, py)), pal::yellow, 16);
    const QPainterPath pl = c.shape(circle(px, py, 80), pal::orange);
    c.p.save();
    c.p.setClipPath(pl);
    c.stripes(pl, pal::red, 40, 14, 75);
    c.p.restore();
    c.outline(pl);
    QPainterPath ringFront = arc(px, py, 120, 34, 180, 180);
    c.tube(turned(ringFront, -15, QPointF(px, py)), pal::yellow, 16);
    // A small green planet and the moon with its face.
    const QPainterPath gp = c.shape(circle(480, 560, 55), pal::turquoise);
    c.p.save();
    c.p.setClipPath(gp);
    // The green land is clipped to the planet, so blobs near its edge are cut along its outline.
    c.shape(blob(c.rng, 460, 540, 30, 20, 7, 0.2), pal::green, 3);
    c.shape(blob(c.rng, 510, 590, 25, 18, 7, 0.2), pal::green, 3);
    c.p.restore();
    c.outline(gp);
    moon(c, 490, 140, 70);
    // A comet.
    for (int i = 0; i < 3; ++i)
        c.stroke(line({QPointF(70, 530 - i * 8), QPointF(190 - i * 15, 460 - i * 18)}),
                 i == 1 ? pal::lemon : pal::orange, 7);
    star(c, 62, 532, 22);
    // The rocket, flying up and to the right.
    const QPointF r0(300, 470);
    const double tilt = 25;
    // Every rocket part is built upright around r0 and then turned by tilt about r0, so the parts
    // turn as one body.
    QPainterPath flame;
    flame.moveTo(r0.x() - 34, r0.y() + 120);
    flame.quadTo(r0.x() - 30, r0.y() + 200, r0.x(), r0.y() + 250);
    flame.quadTo(r0.x() + 30, r0.y() + 200, r0.x() + 34, r0.y() + 120);
    flame.closeSubpath();
    c.shape(turned(flame, tilt, r0), pal::orange);
    QPainterPath inner;
    inner.moveTo(r0.x() - 18, r0.y() + 120);
    inner.quadTo(r0.x() - 14, r0.y() + 170, r0.x(), r0.y() + 200);
    inner.quadTo(r0.x() + 14, r0.y() + 170, r0.x() + 18, r0.y() + 120);
    inner.closeSubpath();
    c.shape(turned(inner, tilt, r0), pal::yellow, 3);
    for (int s : {-1, 1}) {
        QPainterPath fin;
        fin.moveTo(r0.x() + s * 45, r0.y() + 40);
        fin.lineTo(r0.x() + s * 95, r0.y() + 130);
        fin.lineTo(r0.x() + s * 40, r0.y() + 110);
        fin.closeSubpath();
        c.shape(turned(fin, tilt, r0), pal::red);
    }
    QPainterPath hull;
    hull.moveTo(r0.x(), r0.y() - 190);
    hull.cubicTo(r0.x() + 70, r0.y() - 120, r0.x() + 65, r0.y() + 60, r0.x() + 45, r0.y() + 125);
    hull.lineTo(r0.x() - 45, r0.y() + 125);
    hull.cubicTo(r0.x() - 65, r0.y() + 60, r0.x() - 70, r0.y() - 120, r0.x(), r0.y() - 190);
    hull.closeSubpath();
    const QPainterPath hw = c.shape(turned(hull, tilt, r0), pal::white);
    c.p.save();
    c.p.setClipPath(hw);
    c.shape(turned(rect(r0.x() - 80, r0.y() - 200, 160, 70), tilt, r0), pal::red, 4);
    c.shape(turned(rect(r0.x() - 80, r0.y() + 70, 160, 18), tilt, r0), pal::blue, 3.5);
    c.p.restore();
    c.outline(hw);
    // In the round window a child in a helmet waves.
    QTransform t;
    t.translate(r0.x(), r0.y());
    t.rotate(tilt);
    // The window centre is the point 50 pixels above r0 turned with the same transform; the
    // window's circles are drawn around it unrotated.
    const QPointF w = t.map(QPointF(0, -50));
    c.shape(circle(w.x(), w.y(), 42), pal::grey, 5);
    c.shape(circle(w.x(), w.y(), 32), pal::sky, 3.5, 0.4);
    c.shape(circle(w.x(), w.y() + 4, 20), pal::tan, 3, 0);
    c.wash(circle(w.x() - 7, w.y() + 1, 2.8), pal::ink);
    c.wash(circle(w.x() + 7, w.y() + 1, 2.8), pal::ink);
    smile(c, w.x(), w.y() + 10, 14, 4, 2.5);
    c.wash(arc(w.x() - 10, w.y() - 14, 12, 10, 0, 180), pal::chocolate);
    c.shape(ellipse(w.x(), w.y() - 12, 18, 9), pal::chocolate, 2.5, 0);
    c.wash(circle(w.x() - 14, w.y() - 14, 6), alpha(pal::white, 170));
    frameAndSignature(c, pal::violet, false, pal::lemon);
}

// 16. The circus tent.
void paintCircus(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    cloud(c, 110, 90, 120);
    cloud(c, 500, 150, 110);
    c.shape(rect(-10, 600, kPaintW + 20, 220), pal::green);
    // The tent: a roof cone over a drum, both striped.
    const double tx = 300;
    const QPainterPath drum = c.shape(rect(90, 380, 420, 240), pal::white);
    c.p.save();
    c.p.setClipPath(drum);
    // Seven red stripes 60 pixels apart, clipped to the drum, before the drum's outline is drawn
    // again.
    for (int i = 0; i < 7; ++i)
        c.shape(rect(90 + i * 60, 370, 30, 270), pal::red, 3.5, 0.6);
    c.p.restore();
    c.outline(drum);
    QPainterPath door;
    door.moveTo(tx - 55, 620);
    door.lineTo(tx - 55, 500);
    door.quadTo(tx, 430, tx + 55, 500);
    door.lineTo(tx + 55, 620);
    door.closeSubpath();
    c.shape(door, pal::navy);
    c.shape(poly({QPointF(tx - 55, 500), QPointF(tx - 10, 460), QPointF(tx - 70, 620)}), pal::yellow, 3.5);
    c.shape(poly({QPointF(tx + 55, 500), QPointF(tx + 10, 460), QPointF(tx + 70, 620)}), pal::yellow, 3.5);
    QPainterPath roof;
    roof.moveTo(70, 390);
    roof.lineTo(tx, 170);
    roof.lineTo(530, 390);
    roof.closeSubpath();
    const QPainterPath rw = c.shape(roof, pal::yellow);
    c.p.save();
    c.p.setClipPath(rw);
    for (int i = -3; i <= 3; ++i) {
        // Only odd i draw, giving four red wedges from the tip at -3, -1, 1 and 3 times 75 pixels
        // sideways.
        if (i % 2 == 0)
            continue;
        c.shape(poly({QPointF(tx, 170), QPointF(tx + i * 75 - 37, 400), QPointF(tx + i * 75 + 37, 400)}), pal::red, 3.5, 0.6);
    }
    c.p.restore();
    c.outline(rw);
    // The scalloped edge of the roof.
    for (int i = 0; i < 7; ++i)
        c.shape(arc(120 + i * 60, 390, 30, 22, 180, 180), i % 2 ? pal::red : pal::yellow, 3.5, 0.4);
    c.inkLine(line({QPointF(tx, 170), QPointF(tx, 100)}), 4);
    c.shape(poly({QPointF(tx + 2, 100), QPointF(tx + 55, 115), QPointF(tx + 2, 132)}), pal::turquoise, 3.5);
    // Bunting from the top to both sides.
    for (int side : {-1, 1}) {
        // Each string is a quadratic curve from the top of the tent to a point 290 pixels to the
        // side and 125 lower, sagging towards a control point 40 below its middle.
        const QPointF from(tx, 175), to(tx + side * 290, 300);
        QPainterPath string;
        string.moveTo(from);
        string.quadTo((from + to) / 2 + QPointF(0, 40), to);
        c.inkLine(string, 2.5);
        const QColor flags[] = {pal::blue, pal::yellow, pal::pink, pal::lime, pal::violet};
        for (int k = 1; k < 6; ++k) {
            const double t = k / 6.0;
            // Evaluates the string's own quadratic curve at t = k / 6, so the five flags hang on
            // the line; k = 3 is its middle.
            const QPointF m = (1 - t) * (1 - t) * from + 2 * t * (1 - t) * ((from + to) / 2 + QPointF(0, 40)) + t * t * to;
            c.shape(poly({m + QPointF(-11, 0), m + QPointF(11, 0), m + QPointF(0, 26)}), flags[k - 1], 3, 0);
        }
    }
    // A seal balancing a ball in front of the tent.
    const double sx = 460, sy = 700;
    c.shape(rect(sx - 55, sy + 10, 110, 45), pal::red, 4);
    c.stripes(c.wobbly(rect(sx - 55, sy + 10, 110, 45)), pal::yellow, 30, 10, 0);
    // The seal sits up on the box, nose to the sky, the ball on its nose.
    QPainterPath seal;
    seal.moveTo(sx - 50, sy + 12);
    seal.cubicTo(sx - 70, sy - 40, sx - 45, sy - 95, sx - 20, sy - 120);
    seal.quadTo(sx - 10, sy - 150, sx + 15, sy - 150);
    seal.quadTo(sx + 30, sy - 140, sx + 22, sy - 122);
    seal.cubicTo(sx + 10, sy - 80, sx + 35, sy - 30, sx + 50, sy + 12);
    seal.closeSubpath();
    c.shape(seal, pal::slate);
    c.shape(turned(ellipse(sx - 38, sy - 30, 12, 30), 25, QPointF(sx - 38, sy - 30)), pal::slate.darker(110), 3.5);
    c.shape(turned(ellipse(sx + 38, sy - 30, 12, 30), -25, QPointF(sx + 38, sy - 30)), pal::slate.darker(110), 3.5);
    c.shape(ellipse(sx - 10, sy - 55, 22, 40), pal::slate.lighter(125), 3);
    eye(c, sx - 4, sy - 128, 7, 0.4, -0.6);
    c.wash(circle(sx + 18, sy - 146, 5), pal::ink);
    for (int k = 0; k < 2; ++k)
        c.inkLine(line({QPointF(sx + 14, sy - 136 + k * 6), QPointF(sx + 36, sy - 132 + k * 10)}), 2);
    const QPainterPath ball = c.shape(circle(sx + 20, sy - 184, 30), pal::blue);
    c.p.save();
    c.p.setClipPath(ball);
    c.flat(rect(sx - 20, sy - 194, 90, 18), pal::yellow, 0.3);
    c.p.restore();
    c.outline(ball);
    // Balloons at the left.
    const QColor bal[] = {pal::pink, pal::yellow, pal::turquoise};
    for (int i = 0; i < 3; ++i) {
        const double bx = 80 + i * 45, by = 560 - (i % 2) * 40;
        QPainterPath s;
        s.moveTo(bx, by + 40);
        s.quadTo(bx + 10, by + 90, 130, 690);
        c.inkLine(s, 2);
        c.shape(ellipse(bx, by, 28, 36), bal[i]);
        c.wash(ellipse(bx - 10, by - 12, 6, 9), alpha(pal::white, 180));
    }
    for (int i = 0; i < 4; ++i)
        grassTuft(c, 40 + i * 95, 780, 26, pal::leaf);
    frameAndSignature(c, pal::yellow);
}

// 17. The lion with the sunny mane.
void paintLion(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::turquoise.lighter(135));
    // Jungle leaves round the edges.
    auto bigLeaf = [&](double x, double y, double len, double deg, const QColor& col) {
        // Each leaf is built pointing right from its base and turned about it, with an ink vein
        // along 90 percent of its length.
        QPainterPath l;
        l.moveTo(x, y);
        l.quadTo(x + len * 0.4, y - len * 0.35, x + len, y);
        l.quadTo(x + len * 0.4, y + len * 0.35, x, y);
        c.shape(turned(l, deg, QPointF(x, y)), col);
        c.inkLine(turned(line({QPointF(x, y), QPointF(x + len * 0.9, y)}), deg, QPointF(x, y)), 3);
    };
    bigLeaf(-20, 100, 200, 20, pal::leaf);
    bigLeaf(-20, 260, 180, -10, pal::green);
    bigLeaf(620, 120, 200, 160, pal::green);
    bigLeaf(620, 300, 170, 195, pal::leaf);
    bigLeaf(-20, 500, 160, -30, pal::pine);
    bigLeaf(620, 520, 160, 210, pal::pine);
    flower(c, 110, 170, 22, pal::pink);
    flower(c, 500, 230, 20, pal::red);
    // The lion's body, lying down.
    const double lx = 300, ly = 360;
    c.shape(ellipse(lx + 40, ly + 260, 170, 90), pal::yellow);
    QPainterPath tail;
    tail.moveTo(lx + 200, ly + 270);
    tail.quadTo(lx + 260, ly + 240, lx + 250, ly + 180);
    c.inkLine(tail, 7);
    c.shape(blob(c.rng, lx + 250, ly + 170, 18, 22, 7, 0.2), pal::orange, 3.5);
    c.shape(ellipse(lx - 90, ly + 330, 55, 28), pal::yellow);
    c.shape(ellipse(lx + 40, ly + 335, 55, 28), pal::yellow);
    for (double tx : {lx - 120.0, lx - 100.0, lx + 10.0, lx + 30.0})
        c.inkLine(line({QPointF(tx, ly + 340), QPointF(tx, ly + 358)}), 3);
    // The mane: two rings of petals.
    for (int ring = 0; ring < 2; ++ring) {
        // Two rings: the outer one has 16 petals at radius 160 in brown, the inner one 14 petals
        // at 135 in orange, turned by 0.2 radians. Each ring is united with a disc of 0.8 r, so it
        // has no hole in the middle.
        const int n = ring ? 14 : 16;
        const double r = ring ? 135 : 160;
        QPainterPath mane;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * kPi * i / n + ring * 0.2;
            mane = mane.united(ellipse(lx + std::cos(a) * r * 0.78, ly + std::sin(a) * r * 0.78, r * 0.33, r * 0.33));
        }
        mane = mane.united(circle(lx, ly, r * 0.8));
        c.shape(mane, ring ? pal::orange : pal::brown);
    }
    // The face.
    c.shape(circle(lx - 70, ly - 70, 24), pal::yellow);
    c.shape(circle(lx + 70, ly - 70, 24), pal::yellow);
    c.wash(circle(lx - 70, ly - 70, 12), pal::rose);
    c.wash(circle(lx + 70, ly - 70, 12), pal::rose);
    c.shape(circle(lx, ly, 92), pal::yellow);
    c.shape(ellipse(lx, ly + 40, 48, 34), pal::cream, 3.5);
    c.shape(poly({QPointF(lx - 18, ly + 10), QPointF(lx + 18, ly + 10), QPointF(lx, ly + 30)}), pal::chocolate, 3.5, 0);
    c.inkLine(line({QPointF(lx, ly + 30), QPointF(lx, ly + 45)}), 3.5);
    smile(c, lx - 14, ly + 45, 28, 7, 3.5);
    smile(c, lx + 14, ly + 45, 28, 7, 3.5);
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k)
            c.wash(circle(lx + s * (22 + k * 9), ly + 34 + (k % 2) * 8, 2.5), pal::ink);
    eye(c, lx - 35, ly - 25, 15, 0, 0.2);
    eye(c, lx + 35, ly - 25, 15, 0, 0.2);
    cheeks(c, lx - 60, lx + 60, ly + 20, 12);
    // A butterfly on the lion's nose's side.
    const double bx = 470, by = 450;
    c.shape(ellipse(bx - 18, by - 10, 20, 16), pal::blue, 3);
    c.shape(ellipse(bx + 18, by - 10, 20, 16), pal::blue, 3);
    c.shape(ellipse(bx - 14, by + 12, 13, 11), pal::lemon, 3);
    c.shape(ellipse(bx + 14, by + 12, 13, 11), pal::lemon, 3);
    c.shape(ellipse(bx, by, 5, 20), pal::ink, 0);
    c.shape(waveBand(720, 10, 120, 0, 900), pal::lime);
    for (int i = 0; i < 4; ++i)
        grassTuft(c, 50 + i * 110, 775, 26, pal::leaf);
    frameAndSignature(c, pal::orange);
}

// 18. The train over the bridge.
void paintTrain(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    sun(c, 480, 100, 50);
    c.shape(hill(-20, 620, 330, 150, 220), pal::violet.lighter(130));
    c.shape(hill(-20, 620, 360, 470, 270), pal::lilac);
    c.shape(hill(-20, 620, 420, 300, 360), pal::lime);
    for (int i = 0; i < 5; ++i)
        roundTree(c, 40 + i * 130, 395 - (i % 2) * 20, 55 + (i % 2) * 15, i % 2 ? pal::leaf : pal::pine);
    // The river down in the valley.
    c.shape(rect(-10, 560, kPaintW + 20, 260), pal::sea);
    for (int i = 0; i < 8; ++i)
        c.stroke(arc(50 + (i % 4) * 140 + (i / 4) * 60, 640 + (i / 4) * 70, 22, 7, 20, 140), pal::ice, 3.5);
    c.shape(poly({QPointF(-10, 420), QPointF(620, 420), QPointF(620, 560), QPointF(-10, 560)}), pal::green);
    // With an amplitude of 0 the band is flat. Cutting away everything below 600 leaves a sand
    // strip from 560 to 600.
    c.shape(waveBand(560, 0, 100, 0, 600, -10, 620).subtracted(rect(-20, 600, 700, 300)), pal::sand, 3.5);
    // The bridge with its arches.
    const double deck = 470;
    QPainterPath bridge = rect(-10, deck, kPaintW + 20, 180);
    // Four arches 150 pixels apart and 120 wide are cut out of the bridge, their round tops
    // starting 50 pixels below the deck.
    for (int i = 0; i < 4; ++i)
        bridge = bridge.subtracted(roundRect(15 + i * 150, deck + 50, 120, 200, 60));
    const QPainterPath bw = c.shape(bridge, pal::red.lighter(115));
    c.p.save();
    c.p.setClipPath(bw);
    // Brick joints: short vertical lines in rows 30 high, every other row shifted 20 pixels,
    // clipped to the bridge.
    for (int row = 0; row < 6; ++row)
        for (int k = 0; k < 20; ++k)
            c.inkLine(line({QPointF(k * 40 + (row % 2) * 20, deck + row * 30), QPointF(k * 40 + (row % 2) * 20, deck + row * 30 + 30)}), 2);
    c.p.restore();
    c.shape(rect(-10, deck - 14, kPaintW + 20, 18), pal::chocolate, 4);
    // The locomotive and two wagons.
    auto wheel = [&](double x, double y, double r) {
        c.shape(circle(x, y, r), pal::red, 4, 0.4);
        c.shape(circle(x, y, r * 0.35), pal::yellow, 3, 0);
    };
    // The top of the rail; wagons and locomotive are placed relative to it.
    const double tr = deck - 14;
    // Wagons.
    const QColor wagons[] = {pal::yellow, pal::turquoise};
    for (int i = 0; i < 2; ++i) {
        const double wx = 330 + i * 140;
        c.shape(roundRect(wx, tr - 110, 125, 85, 8), wagons[i]);
        c.shape(rect(wx + 15, tr - 95, 40, 35), pal::ice, 3.5);
        c.shape(rect(wx + 70, tr - 95, 40, 35), pal::ice, 3.5);
        c.shape(circle(wx + 35, tr - 72, 11), pal::tan, 2.5, 0);
        happyEye(c, wx + 31, tr - 75, 3, 2);
        happyEye(c, wx + 39, tr - 75, 3, 2);
        c.shape(circle(wx + 90, tr - 72, 11), pal::chocolate, 2.5, 0);
        c.wash(circle(wx + 86, tr - 74, 2), pal::white);
        c.wash(circle(wx + 94, tr - 74, 2), pal::white);
        wheel(wx + 30, tr - 20, 18);
        wheel(wx + 95, tr - 20, 18);
        c.inkLine(line({QPointF(wx - 15, tr - 40), QPointF(wx, tr - 40)}), 5);
    }
    // Locomotive.
    const double lx = 70;
    c.shape(rect(lx + 160, tr - 170, 100, 145), pal::blue);
    c.shape(rect(lx + 150, tr - 185, 120, 20), pal::navy, 4);
    c.shape(rect(lx + 178, tr - 150, 64, 50), pal::lemon, 3.5);
    c.shape(roundRect(lx, tr - 110, 170, 85, 30), pal::red);
    c.shape(rect(lx + 30, tr - 160, 34, 55), pal::ink.lighter(180), 4);
    c.shape(rect(lx + 22, tr - 172, 50, 16), pal::ink.lighter(180), 4);
    c.shape(circle(lx + 110, tr - 115, 18), pal::yellow, 4);
    c.shape(poly({QPointF(lx, tr - 60), QPointF(lx - 40, tr - 20), QPointF(lx, tr - 20)}), pal::yellow, 4);
    c.shape(circle(lx + 12, tr - 75, 10), pal::lemon, 3, 0);
    wheel(lx + 40, tr - 24, 24);
    wheel(lx + 110, tr - 24, 24);
    wheel(lx + 215, tr - 24, 28);
    // The coupling rod joins the centres of the first and last wheels.
    c.inkLine(line({QPointF(lx + 40, tr - 24), QPointF(lx + 215, tr - 24)}), 5);
    // Smoke puffs drifting back.
    for (int i = 0; i < 5; ++i) {
        const double r = 22 + i * 8;
        c.shape(blob(c.rng, lx + 50 + i * 55, tr - 200 - i * 30, r, r * 0.8, 8, 0.12), pal::white, 3.5);
    }
    frameAndSignature(c, pal::blue, false, pal::ice);
}

// 19. The snowman on a winter evening.
void paintSnowman(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::night);
    moon(c, 470, 120, 55);
    c.shape(hill(-20, 620, 480, 170, 400), pal::ice);
    c.shape(hill(-20, 620, 520, 480, 440), pal::white);
    // Houses with snow on the roofs and light in the windows.
    auto snowHouse = [&](double x, double ground, double w, double h, const QColor& wall) {
        // A house with a white snow roof overhanging 12 pixels on each side, two lit windows and a
        // door.
        c.shape(rect(x, ground - h, w, h), wall);
        c.shape(poly({QPointF(x - 12, ground - h + 2), QPointF(x + w / 2, ground - h - h * 0.6),
                      QPointF(x + w + 12, ground - h + 2)}),
                pal::white);
        c.shape(rect(x + w * 0.2, ground - h * 0.7, w * 0.25, h * 0.3), pal::yellow, 3.5, 0);
        c.shape(rect(x + w * 0.58, ground - h * 0.7, w * 0.25, h * 0.3), pal::yellow, 3.5, 0);
        c.shape(rect(x + w * 0.38, ground - h * 0.35, w * 0.24, h * 0.35), pal::chocolate, 3.5, 0);
    };
    snowHouse(60, 450, 110, 90, pal::red);
    snowHouse(380, 480, 100, 80, pal::blue);
    pineTree(c, 240, 470, 150, pal::pine, pal::white);
    pineTree(c, 530, 500, 120, pal::pine, pal::white);
    pineTree(c, 40, 520, 110, pal::pine, pal::white);
    c.shape(hill(-20, 620, 620, 300, 560), pal::white);
    // The snowman.
    const double sx = 300, sy = 665;
    c.shape(circle(sx, sy, 95), pal::white);
    c.shape(circle(sx, sy - 150, 70), pal::white);
    c.shape(circle(sx, sy - 255, 52), pal::white);
    c.inkLine(line({QPointF(sx - 65, sy - 160), QPointF(sx - 150, sy - 220), QPointF(sx - 170, sy - 250)}), 6);
    c.inkLine(line({QPointF(sx - 150, sy - 220), QPointF(sx - 180, sy - 210)}), 5);
    c.inkLine(line({QPointF(sx + 65, sy - 160), QPointF(sx + 150, sy - 190), QPointF(sx + 175, sy - 225)}), 6);
    c.inkLine(line({QPointF(sx + 150, sy - 190), QPointF(sx + 180, sy - 180)}), 5);
    for (int k = 0; k < 3; ++k)
        c.shape(circle(sx, sy - 175 + k * 35, 8), pal::ink, 0);
    // Scarf, hat, face.
    c.shape(roundRect(sx - 58, sy - 215, 116, 26, 12), pal::red);
    c.shape(poly({QPointF(sx + 20, sy - 195), QPointF(sx + 55, sy - 195), QPointF(sx + 65, sy - 120), QPointF(sx + 35, sy - 120)}),
            pal::red);
    // Vertical yellow stripes on the scarf's hanging end, clipped to a freshly wobbled copy of its
    // shape.
    c.stripes(c.wobbly(poly({QPointF(sx + 20, sy - 195), QPointF(sx + 55, sy - 195), QPointF(sx + 65, sy - 120),
                             QPointF(sx + 35, sy - 120)})),
              pal::yellow, 22, 8, 90);
    c.shape(rect(sx - 60, sy - 305, 120, 16), pal::ink.lighter(150), 4);
    c.shape(rect(sx - 38, sy - 375, 76, 72), pal::ink.lighter(150), 4);
    c.shape(rect(sx - 38, sy - 330, 76, 12), pal::red, 3.5, 0);
    c.wash(circle(sx - 18, sy - 268, 6), pal::ink);
    c.wash(circle(sx + 18, sy - 268, 6), pal::ink);
    c.shape(poly({QPointF(sx - 3, sy - 258), QPointF(sx + 45, sy - 245), QPointF(sx - 3, sy - 242)}), pal::orange, 3);
    // Five coal dots for a mouth; the outer ones sit 6 pixels higher than the middle one, so the
    // row curves into a smile.
    for (int k = -2; k <= 2; ++k)
        c.wash(circle(sx + k * 10, sy - 225 + std::abs(k) * -3, 3.5), pal::ink);
    cheeks(c, sx - 32, sx + 32, sy - 245, 9);
    // Snowflakes.
    for (int i = 0; i < 60; ++i) {
        const double x = c.rng.real(20, 580), y = c.rng.real(20, 780);
        // Flakes within 70 pixels of the moon's centre are skipped so the moon stays clear.
        if (QLineF(x, y, 470, 120).length() < 70)
            continue;
        c.wash(circle(x, y, c.rng.real(2.5, 5)), alpha(pal::white, 230));
    }
    frameAndSignature(c, pal::blue, false, pal::ink);
}

// 20. The sunflowers and the bee.
void paintSunflowers(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::ice);
    c.flat(rect(0, 0, kPaintW, 140), pal::sky, 0.8);
    cloud(c, 440, 90, 140);
    c.shape(hill(-20, 620, 600, 300, 560), pal::lime);
    auto sunflower = [&](double x, double ground, double h, double r, double lean) {
        QPainterPath st;
        st.moveTo(x, ground);
        st.quadTo(x + lean * 0.2, ground - h * 0.5, x + lean, ground - h);
        c.tube(st, pal::green, 12);
        for (int s : {-1, 1}) {
            const double ly = ground - h * (s < 0 ? 0.35 : 0.55);
            const double lx = x + lean * (s < 0 ? 0.05 : 0.15);
            QPainterPath l;
            l.moveTo(lx, ly);
            l.quadTo(lx + s * 40, ly - 45, lx + s * 85, ly - 20);
            l.quadTo(lx + s * 45, ly + 15, lx, ly);
            c.shape(l, pal::leaf);
        }
        const QPointF head(x + lean, ground - h);
        QPainterPath petals;
        // One ellipse right of the head is turned 14 times about it, about 25.7 degrees apart, and
        // the copies are united into one ring of petals.
        for (int i = 0; i < 14; ++i) {
            const double a = 2 * kPi * i / 14;
            QPainterPath p = ellipse(head.x() + r * 1.05, head.y(), r * 0.55, r * 0.2);
            petals = petals.united(turned(p, a * 180 / kPi, head));
        }
        c.shape(petals, pal::yellow, 3.5);
        const QPainterPath ctr = c.shape(circle(head.x(), head.y(), r * 0.8), pal::chocolate);
        c.dots(ctr, pal::brown.lighter(130), r * 0.3, r * 0.07);
        happyEye(c, head.x() - r * 0.3, head.y() - r * 0.12, r * 0.14, 3.5);
        happyEye(c, head.x() + r * 0.3, head.y() - r * 0.12, r * 0.14, 3.5);
        c.wash(arc(head.x(), head.y() + r * 0.1, r * 0.35, r * 0.3, 200, 140), pal::ink);
        c.stroke(arc(head.x(), head.y() + r * 0.05, r * 0.35, r * 0.3, 200, 140), pal::cream, 3.5);
        cheeks(c, head.x() - r * 0.5, head.x() + r * 0.5, head.y() + r * 0.15, r * 0.12);
    };
    sunflower(150, 800, 430, 62, -20);
    sunflower(330, 800, 330, 52, 15);
    sunflower(480, 800, 470, 58, 10);
    // The bee with its dotted flight path.
    const double bx = 300, by = 200;
    std::vector<QPointF> trail;
    // Thirty points along a wave from x = 60 towards the bee; only every second point is drawn as
    // a dot.
    for (int i = 0; i < 30; ++i) {
        const double t = i / 29.0;
        trail.emplace_back(60 + t * (bx - 90), 330 - std::sin(t * 2.6 * kPi) * 45 - t * 110);
    }
    for (size_t i = 0; i < trail.size(); i += 2)
        c.wash(circle(trail[i].x(), trail[i].y(), 2.8), pal::ink);
    c.shape(ellipse(bx - 8, by - 40, 22, 30), alpha(pal::white, 220), 3.5, 0);
    c.shape(ellipse(bx + 22, by - 36, 20, 28), alpha(pal::white, 220), 3.5, 0);
    const QPainterPath body = c.shape(ellipse(bx, by, 48, 34), pal::yellow);
    c.p.save();
    c.p.setClipPath(body);
    // Three ink bands 24 pixels apart, clipped to the body, then the body's outline is drawn
    // again.
    for (int k = 0; k < 3; ++k)
        c.flat(rect(bx - 10 + k * 24, by - 40, 11, 80), pal::ink, 0);
    c.p.restore();
    c.outline(body);
    c.shape(poly({QPointF(bx + 46, by - 5), QPointF(bx + 64, by + 2), QPointF(bx + 46, by + 9)}), pal::ink, 2);
    eye(c, bx - 28, by - 6, 9, -0.4, 0);
    smile(c, bx - 30, by + 12, 14, 4, 2.5);
    c.inkLine(arc(bx - 42, by - 42, 12, 12, 270, 90), 3);
    c.shape(circle(bx - 54, by - 42, 5), pal::ink, 0);
    // Butterflies.
    auto butterfly = [&](double x, double y, double s, const QColor& a, const QColor& b) {
        c.shape(ellipse(x - s, y - s * 0.6, s, s * 0.8), a, 3);
        c.shape(ellipse(x + s, y - s * 0.6, s, s * 0.8), a, 3);
        c.shape(ellipse(x - s * 0.7, y + s * 0.6, s * 0.6, s * 0.5), b, 3);
        c.shape(ellipse(x + s * 0.7, y + s * 0.6, s * 0.6, s * 0.5), b, 3);
        c.shape(ellipse(x, y, s * 0.22, s * 1.1), pal::ink, 0);
    };
    butterfly(520, 190, 24, pal::pink, pal::violet);
    butterfly(90, 520, 18, pal::orange, pal::red);
    for (int i = 0; i < 5; ++i)
        flower(c, 40 + i * 95, 770 - (i % 2) * 14, 14, i % 2 ? pal::pink : pal::white);
    frameAndSignature(c, pal::green);
}

// 21. The apple tree, the birds and the hedgehog.
void paintAppleTree(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), rgb(0xfff7c2));
    sun(c, 520, 90, 42, 10, false);
    c.shape(hill(-20, 620, 600, 300, 570), pal::green);
    // The trunk with two branches.
    QPainterPath trunk;
    trunk.moveTo(240, 650);
    trunk.quadTo(270, 520, 255, 380);
    trunk.lineTo(330, 380);
    trunk.quadTo(320, 520, 360, 650);
    trunk.closeSubpath();
    c.shape(trunk, pal::brown);
    c.tube(line({QPointF(270, 420), QPointF(170, 330)}), pal::brown, 26);
    c.tube(line({QPointF(315, 410), QPointF(430, 330)}), pal::brown, 26);
    // The crown: many round blobs.
    QPainterPath crown;
    const QPointF parts[] = {{300, 230}, {180, 280}, {420, 280}, {120, 360}, {480, 360}, {230, 340}, {370, 340}, {300, 140}, {190, 180}, {410, 180}};
    // Ten circles of radius 95 are united into one crown outline.
    for (const QPointF& q : parts)
        crown = crown.united(circle(q.x(), q.y(), 95));
    c.shape(crown, pal::leaf);
    for (int i = 0; i < 14; ++i)
        c.stroke(arc(c.rng.real(80, 520), c.rng.real(90, 420), 10, 7, 200, 140), pal::green.lighter(125), 3.5);
    // Apples.
    for (const QPointF& q : {QPointF(160, 250), QPointF(250, 180), QPointF(360, 150), QPointF(450, 240), QPointF(300, 300),
                             QPointF(130, 380), QPointF(470, 380), QPointF(210, 330), QPointF(390, 320), QPointF(330, 220)}) {
        c.shape(circle(q.x(), q.y(), 18), pal::red, 3.5, 0.4);
        c.inkLine(line({q + QPointF(0, -16), q + QPointF(3, -26)}), 3);
        c.wash(circle(q.x() - 6, q.y() - 6, 5), alpha(pal::white, 200));
    }
    // The birdhouse on the trunk.
    c.shape(rect(265, 470, 70, 70), pal::turquoise);
    c.shape(poly({QPointF(255, 472), QPointF(300, 430), QPointF(345, 472)}), pal::red);
    c.shape(circle(300, 500, 13), pal::ink, 0);
    c.inkLine(line({QPointF(300, 522), QPointF(300, 535)}), 4);
    // Birds: one peeps out, one sits on the branch.
    c.shape(circle(300, 502, 9), pal::yellow, 2.5, 0);
    c.wash(circle(297, 499, 2), pal::ink);
    auto bird = [&](double x, double y, const QColor& col, bool left) {
        // d is -1 for a bird facing left and 1 for right; it flips the tail, belly and beak
        // offsets.
        const double d = left ? -1 : 1;
        c.shape(poly({QPointF(x - d * 18, y), QPointF(x - d * 42, y - 14), QPointF(x - d * 38, y + 6)}), col, 3, 0);
        c.shape(ellipse(x, y, 24, 20), col, 3.5, 0.4);
        c.shape(ellipse(x - d * 2, y + 4, 13, 9), col.lighter(125), 3, 0);
        c.shape(poly({QPointF(x + d * 20, y - 6), QPointF(x + d * 34, y - 2), QPointF(x + d * 20, y + 2)}), pal::orange, 2.5, 0);
        eye(c, x + d * 10, y - 7, 5);
        c.inkLine(line({QPointF(x - 4, y + 19), QPointF(x - 4, y + 26)}), 3);
        c.inkLine(line({QPointF(x + 5, y + 19), QPointF(x + 5, y + 26)}), 3);
    };
    bird(195, 325, pal::blue, true);
    bird(420, 318, pal::pink, false);
    // The hedgehog carries an apple on its spines.
    const double hx = 430, hy = 700;
    QPainterPath spines;
    // Thirteen spines over the upper half, from π to 2π, each a thin triangle; spines and body are
    // united into one outline.
    for (int i = 0; i < 13; ++i) {
        const double a = kPi + kPi * i / 12;
        const QPointF b1(hx + std::cos(a - 0.12) * 60, hy + std::sin(a - 0.12) * 45);
        const QPointF b2(hx + std::cos(a + 0.12) * 60, hy + std::sin(a + 0.12) * 45);
        const QPointF tip(hx + std::cos(a) * 90, hy + std::sin(a) * 70);
        spines = spines.united(poly({b1, tip, b2}));
    }
    spines = spines.united(ellipse(hx, hy, 72, 52));
    c.shape(spines, pal::chocolate);
    c.shape(ellipse(hx - 65, hy + 10, 38, 28), pal::tan);
    c.wash(circle(hx - 100, hy + 8, 6), pal::ink);
    eye(c, hx - 70, hy, 7, -0.5, 0);
    smile(c, hx - 80, hy + 20, 14, 4, 2.5);
    c.shape(ellipse(hx - 30, hy + 50, 14, 8), pal::tan, 3, 0);
    c.shape(ellipse(hx + 30, hy + 50, 14, 8), pal::tan, 3, 0);
    c.shape(circle(hx + 10, hy - 72, 20), pal::red, 3.5, 0.4);
    c.inkLine(line({QPointF(hx + 10, hy - 90), QPointF(hx + 14, hy - 100)}), 3);
    c.wash(circle(hx + 3, hy - 78, 5), alpha(pal::white, 200));
    // Fallen apples and flowers in the grass.
    c.shape(circle(120, 720, 16), pal::red, 3.5, 0.4);
    c.shape(circle(165, 740, 14), pal::yellow, 3.5, 0.4);
    for (int i = 0; i < 4; ++i)
        flower(c, 60 + i * 80, 660 + (i % 2) * 30, 12, i % 2 ? pal::white : pal::violet);
    frameAndSignature(c, pal::red);
}

// 22. The castle under the rainbow, with a unicorn.
void paintCastle(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    // The rainbow.
    const QColor bands[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::violet};
    // Six rings 26 pixels wide, each inside the last. The rectangle cuts them at y = 440, the
    // circles' centre, so only the upper half shows.
    for (int i = 0; i < 6; ++i) {
        const double r = 290 - i * 26;
        QPainterPath band = circle(300, 440, r).subtracted(circle(300, 440, r - 26));
        band = band.intersected(rect(-20, -20, 640, 460));
        c.shape(band, bands[i], 3.5, 0.6);
    }
    cloud(c, 40, 430, 140);
    cloud(c, 560, 430, 140);
    c.shape(hill(-20, 620, 520, 300, 430), pal::lime);
    // The castle.
    const double cx = 300, base = 480;
    c.shape(rect(cx - 110, base - 130, 220, 130), pal::lilac);
    for (int i = 0; i < 5; ++i)
        c.shape(rect(cx - 110 + i * 48, base - 150, 28, 22), pal::lilac, 3.5);
    auto turret = [&](double x, double w, double h, const QColor& roof) {
        // A turret: wall, pointed roof, flag pole with a flag, and a window near the top.
        c.shape(rect(x - w / 2, base - h, w, h), pal::lilac);
        c.shape(poly({QPointF(x - w / 2 - 10, base - h + 2), QPointF(x, base - h - w * 1.4), QPointF(x + w / 2 + 10, base - h + 2)}), roof);
        c.inkLine(line({QPointF(x, base - h - w * 1.4), QPointF(x, base - h - w * 1.4 - 30)}), 3);
        c.shape(poly({QPointF(x + 1, base - h - w * 1.4 - 30), QPointF(x + 26, base - h - w * 1.4 - 22), QPointF(x + 1, base - h - w * 1.4 - 14)}), pal::yellow, 2.5, 0);
        c.shape(roundRect(x - 8, base - h + 25, 16, 28, 8), pal::navy, 3);
    };
    turret(cx - 120, 56, 200, pal::pink);
    turret(cx + 120, 56, 200, pal::pink);
    turret(cx, 70, 240, pal::violet);
    QPainterPath gate;
    gate.moveTo(cx - 35, base);
    gate.lineTo(cx - 35, base - 50);
    gate.quadTo(cx, base - 95, cx + 35, base - 50);
    gate.lineTo(cx + 35, base);
    gate.closeSubpath();
    c.shape(gate, pal::chocolate);
    // The road down the hill.
    QPainterPath road;
    road.moveTo(cx - 30, base);
    road.cubicTo(cx - 60, 560, cx + 80, 620, cx + 20, 820);
    road.lineTo(cx + 170, 820);
    road.cubicTo(cx + 150, 620, cx + 20, 560, cx + 30, base);
    road.closeSubpath();
    c.shape(road, pal::sand);
    // The road is cut out of the front hill, so the road shows through it.
    c.shape(hill(-20, 620, 700, 60, 600).subtracted(c.wobbly(road)), pal::green, -1, 0.8);
    // The unicorn.
    const double ux = 195, uy = 640;
    const QColor coat = pal::white;
    for (double lx : {ux - 50.0, ux - 25.0, ux + 45.0, ux + 70.0}) {
        c.shape(roundRect(lx - 10, uy - 10, 20, 80, 8), coat, 4, 0.3);
        c.shape(roundRect(lx - 11, uy + 60, 22, 14, 5), pal::violet, 3.5, 0);
    }
    QPainterPath tail;
    tail.moveTo(ux + 85, uy - 45);
    tail.cubicTo(ux + 140, uy - 60, ux + 130, uy + 10, ux + 150, uy + 30);
    c.tube(tail, pal::pink, 18);
    c.shape(ellipse(ux + 10, uy - 30, 85, 45), coat);
    QPainterPath neck = poly({QPointF(ux - 70, uy - 40), QPointF(ux - 95, uy - 130), QPointF(ux - 45, uy - 140), QPointF(ux - 20, uy - 50)});
    c.shape(neck, coat);
    const double hx = ux - 90, hy = uy - 145;
    c.shape(poly({QPointF(hx + 14, hy - 22), QPointF(hx + 26, hy - 58), QPointF(hx + 36, hy - 18)}), coat, 3.5);
    c.shape(ellipse(hx, hy, 38, 32).united(ellipse(hx - 32, hy + 14, 26, 20)), coat);
    const QPainterPath horn = poly({QPointF(hx - 24, hy - 24), QPointF(hx - 30, hy - 100), QPointF(hx - 2, hy - 30)});
    const QPainterPath hornW = c.shape(horn, pal::yellow, 3.5);
    c.stripes(hornW, pal::orange, 16, 5, 60);
    c.outline(hornW, 3.5);
    c.wash(circle(hx - 48, hy + 12, 3.5), pal::ink);
    eye(c, hx - 2, hy - 6, 9, -0.4, 0);
    smile(c, hx - 36, hy + 24, 16, 4, 3);
    cheeks(c, hx - 20, hx - 20, hy + 10, 8);
    // The mane.
    for (int i = 0; i < 5; ++i) {
        const double t = i / 4.0;
        const QColor m[] = {pal::pink, pal::violet, pal::turquoise, pal::pink, pal::violet};
        c.shape(ellipse(hx + 30 + t * 40, hy - 10 + t * 95, 17, 22), m[i], 3.5, 0.4);
    }
    for (int i = 0; i < 5; ++i)
        twinkle(c, ux - 150 + i * 40, uy - 220 - (i % 2) * 30, 9 + (i % 2) * 4, pal::yellow);
    for (int i = 0; i < 4; ++i)
        flower(c, 380 + i * 50, 740 - (i % 2) * 50, 12, i % 2 ? pal::yellow : pal::pink);
    frameAndSignature(c, pal::violet);
}

// 23. The zarvel, a furry creature from behind the hills.
void paintZarvel(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::lilac);
    c.flat(rect(0, 250, kPaintW, 200), pal::rose, 0.8);
    // Two moons in the day sky.
    c.shape(circle(110, 110, 45), pal::lemon);
    c.shape(circle(480, 160, 28), pal::turquoise.lighter(130));
    for (int i = 0; i < 4; ++i)
        swirl(c, 250 + i * 70, 80 + (i % 2) * 40, 18, pal::white);
    c.shape(hill(-20, 620, 470, 150, 380), pal::violet);
    c.shape(hill(-20, 620, 500, 470, 410), pal::plum);
    // Strange trees: stalks with round puffs.
    auto puffTree = [&](double x, double ground, double h, const QColor& puff) {
        QPainterPath st;
        st.moveTo(x, ground);
        st.quadTo(x - 20, ground - h * 0.5, x + 5, ground - h);
        c.tube(st, pal::lime, 10);
        const QPainterPath p = c.shape(circle(x + 5, ground - h - 30, 38), puff);
        c.dots(p, puff.lighter(125), 16, 4);
    };
    puffTree(70, 560, 170, pal::orange);
    puffTree(530, 540, 210, pal::pink);
    puffTree(460, 570, 110, pal::yellow);
    c.shape(hill(-20, 620, 580, 300, 520), pal::turquoise);
    // The creature.
    const double zx = 290, zy = 520;
    const QColor fur = pal::blue;
    c.shape(ellipse(zx - 60, zy + 185, 48, 26), fur);
    c.shape(ellipse(zx + 60, zy + 185, 48, 26), fur);
    for (double tx : {zx - 90.0, zx - 65.0, zx - 40.0, zx + 40.0, zx + 65.0, zx + 90.0})
        c.shape(poly({QPointF(tx - 7, zy + 200), QPointF(tx, zy + 215), QPointF(tx + 7, zy + 200)}), pal::cream, 2.5, 0);
    // A furry outline: a circle with little tufts.
    QPainterPath furBody;
    {
        // 44 points around an ellipse 150 by 170, every other one 8 percent further out. Straight
        // lines join them, so the edge is a ring of small tufts.
        std::vector<QPointF> pts;
        for (int i = 0; i < 44; ++i) {
            const double a = 2 * kPi * i / 44;
            const double r = i % 2 ? 1.0 : 1.08;
            pts.emplace_back(zx + std::cos(a) * 150 * r, zy + 20 + std::sin(a) * 170 * r);
        }
        furBody = poly(pts);
    }
    c.shape(furBody, fur);
    c.dots(c.wobbly(ellipse(zx, zy + 20, 130, 150)), pal::sky, 40, 8);
    c.shape(ellipse(zx, zy + 80, 80, 90), pal::yellow);
    // Horns.
    for (int s : {-1, 1}) {
        // Two horns that mirror each other through s.
        QPainterPath horn;
        horn.moveTo(zx + s * 60, zy - 130);
        horn.quadTo(zx + s * 90, zy - 220, zx + s * 150, zy - 230);
        horn.quadTo(zx + s * 110, zy - 190, zx + s * 105, zy - 120);
        horn.closeSubpath();
        c.shape(horn, pal::cream);
    }
    // Big eyes, a wide smile with two teeth.
    eye(c, zx - 50, zy - 50, 34, 0.2, 0.3);
    eye(c, zx + 50, zy - 50, 34, 0.2, 0.3);
    QPainterPath mouth;
    mouth.moveTo(zx - 60, zy + 5);
    mouth.quadTo(zx, zy + 80, zx + 60, zy + 5);
    mouth.quadTo(zx, zy + 25, zx - 60, zy + 5);
    mouth.closeSubpath();
    c.shape(mouth, pal::cherry, 4, 0);
    c.shape(rect(zx - 20, zy + 14, 16, 16), pal::white, 3, 0);
    c.shape(rect(zx + 4, zy + 14, 16, 16), pal::white, 3, 0);
    cheeks(c, zx - 95, zx + 95, zy + 5, 16);
    // Arms, one holding a flower up.
    QPainterPath armL;
    armL.moveTo(zx - 130, zy + 40);
    armL.quadTo(zx - 190, zy - 20, zx - 200, zy - 90);
    c.tube(armL, fur, 30);
    QPainterPath armR;
    armR.moveTo(zx + 130, zy + 50);
    armR.quadTo(zx + 180, zy + 90, zx + 170, zy + 140);
    c.tube(armR, fur, 30);
    c.stroke(line({QPointF(zx - 200, zy - 95), QPointF(zx - 205, zy - 170)}), pal::pine, 5);
    flower(c, zx - 205, zy - 185, 26, pal::red, pal::yellow, 7);
    c.shape(circle(zx - 200, zy - 95, 20), fur);
    frameAndSignature(c, pal::plum, false, pal::ink);
}

// 24. The fox in the autumn wood.
void paintFox(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::cream);
    // Autumn trees.
    const QColor crowns[] = {pal::orange, pal::red, pal::yellow, pal::orange};
    // The trees have crowns 1.15 times as wide and no fruit.
    for (int i = 0; i < 4; ++i)
        roundTree(c, 60 + i * 160, 520 + (i % 2) * 20, 330 - (i % 2) * 60, crowns[i], QColor(), 1.15);
    c.shape(hill(-20, 620, 560, 300, 520), pal::tan);
    c.shape(waveBand(640, 12, 130, 0, 900), pal::brown.lighter(120));
    // Falling leaves.
    for (int i = 0; i < 14; ++i) {
        const double x = c.rng.real(40, 560), y = c.rng.real(100, 620);
        QPainterPath l;
        l.moveTo(x, y);
        l.quadTo(x + 10, y - 14, x + 24, y);
        l.quadTo(x + 10, y + 14, x, y);
        // Each leaf turns about its own middle, 12 pixels from its tip.
        c.shape(turned(l, c.rng.real(0, 360), QPointF(x + 12, y)), crowns[i % 4].darker(105), 2.5, 0);
    }
    // The fox sits, its bushy tail around its feet.
    const double fx = 300, fy = 600;
    QPainterPath tail;
    tail.moveTo(fx + 60, fy + 80);
    tail.cubicTo(fx + 200, fy + 90, fx + 230, fy - 40, fx + 170, fy - 90);
    tail.cubicTo(fx + 150, fy - 20, fx + 120, fy + 20, fx + 40, fy + 40);
    tail.closeSubpath();
    c.shape(tail, pal::orange);
    QPainterPath tip;
    tip.moveTo(fx + 170, fy - 90);
    tip.cubicTo(fx + 205, fy - 60, fx + 208, fy - 30, fx + 198, fy - 10);
    tip.quadTo(fx + 170, fy - 30, fx + 163, fy - 50);
    tip.closeSubpath();
    c.shape(tip, pal::white, 3.5);
    c.shape(ellipse(fx, fy, 85, 110), pal::orange);
    c.shape(ellipse(fx, fy + 10, 45, 80), pal::white);
    c.shape(ellipse(fx - 40, fy + 100, 30, 16), pal::chocolate);
    c.shape(ellipse(fx + 40, fy + 100, 30, 16), pal::chocolate);
    // The head.
    const double hx = fx, hy = fy - 150;
    c.shape(poly({QPointF(hx - 75, hy - 10), QPointF(hx - 75, hy - 110), QPointF(hx - 20, hy - 55)}), pal::orange);
    c.shape(poly({QPointF(hx + 75, hy - 10), QPointF(hx + 75, hy - 110), QPointF(hx + 20, hy - 55)}), pal::orange);
    c.wash(poly({QPointF(hx - 68, hy - 25), QPointF(hx - 68, hy - 90), QPointF(hx - 35, hy - 55)}), pal::chocolate);
    c.wash(poly({QPointF(hx + 68, hy - 25), QPointF(hx + 68, hy - 90), QPointF(hx + 35, hy - 55)}), pal::chocolate);
    QPainterPath face;
    face.moveTo(hx - 95, hy - 20);
    face.quadTo(hx, hy - 110, hx + 95, hy - 20);
    face.quadTo(hx + 60, hy + 40, hx, hy + 70);
    face.quadTo(hx - 60, hy + 40, hx - 95, hy - 20);
    face.closeSubpath();
    c.shape(face, pal::orange);
    QPainterPath muzzle;
    muzzle.moveTo(hx - 70, hy + 5);
    muzzle.quadTo(hx - 20, hy - 10, hx, hy + 15);
    muzzle.quadTo(hx + 20, hy - 10, hx + 70, hy + 5);
    muzzle.quadTo(hx + 40, hy + 50, hx, hy + 70);
    muzzle.quadTo(hx - 40, hy + 50, hx - 70, hy + 5);
    muzzle.closeSubpath();
    c.shape(muzzle, pal::white);
    c.shape(ellipse(hx, hy + 62, 12, 9), pal::ink, 0);
    eye(c, hx - 35, hy - 20, 13, 0, 0.2);
    eye(c, hx + 35, hy - 20, 13, 0, 0.2);
    smile(c, hx, hy + 48, 22, 5, 3);
    cheeks(c, hx - 55, hx + 55, hy + 15, 10);
    // Toadstools and acorns in front.
    auto mushroom = [&](double x, double ground, double s) {
        c.shape(roundRect(x - s * 0.2, ground - s, s * 0.4, s, 6), pal::cream, 3.5);
        QPainterPath cp;
        cp.moveTo(x - s * 0.65, ground - s + 4);
        cp.quadTo(x, ground - s * 2, x + s * 0.65, ground - s + 4);
        cp.closeSubpath();
        const QPainterPath w = c.shape(cp, pal::brown);
        c.dots(w, pal::cream, s * 0.35, s * 0.06);
    };
    mushroom(90, 740, 55);
    mushroom(140, 760, 35);
    for (const QPointF& a : {QPointF(480, 730), QPointF(520, 700)}) {
        c.shape(ellipse(a.x(), a.y(), 12, 15), pal::tan, 3, 0);
        c.shape(ellipse(a.x(), a.y() - 12, 14, 7), pal::chocolate, 3, 0);
    }
    frameAndSignature(c, pal::brown, false, pal::ink);
}

// 25. The farmyard: rooster, hen and chicks.
void paintFarm(Canvas& c)
{
    c.flat(rect(0, 0, kPaintW, kPaintH), pal::sky);
    sun(c, 110, 100, 52);
    cloud(c, 420, 90, 120);
    c.shape(hill(-20, 620, 420, 400, 380), pal::lime);
    // The barn.
    const double bx = 300, bg = 450;
    c.shape(rect(bx, bg - 170, 230, 170), pal::red);
    c.shape(poly({QPointF(bx - 15, bg - 168), QPointF(bx + 40, bg - 240), QPointF(bx + 190, bg - 240), QPointF(bx + 245, bg - 168)}), pal::chocolate);
    c.shape(rect(bx + 75, bg - 100, 80, 100), pal::white, 4);
    c.shape(rect(bx + 83, bg - 92, 64, 92), pal::red.darker(115), 3.5);
    c.inkLine(line({QPointF(bx + 83, bg - 92), QPointF(bx + 147, bg)}), 4);
    c.inkLine(line({QPointF(bx + 147, bg - 92), QPointF(bx + 83, bg)}), 4);
    c.shape(circle(bx + 115, bg - 160, 18), pal::yellow, 3.5);
    c.shape(rect(bx + 20, bg - 140, 34, 34), pal::lemon, 3.5);
    c.shape(rect(bx + 176, bg - 140, 34, 34), pal::lemon, 3.5);
    roundTree(c, 80, 440, 200, pal::leaf, pal::orange);
    c.shape(rect(-10, 430, kPaintW + 20, 400), pal::green);
    // The fence.
    for (int i = 0; i < 9; ++i) {
        // Nine posts 70 pixels apart with pointed tops; the two rails follow.
        const double x = 25 + i * 70;
        c.shape(poly({QPointF(x, 560), QPointF(x, 470), QPointF(x + 12, 456), QPointF(x + 24, 470), QPointF(x + 24, 560)}), pal::cream, 3.5, 0.4);
    }
    c.shape(rect(-10, 485, kPaintW + 20, 16), pal::cream, 3.5, 0.3);
    c.shape(rect(-10, 525, kPaintW + 20, 16), pal::cream, 3.5, 0.3);
    // The rooster on the fence.
    const double rx = 190, ry = 420;
    // Four tail feathers fanning a little further each time, drawn before the body.
    for (int i = 0; i < 4; ++i) {
        const QColor f[] = {pal::turquoise, pal::leaf, pal::blue, pal::violet};
        QPainterPath fe;
        fe.moveTo(rx + 30, ry);
        fe.quadTo(rx + 70 + i * 6, ry - 60 + i * 16, rx + 85 + i * 4, ry - 40 + i * 26);
        fe.quadTo(rx + 55, ry + 5, rx + 30, ry + 10);
        fe.closeSubpath();
        c.shape(fe, f[i], 3.5);
    }
    c.shape(ellipse(rx, ry, 48, 40), pal::orange);
    c.shape(ellipse(rx + 8, ry + 2, 26, 18), pal::red, 3.5);
    c.shape(ellipse(rx - 35, ry - 50, 24, 30), pal::orange);
    c.shape(blob(c.rng, rx - 36, ry - 84, 20, 10, 6, 0.25).united(circle(rx - 48, ry - 82, 9)).united(circle(rx - 24, ry - 84, 10)), pal::red, 3.5);
    c.shape(poly({QPointF(rx - 56, ry - 52), QPointF(rx - 78, ry - 44), QPointF(rx - 56, ry - 38)}), pal::yellow, 3);
    c.shape(ellipse(rx - 54, ry - 28, 7, 11), pal::red, 3, 0);
    eye(c, rx - 40, ry - 56, 7, -0.4, 0);
    c.inkLine(line({QPointF(rx - 10, ry + 38), QPointF(rx - 12, ry + 58)}), 4);
    c.inkLine(line({QPointF(rx + 10, ry + 38), QPointF(rx + 12, ry + 58)}), 4);
    // The hen and her chicks.
    const double hx = 420, hy = 680;
    c.shape(poly({QPointF(hx + 40, hy - 30), QPointF(hx + 90, hy - 70), QPointF(hx + 80, hy - 10)}), pal::white, 3.5);
    c.shape(ellipse(hx, hy, 75, 55), pal::white);
    c.stroke(arc(hx + 5, hy + 5, 35, 22, 200, 140), pal::grey.darker(110), 4);
    c.shape(circle(hx - 60, hy - 55, 32), pal::white);
    c.shape(blob(c.rng, hx - 62, hy - 90, 18, 9, 6, 0.25), pal::red, 3.5);
    c.shape(poly({QPointF(hx - 90, hy - 58), QPointF(hx - 110, hy - 50), QPointF(hx - 90, hy - 44)}), pal::yellow, 3);
    eye(c, hx - 70, hy - 62, 7, -0.4, 0);
    cheeks(c, hx - 55, hx - 55, hy - 45, 7);
    c.inkLine(line({QPointF(hx - 15, hy + 52), QPointF(hx - 17, hy + 72)}), 4);
    c.inkLine(line({QPointF(hx + 15, hy + 52), QPointF(hx + 17, hy + 72)}), 4);
    auto chick = [&](double x, double y, double s) {
        // A chick of size s facing left: body, head, beak, eye and two legs, all scaled by s.
        c.shape(ellipse(x, y, s, s * 0.85), pal::yellow, 3.5);
        c.shape(circle(x - s * 0.6, y - s * 0.75, s * 0.55), pal::yellow, 3.5);
        c.shape(poly({QPointF(x - s * 1.1, y - s * 0.8), QPointF(x - s * 1.45, y - s * 0.7), QPointF(x - s * 1.1, y - s * 0.6)}), pal::orange, 2.5, 0);
        c.wash(circle(x - s * 0.75, y - s * 0.85, s * 0.1), pal::ink);
        c.inkLine(line({QPointF(x - s * 0.2, y + s * 0.8), QPointF(x - s * 0.2, y + s * 1.1)}), 3);
        c.inkLine(line({QPointF(x + s * 0.2, y + s * 0.8), QPointF(x + s * 0.2, y + s * 1.1)}), 3);
    };
    chick(240, 700, 26);
    chick(170, 730, 22);
    chick(300, 740, 20);
    // Grains on the ground.
    for (int i = 0; i < 14; ++i)
        c.wash(ellipse(c.rng.real(80, 360), c.rng.real(640, 770), 3.5, 2.2), pal::tan.darker(110));
    for (int i = 0; i < 4; ++i)
        grassTuft(c, 40 + i * 40, 620 + (i % 2) * 10, 24, pal::leaf);
    frameAndSignature(c, pal::yellow);
}

struct Painting {
    const char* name;
    void (*paint)(Canvas&);
};

// The order gives each painting its file name and, through its place in the list counting from 1,
// its seed.
const Painting kPaintings[] = {
    {"orv01", paintHouseOnHill},
    {"orv02", paintSailboat},
    {"orv03", paintNightCat},
    {"orv04", paintUnderSea},
    {"orv05", paintGiraffe},
    {"orv06", paintLighthouse},
    {"orv07", paintElephant},
    {"orv08", paintBalloons},
    {"orv09", paintDragon},
    {"orv10", paintOwl},
    {"orv11", paintCanal},
    {"orv12", paintWindmill},
    {"orv13", paintSnail},
    {"orv14", paintWhale},
    {"orv15", paintRocket},
    {"orv16", paintCircus},
    {"orv17", paintLion},
    {"orv18", paintTrain},
    {"orv19", paintSnowman},
    {"orv20", paintSunflowers},
    {"orv21", paintAppleTree},
    {"orv22", paintCastle},
    {"orv23", paintZarvel},
    {"orv24", paintFox},
    {"orv25", paintFarm},
};

// Draws on a white image, closes the Canvas's scope so its painter ends before the save, and
// writes a JPEG at quality 92. Seeds are a fixed base plus index times 7919, so painting 1 and
// painting 2 get different but repeatable sequences. A failed write is reported on stderr and
// returned as false.
bool writePainting(const QString& folder, int index, const Painting& painting)
{
    QImage img(kPaintW, kPaintH, QImage::Format_RGB32);
    img.fill(pal::white);
    {
        Canvas c(img, 0x5111'0000ull + uint64_t(index) * 7919);
        painting.paint(c);
    }
    const QString path = folder + "/" + painting.name + ".jpg";
    if (!img.save(path, "JPG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// ------------------------------------------------------------------ the GIFs
//
// Drawn in flat colours without brush strokes, so that 256 colours hold them
// whole. Each stands on a card with round corners; outside the card is the
// windows' own grey, so the picture sits in the window without a seam.

QPainterPath textPath(const QString& text, const QString& family, int pixelSize, bool bold, QPointF centre)
{
    // Adds the text at the origin, then moves it so that its bounding box centre lands on centre.
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    QPainterPath p;
    p.addText(0, 0, f, text);
    const QRectF b = p.boundingRect();
    return QTransform::fromTranslate(centre.x() - b.center().x(), centre.y() - b.center().y()).map(p);
}

// A letter with a thick outline that lies outside it, so thin strokes keep
// their colour.
void boldLetter(Canvas& c, const QPainterPath& glyph, const QColor& fill, double ink, const QColor& shadow,
                QPointF shadowOffset)
{
    // Shadow outline and shadow fill come first, moved by shadowOffset. Then the ink outline is
    // stroked 2 * ink wide, and the fill drawn over it covers the stroke's inner half.
    const QPainterPath w = c.wobbly(glyph);
    c.p.setBrush(Qt::NoBrush);
    c.p.setPen(QPen(shadow, ink * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.drawPath(w.translated(shadowOffset));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(shadow);
    c.p.drawPath(w.translated(shadowOffset));
    c.p.setPen(QPen(c.inkColour, ink * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(w);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(fill);
    c.p.drawPath(w);
}

QPainterPath card(Canvas& c, const QColor& colour, double margin, double radius)
{
    // Fills a rounded rectangle inset by margin and returns it for clipping; outside it the image
    // keeps its grey background.
    const QPainterPath cd = roundRect(margin, margin, c.width() - 2 * margin, c.height() - 2 * margin, radius);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(colour);
    c.p.drawPath(cd);
    return cd;
}

// The banner with the game's name, for a place about three times as wide as high.
void drawBanner(Canvas& c)
{
    const double w = c.width(), h = c.height();
    const QPainterPath cd = card(c, pal::sky, 4, 34);
    c.p.save();
    c.p.setClipPath(cd);
    // Rolling hills along the foot of the card, a sun in the corner.
    c.flat(hill(-20, w + 20, h - 34, w * 0.25, h - 62, h + 20), pal::lime);
    c.flat(hill(-20, w + 20, h - 28, w * 0.8, h - 56, h + 20), pal::green);
    sun(c, w - 52, 48, 26, 10, false);
    cloud(c, 70, 52, 80);
    for (const QPointF& s : {QPointF(150, 30), QPointF(w - 130, 190), QPointF(40, 160), QPointF(w - 40, 140)})
        twinkle(c, s.x(), s.y(), 10, pal::white);
    c.p.restore();
    c.p.setPen(QPen(c.inkColour, 5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(roundRect(6.5, 6.5, w - 13, h - 13, 32));
    // The letters, each its own colour, bouncing a little.
    const QString name = "ZARVEL";
    const QColor colours[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue, pal::violet};
    // The letters share the width minus 55 pixels on each side: for the 674-pixel banner each step
    // is 94, and the first letter's centre lies at 102.
    const double step = (w - 110) / name.size();
    for (int i = 0; i < name.size(); ++i) {
        // Odd letters sit 8 pixels lower and turn 6 degrees, even ones 8 higher and -6 degrees, so
        // the word bounces.
        const QPointF centre(55 + step * (i + 0.5), h / 2 + (i % 2 ? 8 : -8));
        QPainterPath g = textPath(name.mid(i, 1), "Liberation Sans", 150, true, centre);
        g = turned(g, i % 2 ? 6 : -6, centre);
        boldLetter(c, g, colours[i], 5, pal::navy, QPointF(5, 6));
        // A shine on each letter.
        c.p.save();
        // The shine is clipped to the letter's glyph before wobbling, so it stays inside the
        // letter.
        c.p.setClipPath(g);
        c.wash(ellipse(centre.x() - 22, centre.y() - 42, 14, 7), alpha(pal::white, 160));
        c.p.restore();
    }
}

// The closing picture: a child jumping for joy.
void drawChild(Canvas& c)
{
    const double w = c.width(), h = c.height();
    const QPainterPath cd = card(c, pal::cream, 4, 40);
    c.p.save();
    c.p.setClipPath(cd);
    // Sun rays behind the child.
    const QPointF hub(w / 2, h * 0.42);
    // Sixteen rays, each half a step wide and reaching 900 pixels, so they run past the card's
    // edge where the clip cuts them.
    for (int i = 0; i < 16; ++i) {
        const double a0 = 2 * kPi * i / 16, a1 = 2 * kPi * (i + 0.5) / 16;
        c.wash(poly({hub, hub + QPointF(std::cos(a0), std::sin(a0)) * 900, hub + QPointF(std::cos(a1), std::sin(a1)) * 900}),
               pal::lemon);
    }
    c.flat(hill(-20, w + 20, h - 70, w / 2, h - 110, h + 20), pal::lime);
    c.p.restore();
    c.p.setPen(QPen(c.inkColour, 6));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(roundRect(7, 7, w - 14, h - 14, 37));
    // Confetti and stars.
    Rng conf(2024);
    const QColor bits[] = {pal::red, pal::blue, pal::green, pal::pink, pal::orange, pal::violet, pal::turquoise};
    // Confetti comes from a generator of its own with a fixed seed. Pieces within 230 pixels of a
    // point near the child's middle are skipped, and every third piece is round.
    for (int i = 0; i < 34; ++i) {
        const double x = conf.real(40, w - 40), y = conf.real(40, h - 150);
        if (QLineF(x, y, w / 2, h * 0.45).length() < 230)
            continue;
        const QColor col = bits[i % 7];
        if (i % 3 == 0)
            c.shape(circle(x, y, 9), col, 3);
        else
            c.shape(turned(rect(x - 12, y - 5, 24, 10), conf.real(0, 180), QPointF(x, y)), col, 3);
    }
    for (const QPointF& s : {QPointF(110, 110), QPointF(w - 100, 90), QPointF(80, 420), QPointF(w - 70, 380)})
        star(c, s.x(), s.y(), 28, pal::yellow);
    // The shadow on the ground: the child is in the air.
    c.wash(ellipse(w / 2, h - 75, 120, 16), alpha(pal::leaf, 200));
    const QColor skin = rgb(0xf5c08f);
    const double cx = w / 2;
    // Legs, kicked out, with striped socks and shoes.
    for (int s : {-1, 1}) {
        QPainterPath leg;
        leg.moveTo(cx + s * 40, 560);
        leg.quadTo(cx + s * 70, 620, cx + s * 110, 650);
        c.tube(leg, skin, 40);
        c.tube(line({QPointF(cx + s * 98, 642), QPointF(cx + s * 122, 658)}), pal::white, 40);
        c.p.save();
        c.p.setClipPath(c.wobbly(circle(cx + s * 110, 650, 22)));
        c.p.restore();
        QPainterPath shoe = ellipse(cx + s * 140, 672, 44, 24);
        c.shape(turned(shoe, s * 20, QPointF(cx + s * 140, 672)), pal::red);
        c.shape(turned(ellipse(cx + s * 150, 680, 26, 10), s * 20, QPointF(cx + s * 150, 680)), pal::white, 3);
    }
    // Shorts and shirt.
    c.shape(poly({QPointF(cx - 95, 510), QPointF(cx + 95, 510), QPointF(cx + 115, 590), QPointF(cx + 10, 600),
                  QPointF(cx, 575), QPointF(cx - 10, 600), QPointF(cx - 115, 590)}),
            pal::blue);
    // Arms up in the air.
    for (int s : {-1, 1}) {
        QPainterPath arm;
        arm.moveTo(cx + s * 80, 390);
        arm.quadTo(cx + s * 150, 330, cx + s * 190, 200);
        c.tube(arm, pal::red, 44);
        c.tube(line({QPointF(cx + s * 183, 222), QPointF(cx + s * 192, 196)}), skin, 38);
        c.shape(circle(cx + s * 196, 178, 30), skin);
        for (int k = -1; k <= 1; ++k)
            c.shape(ellipse(cx + s * (196 + k * 16), 148 - (k == 0 ? 6 : 0), 8, 14), skin, 4, 0);
    }
    QPainterPath shirt;
    shirt.moveTo(cx - 90, 380);
    shirt.quadTo(cx, 350, cx + 90, 380);
    shirt.lineTo(cx + 105, 530);
    shirt.quadTo(cx, 550, cx - 105, 530);
    shirt.closeSubpath();
    c.shape(shirt, pal::red);
    c.shape(starPath(cx, 455, 48, 0.45, 5), pal::yellow, 5);
    // The head.
    c.shape(circle(cx - 98, 260, 24), skin);
    c.shape(circle(cx + 98, 260, 24), skin);
    c.shape(circle(cx, 250, 105), skin);
    // Curly hair and two bunches with bows.
    QPainterPath hair;
    // Nine circles over the upper half of the head are united, then the face ellipse is cut away,
    // leaving hair around the top.
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + kPi * i / 8;
        hair = hair.united(circle(cx + std::cos(a) * 92, 236 + std::sin(a) * 88, 34));
    }
    hair = hair.subtracted(ellipse(cx, 280, 88, 86));
    c.shape(hair, pal::chocolate);
    for (int s : {-1, 1}) {
        c.shape(blob(c.rng, cx + s * 140, 200, 42, 48, 8, 0.1), pal::chocolate);
        c.shape(poly({QPointF(cx + s * 105, 170), QPointF(cx + s * 135, 140), QPointF(cx + s * 140, 190)}), pal::pink, 4);
        c.shape(poly({QPointF(cx + s * 105, 170), QPointF(cx + s * 80, 135), QPointF(cx + s * 70, 180)}), pal::pink, 4);
        c.shape(circle(cx + s * 104, 168, 11), pal::pink, 4);
    }
    // Face: open eyes with shines, raised brows, a wide open laugh.
    eye(c, cx - 38, 245, 22, 0, -0.1);
    eye(c, cx + 38, 245, 22, 0, -0.1);
    c.inkLine(arc(cx - 38, 222, 20, 10, 30, 120), 5);
    c.inkLine(arc(cx + 38, 222, 20, 10, 30, 120), 5);
    QPainterPath mouth;
    mouth.moveTo(cx - 48, 288);
    mouth.quadTo(cx, 296, cx + 48, 288);
    mouth.quadTo(cx + 40, 345, cx, 346);
    mouth.quadTo(cx - 40, 345, cx - 48, 288);
    mouth.closeSubpath();
    // The mouth is filled by hand without strokes. Tongue and teeth are clipped to it, and the
    // outline is drawn last at 5 pixels.
    const QPainterPath mw = c.wobbly(mouth);
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::cherry);
    c.p.drawPath(mw);
    c.p.save();
    c.p.setClipPath(mw);
    c.wash(ellipse(cx, 345, 26, 20), pal::pink);
    c.wash(rect(cx - 50, 280, 100, 16), pal::white);
    c.p.restore();
    c.outline(mw, 5);
    c.wash(ellipse(cx - 70, 290, 18, 12), alpha(rgb(0xff7f9f), 200));
    c.wash(ellipse(cx + 70, 290, 18, 12), alpha(rgb(0xff7f9f), 200));
    c.wash(ellipse(cx, 275, 9, 6), skin.darker(115));
}

// The maker's logo: an open book with a star rising from it, and the name.
void drawLogo(Canvas& c)
{
    const double w = c.width(), h = c.height();
    const QPainterPath cd = card(c, pal::white, 4, 30);
    c.p.setPen(QPen(pal::navy, 5));
    c.p.setBrush(Qt::NoBrush);
    c.p.drawPath(roundRect(6.5, 6.5, w - 13, h - 13, 28));
    const double bx = w / 2, by = 140;
    // Rays behind the star.
    c.p.save();
    c.p.setClipPath(cd);
    // Nine thin rays over the upper half, clipped to the card.
    for (int i = 0; i < 9; ++i) {
        const double a = kPi + kPi * (i + 0.5) / 9;
        const double a1 = a + 0.09;
        c.wash(poly({QPointF(bx, by - 40), QPointF(bx + std::cos(a) * 160, by - 40 + std::sin(a) * 160),
                     QPointF(bx + std::cos(a1) * 160, by - 40 + std::sin(a1) * 160)}),
               pal::lemon);
    }
    c.p.restore();
    // The book: two pages that curve like wings, on a blue cover.
    QPainterPath cover;
    cover.moveTo(bx - 130, by - 20);
    cover.quadTo(bx - 65, by - 5, bx, by + 20);
    cover.quadTo(bx + 65, by - 5, bx + 130, by - 20);
    cover.lineTo(bx + 130, by + 30);
    cover.quadTo(bx + 65, by + 20, bx, by + 45);
    cover.quadTo(bx - 65, by + 20, bx - 130, by + 30);
    cover.closeSubpath();
    c.shape(cover, pal::blue, 5);
    for (int s : {-1, 1}) {
        QPainterPath page;
        page.moveTo(bx, by + 25);
        page.quadTo(bx + s * 55, by - 20, bx + s * 118, by - 35);
        page.lineTo(bx + s * 118, by + 14);
        page.quadTo(bx + s * 55, by + 8, bx, by + 33);
        page.closeSubpath();
        c.shape(page, pal::white, 5);
        for (int k = 0; k < 3; ++k) {
            QPainterPath ln;
            ln.moveTo(bx + s * 22, by + 8 - k * 12);
            ln.quadTo(bx + s * 60, by - 12 - k * 12, bx + s * 100, by - 18 - k * 12);
            c.stroke(ln, pal::sky, 4);
        }
    }
    c.shape(starPath(bx, by - 62, 40, 0.45, 5), pal::yellow, 5);
    c.shape(circle(bx - 70, by - 80, 9), pal::red, 4);
    c.shape(circle(bx + 78, by - 88, 7), pal::green, 4);
    c.shape(circle(bx + 55, by - 118, 5), pal::orange, 3);
    // The name in navy, its Q in red.
    const QString name = "QUENDAL";
    QFont f("Liberation Sans");
    f.setPixelSize(72);
    f.setBold(true);
    QPainterPath all;
    all.addText(0, 0, f, name);
    const QRectF nb = all.boundingRect();
    // The shift that centres the whole word on (bx, 230).
    const QPointF shift(bx - nb.center().x(), 230 - nb.center().y());
    for (int i = 0; i < name.size(); ++i) {
        QPainterPath g;
        g.addText(0, 0, f, name.mid(i, 1));
        QFontMetricsF fm(f);
        // Each letter is placed by the advance of the letters before it, so drawing them one at a
        // time keeps the word's spacing and the centring worked out for the whole word.
        const double x = fm.horizontalAdvance(name.left(i));
        g = QTransform::fromTranslate(shift.x() + x, shift.y()).map(g);
        boldLetter(c, g, i == 0 ? pal::red : pal::navy, 2.5, pal::sky, QPointF(3, 4));
    }
    const QPainterPath tag = textPath("educatieve software", "Liberation Sans", 24, true, QPointF(bx, 275));
    c.p.setPen(Qt::NoPen);
    c.p.setBrush(pal::orange.darker(115));
    c.p.drawPath(tag);
}

bool writeGifSource(const QString& folder, const char* name, int w, int h, uint64_t seed, void (*draw)(Canvas&))
{
    // The background is the windows' grey, so the corners outside the card match the window.
    // Texture 0 leaves the colours flat, and wobble is set to 0.8.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(pal::window);
    {
        Canvas c(img, seed);
        c.texture = 0;
        c.wobble = 0.8;
        draw(c);
    }
    const QString path = folder + "/" + name + ".png";
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Picks the offscreen platform when none is set, so the tool runs without a display; an
    // explicit setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Without a folder argument it prints the usage and exits with 2.
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    // The fonts are loaded from their files, so no other font can stand in
    // for them unnoticed.
    for (const char* font : {"LiberationSans-Bold.ttf", "LiberationSerif-BoldItalic.ttf"}) {
        const QString file = QString("/usr/share/fonts/truetype/liberation/") + font;
        // addApplicationFont returns a negative id when the file cannot be loaded; the tool then
        // stops with exit code 1 before drawing anything.
        if (QFontDatabase::addApplicationFont(file) < 0) {
            std::fprintf(stderr, "cannot load %s (apt-get install fonts-liberation)\n", qPrintable(file));
            return 1;
        }
    }

    bool ok = true;
    // ok is on the right of &&, so each picture is written even after an earlier one failed; ok
    // only records the failure.
    int index = 1;
    for (const Painting& p : kPaintings)
        ok = writePainting(folder, index++, p) && ok;
    // Sizes: twice the places they fill (banner 5055 x 1695 twips, closing
    // picture 5175 x 6495 and 5175 x 5895, logo 3255 x 2175 and 3240 x 2220).
    ok = writeGifSource(folder, "zarvel", 674, 226, 0x2A7E1, drawBanner) && ok;
    ok = writeGifSource(folder, "zarvel2", 690, 820, 0x2A7E2, drawChild) && ok;
    ok = writeGifSource(folder, "quendal", 450, 304, 0x9E4DA1, drawLogo) && ok;
    // Exit code 0 only when every file was written.
    return ok ? 0 : 1;
}
