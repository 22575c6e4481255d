#pragma once
// What the X server and the window manager say of a window, and the few
// requests Qt has no call for. Elsewhere than on X11 every question of yes
// or no is answered false, every other answer is "not known", nothing is
// asked and nothing is set.
#include <QMargins>
#include <QRect>

#include <functional>
#include <optional>

class QWidget;

namespace zarvel::qt::x11 {

// The program runs on an X server.
bool connected();

// A window manager that follows the EWMH runs on the screen.
bool windowManagerRuns();

// The window manager shows the desktop, the windows hidden ("show desktop").
bool showingDesktop();

// Whether the window is on the desktop the player is on (or on all of
// them); not known without a window manager that numbers desktops.
std::optional<bool> onCurrentDesktop(QWidget* w);

// Whether the window manager has mapped the window in its frame (or, one
// without a frame, in its normal state): from then on its state and its
// frame are the window manager's.
bool framedAndMapped(QWidget* w);

// Whether the X server gives the window the keyboard.
std::optional<bool> hasFocus(QWidget* w);

// _NET_WM_STATE holds _NET_WM_STATE_<state>.
bool hasState(QWidget* w, const char* state);

// Neither mapped nor the window manager's any more: no WM_STATE, or a
// withdrawn one.
bool withdrawn(QWidget* w);

// Adds _NET_WM_STATE_<state> to a withdrawn window (not mapped, and no
// window manager's any more), as a window manager reads it when it maps the
// window. Once the window manager has the window, its states are its own:
// nothing is added then.
void addStateBeforeMap(QWidget* w, const char* state);

// Takes a minimised window out of that state as the ICCCM has a client do
// it, by mapping it again: the window manager's other states (maximised
// above all) stay as they are. False where there is nobody to ask.
bool deiconify(QWidget* w);

// Calls `changed` each time the player goes to another desktop or the
// desktop is shown or no longer shown (the root window's
// _NET_CURRENT_DESKTOP or _NET_SHOWING_DESKTOP changes), on the
// user-interface thread.
void onDesktopChange(std::function<void()> changed);

// The window's client area on the screen as the X server has it now, which
// the toolkit may learn only a moment later.
std::optional<QRect> clientArea(QWidget* w);

// The window manager's frame around the window. When it is not known yet
// the window manager is asked for it (once), and a later look reads the
// answer; nothing waits for it.
std::optional<QMargins> frameExtents(QWidget* w);

} // namespace zarvel::qt::x11
