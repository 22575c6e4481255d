#pragma once
// The score file: ten records of a quoted name, a quoted level letter and a
// bare whole score, each line ended by CR LF, in Windows-1252.
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "files/Files.h"
#include "scores/ScoreTypes.h"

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
// ranks the file does not supply keep what they held. A byte-order mark at
// the start is no part of the first name.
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

// How long a game end waits for another copy of the game to finish storing
// its own, before it gives up rather than freeze the game.
inline constexpr std::chrono::milliseconds scoreLockWait{2000};

} // namespace zarvel
