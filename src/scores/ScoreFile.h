#pragma once
// The score file: ten records of a quoted name, a quoted level letter and a
// bare whole score, each line ended by CR LF, in Windows-1252.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/Files.h"
#include "game/GameWindow.h"

namespace zarvel {

// The list line of one rank as the score window shows it (UTF-8).
std::string ListLine(int rank, const ScoreEntry& entry);

// One record as stored (Windows-1252 bytes, with its CR LF).
std::string FormatRecord(const ScoreEntry& entry);
// The whole file for ranks 1..10.
std::string FormatScoreFile(const ScoreTable& table);

struct ScoreRead {
    int records = 0;     // ranks filled from the file
    bool clean = true;   // false when something could not be read as a record
};

// Reads records from the file's bytes into ranks 1, 2, ... of the table;
// ranks the file does not supply keep what they held.
ScoreRead ParseScoreFile(const std::string& bytes, ScoreTable& table);

// How far a score file is read. Ten records of the longest name the game
// keeps, every character a quote (stored doubled), take 5350 bytes; a file
// made by hand or by an earlier version may hold longer names, which a read
// cuts to the longest the game keeps. A longer file is read no further and
// counts as garbled.
inline constexpr std::size_t longestScoreFile = 64 * 1024;

struct ScoreFileRead {
    FileStatus status = FileStatus::Ok;
    ScoreRead read;
    // A missing file is clean; one that is there but cannot be read is
    // never to be replaced.
    ScoreFileState state() const {
        if (status == FileStatus::Unreadable) return ScoreFileState::Unreadable;
        return read.clean ? ScoreFileState::Clean : ScoreFileState::Garbled;
    }
};

// Reads the score file at path into the table and gives back what it found.
// A missing file leaves ten empty slots; a file that reads fills the ranks it
// supplies and leaves the others as they were; an unreadable one leaves the
// table as it was.
ScoreFileRead ReadScoreTable(const std::string& path, ScoreTable& table);
// The ten list lines of ranks 1 to 10.
std::vector<std::string> ListLines(const ScoreTable& table);

// Writes the table so that the file on disk is always either the old whole
// file or the new whole file: a new temporary file beside it, flushed and
// synced, then renamed over it. A score file that is a symbolic link stays
// one: the file it points to gets the table. The new file keeps the old one's
// mode (and owner where it may). A file without write permission, or
// something else than a regular file, is not replaced.
// With keepOriginal, the file it replaces is kept aside first, under
// "scoresN.dat.bak", or "scoresN.dat.bak2", "scoresN.dat.bak3"... when an
// earlier one is there, which is never overwritten. It is not copied: the
// kept name is a second link to it. On a disk without links it cannot be
// kept, and is not replaced.
// Returns false when the table was not written; the files are then as they
// were.
bool WriteScoreFileAtomic(const std::string& path, const ScoreTable& table, bool keepOriginal = false);

// The steps of an atomic write, in order; Kept only when the original is
// kept aside.
enum class WriteStep { TempCreated, Written, Synced, Closed, Kept, Renamed };
// What a test makes of a step: the write goes on, the program dies there
// (the files are left as they are at that moment), or the step fails as a
// disk can make it fail (the write cleans up after itself).
enum class StepOutcome { Go, Die, Fail };
// A seam for tests that stop a write part-way: when set, it is called after
// each step with the temporary file's path. The program never sets it.
extern std::function<StepOutcome(WriteStep, const std::string& tempPath)> writeStepHook;

} // namespace zarvel
