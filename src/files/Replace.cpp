#include "files/Replace.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/Fd.h"
#include "files/Files.h"

namespace zarvel {

std::function<StepOutcome(WriteStep, const std::string&)> writeStepHook;
std::function<int(DiskCall)> diskCallHook;

namespace {

template <class Call>
int onDisk(DiskCall which, Call&& call) {
    if (diskCallHook) {
        if (const int refusal = diskCallHook(which)) {
            errno = refusal;
            return -1;
        }
    }
    return call();
}

// The disk cannot store this owner or mode (FAT, exFAT, many shares), or
// the process may not give it: the copy is left out and the write goes on.
bool refusedAttribute(int err) {
    return err == EPERM || err == ENOSYS || err == EOPNOTSUPP
#if ENOTSUP != EOPNOTSUPP
           || err == ENOTSUP
#endif
        ;
}

// The disk makes no second name for a file (FAT, exFAT, many shares).
bool noLinksHere(int err) {
    return err == EPERM || err == ENOSYS || err == EOPNOTSUPP || err == EXDEV || err == EMLINK;
}

// The folder takes no new name from this process, or lets it not replace
// the file (a sticky folder where another owns it).
bool folderRefuses(int err) { return err == EACCES || err == EPERM; }

std::string fileName(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The steps of one write as a test's seam sees them.
class Steps {
public:
    bool passes(WriteStep step, const std::string& file) {
        const StepOutcome o = writeStepHook ? writeStepHook(step, file) : StepOutcome::Go;
        died_ = died_ || o == StepOutcome::Die;
        return o == StepOutcome::Go;
    }
    bool died() const { return died_; }

private:
    bool died_ = false;
};

// The player may write the file: it has a write permission (the superuser
// passes every other check) and this process has the right to use it.
bool mayWrite(const std::string& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// The new file gets the old one's owner where this process may give it (else
// at least its group), then its mode: after the owner and after the write,
// as both clear the set-user and set-group bits.
bool takeOver(int fd, const struct stat& old) {
    if (onDisk(DiskCall::Chown, [&] { return ::fchown(fd, old.st_uid, old.st_gid); }) != 0) {
        if (!refusedAttribute(errno)) return false;
        if (onDisk(DiskCall::Chown, [&] { return ::fchown(fd, static_cast<uid_t>(-1), old.st_gid); }) != 0 &&
            !refusedAttribute(errno))
            return false;
    }
    return onDisk(DiskCall::Chmod, [&] { return ::fchmod(fd, old.st_mode & 07777); }) == 0 ||
           refusedAttribute(errno);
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

// A name no other file has, opened only when it is new, so that nothing that
// stands beside the target can be written through. The kernel gives it the
// mode less the process's file mask, as any new file of the process.
Fd createTemp(const std::string& target, mode_t mode, std::string& name) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    for (int tries = 0; tries < 100; ++tries) {
        name = target + tempEnding;
        for (std::size_t i = 0; i < tempRandom; ++i) name += letters[random() % (sizeof letters - 1)];
        Fd fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (fd.open() || errno != EEXIST) return fd;
    }
    return {};
}

struct Kept {
    std::string name; // empty when the original could not be kept
    bool moved = false; // the original itself went to the kept name
};

std::string keptName(const std::string& target, int n) {
    return target + ".bak" + (n == 1 ? "" : std::to_string(n));
}

// Renames from to a name no file has, never over one that is there
// (EEXIST): without replacing where the disk can, else to a name checked
// free, which no other write takes meanwhile under the lock.
int renameToFreeName(const std::string& from, const std::string& to) {
    if (onDisk(DiskCall::RenameNoReplace, [&] {
            return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
        }) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    if (errno != ENOENT) return -1;
    return std::rename(from.c_str(), to.c_str());
}

// The original kept under a name of its own, never over a file that is
// there: a second link to it, or on a disk without links the file itself.
Kept keepAside(const std::string& target) {
    for (int n = 1; n < 1000; ++n) {
        const std::string name = keptName(target, n);
        if (onDisk(DiskCall::Link, [&] { return ::link(target.c_str(), name.c_str()); }) == 0) return {name, false};
        if (errno == EEXIST) continue;
        if (!noLinksHere(errno)) return {};
        break;
    }
    for (int n = 1; n < 1000; ++n) {
        const std::string name = keptName(target, n);
        if (renameToFreeName(target, name) == 0) return {name, true};
        if (errno != EEXIST) return {};
    }
    return {};
}

// Puts the original back under its own name when its replacement failed.
void putBack(const Kept& kept, const std::string& target) {
    if (kept.name.empty()) return;
    if (!kept.moved) {
        if (sameFile(kept.name, target)) ::unlink(kept.name.c_str());
        return;
    }
    renameToFreeName(kept.name, target);
}

bool writeInPlace(const std::string& target, const std::string& bytes, Steps& steps) {
    Fd fd = OpenRegularFile(target, O_WRONLY);
    if (!fd.open()) return false;
    bool ok = ::ftruncate(fd.get(), 0) == 0 && writeAll(fd.get(), bytes) && steps.passes(WriteStep::Written, target);
    ok = ok && ::fsync(fd.get()) == 0 && steps.passes(WriteStep::Synced, target);
    ok = fd.close() && ok;
    return ok && steps.passes(WriteStep::Closed, target) && !steps.died();
}

} // namespace

bool ReplaceFile(const std::string& path, const std::string& bytes, const ReplaceOptions& options) {
    const std::string target = FileBehindLinks(path);
    if (target.empty()) return false;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return false;
    if (existed && (!S_ISREG(old.st_mode) || !mayWrite(target, old))) return false;
    const bool keep = options.keepOriginal && existed;
    // In place, nothing of the original would be left to keep.
    const bool inPlaceAllowed = existed && !keep;

    if (options.exclusive)
        for (const std::string& left : namesBeside(target, isTempEnding)) ::unlink(left.c_str());

    Steps steps;
    std::string tmp;
    // An existing file's mode is set once the file is written; until then it
    // is the owner's alone.
    Fd fd = createTemp(target, existed ? 0600 : 0666, tmp);
    if (!fd.open()) return inPlaceAllowed && folderRefuses(errno) && writeInPlace(target, bytes, steps);

    bool ok = steps.passes(WriteStep::TempCreated, tmp);
    ok = ok && writeAll(fd.get(), bytes) && (!existed || takeOver(fd.get(), old)) &&
         steps.passes(WriteStep::Written, tmp);
    ok = ok && ::fsync(fd.get()) == 0 && steps.passes(WriteStep::Synced, tmp);
    ok = fd.close() && ok;
    ok = ok && steps.passes(WriteStep::Closed, tmp);
    // Only a whole new file on disk lets the original go aside, and the
    // kept name is on disk before the original's own name is given away.
    Kept kept;
    if (ok && keep) {
        const auto earlier = namesBeside(target, isKeptEnding);
        const bool keptBefore = std::any_of(earlier.begin(), earlier.end(), [&](const std::string& name) {
            struct stat st {};
            return ::lstat(name.c_str(), &st) == 0 && sameFile(st, old);
        });
        if (!keptBefore) {
            kept = keepAside(target);
            ok = !kept.name.empty() && syncFolder(FolderOf(target)) && steps.passes(WriteStep::Kept, tmp);
        }
    }
    bool renameRefused = false;
    if (ok) {
        ok = std::rename(tmp.c_str(), target.c_str()) == 0;
        renameRefused = !ok && folderRefuses(errno);
        ok = ok && steps.passes(WriteStep::Renamed, tmp);
    }
    if (steps.died()) return false;
    if (!ok) {
        putBack(kept, target);
        ::unlink(tmp.c_str());
        return renameRefused && inPlaceAllowed && writeInPlace(target, bytes, steps);
    }
    syncFolder(FolderOf(target));
    return true;
}

} // namespace zarvel
