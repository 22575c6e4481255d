// The word list reader and the item reader under it, fed any bytes as the
// file: whatever it reads must be words the word draw can use.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/Items.h"
#include "words/WordList.h"

using namespace zarvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    // The longest list the game reads, and a short one that must be its start.
    constexpr int longest = 1237;
    const int shorter = static_cast<int>(size % 40);

    const auto items = ReadItems(content, longest);
    FUZZ_CHECK(items.size() <= static_cast<std::size_t>(longest));
    FUZZ_CHECK(items.size() <= size);
    for (const Item& item : items) {
        if (item.quoted) continue;
        // An unquoted item never holds its own separator and never keeps the
        // blanks around it.
        FUZZ_CHECK(item.text.find_first_of(",\r\n") == std::string::npos);
        FUZZ_CHECK(!item.irregular);
        if (!item.text.empty()) {
            FUZZ_CHECK(item.text.front() != ' ' && item.text.front() != '\t');
            FUZZ_CHECK(item.text.back() != ' ' && item.text.back() != '\t');
        }
    }

    const auto words = ReadWords(content, longest);
    const auto first = ReadWords(content, shorter);
    FUZZ_CHECK(words.size() == items.size());
    FUZZ_CHECK(first.size() <= static_cast<std::size_t>(shorter));
    for (std::size_t i = 0; i < first.size(); ++i) FUZZ_CHECK(first[i] == words[i]);
    FUZZ_CHECK(first.size() == std::min(words.size(), static_cast<std::size_t>(shorter)));

    // What the word draw does with every word it could draw.
    for (const std::string& word : words) {
        FUZZ_CHECK(IsValidUtf8(word));
        const std::string lower = LowerAscii(word);
        FUZZ_CHECK(lower.size() == word.size());
        std::string joined;
        for (const std::string& c : Utf8Characters(lower)) {
            FUZZ_CHECK(!c.empty() && c.size() <= 4 && IsValidUtf8(c));
            joined += c;
        }
        FUZZ_CHECK(joined == lower);
        const double v = Val(word);
        FUZZ_CHECK(v == v); // never NaN
    }
    return 0;
}
