/*
 * Opens only regular files, without waiting, and reads them up to a bound into a string, which
 * grows as the file does. Opening adds non-blocking and close-on-exec flags, retries on EINTR and
 * checks the type on the open descriptor. Reads report Missing, Unreadable, TooLong or Ok, and a
 * test hook can fail a read at any step. Symbolic links are followed by hand, with a bound on
 * hops.
 */
#include "files/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "files/Fd.h"

namespace zarvel {

// Empty by default, and then failsAt is always false.
std::function<bool(std::size_t)> readStepHook;

namespace {

bool failsAt(std::size_t bytesSoFar) { return readStepHook && !readStepHook(bytesSoFar); }

} // namespace

Fd OpenRegularFile(const std::string& path, int flags, struct stat* st) {
    // O_NONBLOCK: opening a pipe with no writer, or a device, returns at once.
    int opened;
    do opened = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    while (opened < 0 && errno == EINTR);
    Fd fd(opened);
    struct stat own {};
    if (!st) st = &own;
    // fstat is done on the open descriptor, so the type checked is that of the file actually
    // opened; errno is set after the close so the close cannot change it.
    if (fd.open() && (::fstat(fd.get(), st) != 0 || !S_ISREG(st->st_mode))) {
        fd.close();
        errno = EINVAL;
    }
    return fd;
}

FileStatus ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    const Fd fd = OpenRegularFile(path, O_RDONLY, &st);
    // EINVAL from a non-regular file, like any other error but ENOENT or ENOTDIR, gives
    // Unreadable.
    if (!fd.open()) return errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
    if (failsAt(0)) return FileStatus::Unreadable;

    // One byte past the bound tells a longer file from one that fills it.
    // The size on disk is only where to start: a file may grow meanwhile.
    const std::size_t limit = maxBytes == SIZE_MAX ? SIZE_MAX : maxBytes + 1;
    // With maxBytes 100, a 40-byte file gets a 41-byte buffer and ends on a read of 0; a 200-byte
    // file fills the 101-byte limit and is TooLong, cut to 100.
    std::string buf(std::min(limit, static_cast<std::size_t>(st.st_size) + 1), '\0');
    std::size_t done = 0;
    while (done < limit) {
        // A full buffer doubles, never past limit.
        if (done == buf.size()) buf.resize(std::min(limit, 2 * buf.size()));
        const ssize_t n = ::read(fd.get(), buf.data() + done, buf.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FileStatus::Unreadable;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (failsAt(done)) return FileStatus::Unreadable;
    }
    const bool tooLong = done > maxBytes;
    buf.resize(tooLong ? maxBytes : done);
    bytes = std::move(buf);
    return tooLong ? FileStatus::TooLong : FileStatus::Ok;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "a/b" gives "a", "/x" gives "/", "x" gives ".".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FileBehindLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        // A path that cannot be examined is returned as it stands, which lets a link point to a
        // file not made yet.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        // A target that fills the whole buffer may have been cut off, so it gives empty.
        if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return {};
        to.resize(static_cast<std::size_t>(n));
        // A relative target is taken from the folder of the link itself.
        path = to.front() == '/' ? to : FolderOf(path) + "/" + to;
    }
    return {};
}

} // namespace zarvel
