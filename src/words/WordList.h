#pragma once
// The word list: items separated by commas or line ends.
#include <string>
#include <vector>

namespace zarvel {

// Reads items 1..n from the text of a list. Blanks before an item are
// skipped; an item that begins with a double quote ends at the next double
// quote, commas included, and loses its quotes. Fewer items give a shorter
// result; nothing after item n is read.
std::vector<std::string> ReadItems(const std::string& content, int n);

struct WordListRead {
    enum class Status { Ok, Missing, Short } status = Status::Ok;
    std::vector<std::string> items; // items 1..n at index 0..n-1
};

WordListRead LoadWordList(const std::string& path, int n);

// Lower case for A to Z; every other byte stays as it is.
std::string LowerAscii(const std::string& s);

} // namespace zarvel
