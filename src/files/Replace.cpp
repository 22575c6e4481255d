#include "files/Replace.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/Fd.h"
#include "files/Files.h"

namespace zarvel {

std::function<StepOutcome(WriteStep, const std::string&)> writeStepHook;

namespace {

std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The player may write the file: it has a write permission (the superuser
// passes every other check) and this process has the right to use it.
bool mayWrite(const std::string& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The new file gets the old one's owner where this process may give it (else
// at least its group), then its mode: in that order, as a change of owner
// clears the set-user and set-group bits.
bool takeOver(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not this process's to give: at least the group, else its own.
        const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)ignored;
    }
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

// A file of its own, as the process's file mask makes it.
bool newFileMode(int fd) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return ::fchmod(fd, 0666 & ~mask) == 0;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the last renames and links in a folder durable.
bool syncFolder(const std::string& folder) {
    const Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.open() && ::fsync(dir.get()) == 0;
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sameFile(sa, sb);
}

// The names in the target's folder that are the target's name followed by
// one of the given kinds of ending.
template <class Fits>
std::vector<std::string> namesBeside(const std::string& target, Fits&& fits) {
    std::vector<std::string> out;
    const std::string base = fileName(target);
    std::error_code ec;
    for (std::filesystem::directory_iterator it(FolderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > base.size() && name.compare(0, base.size(), base) == 0 && fits(name.substr(base.size())))
            out.push_back(it->path().string());
    }
    return out;
}

const std::string tempEnding = ".tmp.";
constexpr std::size_t tempRandom = 6;

bool isTempEnding(const std::string& ending) {
    return ending.size() == tempEnding.size() + tempRandom && ending.compare(0, tempEnding.size(), tempEnding) == 0;
}

bool isKeptEnding(const std::string& ending) {
    if (ending.compare(0, 4, ".bak") != 0) return false;
    for (std::size_t i = 4; i < ending.size(); ++i)
        if (ending[i] < '0' || ending[i] > '9') return false;
    return true;
}


// The original kept aside under a name of its own, a second link to it, so
// nothing is copied and no earlier kept file is ever overwritten. Empty when
// it cannot be kept (also on a disk without links).
std::string keepAside(const std::string& target) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = target + ".bak" + (n == 1 ? "" : std::to_string(n));
        if (::link(target.c_str(), name.c_str()) == 0) return name;
        if (errno != EEXIST) return {};
    }
    return {};
}

} // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, const ReplaceOptions& options) {
    const std::string target = FileBehindLinks(path);
    if (target.empty()) return false;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return false;
    if (existed && (!S_ISREG(old.st_mode) || !mayWrite(target, old))) return false;

    if (options.exclusive)
        for (const std::string& left : namesBeside(target, isTempEnding)) ::unlink(left.c_str());

    // A name no other file has, opened only when it is new: nothing that
    // stands beside the target can be written through.
    std::string tmp = target + tempEnding + "XXXXXX";
    Fd fd(::mkostemp(tmp.data(), O_CLOEXEC));
    if (!fd.open()) return false;

    bool died = false;
    const auto passes = [&](WriteStep step) {
        const StepOutcome o = writeStepHook ? writeStepHook(step, tmp) : StepOutcome::Go;
        died = died || o == StepOutcome::Die;
        return o == StepOutcome::Go;
    };
    bool ok = passes(WriteStep::TempCreated);
    ok = ok && (existed ? takeOver(fd.get(), old) : newFileMode(fd.get()));
    ok = ok && writeAll(fd.get(), bytes) && passes(WriteStep::Written);
    ok = ok && ::fsync(fd.get()) == 0 && passes(WriteStep::Synced);
    ok = fd.close() && ok;
    ok = ok && passes(WriteStep::Closed);
    // Only a whole new file on disk lets the original go aside, and the
    // kept name is on disk before the original's own name is given away.
    std::string kept;
    if (ok && options.keepOriginal && existed) {
        const auto earlier = namesBeside(target, isKeptEnding);
        const bool keptBefore = std::any_of(earlier.begin(), earlier.end(), [&](const std::string& name) {
            struct stat st {};
            return ::lstat(name.c_str(), &st) == 0 && sameFile(st, old);
        });
        if (!keptBefore) {
            kept = keepAside(target);
            ok = !kept.empty() && syncFolder(FolderOf(target)) && passes(WriteStep::Kept);
        }
    }
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0 && passes(WriteStep::Renamed);
    if (died) return false;
    if (!ok) {
        // The original is still under its own name: the kept link goes.
        if (!kept.empty() && sameFile(kept, target)) ::unlink(kept.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(FolderOf(target));
    return true;
}

} // namespace zarvel
