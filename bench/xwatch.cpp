// xwatch: times a program's windows from X events and drives the game with
// synthetic input, so every figure comes from the server's own view of the
// screen rather than from polling.
//
//   xwatch startup [--settle MS] -- PROGRAM ARGS...
//       starts PROGRAM and prints the time to the map of its first top-level
//       window and to the first damage (first pixels) of that window, then
//       its peak resident memory after it has been quiet for MS.
//   xwatch game [--name NAME] [--idle S] [--samples FILE] [--until-prompt]
//               [--sound-server PID] -- PROGRAM ARGS...
//       starts the game and plays one whole game at "Gemakkelijk": the
//       start-up, the name prompt, the card, every word search, a rest of S
//       seconds between word searches with the music on and off (the sound
//       server's CPU counted beside the game's), and the end. With
//       --until-prompt it stops once the name prompt is shown.
//
// Times are CLOCK_MONOTONIC milliseconds from just before the fork; an
// event's time is when this process read it from the server connection.
// The screen is assumed to have no window manager (Xvfb), so top-level
// windows are children of the root window and their geometry is on screen.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include "game/Layout.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Milliseconds of CLOCK_MONOTONIC as a double, with the nanoseconds kept as a fraction: tv_sec 5
// and tv_nsec 250000000 give 5250.0. Only differences between two readings are used, so the
// clock's starting point does not matter.
double nowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Exit status 2 is shared with usage(); GameDriver::bail returns 1 instead, so a run that went
// wrong can be told apart from bad arguments or a missing display.
[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "xwatch: %s\n", why.c_str());
    std::exit(2);
}

// Installed as the Xlib error handler by Server. Returning 0 lets a failed request pass quietly
// instead of going to Xlib's default handler, which ends the process. This covers XDamageCreate,
// XGetImage or a property read on a window that has gone since its event was queued.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; } // windows vanish under us

// Position and size in pixels, with the right and bottom edges exclusive. Because intersects()
// uses strict comparisons, boxes that only touch do not meet: {0,0,10,10} and {10,0,5,5} give 10 <
// 10, which is false. area() is long so that summed damage over many frames does not overflow.
struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool intersects(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    long area() const { return long(w) * h; }
};

// One top-level window as seen from its events. Every time field is a nowMs() value, and -1 means
// the event has not happened yet. firstDamageT is cleared on each map, so it always means the
// first paint after the latest map. mapCount lets a popup that is shown again be recognised as
// new.
struct Win {
    Window id = 0;
    bool overrideRedirect = false;
    bool mapped = false;
    int mapCount = 0;
    double createT = -1, mapT = -1, unmapT = -1, firstDamageT = -1, lastDamageT = -1;
    Box geo;
    std::string name;
};

// ---------------------------------------------------------------- the child

pid_t child = -1;

// The child runs the program through execvp, which searches PATH. If exec fails, the child exits
// with 127, the status shells use for a command they cannot run. The parent does not wait; callers
// store the pid in the global child.
pid_t launch(char** argv) {
    const pid_t pid = fork();
    if (pid < 0) fail("fork");
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("xwatch: exec");
        _exit(127);
    }
    return pid;
}

// SIGTERM first, then up to 200 checks 10 ms apart (about 2 s) for the child to exit. After that
// comes SIGKILL and a blocking wait. Reaping in both paths leaves no zombie. Setting child to -1
// makes any further call a no-op.
void stopChild() {
    if (child <= 0) return;
    kill(child, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            child = -1;
            return;
        }
        usleep(10000);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    child = -1;
}

// waitpid with WNOHANG returns 0 only while the child is still running. Once the child has been
// reaped, or on any error, the result is something else, so this returns false.
bool childAlive() { return child > 0 && waitpid(child, nullptr, WNOHANG) == 0; }

// Finds the line that begins with the field name and a colon, and parses the number after it;
// strtol skips the whitespace. "VmHWM:\t  123456 kB" gives 123456. The result is -1 if the process
// or the field is missing. The same parser reads "Threads", which is a count and not KiB.
long statusKiB(pid_t pid, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0) return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// CPU time of every thread of the process, in nanoseconds, from the
// scheduler's own account (finer than the clock ticks of /proc/PID/stat).
double schedNs(pid_t pid) {
    // Sums the first field of each task's schedstat, the time spent on a CPU, over every thread
    // still listed. A thread that has already exited no longer appears, so its time drops out of
    // the total; statTicks is read beside this to cover that.
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream in(dir + "/" + e->d_name + "/schedstat");
            double run = 0;
            if (in >> run) total += run;
        }
        closedir(d);
    }
    return total;
}

// utime + stime of /proc/PID/stat, in clock ticks (dead threads included).
long statTicks(pid_t pid) {
    // Parsing starts after the last ')' because the command name in field 2 may itself contain
    // spaces or parentheses. Skipping ") " puts the stream at field 3, so with i counting from 3,
    // fields 14 and 15 are utime and stime. Returns -1 when the file cannot be read.
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = all.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::stol(field);
        if (i == 15) stime = std::stol(field);
    }
    return utime + stime;
}

// -1 when the status file cannot be read.
int threadCount(pid_t pid) { return int(statusKiB(pid, "Threads")); }

// CPU nanoseconds of each thread, by thread id, with the thread's name.
std::map<std::string, std::pair<std::string, double>> threadNs(pid_t pid) {
    // Keyed by thread id, so that a snapshot taken before an idle period can be matched to one
    // taken after it. A thread whose schedstat cannot be read, for example because it exited
    // during the scan, is left out.
    std::map<std::string, std::pair<std::string, double>> out;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            if (e->d_name[0] == '.') continue;
            const std::string t = dir + "/" + e->d_name;
            std::ifstream comm(t + "/comm"), stat(t + "/schedstat");
            std::string name;
            double run = 0;
            std::getline(comm, name);
            if (stat >> run) out[e->d_name] = {name, run};
        }
        closedir(d);
    }
    return out;
}

