#pragma once
// Reading the files beside the program, whatever the disk holds in their
// place: only a regular file is read, opening never waits (a pipe, a device
// or a folder is unreadable), and no more than a bound is read.
#include <cstddef>
#include <functional>
#include <string>
#include <sys/stat.h>

#include "files/Fd.h"

namespace zarvel {

// Opens the file at path (flags as for open(): O_RDONLY, O_WRONLY, O_RDWR,
// O_CREAT...; a new file gets 0666 less the file mask) without waiting,
// whatever stands there, and keeps it only when it is a regular file; else
// the Fd is not open and errno says why (EINVAL: not a regular file). st,
// when given, gets what fstat says of it.
Fd OpenRegularFile(const std::string& path, int flags, struct stat* st = nullptr);

enum class FileStatus {
    Ok,         // the whole file is in bytes
    Missing,    // there is no file (nor a folder) of that name
    Unreadable, // something is there, but it cannot be read whole
    TooLong,    // a regular file longer than the bound: bytes holds its start
};

// Reads the file at path into bytes, at most maxBytes of it (SIZE_MAX: no
// bound).
FileStatus ReadFileBytes(const std::string& path, std::size_t maxBytes, std::string& bytes);

// A seam for tests that make a read fail where no disk fails on cue: when
// set, it is called once the file is open (bytesSoFar 0) and after every
// read (the bytes read so far); an answer of false makes the read fail at
// that point as a bad disk would. The program never sets it.
extern std::function<bool(std::size_t bytesSoFar)> readStepHook;

// The folder a path names a file in ("." for a bare name).
std::string FolderOf(const std::string& path);
// The file a path stands for: symbolic links followed to the file they point
// to, which need not exist yet. Empty when the links go round.
std::string FileBehindLinks(std::string path);

} // namespace zarvel
