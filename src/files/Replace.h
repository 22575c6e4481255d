#pragma once
// Writing a file whole over the one it replaces, so that a crash, a full disk
// or a disk that stores less than a Linux one never costs what it held.
#include <functional>
#include <string>

namespace zarvel {

struct ReplaceOptions {
    // Keep the file it replaces under a name of its own first: "NAME.bak",
    // or "NAME.bak2", "NAME.bak3"... when an earlier one is there, which is
    // never overwritten. It is not copied: the kept name is a second link to
    // it, or on a disk without links the file itself under its new name. An
    // original that already has such a name is not kept again.
    bool keepOriginal = false;
    // The caller holds the file's lock (FileLock): no other write can be
    // under way, so the temporary files of writes that died go.
    bool exclusive = false;
};

// Writes bytes as the file at path so that the file on disk is always either
// the old whole file or the new whole file: a new file beside it, written,
// given the old one's owner and mode where the disk takes them, synced, then
// renamed over it. A new file gets the mode the process's file mask gives. A
// path that is a symbolic link stays one: the file it points to is replaced.
// A file without write permission, or anything else than a regular file, is
// not replaced.
// Where the folder refuses a new file or the rename but the file itself may
// be written (a shared install, a sticky folder), it is written in place:
// emptied, written and synced; only then can a crash leave it short. A file
// whose original is to be kept is never written in place.
// Returns false when bytes were not written; the files are then as they were.
bool ReplaceFile(const std::string& path, const std::string& bytes, const ReplaceOptions& options = {});

// The steps of a write, in order; Kept only when the original is kept, and
// in place only Written, Synced and Closed.
enum class WriteStep { TempCreated, Written, Synced, Closed, Kept, Renamed };
// What a test makes of a step: the write goes on, the program dies there
// (the files are left as they are at that moment), or the step fails as a
// disk can make it fail (the write cleans up after itself).
enum class StepOutcome { Go, Die, Fail };
// A seam for tests that stop a write part-way: when set, it is called after
// each step with the path of the file being written (the temporary file, or
// the file itself in place). The program never sets it.
extern std::function<StepOutcome(WriteStep, const std::string& filePath)> writeStepHook;

// The calls a disk refuses when it cannot store what they ask.
enum class DiskCall { Chown, Chmod, Link, RenameNoReplace };
// A seam for tests that play a disk this machine does not have (a FAT stick,
// a share without links): when set, it is called before each such call, and
// an answer other than 0 makes the call fail with that errno. The program
// never sets it.
extern std::function<int(DiskCall)> diskCallHook;

} // namespace zarvel
