#pragma once
// A desktop of the test's own: Xvfb on a free display and a window manager
// on it (openbox, xfwm4, icewm, metacity or marco, those that keep their
// settings on a session bus with a bus of their own), with configuration
// files written by the test, so the program's windows get a real frame,
// real title-bar buttons and a window manager that minimises and
// un-maximises them. All are started before the toolkit connects and ended
// with the test; should the test die, the kernel ends them
// (PR_SET_PDEATHSIG), so none ever outlives it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace zarvel::qttest {

class XSession {
public:
    struct Options {
        std::string screen = "1600x1000x24";
        // Pinned, so the window manager's fonts and the toolkit's agree on
        // what a point is (Xvfb's own default is 100).
        int dpi = 96;
        // One of windowManagers().
        std::string windowManager = "openbox";
        // Files written into the session's folder before anything starts,
        // by their path in it: openbox reads rc.xml, xfwm4
        // xfce4/xfconf/xfce-perchannel-xml/xfwm4.xml, icewm icewm/preferences.
        std::vector<std::pair<std::string, std::string>> files;
    };

    // The window managers a session can run.
    static const std::vector<std::string>& windowManagers() {
        static const std::vector<std::string> names{"openbox", "xfwm4", "icewm", "metacity", "marco"};
        return names;
    }

    explicit XSession(Options options) : options_(std::move(options)) {}
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;
    ~XSession() { stop(); }

    // The display name (":N") once started.
    const std::string& display() const { return display_; }
    // A folder of the session's own: configuration and logs.
    const std::string& folder() const { return folder_; }
    const std::string& windowManager() const { return options_.windowManager; }

    // The path of a program on PATH, or empty.
    static std::string findProgram(const std::string& name) {
        const char* path = std::getenv("PATH");
        std::stringstream dirs(path ? path : "/usr/bin:/bin");
        for (std::string dir; std::getline(dirs, dir, ':');) {
            const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        return {};
    }

    // Starts Xvfb, then the window manager, and waits until it manages the
    // screen. On failure `error` says what went wrong, with the logs.
    bool start(std::string& error) {
        const Manager* m = manager();
        if (!m) {
            error = "no such window manager to test with: " + options_.windowManager;
            return false;
        }
        std::vector<std::string> tools{"Xvfb", m->program, "wmctrl"};
        if (m->bus) tools.push_back("dbus-daemon");
        for (const std::string& tool : tools)
            if (findProgram(tool).empty()) {
                error = tool + " is not installed; tools/install-deps.sh installs it";
                return false;
            }
        char folder[] = "/tmp/zarvel-x-XXXXXX";
        if (!::mkdtemp(folder)) {
            error = std::string("no temporary folder: ") + std::strerror(errno);
            return false;
        }
        folder_ = folder;
        for (const auto& [path, text] : options_.files) {
            const std::filesystem::path file = std::filesystem::path(folder_) / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }

        // Xvfb picks a display no other server holds and writes its number
        // down the pipe: servers of other tests may start at the same time.
        int fds[2];
        if (::pipe(fds) != 0) {
            error = std::string("no pipe: ") + std::strerror(errno);
            return false;
        }
        xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", options_.screen, "-dpi",
                       std::to_string(options_.dpi), "-nolisten", "tcp", "-noreset"},
                      {}, fds[1], folder_ + "/xvfb.log");
        ::close(fds[1]);
        const std::string number = readLine(fds[0], std::chrono::seconds(20));
        ::close(fds[0]);
        if (xvfb_ <= 0 || number.empty()) {
            error = "Xvfb did not start:\n" + readFile(folder_ + "/xvfb.log");
            return false;
        }
        display_ = ":" + number;

