#pragma once
// Writing a file whole over the one it replaces, so that a crash or a full
// disk never costs what it held.
#include <functional>
#include <string>

namespace zarvel {

struct ReplaceOptions {
    // Keep the file it replaces under a name of its own first: "NAME.bak",
    // or "NAME.bak2", "NAME.bak3"... when an earlier one is there, which is
    // never overwritten. It is not copied: the kept name is a second link to
    // it. On a disk without links it cannot be kept, and is not replaced.
    // An original that already has such a name is not kept again.
    bool keepOriginal = false;
    // The caller holds the file's lock (FileLock): no other write can be
    // under way, so the temporary files of writes that died go.
    bool exclusive = false;
};

// Writes bytes as the file at path so that the file on disk is always either
// the old whole file or the new whole file: a new temporary file beside it,
// flushed and synced, then renamed over it. A path that is a symbolic link
// stays one: the file it points to is replaced. The new file keeps the old
// one's mode (and owner where it may). A file without write permission, or
// anything else than a regular file, is not replaced.
// Returns false when bytes were not written; the files are then as they were.
bool ReplaceFile(const std::string& path, const std::string& bytes, const ReplaceOptions& options = {});

// The steps of a write, in order; Kept only when the original is kept.
enum class WriteStep { TempCreated, Written, Synced, Closed, Kept, Renamed };
// What a test makes of a step: the write goes on, the program dies there
// (the files are left as they are at that moment), or the step fails as a
// disk can make it fail (the write cleans up after itself).
enum class StepOutcome { Go, Die, Fail };
// A seam for tests that stop a write part-way: when set, it is called after
// each step with the path of the temporary file. The program never sets it.
extern std::function<StepOutcome(WriteStep, const std::string& filePath)> writeStepHook;

} // namespace zarvel