// ---------------------------------------------------------------- the server

class Server {
public:
    // DAMAGE and XTEST are both required, and the run fails without them. SubstructureNotify on
    // the root window delivers create, configure, map, unmap and destroy events for its children,
    // which are the top-level windows when no window manager is running. The final XSync puts that
    // selection in force before any child is launched, so none of the child's windows can be
    // missed.
    Server() {
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_) fail("cannot open the display (is DISPLAY set?)");
        XSetErrorHandler(ignoreXErrors);
        int err = 0;
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &err)) fail("the server has no DAMAGE extension");
        int a, b, c, d;
        if (!XTestQueryExtension(dpy_, &a, &b, &c, &d)) fail("the server has no XTEST extension");
        root_ = DefaultRootWindow(dpy_);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        netWmName_ = XInternAtom(dpy_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(dpy_, "UTF8_STRING", False);
        XSync(dpy_, False);
    }
    ~Server() { XCloseDisplay(dpy_); }

    Display* dpy() const { return dpy_; }
    // Screen sizes used as the thresholds for telling a maximised window from the game's message
    // boxes.
    int width() const { return DisplayWidth(dpy_, DefaultScreen(dpy_)); }
    int height() const { return DisplayHeight(dpy_, DefaultScreen(dpy_)); }

    // Entries are never erased, and std::map nodes do not move when others are inserted. Pointers
    // and references into wins therefore stay valid across later pumping, and GameDriver relies on
    // this.
    std::map<Window, Win> wins;
    std::vector<Window> order; // in order of creation
    // Called for every damage rectangle, in screen coordinates.
    std::function<void(const Win&, const Box&, double)> onDamage;
    bool verbose = false;

    // Reads events until `done` holds or the deadline passes.
    bool pumpUntil(const std::function<bool()>& done, double deadline) {
        // Every queued event is handled, and done is checked after each one, so the condition is
        // seen at the event that made it true. Then the connection's socket is polled for at most
        // 100 ms or the time left. A null done means pumping until the deadline. Returns false
        // only when the deadline passes.
        for (;;) {
            while (XPending(dpy_)) {
                XEvent e;
                XNextEvent(dpy_, &e);
                handle(e, nowMs());
                if (done && done()) return true;
            }
            if (done && done()) return true;
            const double left = deadline - nowMs();
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            // Rounding up keeps a remainder such as 0.3 ms from becoming a zero timeout, which
            // would make this loop spin.
            poll(&p, 1, int(std::ceil(std::min(left, 100.0))));
        }
    }
    void pumpFor(double ms) { pumpUntil(nullptr, nowMs() + ms); }
    // A round trip: the events the server sent before it are read.
    void drain() {
        // XSync waits for the server's reply, and by then every event sent before it is queued. A
        // deadline of now then handles that queue and returns at once.
        XSync(dpy_, False);
        pumpUntil(nullptr, nowMs());
    }

    // Until no window has been damaged for quietMs (at most maxMs).
    void quiet(double quietMs, double maxMs = 5000) {
        // lastDamage_ covers every tracked window. If nothing has been damaged yet, since equals
        // quietMs and the call returns at once. With quiet(300) and the last damage 120 ms ago, it
        // pumps for 180 ms and checks again; any damage in between starts the wait over. maxMs
        // caps the whole wait.
        const double end = nowMs() + maxMs;
        for (;;) {
            const double since = lastDamage_ < 0 ? quietMs : nowMs() - lastDamage_;
            if (since >= quietMs || nowMs() >= end) return;
            pumpUntil(nullptr, std::min(end, nowMs() + quietMs - since));
        }
    }

    // The earliest-created window that has been mapped at least once, even if it has been unmapped
    // since, and whose override-redirect flag matches. By default this skips menus and tooltips.
    const Win* firstMapped(bool wantOverride = false) const {
        for (Window id : order) {
            const Win& w = wins.at(id);
            if (w.mapCount > 0 && w.overrideRedirect == wantOverride) return &w;
        }
        return nullptr;
    }
    // Unlike firstMapped, only a window that is mapped right now counts, and the name must match
    // exactly.
    const Win* mappedNamed(const std::string& name) const {
        for (Window id : order) {
            const Win& w = wins.at(id);
            if (w.mapped && w.name == name) return &w;
        }
        return nullptr;
    }

    // ---- synthetic input
    void key(KeySym sym, bool press) {
        // The key sym is turned into a key code through the server's current keymap. A delay of
        // CurrentTime sends the event at once, and XFlush pushes the request out without waiting
        // for a reply.
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        if (!code) fail("no key code for a key sym");
        XTestFakeKeyEvent(dpy_, code, press, CurrentTime);
        XFlush(dpy_);
    }
    void tap(KeySym sym) {
        key(sym, true);
        key(sym, false);
    }
    // Each character is looked up as a key sym name, which works for lowercase letters and digits
    // ("a" names XK_a). A character with no such name gets no key code, and fail() ends the run.
    // The 5 ms pump lets the game handle each key before the next one.
    void typeText(const std::string& text) {
        for (char c : text) {
            tap(XStringToKeysym(std::string(1, c).c_str()));
            pumpFor(5);
        }
    }
    // Screen -1 tells XTEST to use the screen the pointer is on.
    void moveTo(int x, int y) {
        XTestFakeMotionEvent(dpy_, -1, x, y, CurrentTime);
        XFlush(dpy_);
    }
    // A click as a hand makes it: the pointer arrives, the button goes down,
    // and comes up a moment later (the toolkit acts on the release).
    void press(int x, int y) {
        moveTo(x, y);
        pumpFor(15);
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XFlush(dpy_);
        pumpFor(40);
    }
    void release() {
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
    }
    void click(int x, int y) {
        press(x, y);
        release();
    }
    // No window manager hands out focus on this screen, so keystrokes reach a window only after
    // focus has been set on it explicitly.
    void focus(Window w) {
        XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
        XFlush(dpy_);
    }

    // ---- pixels, as 0xRRGGBB
    std::vector<std::uint32_t> grab(const Win& w, Box r, Box* got = nullptr) {
        r.x = std::max(0, r.x);
        r.y = std::max(0, r.y);
        r.w = std::min(r.w, w.geo.w - r.x);
        r.h = std::min(r.h, w.geo.h - r.y);
        std::vector<std::uint32_t> out;
        if (r.w <= 0 || r.h <= 0) return out;
        XImage* img = XGetImage(dpy_, w.id, r.x, r.y, unsigned(r.w), unsigned(r.h), AllPlanes, ZPixmap);
        if (!img) return out;
        out.resize(std::size_t(r.w) * std::size_t(r.h));
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) out[std::size_t(y) * std::size_t(r.w) + std::size_t(x)] = XGetPixel(img, x, y) & 0xFFFFFF;
        XDestroyImage(img);
        if (got) *got = r;
        return out;
    }

