#pragma once
// What the game's windows ask of the window manager, and what they hold to
// whatever it offers: a window brought to the front, a minimise undone, the
// keyboard back with the window the player returns to, the place a
// maximised window has when it is taken out of that state, a maximised
// window that fits on the screen, a box wide enough for its title and the
// windows left out of the task bar.
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

#include "game/Layout.h"

class QEvent;
class QWidget;

namespace zarvel::qt {

// Brings a shown window to the front each time its model's raise counter
// has grown since the last look; a minimised one comes back first.
void raiseWhenAsked(QWidget* w, unsigned requests, unsigned& seen, bool visible);

// Brings a window back from being minimised and puts it in front.
void bringBack(QWidget* w);

// No window of the game has a minimise box, yet a window manager may offer
// one all the same. A window that the player minimises on the desktop he is
// on is taken out of that state, its other states kept, and given the
// keyboard; nothing more is asked of the window manager. A window on a
// desktop the player has left is iconic to some window managers and waits
// there: it is brought back when the player arrives on its desktop. A
// window manager that minimises a window again at once cannot keep the
// program busy: after a burst of undos the next one waits, a second more
// after each burst in a row, up to a longest pause; a window that stays
// back for a while starts afresh.
class MinimiseUndo : public QObject {
    Q_OBJECT
public:
    // Undos that follow each other this closely count as one burst.
    static constexpr int runGapMs = 1000;
    static constexpr int undosPerRun = 3;
    // The pause after a burst, doubled after each further burst in a row.
    static constexpr int firstPauseMs = 1000;
    static constexpr int longestPauseMs = 8000;

    MinimiseUndo();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void undo(QWidget* w, bool giveKeyboard);
    void lookAgain(QWidget* w);
    void arrived();
};

// From this call on every window of the program, the boxes of the toolkit
// included, is watched: a minimise is undone (MinimiseUndo), and whenever a
// window that had the keyboard is closed or hidden, a minimise is undone or
// the player comes back to the program's desktop, the window the player
// returns to asks for the keyboard, as an application asks a window manager
// to activate its window. Some window managers give it to nobody by
// themselves (openbox to no window left out of the task bar).
void watchWindows();

// The place and size (outer, in twips) of a window shown maximised, for
// when it is not: centred on the screen's available area, or at a place
// from the screen's corner. Either way the whole window stays on the screen.
struct NormalPlace {
    QSize size;
    std::optional<QPoint> at;

    static NormalPlace centred(const Rect& r) { return {{r.width, r.height}, std::nullopt}; }
    static NormalPlace placed(const Rect& r) { return {{r.width, r.height}, QPoint(r.left, r.top)}; }
};

// Shows the window maximised, with its normal place given beforehand, so
// that the window manager's own restore puts it there. Where no window
// manager runs (the offscreen platform has none either), the window takes
// the screen's available area itself. Where one marks it maximised yet
// leaves it short of the available area or running off it (xfwm4 with a
// window that has no maximise box), it is shown again as a normal window
// with its frame on the whole area. A window manager that maximises it
// with its client area and title bar on the screen, the borders off it
// (icewm), is left alone.
void showMaximised(QWidget* w, const NormalPlace& normal);

// From the window's changeEvent: out of the maximised state the window
// stands at its normal place; it is moved there only where the window
// manager restored it somewhere else.
void keepNormalPlace(QWidget* w, QEvent* e, const NormalPlace& normal);

// The least width that shows a box's title whole in the window manager's
// title bar, with room for the bar's icon and buttons.
int titleBarWidth(const QString& title);

// Keeps the window out of the task bar: on X11 it carries
// _NET_WM_STATE_SKIP_TASKBAR each time the program maps it, set before the
// map; elsewhere nothing changes.
void leaveOutOfTaskBar(QWidget* w);

} // namespace zarvel::qt
