#include "files/FileLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>

#include "files/Files.h"

namespace zarvel {

namespace {

// Opened for writing where it may be (a network disk locks only such a
// file); one another player made may be read-only to this one, which locks
// as well.
Fd openLockFile(const std::string& name) {
    for (int tries = 0; tries < 3; ++tries) {
        Fd fd = OpenRegularFile(name, O_RDWR);
        if (!fd.open() && errno == EACCES) fd = OpenRegularFile(name, O_RDONLY);
        if (fd.open() || errno != ENOENT) return fd;
        fd = OpenRegularFile(name, O_RDWR | O_CREAT | O_EXCL);
        if (fd.open() || errno != EEXIST) return fd;
    }
    return {};
}

} // namespace

FileLock::FileLock(const std::string& path, std::chrono::milliseconds wait) {
    const std::string target = FileBehindLinks(path);
    if (target.empty()) return;
    fd_ = openLockFile(target + ".lock");
    if (!fd_.open()) fd_ = OpenRegularFile(target, O_RDONLY);
    if (!fd_.open()) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) {
            state_ = State::Held;
            return;
        }
        const int err = errno;
        if (err == EINTR) continue;
        if (err != EWOULDBLOCK || std::chrono::steady_clock::now() >= until) {
            // A disk that keeps no locks is written as before there were any.
            state_ = err == EWOULDBLOCK ? State::Busy : State::None;
            fd_.close();
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace zarvel
