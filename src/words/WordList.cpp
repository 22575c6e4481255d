#include "words/WordList.h"

#include <fstream>
#include <sstream>

#include "game/Items.h"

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.status = WordListRead::Status::Missing;
        return result;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) {
        result.status = WordListRead::Status::Missing;
        return result;
    }
    result.items = ReadWords(buffer.str(), n);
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
