#pragma once
// What the X server and the window manager say of a window, and the few
// properties Qt has no call for. Elsewhere than on X11 every answer is
// "not known" and nothing is set.
#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

namespace zarvel::qt::x11 {

// The program runs on an X server.
bool connected();

// A window manager that follows the EWMH runs on the screen.
bool windowManagerRuns();

// Whether the window is on the desktop the player is on (or on all of
// them); not known without a window manager that numbers desktops.
std::optional<bool> onCurrentDesktop(QWidget* w);

// Whether the window manager has mapped the window in its frame: from then
// on its state and its frame are the window manager's.
bool framedAndMapped(QWidget* w);

// _NET_WM_STATE holds _NET_WM_STATE_<state>.
bool hasState(QWidget* w, const char* state);

// Adds _NET_WM_STATE_<state> to a window that is not mapped, as a window
// manager reads it when it maps the window.
void addStateBeforeMap(QWidget* w, const char* state);

// The window's client area on the screen as the X server has it now, which
// the toolkit may learn only a moment later.
std::optional<QRect> clientArea(QWidget* w);

// The window manager's frame around the window. When it is not known yet
// the window manager is asked for it and given a moment to answer.
std::optional<QMargins> frameExtents(QWidget* w);

} // namespace zarvel::qt::x11
