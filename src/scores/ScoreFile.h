#pragma once
// The score file: ten records of a quoted name, a quoted level letter and a
// bare whole score, each line ended by CR LF, in Windows-1252.
#include <functional>
#include <string>
#include <vector>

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

enum class FileStatus { Ok, Missing, Unreadable };

struct ScoreFileRead {
    FileStatus status = FileStatus::Ok;
    ScoreRead read;
    std::string bytes; // the file as it was read
};

// Reads the score file at path into the table and gives back what it found.
// A missing file leaves ten empty slots; a file that reads fills the ranks it
// supplies and leaves the others as they were.
ScoreFileRead ReadScoreTable(const std::string& path, ScoreTable& table);
// The ten list lines of ranks 1 to 10.
std::vector<std::string> ListLines(const ScoreTable& table);
// Reads a whole file; Missing when it does not exist.
FileStatus ReadFileBytes(const std::string& path, std::string& bytes);

// Writes the table so that the file on disk is always either the old whole
// file or the new whole file: a temporary file beside it, flushed and synced,
// then renamed over it. Returns false when it could not be written.
bool WriteScoreFileAtomic(const std::string& path, const ScoreTable& table);
// The same for any bytes (the kept copy of a file that did not read cleanly).
bool WriteBytesAtomic(const std::string& path, const std::string& bytes);

// The steps of an atomic write, in order.
enum class WriteStep { TempCreated, Written, Synced, Closed, Renamed };
// A seam for tests that stop a write part-way, as if the program died there:
// when set, it is called after each step with the temporary file's path, and
// an answer of false leaves the files as they are at that moment (the write
// then reports failure). The program never sets it.
extern std::function<bool(WriteStep, const std::string& tempPath)> writeStepHook;

} // namespace zarvel
