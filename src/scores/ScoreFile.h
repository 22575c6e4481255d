#pragma once
// The score file: ten records of a quoted name, a quoted level letter and a
// bare whole score, each line ended by CR LF, in Windows-1252.
#include <string>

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
// Reads a whole file; Missing when it does not exist.
FileStatus ReadFileBytes(const std::string& path, std::string& bytes);

// Writes the table so that the file on disk is always either the old whole
// file or the new whole file: a temporary file beside it, flushed and synced,
// then renamed over it. Returns false when it could not be written.
bool WriteScoreFileAtomic(const std::string& path, const ScoreTable& table);

// Text conversion between the program's UTF-8 and the file's Windows-1252.
std::string Utf8ToCp1252(const std::string& utf8);
std::string Cp1252ToUtf8(const std::string& bytes);

} // namespace zarvel