private:
    void handle(XEvent& e, double t) {
        // Damage events arrive at the extension's base event number, not at a core event type, so
        // they are tested before the switch. Rectangles come relative to the window and are moved
        // by its position into screen coordinates. Damage to an unknown or unmapped window is
        // ignored.
        if (e.type == damageEvent_ + XDamageNotify) {
            auto* d = reinterpret_cast<XDamageNotifyEvent*>(&e);
            auto it = wins.find(d->drawable);
            if (it == wins.end() || !it->second.mapped) return;
            Win& w = it->second;
            if (w.firstDamageT < 0) w.firstDamageT = t;
            w.lastDamageT = t;
            lastDamage_ = t;
            const Box b{w.geo.x + d->area.x, w.geo.y + d->area.y, d->area.width, d->area.height};
            if (verbose) std::fprintf(stderr, "%10.2f damage %lx %d,%d %dx%d\n", t, w.id, b.x, b.y, b.w, b.h);
            if (onDamage) onDamage(w, b, t);
            return;
        }
        switch (e.type) {
        // Only children of the root window are tracked, which are the top-level windows when
        // nothing reparents them. operator[] creates the entry.
        case CreateNotify: {
            const XCreateWindowEvent& c = e.xcreatewindow;
            if (c.parent != root_) return;
            Win& w = wins[c.window];
            w.id = c.window;
            w.createT = t;
            w.overrideRedirect = c.override_redirect;
            w.geo = {c.x, c.y, c.width, c.height};
            order.push_back(c.window);
            // Damage is watched from creation, so the first frame after the
            // map cannot slip by.
            XDamageCreate(dpy_, c.window, XDamageReportRawRectangles);
            break;
        }
        // x and y are relative to the parent, which is the root window here, so geo holds screen
        // coordinates.
        case ConfigureNotify: {
            auto it = wins.find(e.xconfigure.window);
            if (it != wins.end()) it->second.geo = {e.xconfigure.x, e.xconfigure.y, e.xconfigure.width, e.xconfigure.height};
            break;
        }
        case MapNotify: {
            auto it = wins.find(e.xmap.window);
            if (it == wins.end()) return;
            Win& w = it->second;
            w.mapped = true;
            ++w.mapCount;
            w.mapT = t;
            // Cleared so that startup timing and popup detection count only the paint that follows
            // this map.
            w.firstDamageT = -1;
            // The title is read at map time, so a title set later is not seen until the window is
            // mapped again.
            w.name = nameOf(w.id);
            if (verbose)
                std::fprintf(stderr, "%10.2f map %lx '%s' %d,%d %dx%d%s\n", t, w.id, w.name.c_str(), w.geo.x, w.geo.y,
                             w.geo.w, w.geo.h, w.overrideRedirect ? " (override)" : "");
            break;
        }
        case UnmapNotify: {
            auto it = wins.find(e.xunmap.window);
            if (it == wins.end()) return;
            it->second.mapped = false;
            it->second.unmapT = t;
            if (verbose) std::fprintf(stderr, "%10.2f unmap %lx '%s'\n", t, it->second.id, it->second.name.c_str());
            break;
        }
        // The entry is kept, only marked unmapped, so that order and any pointer held into wins
        // stay valid.
        case DestroyNotify: {
            auto it = wins.find(e.xdestroywindow.window);
            if (it != wins.end()) it->second.mapped = false;
            break;
        }
        default:
            break;
        }
    }

    // _NET_WM_NAME is read as UTF-8 first, up to 1024 long units (4 KiB). If that gives nothing,
    // the legacy WM_NAME is read through XFetchName. The result is empty if neither is set.
    std::string nameOf(Window w) {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        std::string name;
        if (XGetWindowProperty(dpy_, w, netWmName_, 0, 1024, False, utf8_, &type, &format, &n, &after, &data) ==
                Success &&
            data) {
            name.assign(reinterpret_cast<char*>(data), n);
            XFree(data);
        }
        if (name.empty()) {
            char* s = nullptr;
            if (XFetchName(dpy_, w, &s) && s) {
                name = s;
                XFree(s);
            }
        }
        return name;
    }

    Display* dpy_;
    Window root_;
    int damageEvent_ = 0;
    Atom netWmName_, utf8_;
    // -1 means no window has been damaged yet; quiet() treats that as already quiet.
    double lastDamage_ = -1;
};

// ---------------------------------------------------------------- start-up

