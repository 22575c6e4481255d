#pragma once
// The word list of a variant: one word per line, or items separated by
// commas; only the first N items are read.
#include <string>
#include <vector>

namespace zarvel {

// Items 1..n of a list's text, in file order, as UTF-8 (a list that is not
// valid UTF-8 is read as Windows-1252). Fewer items give a shorter result;
// nothing after item n is read.
std::vector<std::string> ReadWords(const std::string& content, int n);

struct WordListRead {
    enum class Status { Ok, Missing, Short } status = Status::Ok;
    std::vector<std::string> items; // items 1..n at index 0..n-1
};

WordListRead LoadWordList(const std::string& path, int n);

// Lower case for A to Z; every other character stays as it is.
std::string LowerAscii(const std::string& s);

} // namespace zarvel
