#include "scores/ScoreFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/Items.h"

namespace zarvel {

namespace {

// A score as the file can hold it: whole points, 0 and up, and at most
// sixteen digits.
double wholeScore(double score) {
    if (!(score > 0)) return 0; // also catches NaN
    if (score >= 1e15) return 1e15;
    return std::floor(score);
}

// The score as the file and the list write it: whole points in digits.
std::string scoreDigits(double score) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", wholeScore(score));
    return buf;
}

std::size_t characterCount(const std::string& utf8) { return Utf8Characters(utf8).size(); }

// A control character in a name becomes a blank, so that it can never split
// a record nor a line of the list.
std::string blankControls(std::string cp1252) {
    for (char& c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = ' ';
    }
    return cp1252;
}

// A level letter keeps no quote and no control character.
std::string levelChars(const std::string& cp1252) {
    std::string out;
    for (const char c : cp1252)
        if (c != '"' && static_cast<unsigned char>(c) >= 0x20) out += c;
    return out;
}

// A name as stored: a quote is doubled so that it reads back whole.
std::string storedName(const std::string& name) {
    std::string out;
    for (const char c : blankControls(Utf8ToCp1252(name))) {
        if (c == '"') out += "\"\"";
        else out += c;
    }
    return out;
}

std::string storedLevel(const std::string& level) { return levelChars(Utf8ToCp1252(level)); }

bool isPlainNumber(const std::string& s) {
    if (s.empty()) return false;
    bool point = false;
    for (const char c : s) {
        if (c == '.' && !point) point = true;
        else if (c < '0' || c > '9') return false;
    }
    return s != ".";
}

} // namespace

std::string ListLine(int rank, const ScoreEntry& entry) {
    std::string line = std::to_string(rank) + (rank < 10 ? ". " : ".");
    line += entry.strNaam;
    const std::size_t len = characterCount(entry.strNaam);
    if (len < 25) line += std::string(25 - len, ' ');
    line += "  ";
    line += entry.strNiveau;
    line += "    ";
    line += scoreDigits(entry.dblScore);
    return line;
}

std::string FormatRecord(const ScoreEntry& entry) {
    return "\"" + storedName(entry.strNaam) + "\",\"" + storedLevel(entry.strNiveau) + "\"," +
           scoreDigits(entry.dblScore) + "\r\n";
}

std::string FormatScoreFile(const ScoreTable& table) {
    std::string out;
    for (int rank = 1; rank <= 10; ++rank) out += FormatRecord(table[static_cast<std::size_t>(rank)]);
    return out;
}

ScoreRead ParseScoreFile(const std::string& bytes, ScoreTable& table) {
    ScoreRead result;
    // Read one item more than ten records hold, to notice a longer file.
    const auto items = ReadItems(bytes, 31);
    std::size_t i = 0;
    while (i + 3 <= items.size() && result.records < 10) {
        const Item& name = items[i];
        const Item& level = items[i + 1];
        const Item& score = items[i + 2];
        i += 3;
        // The table holds what the file can hold, and no more than the game
        // writes (the longest name it keeps, one letter), so that it is
        // written back as it was read and never outgrows the file; whatever
        // that changes makes the file not clean.
        const std::string naam = blankControls(name.text).substr(0, longestName);
        const std::string niveau = levelChars(level.text).substr(0, 1);
        const double punten = Val(score.text);
        ScoreEntry entry;
        entry.strNaam = Cp1252ToUtf8(naam);
        entry.strNiveau = Cp1252ToUtf8(niveau);
        entry.dblScore = wholeScore(punten);
        if (name.irregular || level.irregular || score.irregular || score.quoted ||
            !isPlainNumber(score.text) || name.endsLine || level.endsLine || !score.endsLine ||
            naam != name.text || niveau != level.text || entry.dblScore != punten)
            result.clean = false;
        ++result.records;
        table[static_cast<std::size_t>(result.records)] = entry;
    }
    if (i < items.size()) result.clean = false; // a broken last record, or more than ten
    // Every record is written with its line end: a file that stops inside
    // one was cut short, even when what is left still reads as a record.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') result.clean = false;
    return result;
}

ScoreFileRead ReadScoreTable(const std::string& path, ScoreTable& table) {
    ScoreFileRead r;
    std::string bytes;
    r.status = ReadFileBytes(path, longestScoreFile, bytes);
    if (r.status == FileStatus::Ok || r.status == FileStatus::TooLong) {
        r.read = ParseScoreFile(bytes, table);
        if (r.status == FileStatus::TooLong) r.read.clean = false;
    }
    // No file is no top 10 (the player may have deleted it to start afresh),
    // whatever the table held from an earlier reading.
    else if (r.status == FileStatus::Missing) table = ScoreTable{};
    else r.read.clean = false;
    return r;
}

std::vector<std::string> ListLines(const ScoreTable& table) {
    std::vector<std::string> lines;
    for (int rank = 1; rank <= 10; ++rank) lines.push_back(ListLine(rank, table[static_cast<std::size_t>(rank)]));
    return lines;
}

std::function<StepOutcome(WriteStep, const std::string&)> writeStepHook;

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a score path stands for: symbolic links followed to the file they
// point to, which need not exist yet. Empty when the links go round.
std::string linkTarget(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), to.data(), to.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= to.size()) return {};
        to.resize(static_cast<std::size_t>(n));
        path = to.front() == '/' ? to : folderOf(path) + "/" + to;
    }
    return {};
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
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) return false;
    const bool ok = ::fsync(dfd) == 0;
    ::close(dfd);
    return ok;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    return ::lstat(a.c_str(), &sa) == 0 && ::lstat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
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

bool WriteScoreFileAtomic(const std::string& path, const ScoreTable& table, bool keepOriginal) {
    const std::string target = linkTarget(path);
    if (target.empty()) return false;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (!existed && errno != ENOENT) return false;
    if (existed && (!S_ISREG(old.st_mode) || !mayWrite(target, old))) return false;

    // A name no other file has, opened only when it is new: nothing that
    // stands beside the target can be written through.
    std::string tmp = target + ".tmp.XXXXXX";
    const int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;

    bool died = false;
    const auto passes = [&](WriteStep step) {
        const StepOutcome o = writeStepHook ? writeStepHook(step, tmp) : StepOutcome::Go;
        died = died || o == StepOutcome::Die;
        return o == StepOutcome::Go;
    };
    bool ok = passes(WriteStep::TempCreated);
    ok = ok && (existed ? takeOver(fd, old) : newFileMode(fd));
    ok = ok && writeAll(fd, FormatScoreFile(table)) && passes(WriteStep::Written);
    ok = ok && ::fsync(fd) == 0 && passes(WriteStep::Synced);
    ok = ::close(fd) == 0 && ok;
    ok = ok && passes(WriteStep::Closed);
    // Only a whole new file on disk lets the original go aside, and the
    // kept name is on disk before the original's own name is given away.
    std::string kept;
    if (ok && keepOriginal && existed) {
        kept = keepAside(target);
        ok = !kept.empty() && syncFolder(folderOf(target)) && passes(WriteStep::Kept);
    }
    ok = ok && std::rename(tmp.c_str(), target.c_str()) == 0 && passes(WriteStep::Renamed);
    if (died) return false;
    if (!ok) {
        // The original is still under its own name: the kept link goes.
        if (!kept.empty() && sameFile(kept, target)) ::unlink(kept.c_str());
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}

} // namespace zarvel