int runStartup(Server& scr, char** argv, double settleMs) {
    // t0 is taken just before the fork, so both figures include process start. The first mapped
    // non-override window must show damage within 30 s. The settle wait (capped at 10 s) comes
    // before memory is read, so the peak includes whatever the program does while it settles.
    const double t0 = nowMs();
    child = launch(argv);
    const bool painted = scr.pumpUntil(
        [&] {
            const Win* w = scr.firstMapped();
            return w && w->firstDamageT >= 0;
        },
        t0 + 30000);
    if (!painted) {
        stopChild();
        fail("no window painted within 30 s");
    }
    const Win& w = *scr.firstMapped();
    scr.quiet(settleMs, 10000);
    std::printf("map_ms %.3f\npaint_ms %.3f\nhwm_kib %ld\nrss_kib %ld\nthreads %d\n", w.mapT - t0, w.firstDamageT - t0,
                statusKiB(child, "VmHWM"), statusKiB(child, "VmRSS"), threadCount(child));
    stopChild();
    return 0;
}

// ---------------------------------------------------------------- the game

// Places on the game window in twips, from the game's own layout, for the
// window opened at start-up (five letters, seven rows).
namespace twips {
// Fixed to the window the game opens at start-up. from() shifts a rectangle by the frame it sits
// in, and a zero frame leaves it as it is. The card's extent runs from the top-left corner of cell
// 1 to the bottom-right corner of cell 25.
constexpr int letters = 5, rows = 7;
Box from(zarvel::Rect r, zarvel::Rect in = {0, 0, 0, 0}) { return {in.left + r.left, in.top + r.top, r.width, r.height}; }
const Box card1 = from(zarvel::numberCell(1), zarvel::fraBallenRect);
const Box card25 = from(zarvel::numberCell(25), zarvel::fraBallenRect);
const int cardLeft = card1.x, cardTop = card1.y, cardRight = card25.x + card25.w, cardBottom = card25.y + card25.h;
const Box cardButton = from(zarvel::cardButtonRect, zarvel::fraBallenRect);
const zarvel::LetterBoardLayout board = zarvel::letterBoard(letters);
// k counts from 1. Board cells run row by row, so row r starts at (r - 1) * letters + 1, which is
// how check() finds a row.
Box inputCell(int k) { return from(zarvel::inputCell(letters, rows, k), board.frame); }
Box boardCell(int k) { return from(zarvel::letterCell(letters, k), board.frame); }
const Box controleer = from(board.cmdControleer, board.frame);
} // namespace twips

// Compared exactly against grabbed pixels, both in calibrate() and in boardShown(). A change to
// this colour in the game, or a visual whose pixel values are not 0xRRGGBB, would defeat both.
constexpr std::uint32_t lightYellow = 0xFFFFC0; // kleurVrij

// From twips on the game window's design to screen pixels, found from where
// the 25 free cells of the number card are drawn.
struct Mapping {
    // toScreen rounds each edge on its own and takes the width as the difference, so neighbouring
    // boxes meet without gaps. With ox 100, sx 0.05, t.x 1000 and t.w 500: x0 = 150, x1 = 175,
    // width 25. cx and cy are the integer centre.
    double ox = 0, oy = 0, sx = 1, sy = 1; // screen = o + twips * s
    Box toScreen(Box t) const {
        const int x0 = int(std::lround(ox + t.x * sx)), y0 = int(std::lround(oy + t.y * sy));
        const int x1 = int(std::lround(ox + (t.x + t.w) * sx)), y1 = int(std::lround(oy + (t.y + t.h) * sy));
        return {x0, y0, x1 - x0, y1 - y0};
    }
    static int cx(const Box& b) { return b.x + b.w / 2; }
    static int cy(const Box& b) { return b.y + b.h / 2; }
};

// The whole window is grabbed in window coordinates, so got starts at 0,0. Light-yellow pixels are
// counted per row and per column. Sizes under 50 by 30 pixels are taken to mean the card was not
// found.
std::optional<Mapping> calibrate(Server& scr, const Win& game) {
    Box got;
    const auto px = scr.grab(game, {0, 0, game.geo.w, game.geo.h}, &got);
    if (px.empty()) return std::nullopt;
    std::vector<int> rows(std::size_t(got.h), 0), cols(std::size_t(got.w), 0);
    // The card is on the right half; the painting on the left may hold any colour.
    for (int y = 0; y < got.h; ++y)
        for (int x = got.w / 2; x < got.w; ++x)
            if (px[std::size_t(y) * std::size_t(got.w) + std::size_t(x)] == lightYellow) {
                ++rows[std::size_t(y)];
                ++cols[std::size_t(x)];
            }
    // Keeps the first and last index whose count is at least half the peak, so stray light-yellow
    // pixels elsewhere do not widen the span. With a peak of 400, only rows holding 200 or more
    // count. An empty histogram gives -1, -1.
    auto span = [](const std::vector<int>& h) -> std::pair<int, int> {
        const int top = *std::max_element(h.begin(), h.end());
        int lo = -1, hi = -1;
        for (int i = 0; i < int(h.size()); ++i)
            if (top > 0 && h[std::size_t(i)] * 2 >= top) {
                if (lo < 0) lo = i;
                hi = i;
            }
        return {lo, hi};
    };
    const auto [y0, y1] = span(rows);
    const auto [x0, x1] = span(cols);
    if (x0 < 0 || y0 < 0 || x1 - x0 < 50 || y1 - y0 < 30) return std::nullopt;
    Mapping m;
    // The +1 makes the pixel span inclusive. For a card 300 pixels wide over 6000 twips, sx is
    // 0.05. If that card starts at pixel 900 and cardLeft is 4000 twips, ox = 900 - 200 = 700 for
    // a window at x 0.
    m.sx = double(x1 + 1 - x0) / (twips::cardRight - twips::cardLeft);
    m.sy = double(y1 + 1 - y0) / (twips::cardBottom - twips::cardTop);
    m.ox = game.geo.x + x0 - twips::cardLeft * m.sx;
    m.oy = game.geo.y + y0 - twips::cardTop * m.sy;
    return m;
}

