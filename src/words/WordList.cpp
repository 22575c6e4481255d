#include "words/WordList.h"

#include <cstddef>

#include "files/Files.h"
#include "files/Items.h"

namespace zarvel {

std::vector<std::string> ReadWords(const std::string& content, int n) {
    std::vector<std::string> words;
    if (n <= 0) return words;
    for (auto& item : ReadItems(content, static_cast<std::size_t>(n)))
        words.push_back(ToUtf8(item.text));
    return words;
}

WordListRead LoadWordList(const std::string& path, int n) {
    WordListRead result;
    std::string content;
    // A list longer than this is read only as far: its first items are the
    // ones that count, and no list of the game's words comes near it.
    constexpr std::size_t longestWordList = std::size_t{1} << 20;
    const FileStatus status = ReadFileBytes(path, longestWordList, content);
    if (status == FileStatus::Missing || status == FileStatus::Unreadable) {
        result.status = WordListRead::Status::Missing;
        return result;
    }
    result.items = ReadWords(content, n);
    if (static_cast<int>(result.items.size()) < n) result.status = WordListRead::Status::Short;
    return result;
}

std::string LowerAscii(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

} // namespace zarvel
