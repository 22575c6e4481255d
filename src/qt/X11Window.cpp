/*
 * Answers questions about a window by reading properties and attributes from the X server over the
 * connection Qt already holds, and sends the few requests Qt has no call for. Each public function
 * starts from connection(), which is null off the xcb platform, so it then falls back to false,
 * nullopt or nothing. Atoms are interned once and cached, and every property read goes through
 * values(), which yields 32-bit items. Desktop changes reach callers through a single native event
 * filter, installed by the first onDesktopChange. Built without ZARVEL_X11, the same calls are
 * stubs.
 */
#include "qt/X11Window.h"

#ifdef ZARVEL_X11

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace zarvel::qt::x11 {

namespace {

xcb_connection_t* connection() {
    // The native X11 interface is asked for only on the xcb platform; without an application
    // object the answer is null too.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x ? x->connection() : nullptr;
}

// A reply of the X server, freed with its owner.
template <class T>
std::unique_ptr<T, decltype(&std::free)> owned(T* reply) {
    // A null reply gives an empty pointer, and unique_ptr never calls the deleter on it.
    return {reply, &std::free};
}

xcb_window_t root(xcb_connection_t* c) {
    // The root of the first screen in the setup is the one taken.
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name) {
    static QHash<QByteArray, xcb_atom_t> known;
    // Only atoms other than XCB_ATOM_NONE are cached, so a failed intern is asked again on the
    // next call.
    if (auto it = known.constFind(name); it != known.constEnd()) return *it;
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::uint16_t(name.size()), name.constData());
    const auto reply = owned(xcb_intern_atom_reply(c, cookie, nullptr));
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    if (a != XCB_ATOM_NONE) known.insert(name, a);
    return a;
}

// The 32-bit values of a property, empty when the window has none.
std::vector<std::uint32_t> values(xcb_connection_t* c, xcb_window_t w, const QByteArray& property) {
    // The length is counted in 32-bit units, so at most 1024 values are read, whatever the
    // property's type.
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, w, atom(c, property), XCB_ATOM_ANY, 0, 1024);
    const auto reply = owned(xcb_get_property_reply(c, cookie, nullptr));
    // A property stored in another format, such as an 8-bit string, reads as empty, as does a
    // missing one.
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes here: the 16 bytes of _NET_FRAME_EXTENTS give 4 values.
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}

xcb_window_t idOf(QWidget* w) {
    return xcb_window_t(w->winId());
}

} // namespace

bool connected() {
    return connection() != nullptr;
}

bool windowManagerRuns() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto check = values(c, root(c), "_NET_SUPPORTING_WM_CHECK");
    // The check property holds a window id, and a zero id counts as no window manager.
    return !check.empty() && check.front() != 0;
}

bool showingDesktop() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const auto showing = values(c, root(c), "_NET_SHOWING_DESKTOP");
    return !showing.empty() && showing.front() != 0;
}

std::optional<bool> onCurrentDesktop(QWidget* w) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const auto current = values(c, root(c), "_NET_CURRENT_DESKTOP");
    const auto desktop = values(c, idOf(w), "_NET_WM_DESKTOP");
    // If either desktop property is missing, the answer is "not known" rather than false.
    if (current.empty() || desktop.empty()) return std::nullopt;
    constexpr std::uint32_t allDesktops = 0xFFFFFFFF;
    return desktop.front() == allDesktops || desktop.front() == current.front();
}

bool framedAndMapped(QWidget* w) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(c, idOf(w));
    const auto attributes = owned(xcb_get_window_attributes_reply(c, cookie, nullptr));
    constexpr std::uint32_t normalState = 1;
    const auto state = values(c, idOf(w), "WM_STATE");
    // The window must be viewable and then either have four frame extents or carry WM_STATE
    // NormalState (1).
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
           (values(c, idOf(w), "_NET_FRAME_EXTENTS").size() == 4 || (!state.empty() && state.front() == normalState));
}

std::optional<bool> hasFocus(QWidget* w) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const auto focus = owned(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    if (!focus) return std::nullopt;
    // Only the window's own id counts, so focus held by any other window gives false.
    return focus->focus == idOf(w);
}

bool hasState(QWidget* w, const char* state) {
    xcb_connection_t* c = connection();
    if (!c) return false;
    // With state "MAXIMIZED_VERT" this interns _NET_WM_STATE_MAXIMIZED_VERT.
    const xcb_atom_t wanted = atom(c, QByteArray("_NET_WM_STATE_") + state);
    for (std::uint32_t a : values(c, idOf(w), "_NET_WM_STATE"))
        if (a == wanted) return true;
    return false;
}

namespace {

// Neither mapped nor the window manager's: it has no WM_STATE, or a
// withdrawn one.
bool withdrawn(xcb_connection_t* c, xcb_window_t id) {
    const xcb_get_window_attributes_cookie_t cookie = xcb_get_window_attributes(c, id);
    const auto attributes = owned(xcb_get_window_attributes_reply(c, cookie, nullptr));
    // A mapped or viewable window, or one whose attributes cannot be read, is never withdrawn.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_UNMAPPED) return false;
    constexpr std::uint32_t withdrawnState = 0;
    const auto state = values(c, id, "WM_STATE");
    // An unmapped window whose WM_STATE is iconic (not 0) is still the window manager's, so it is
    // not withdrawn.
    return state.empty() || state.front() == withdrawnState;
}

} // namespace