struct Stats {
    std::vector<double> v;
    void add(double x) { v.push_back(x); }
    // Linear interpolation between sorted samples at p * (n - 1). With 5 samples, p 0.99 gives
    // index 3.96, which is s[3] + 0.96 * (s[4] - s[3]). p 0.5 is the median and p 1.0 the maximum.
    // With no samples the result is NaN, which prints as "nan".
    double q(double p) const {
        if (v.empty()) return NAN;
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        const double idx = p * double(s.size() - 1);
        const std::size_t lo = std::size_t(std::floor(idx)), hi = std::size_t(std::ceil(idx));
        return s[lo] + (s[hi] - s[lo]) * (idx - double(lo));
    }
};

class GameDriver {
public:
    GameDriver(Server& scr, std::string name, double idleS, std::FILE* samples, bool untilPrompt, pid_t server)
        : scr_(scr), name_(std::move(name)), idleS_(idleS), samples_(samples), untilPrompt_(untilPrompt),
          soundServer_(server) {}

    int run(char** argv) {
        const double t0 = nowMs();
        child = launch(argv);

        // The start-up screen and its first pixels.
        if (!scr_.pumpUntil([&] { const Win* w = scr_.firstMapped(); return w && w->firstDamageT >= 0; }, t0 + 30000))
            return bail("the start-up screen never painted");
        // intro stays valid through later pumping because wins never drops its entries; intro_
        // keeps the id for the checks that follow.
        const Win& intro = *scr_.firstMapped();
        intro_ = intro.id;
        figure("startup_map_ms", intro.mapT - t0);
        figure("startup_paint_ms", intro.firstDamageT - t0);

        // The name prompt, 3000 ms after the start-up screen appeared.
        if (!scr_.pumpUntil([&] { return scr_.mappedNamed(promptTitle) != nullptr; }, nowMs() + 15000))
            return bail("no name prompt within 15 s of the start-up screen");
        const Win& prompt = *scr_.mappedNamed(promptTitle);
        // Measured from the intro's map plus 3000 ms, so a negative figure means the prompt came
        // before that point.
        figure("prompt_map_after_timer_ms", prompt.mapT - (intro.mapT + 3000));
        // The prompt gets up to 5 s to paint, and the paint figure is printed only if it did.
        scr_.pumpUntil([&] { return prompt.firstDamageT >= 0; }, nowMs() + 5000);
        if (prompt.firstDamageT >= 0) figure("prompt_paint_after_timer_ms", prompt.firstDamageT - (intro.mapT + 3000));
        // On the clock of the machine, to set against the timer's own tick
        // where a probe recorded it.
        figure("intro_map_abs_ms", intro.mapT);
        figure("prompt_map_abs_ms", prompt.mapT);
        // Stops before any answer is given, so the prompt is still open when the child is stopped.
        if (untilPrompt_) {
            stopChild();
            return 0;
        }
        // Types the name into the prompt and dismisses any box that follows it.
        answerBoxes();

        // The game window, maximised; the start-up screen has gone.
        if (!scr_.pumpUntil([&] { return gameWindow() != nullptr && !scr_.wins[intro_].mapped; }, nowMs() + 10000))
            return bail("the game window did not replace the start-up screen");
        game_ = gameWindow()->id;
        // Lets the card finish painting before calibrate() grabs the window.
        scr_.quiet(300);
        const auto m = calibrate(scr_, win());
        if (!m) return bail("the number card was not found on the game window");
        map_ = *m;
        std::fprintf(stderr, "xwatch: game window %dx%d, design scale %.4f x %.4f px per twip\n", win().geo.w,
                     win().geo.h, map_.sx, map_.sy);

        // Installed only now; damage() also ignores everything while no input is pending.
        scr_.onDamage = [this](const Win& w, const Box& b, double t) { damage(w, b, t); };
        // "Gemakkelijk": ten word searches, then the end message.
        int turn = 0;
        // Stops after ten searches, once the end box has been answered, or when the child has
        // exited. The rest is measured once, after the first search, and only when --idle is above
        // zero.
        for (; turn < 10 && !ended_ && childAlive(); ++turn) {
            if (!toWordSearch()) return bail("no word search could be started");
            playSearch(turn + 1);
            if (turn == 0 && idleS_ > 0) rest();
        }
        // The end box may not have shown during the last search's answers, so up to 10 s more is
        // allowed for it.
        if (!ended_ && scr_.pumpUntil([&] { return scr_.mappedNamed(endTitle) != nullptr; }, nowMs() + 10000))
            answerBoxes();
        if (!ended_) return bail("the game did not end after ten word searches");
        scr_.quiet(500);
        // The number of searches actually started.
        figure("turns", turn);
        figure("peak_rss_kib", double(statusKiB(child, "VmHWM")));
        figure("rss_at_end_kib", double(statusKiB(child, "VmRSS")));
        figure("threads_at_end", threadCount(child));
        summary();
        stopChild();
        return 0;
    }

private:
    static constexpr const char* promptTitle = "DE NAAM VAN DE SPELER";
    static constexpr const char* endTitle = "EINDE VAN DEZE ZARVEL";

    // operator[] would create an empty entry if game_ were unknown; it is set from a tracked
    // window before this is used.
    Win& win() { return scr_.wins[game_]; }

    // Maximised means at least 90% of the screen's width and 80% of its height: on 1920x1080 that
    // is at least 1728 by 864 pixels. Override-redirect popups never count.
    const Win* gameWindow() const {
        for (Window id : scr_.order) {
            const Win& w = scr_.wins.at(id);
            if (w.mapped && !w.overrideRedirect && w.geo.w >= scr_.width() * 9 / 10 && w.geo.h >= scr_.height() * 8 / 10)
                return &w;
        }
        return nullptr;
    }