        // Everything the window manager reads and writes stays in the folder;
        // no accessibility bus is started for it, and settings kept in
        // GSettings stay in its memory.
        const std::vector<std::pair<std::string, std::string>> env{{"DISPLAY", display_},
                                                                   {"XDG_CONFIG_HOME", folder_},
                                                                   {"XDG_CACHE_HOME", folder_},
                                                                   {"XDG_DATA_HOME", folder_},
                                                                   {"XDG_RUNTIME_DIR", folder_},
                                                                   {"ICEWM_PRIVCFG", folder_ + "/icewm"},
                                                                   {"GSETTINGS_BACKEND", "memory"},
                                                                   {"NO_AT_BRIDGE", "1"},
                                                                   {"DBUS_SESSION_BUS_ADDRESS", bus()}};
        if (m->bus) {
            bus_ = spawn({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--address", bus()}, env, -1,
                         folder_ + "/dbus.log");
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!std::filesystem::exists(folder_ + "/bus")) {
                if (std::chrono::steady_clock::now() > until) {
                    error = "dbus-daemon did not start:\n" + readFile(folder_ + "/dbus.log");
                    return false;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        std::vector<std::string> argv{m->program};
        for (const std::string& a : m->args) argv.push_back(a == "@" ? folder_ : a);
        windowManagerPid_ = spawn(argv, env, -1, windowManagerLog());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!windowManagerAnswers(m->wmctrlName)) {
            int status = 0;
            if (windowManagerPid_ <= 0 || ::waitpid(windowManagerPid_, &status, WNOHANG) == windowManagerPid_) {
                windowManagerPid_ = -1;
                error = options_.windowManager + " ended at its start:\n" + log();
                return false;
            }
            if (std::chrono::steady_clock::now() > until) {
                error = options_.windowManager + " did not take the screen within 20 s:\n" + log();
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return true;
    }

    // Ends the window manager, its bus, then the X server, and removes the
    // folder.
    void stop() {
        end(windowManagerPid_);
        end(bus_);
        end(xvfb_);
        if (!folder_.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(folder_, ec);
            folder_.clear();
        }
    }

    // What the X server, the window manager and its bus have written so far.
    std::string log() const {
        std::string out = "--- Xvfb\n" + readFile(folder_ + "/xvfb.log") + "--- " + options_.windowManager + "\n" +
                          readFile(windowManagerLog());
        if (bus_ > 0) out += "--- dbus-daemon\n" + readFile(folder_ + "/dbus.log");
        return out;
    }

private:
    struct Manager {
        std::string name;
        std::string program;
        std::vector<std::string> args; // "@" stands for the session's folder
        std::string wmctrlName;        // how it names itself to wmctrl -m
        bool bus;                      // it keeps its settings on a session bus
    };

    const Manager* manager() const {
        static const std::vector<Manager> managers{
            {"openbox", "openbox", {"--config-file", "@/rc.xml", "--sm-disable"}, "Openbox", false},
            // xfwm4 reads its settings from xfconfd only, which the bus
            // starts on the first question and which ends with the bus.
            {"xfwm4", "xfwm4", {"--compositor=off", "--sm-client-disable"}, "Xfwm4", true},
            {"icewm", "icewm", {}, "IceWM", false},
            {"metacity", "metacity", {"--sm-disable", "--no-composite"}, "Metacity", true},
            {"marco", "marco", {"--sm-disable", "--no-composite"}, "Metacity (Marco)", true},
        };
        for (const Manager& m : managers)
            if (m.name == options_.windowManager) return &m;
        return nullptr;
    }

    // Runs a program with the test's environment and `env` over it. All the
    // child needs is built before the fork: between fork and exec it makes
    // only calls that are safe there.
    static pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::pair<std::string, std::string>>& env,
                       int keepFd, const std::string& logPath) {
        const std::string path = findProgram(argv.front());
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string var = *e;
            bool replaced = false;
            for (const auto& [name, value] : env) replaced = replaced || var.compare(0, name.size() + 1, name + "=") == 0;
            if (!replaced) vars.push_back(var);
        }
        for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
        std::vector<char*> args, envp;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        for (const std::string& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        const std::string failed = "cannot run " + argv.front() + "\n";
        const pid_t parent = ::getpid();

        const pid_t pid = ::fork();
        if (pid != 0) return pid;
        // The child: ended with the test, whatever way the test ends.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(1);
        const int devNull = ::open("/dev/null", O_RDONLY);
        const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (devNull >= 0) ::dup2(devNull, 0);
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        for (int f = 3; f < 1024; ++f)
            if (f != keepFd) ::close(f);
        ::execve(path.c_str(), args.data(), envp.data());
        const ssize_t written = ::write(2, failed.data(), failed.size());
        static_cast<void>(written);
        ::_exit(127);
    }

    static std::string readLine(int fd, std::chrono::milliseconds timeout) {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, int(left.count())) <= 0) return {};
            char buf[64];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0) return {};
            line.append(buf, std::size_t(n));
        }
        line.erase(line.find('\n'));
        return line;
    }

    bool windowManagerAnswers(const std::string& name) const {
        const std::string command = "DISPLAY=" + display_ + " wmctrl -m 2>/dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return false;
        std::string text;
        char buf[256];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, out)) text.append(buf, n);
        return ::pclose(out) == 0 && text.find("Name: " + name) != std::string::npos;
    }

    std::string bus() const { return "unix:path=" + folder_ + "/bus"; }
    std::string windowManagerLog() const { return folder_ + "/" + options_.windowManager + ".log"; }

    static void end(pid_t& pid) {
        if (pid <= 0) return;
        ::kill(pid, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        int status = 0;
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid = -1;
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    Options options_;
    std::string folder_;
    std::string display_;
    pid_t xvfb_ = -1;
    pid_t bus_ = -1;
    pid_t windowManagerPid_ = -1;
};

} // namespace zarvel::qttest