bool withdrawn(QWidget* w) {
    xcb_connection_t* c = connection();
    return c && withdrawn(c, idOf(w));
}

void addStateBeforeMap(QWidget* w, const char* state) {
    xcb_connection_t* c = connection();
    // The state is added only while the window is withdrawn and lacks it, so the append never
    // writes a duplicate.
    if (!c || !withdrawn(c, idOf(w)) || hasState(w, state)) return;
    const xcb_atom_t a = atom(c, QByteArray("_NET_WM_STATE_") + state);
    // Append mode adds one atom and keeps the states already listed.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, idOf(w), atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &a);
    // The flush sends the request now instead of leaving it in xcb's buffer.
    xcb_flush(c);
}

bool deiconify(QWidget* w) {
    xcb_connection_t* c = connection();
    // With no EWMH window manager running, nothing is mapped and false tells the caller so.
    if (!c || !windowManagerRuns()) return false;
    xcb_map_window(c, idOf(w));
    xcb_flush(c);
    return true;
}

namespace {

// The X events the program hears, before Qt handles them.
class DesktopWatch : public QAbstractNativeEventFilter {
public:
    explicit DesktopWatch(xcb_connection_t* c)
        : root_(root(c)), current_(atom(c, "_NET_CURRENT_DESKTOP")), showing_(atom(c, "_NET_SHOWING_DESKTOP")) {}
    std::vector<std::function<void()>> changed;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        // Masking with 0x7F drops the bit that marks events sent with SendEvent, so those property
        // notifies count as well.
        if ((e->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = static_cast<const xcb_property_notify_event_t*>(message);
        // Callbacks run in the order they were added, once for each matching change.
        if (p->window == root_ && (p->atom == current_ || p->atom == showing_))
            for (const auto& call : changed) call();
        // Returning false lets Qt handle the event as usual.
        return false;
    }

private:
    xcb_window_t root_;
    xcb_atom_t current_;
    xcb_atom_t showing_;
};

} // namespace

void onDesktopChange(std::function<void()> changed) {
    xcb_connection_t* c = connection();
    if (!c) return;
    // Qt listens to the root window's properties already.
    static DesktopWatch* watch = nullptr;
    // One filter serves the whole program and is never removed; its root and atoms come from the
    // connection seen on the first call.
    if (!watch) {
        watch = new DesktopWatch(c);
        qGuiApp->installNativeEventFilter(watch);
    }
    // Callbacks are only added, never removed.
    watch->changed.push_back(std::move(changed));
}

std::optional<QRect> clientArea(QWidget* w) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const xcb_get_geometry_cookie_t size = xcb_get_geometry(c, idOf(w));
    // Both requests go out before either reply is awaited, so a single round trip serves both.
    const xcb_translate_coordinates_cookie_t place = xcb_translate_coordinates(c, idOf(w), root(c), 0, 0);
    const auto g = owned(xcb_get_geometry_reply(c, size, nullptr));
    const auto t = owned(xcb_translate_coordinates_reply(c, place, nullptr));
    if (!g || !t) return std::nullopt;
    // The place is the window's origin translated to root coordinates, and the size comes from its
    // geometry.
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

std::optional<QMargins> frameExtents(QWidget* w) {
    xcb_connection_t* c = connection();
    if (!c) return std::nullopt;
    const xcb_window_t id = idOf(w);
    auto read = [&]() -> std::optional<QMargins> {
        const auto e = values(c, id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        if (e.size() != 4) return std::nullopt;
        // The order is changed from left, right, top, bottom: {2, 3, 20, 4} becomes QMargins(2,
        // 20, 3, 4).
        return QMargins(int(e[0]), int(e[2]), int(e[1]), int(e[3]));
    };
    if (auto known = read()) return known;
    // Asked once for each window; the answer comes as the property.
    static QSet<xcb_window_t> asked;
    // The set is never cleared, so a window that is still unanswered gets no second request.
    if (asked.contains(id)) return std::nullopt;
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    bool supported = false;
    // The request is sent only if the root's _NET_SUPPORTED lists it; otherwise each call checks
    // again.
    for (std::uint32_t a : values(c, root(c), "_NET_SUPPORTED")) supported = supported || a == request;
    if (!supported) return std::nullopt;
    asked.insert(id);
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The message goes to the root with the substructure masks, which is how EWMH clients address
    // the window manager.
    xcb_send_event(c, 0, root(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    // Even after asking, this call returns "not known"; a later call reads the property once it is
    // set.
    return std::nullopt;
}

} // namespace zarvel::qt::x11

#else

namespace zarvel::qt::x11 {

// Each stub gives the answer the header promises off X11: false, "not known", or no action.
bool connected() { return false; }
bool windowManagerRuns() { return false; }
bool showingDesktop() { return false; }
std::optional<bool> onCurrentDesktop(QWidget*) { return std::nullopt; }
bool framedAndMapped(QWidget*) { return false; }
std::optional<bool> hasFocus(QWidget*) { return std::nullopt; }
bool hasState(QWidget*, const char*) { return false; }
void addStateBeforeMap(QWidget*, const char*) {}
bool withdrawn(QWidget*) { return false; }
bool deiconify(QWidget*) { return false; }
void onDesktopChange(std::function<void()>) {}
std::optional<QRect> clientArea(QWidget*) { return std::nullopt; }
std::optional<QMargins> frameExtents(QWidget*) { return std::nullopt; }

} // namespace zarvel::qt::x11

#endif