    int bail(const std::string& why) {
        std::fprintf(stderr, "xwatch: %s\n", why.c_str());
        stopChild();
        return 1;
    }

    // Flushed at once, so the figures already printed reach a pipe even if the run later bails out
    // or is killed.
    void figure(const char* name, double value) { std::printf("%s %.3f\n", name, value); std::fflush(stdout); }

    // ---- boxes: the name prompt gets the name, every message box OK.
    // Returns when no box is open and the screen has been quiet.
    void answerBoxes() {
        // At most 20 boxes in a row. Each pass waits for quiet (120 ms the first time, 400 ms
        // after that), then takes the newest mapped window that is not the game, the intro, a
        // popup or maximised. It types the name if that is the prompt, taps Return, and waits up
        // to 3 s for the window to unmap. Returns as soon as no box is found.
        for (int guard = 0; guard < 20; ++guard) {
            // One box often follows another (a result, then the bonus or
            // the end), after a sound or a file write.
            scr_.quiet(guard == 0 ? 120 : 400);
            const Win* box = nullptr;
            for (Window id : scr_.order) {
                const Win& w = scr_.wins.at(id);
                const bool maximised = w.geo.w >= scr_.width() * 9 / 10 && w.geo.h >= scr_.height() * 8 / 10;
                if (w.mapped && !w.overrideRedirect && id != game_ && id != intro_ && !maximised) box = &w;
            }
            if (!box) return;
            const Window id = box->id;
            if (box->name == endTitle) ended_ = true;
            if (box->name == promptTitle) ++prompts_;
            else ++messages_;
            scr_.focus(id);
            scr_.pumpFor(20);
            if (box->name == promptTitle) scr_.typeText(name_);
            scr_.tap(XK_Return);
            scr_.pumpUntil([&] { return !scr_.wins[id].mapped; }, nowMs() + 3000);
        }
    }

    // ---- whether the letter board is shown: the first input cell is free.
    bool boardShown() {
        // A single pixel a quarter of the way across and halfway down the first input cell,
        // changed from screen to window coordinates for grab(). A free cell reads light yellow.
        const Box c = map_.toScreen(twips::inputCell(1));
        const Box probe{c.x + c.w / 4 - win().geo.x, c.y + c.h / 2 - win().geo.y, 1, 1};
        const auto px = scr_.grab(win(), probe);
        return !px.empty() && px[0] == lightYellow;
    }

    bool toWordSearch() {
        // Up to six clicks on the card's button, answering boxes after each. ended_ is checked
        // first, so no click is made once the end box has been seen.
        for (int tries = 0; tries < 6; ++tries) {
            if (boardShown()) return true;
            if (ended_) return false;
            const Box b = map_.toScreen(twips::cardButton);
            scr_.focus(game_);
            scr_.click(Mapping::cx(b), Mapping::cy(b));
            answerBoxes();
        }
        return boardShown();
    }

    // ---- timed input: first damage of the game window, and first damage
    // that covers the target.
    struct Pending {
        bool active = false;
        double sent = 0;
        Box target;
        double firstAny = -1, firstTarget = -1;
        long pixels = 0;
        Box bounds;
    } p_;

    void damage(const Win& w, const Box& b, double t) {
        // Only damage to the game window, and only while an input is being timed.
        if (!p_.active || w.id != game_) return;
        if (p_.firstAny < 0) p_.firstAny = t;
        if (p_.firstTarget < 0 && b.intersects(p_.target)) p_.firstTarget = t;
        p_.pixels += b.area();
        if (p_.bounds.w == 0) p_.bounds = b;
        else {
            const int x0 = std::min(p_.bounds.x, b.x), y0 = std::min(p_.bounds.y, b.y);
            const int x1 = std::max(p_.bounds.x + p_.bounds.w, b.x + b.w), y1 = std::max(p_.bounds.y + p_.bounds.h, b.y + b.h);
            p_.bounds = {x0, y0, x1 - x0, y1 - y0};
        }
    }

    void begin(const Box& target) {
        // Waits for 30 ms of quiet (up to 2 s) so that the repaint from the previous input has
        // finished before p_ is reset.
        scr_.quiet(30, 2000);
        // Every damage the server made before the input goes is read and
        // set aside here, so none of it passes for the answer.
        scr_.drain();
        p_ = {};
        p_.active = true;
        p_.target = target;
        p_.sent = nowMs();
    }
    // Waits for the target's damage, then for the repaint to finish.
    bool finish(const char* kind, Stats& stats, Stats& pixels) {
        // A hit is a damage rectangle touching the target within 2 s of sent. The 25 ms of quiet
        // afterwards takes the rest of the repaint into pixels and bounds before timing stops. A
        // miss is counted and leaves both Stats unchanged.
        const bool hit = scr_.pumpUntil([&] { return p_.firstTarget >= 0; }, p_.sent + 2000);
        scr_.quiet(25, 2000);
        p_.active = false;
        if (!hit) {
            ++misses_;
            std::fprintf(stderr, "xwatch: no damage of the %s target within 2 s\n", kind);
            return false;
        }
        const double ms = p_.firstTarget - p_.sent;
        stats.add(ms);
        pixels.add(double(p_.pixels));
        // One line per sample: kind, milliseconds to the target, milliseconds to any damage, pixel
        // total and union size.
        if (samples_)
            std::fprintf(samples_, "%s %.3f first_any %.3f pixels %ld bounds %dx%d\n", kind, ms, p_.firstAny - p_.sent,
                         p_.pixels, p_.bounds.w, p_.bounds.h);
        return true;
    }

