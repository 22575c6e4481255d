#pragma once
// What the game's windows ask of the window manager, and what they hold to
// whatever it offers: a window brought to the front, a minimise undone, the
// place a maximised window has when it is taken out of that state, a
// maximised window that fits on the screen, a box wide enough for its title
// and the windows left out of the task bar.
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
// on gets its state back; nothing more is asked of the window manager. A
// window on a desktop the player has left is iconic to some window managers
// and stays as it is. A window manager that minimises a window again at
// once wins after a few undos: the window then stays minimised until it is
// restored or brought back.
class MinimiseUndo : public QObject {
    Q_OBJECT
public:
    // Undos that follow each other this closely count as one run.
    static constexpr int runGapMs = 1000;
    static constexpr int undosPerRun = 3;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void undo(QWidget* w);
};

// From this call on, every window of the program, the boxes of the toolkit
// included, is watched by one MinimiseUndo.
void undoMinimising();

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
// manager maximises it (none runs, or one that maximises no window without
// a maximise box), the window with its frame is made to fill the screen's
// available area.
void showMaximised(QWidget* w, const NormalPlace& normal);

// From the window's changeEvent: out of the maximised state the window
// stands at its normal place; it is moved there only where the window
// manager restored it somewhere else.
void keepNormalPlace(QWidget* w, QEvent* e, const NormalPlace& normal);

// The least width that shows a box's title whole in the window manager's
// title bar, with room for the bar's icon and buttons.
int titleBarWidth(const QString& title);

// Keeps the window out of the task bar: on X11 it carries
// _NET_WM_STATE_SKIP_TASKBAR each time it is mapped; elsewhere nothing
// changes.
void leaveOutOfTaskBar(QWidget* w);

} // namespace zarvel::qt