    void pressLetter(char c, int k) {
        begin(map_.toScreen(twips::inputCell(k)));
        // Only the key press is timed. The release goes out after finish(), and the next begin()
        // drains whatever the release causes.
        scr_.key(XStringToKeysym(std::string(1, c).c_str()), true);
        p_.sent = nowMs();
        finish("key", keyMs_, keyPixels_);
        scr_.key(XStringToKeysym(std::string(1, c).c_str()), false);
    }

    // The target spans the row's first and last board cells. The button is pressed before begin(),
    // so the pushed-in look is painted and drained beforehand. Timing starts at the release.
    void check(int row) {
        const Box first = map_.toScreen(twips::boardCell((row - 1) * twips::letters + 1));
        const Box last = map_.toScreen(twips::boardCell(row * twips::letters));
        const Box rowBox{first.x, first.y, last.x + last.w - first.x, last.y + last.h - first.y};
        const Box b = map_.toScreen(twips::controleer);
        scr_.press(Mapping::cx(b), Mapping::cy(b));
        begin(rowBox);
        scr_.release();
        p_.sent = nowMs();
        finish("check", checkMs_, checkPixels_);
    }

    // Non-words, so no row finds the word and every search uses its rows.
    std::string guess(int n) const {
        // Twenty letters, indexed by (3n + 7k) mod 20. For n = 11 (turn 1, row 1) the indices are
        // 13, 0, 7, 14, 1, which gives "bakge".
        static const std::string pool = "aerstnlkoimdpbguvhjw";
        std::string g;
        for (int k = 0; k < twips::letters; ++k) g += pool[std::size_t((n * 3 + k * 7) % int(pool.size()))];
        return g;
    }

    void playSearch(int turn) {
        // At most seven rows; a search ends early when the board stops showing after a check and
        // its boxes.
        scr_.focus(game_);
        for (int row = 1; row <= twips::rows; ++row) {
            const std::string g = guess(turn * 10 + row);
            for (int k = 1; k <= twips::letters; ++k) pressLetter(g[std::size_t(k - 1)], k);
            check(row);
            answerBoxes();
            if (!boardShown()) return;
        }
    }

    // ---- rest between word searches: music on, then off, then on again.
    void rest() {
        // Each state is measured over the same idle period; the music is left on at the end, as it
        // was at the start.
        idle("idle_cpu_music_on_pct");
        if (!toggleMusic()) {
            std::fprintf(stderr, "xwatch: the music could not be switched through the menu\n");
            return;
        }
        idle("idle_cpu_music_off_pct");
        if (!toggleMusic()) std::fprintf(stderr, "xwatch: the music could not be switched on again\n");
        scr_.pumpFor(1000); // the music starts again before the game goes on
    }

    void idle(const char* figureName) {
        // Waits for 500 ms of quiet, then takes every before-snapshot. Percentages are CPU ms over
        // wall ms times 100: 50e6 ns over 10000 ms is 0.5%. A thread that started during the
        // period is counted from zero. The _stat figure changes ticks into ms through the tick
        // rate: at 100 ticks per second, 5 ticks is 50 ms.
        scr_.quiet(500);
        const long ticks0 = statTicks(child);
        const double ns0 = schedNs(child);
        const double serverNs0 = soundServer_ > 0 ? schedNs(soundServer_) : 0;
        const auto threads0 = threadNs(child);
        const double t0 = nowMs();
        scr_.pumpFor(idleS_ * 1000);
        const double wall = nowMs() - t0;
        const double ns1 = schedNs(child);
        const long ticks1 = statTicks(child);
        figure(figureName, 100.0 * (ns1 - ns0) / 1e6 / wall);
        // Where it went, thread by thread.
        std::fprintf(stderr, "xwatch: %s by thread:", figureName);
        for (const auto& [tid, t] : threadNs(child)) {
            const auto before = threads0.find(tid);
            const double ns = t.second - (before == threads0.end() ? 0 : before->second.second);
            if (ns > 0) std::fprintf(stderr, " %s(%s) %.2f%%", t.first.c_str(), tid.c_str(), 100.0 * ns / 1e6 / wall);
        }
        std::fprintf(stderr, "\n");
        if (soundServer_ > 0)
            figure((std::string(figureName) + "_sound_server").c_str(),
                   100.0 * (schedNs(soundServer_) - serverNs0) / 1e6 / wall);
        const std::string ticksName = std::string(figureName) + "_stat";
        figure(ticksName.c_str(), 100.0 * double(ticks1 - ticks0) * 1000.0 / double(sysconf(_SC_CLK_TCK)) / wall);
        figure((std::string(figureName) + "_threads").c_str(), threadCount(child));
    }

    // "Muziek aan / uit", the sixth item of the game window's one menu.
    bool toggleMusic() {
        // Records the windows known so far and their map counts before clicking 30,8 from the game
        // window's corner. A popup counts only if it is override-redirect, mapped, painted, and
        // either new or mapped again since the click, so a menu left from an earlier toggle is not
        // mistaken for this one.
        const std::size_t known = scr_.order.size();
        std::vector<int> mapCounts;
        for (Window id : scr_.order) mapCounts.push_back(scr_.wins[id].mapCount);
        scr_.click(win().geo.x + 30, win().geo.y + 8);
        const Win* popup = nullptr;
        scr_.pumpUntil(
            [&] {
                for (std::size_t i = 0; i < scr_.order.size(); ++i) {
                    const Win& w = scr_.wins[scr_.order[i]];
                    const bool fresh = i >= known || w.mapCount > mapCounts[i];
                    if (w.mapped && w.overrideRedirect && fresh && w.firstDamageT >= 0) popup = &w;
                }
                return popup != nullptr;
            },
            nowMs() + 3000);
        if (!popup) return false;
        scr_.quiet(150);
        const Window id = popup->id;
        const Win& pw = scr_.wins[id];
        Box got;
        const auto px = scr_.grab(pw, {0, 0, pw.geo.w, pw.geo.h}, &got);
        const std::vector<std::pair<int, int>> bands = textBands(px, got);
        // Any other count of text bands means the popup is not the expected menu; Escape closes it
        // and nothing is clicked.
        if (bands.size() != 9) {
            std::fprintf(stderr, "xwatch: the menu shows %zu items, not 9\n", bands.size());
            scr_.tap(XK_Escape);
            scr_.quiet(150);
            return false;
        }
        // The vertical middle of the sixth band, at the horizontal centre of the popup.
        const int y = (bands[5].first + bands[5].second) / 2;
        scr_.click(pw.geo.x + pw.geo.w / 2, pw.geo.y + y);
        scr_.pumpUntil([&] { return !scr_.wins[id].mapped; }, nowMs() + 2000);
        answerBoxes();
        return true;
    }

    // Rows of a menu that hold an item's text: bands of rows with pixels
    // unlike the menu's background, at least 5 rows high (separators are
    // thinner).
    static std::vector<std::pair<int, int>> textBands(const std::vector<std::uint32_t>& px, const Box& got) {
        // The most frequent colour is taken as the background. Ink differs from it by more than 60
        // summed over the three channels: against 0xFFFFFF, 0xE0E0E0 differs by 93. Rows are
        // scanned 4 pixels in from each edge. The last row scanned is always treated as blank, so
        // a band still open there is closed.
        std::map<std::uint32_t, int> freq;
        for (auto c : px) ++freq[c];
        std::uint32_t bg = 0;
        int best = 0;
        for (auto& [c, n] : freq)
            if (n > best) best = n, bg = c;
        auto differs = [bg](std::uint32_t c) {
            const int dr = int((c >> 16) & 255) - int((bg >> 16) & 255), dg = int((c >> 8) & 255) - int((bg >> 8) & 255),
                      db = int(c & 255) - int(bg & 255);
            return std::abs(dr) + std::abs(dg) + std::abs(db) > 60;
        };
        std::vector<std::pair<int, int>> bands;
        int start = -1;
        const int margin = 4;
        for (int y = margin; y <= got.h - margin; ++y) {
            bool ink = false;
            if (y < got.h - margin)
                for (int x = margin; x < got.w - margin && !ink; ++x)
                    ink = differs(px[std::size_t(y) * std::size_t(got.w) + std::size_t(x)]);
            if (ink && start < 0) start = y;
            if (!ink && start >= 0) {
                // Bands under 5 rows are dropped.
                if (y - start >= 5) bands.emplace_back(start, y - 1);
                start = -1;
            }
        }
        return bands;
    }

    void summary() {
        figure("key_samples", double(keyMs_.v.size()));
        figure("key_median_ms", keyMs_.q(0.5));
        figure("key_p99_ms", keyMs_.q(0.99));
        figure("key_max_ms", keyMs_.q(1.0));
        figure("key_median_pixels", keyPixels_.q(0.5));
        figure("check_samples", double(checkMs_.v.size()));
        figure("check_median_ms", checkMs_.q(0.5));
        figure("check_p99_ms", checkMs_.q(0.99));
        figure("check_median_pixels", checkPixels_.q(0.5));
        // The area of one input cell, to set against the median damaged pixels of a key press.
        const Box cell = map_.toScreen(twips::inputCell(1));
        figure("input_cell_pixels", double(cell.area()));
        figure("window_pixels", double(win().geo.area()));
        figure("missed_targets", misses_);
        figure("message_boxes", messages_);
        figure("name_prompts", prompts_);
    }

    Server& scr_;
    std::string name_;
    double idleS_;
    std::FILE* samples_;
    bool untilPrompt_;
    pid_t soundServer_;
    Window intro_ = 0, game_ = 0;
    // Valid only after calibrate() succeeds in run().
    Mapping map_;
    bool ended_ = false;
    int misses_ = 0, messages_ = 0, prompts_ = 0;
    Stats keyMs_, keyPixels_, checkMs_, checkPixels_;
};

void usage() {
    std::fprintf(stderr,
                 "usage: xwatch startup [--settle MS] [-v] -- PROGRAM ARGS...\n"
                 "       xwatch game [--name NAME] [--idle S] [--samples FILE] [--until-prompt]\n"
                 "                   [--sound-server PID] [-v] -- PROGRAM ARGS...\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) usage();
    const std::string mode = argv[1];
    double settle = 1000, idle = 10;
    std::string name = "bench", samplesPath;
    bool verbose = false, untilPrompt = false;
    pid_t soundServer = 0;
    int i = 2;
    // Options come before "--". next() consumes the argument that follows an option, or shows
    // usage if there is none. Anything unknown also shows usage.
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string { if (i + 1 >= argc) usage(); return argv[++i]; };
        if (a == "--settle") settle = std::stod(next());
        else if (a == "--name") name = next();
        else if (a == "--idle") idle = std::stod(next());
        else if (a == "--samples") samplesPath = next();
        else if (a == "--until-prompt") untilPrompt = true;
        else if (a == "--sound-server") soundServer = pid_t(std::stol(next()));
        else if (a == "-v") verbose = true;
        else usage();
    }
    // Nothing after "--" means there is no program to run.
    if (i + 1 >= argc) usage();
    char** prog = argv + i + 1;
    // Ignoring SIGPIPE turns a write to a closed pipe into an error return instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    Server scr;
    scr.verbose = verbose;
    if (mode == "startup") return runStartup(scr, prog, settle);
    if (mode == "game") {
        // If the samples file cannot be opened, the run goes on without samples.
        std::FILE* samples = samplesPath.empty() ? nullptr : std::fopen(samplesPath.c_str(), "w");
        GameDriver d(scr, name, idle, samples, untilPrompt, soundServer);
        const int rc = d.run(prog);
        if (samples) std::fclose(samples);
        return rc;
    }
    // An unknown mode gets usage and exit status 2.
    usage();
}
