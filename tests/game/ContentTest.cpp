// The shipped word lists and the fixed texts: the forms the game and its screens rely on.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/Texts.h"

namespace zarvel {
namespace {

// kEmptyLine is two line ends in a row, the break between paragraphs and blocks that the tests
// split on.
const std::string kCrLf = "\r\n";
const std::string kEmptyLine = "\r\n\r\n";

// Each separator found closes one part, and what follows the last is always added, so the result
// is never empty: Split("a\r\n", "\r\n") gives {"a", ""} and Split("", sep) gives {""}.
std::vector<std::string> Split(const std::string& text, const std::string& sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(sep, start)) != std::string::npos; start = at + sep.size())
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

std::size_t Count(const std::string& text, const std::string& what) {
    // Parts less one is the number of non-overlapping matches, so "\r\n\r\n\r\n" holds one
    // kEmptyLine, not two.
    return Split(text, what).size() - 1;
}

bool EndsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Every CR is followed by LF and every LF follows a CR.
bool OnlyCrLf(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A CR as the very last character, or an LF as the very first, fails as well, as it has no
        // partner.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')) return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
    }
    return true;
}

// The code points of a UTF-8 text, or nothing when it is not valid UTF-8.
std::optional<std::vector<char32_t>> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the count of bytes after it: 0xxxxxxx none, 110xxxxx one, 1110xxxx
        // two, 11110xxx three; a continuation byte or anything higher cannot lead.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // The last byte of the sequence, at i + extra, must lie inside the text, so a sequence cut
        // off at the end fails.
        if (extra < 0 || i + extra >= text.size()) return std::nullopt;
        // The mask keeps the lead's payload bits, 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 = 0xE9.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

bool InWindows1252(char32_t cp) {
    // Windows-1252 is Latin-1 except that 0x80-0x9F hold these (five places there are unused).
    static const std::set<char32_t> upper{0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                          0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                          0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    // Below 0x80 and 0xA0 to 0xFF pass by range; anything else must be one of the listed code
    // points, so U+0080 to U+009F fail.
    return cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || upper.count(cp) > 0;
}

// The tolerance is a fraction on both sides: target 2298 with 0.05 allows 2183.1 to 2412.9,
// compared as doubles so the bounds need not be whole.
void ExpectNear(std::size_t actual, std::size_t target, double tolerance) {
    EXPECT_GE(static_cast<double>(actual), target * (1 - tolerance));
    EXPECT_LE(static_cast<double>(actual), target * (1 + tolerance));
}

// One shipped list, with the length every word must have and the number of words it must hold.
struct ListFile {
    const char* name;
    std::size_t letters;
    std::size_t words;
};

const std::vector<ListFile> kLists{
    {"woorden3.txt", 3, 247},      {"woorden4klein.txt", 4, 675}, {"woorden4groot.txt", 4, 863},
    {"woorden5klein.txt", 5, 813}, {"woorden5groot.txt", 5, 1237},
};

std::string ReadList(const std::string& name) {
    // Binary mode keeps each CR as stored; a list that cannot be opened gives an empty string,
    // which the tests reject before looking at words.
    std::ifstream in(std::string(ZARVEL_SOURCE_DIR "/assets/Data/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Words(const std::string& content) {
    // Without a final CRLF the content gives no words at all; with one, it is cut off first so no
    // empty word trails: "kat\r\nhok\r\n" gives {"kat", "hok"}.
    if (!EndsWith(content, kCrLf)) return {};
    return Split(content.substr(0, content.size() - kCrLf.size()), kCrLf);
}

TEST(ContentWordLists, HoldExactlyTheirWordsOnePerCrLfLine) {
    for (const ListFile& list : kLists) {
        SCOPED_TRACE(list.name);
        const std::string content = ReadList(list.name);
        ASSERT_FALSE(content.empty());
        EXPECT_TRUE(EndsWith(content, kCrLf));
        EXPECT_TRUE(OnlyCrLf(content));
        const std::vector<std::string> words = Words(content);
        EXPECT_EQ(words.size(), list.words);
        std::set<std::string> seen;
        for (const std::string& word : words) {
            EXPECT_EQ(word.size(), list.letters) << '"' << word << '"';
            // Only lowercase ASCII letters pass, so a stray CR, space or accented letter fails
            // here too.
            EXPECT_EQ(word.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << word;
            EXPECT_TRUE(seen.insert(word).second) << word << " twice";
        }
    }
}

struct HandChoice {
    std::string word;
    // Empty when the line holds only a word; anything after the code is not read.
    std::string code;
};

// A data file of the word-list generator: "word [code] [reason]" lines, '#' starting a comment.
std::vector<HandChoice> ReadHandChoices(const std::string& name) {
    std::ifstream in(std::string(ZARVEL_SOURCE_DIR "/tools/wordlists/") + name);
    std::vector<HandChoice> choices;
    for (std::string line; std::getline(in, line);) {
        // Everything from the first '#' is dropped, and lines with no word left, blank or
        // comment-only, are skipped; a file that cannot be opened yields no choices.
        std::istringstream fields(line.substr(0, line.find('#')));
        HandChoice choice;
        if (fields >> choice.word) {
            fields >> choice.code;
            choices.push_back(choice);
        }
    }
    return choices;
}

// The least share of a GROOT list, in per cent, that is words of its own: the file's one line.
int MinOwnSharePercent() {
    const std::vector<HandChoice> lines = ReadHandChoices("groot-own-share.txt");
    // Exactly one line is expected, its first field being the number; any other count gives 0,
    // which the caller's ASSERT_GT rejects, and a field that is no number makes stoi throw.
    return lines.size() == 1 ? std::stoi(lines[0].word) : 0;
}

// GROOT holds the harder words of its length. There are too few of them to fill it, so the
// generator tops it up with the last words of KLEIN, its least common ones; the rest of GROOT,
// at least the share the generator keeps to, is words of its own.
TEST(ContentWordLists, GrootBorrowsOnlyTheEndOfKleinAndHoldsTheMinimumShareOfItsOwn) {
    const int share = MinOwnSharePercent();
    ASSERT_GT(share, 0);
    for (const char* letters : {"4", "5"}) {
        SCOPED_TRACE(letters);
        const std::vector<std::string> klein = Words(ReadList(std::string("woorden") + letters + "klein.txt"));
        const std::vector<std::string> groot = Words(ReadList(std::string("woorden") + letters + "groot.txt"));
        ASSERT_FALSE(klein.empty());
        ASSERT_FALSE(groot.empty());
        const std::set<std::string> inGroot(groot.begin(), groot.end());
        std::size_t borrowed = 0;
        // KLEIN holds no duplicates, as the first test checks, so each shared word counts once.
        for (const std::string& word : klein) borrowed += inGroot.count(word);
        // The share in whole numbers, own * 100 >= size * share: at 863 words and a share of 50
        // that asks for at least 432 own words.
        EXPECT_GE((groot.size() - borrowed) * 100, groot.size() * share)
            << borrowed << " of GROOT's words are in KLEIN";
        for (std::size_t i = 0; i < klein.size(); ++i) {
            // The shared words must be exactly the last borrowed ones of KLEIN: with 675 words and
            // 100 borrowed, indexes 575 to 674 are in GROOT and none before; with none borrowed,
            // no index qualifies.
            const bool atTheEnd = i >= klein.size() - borrowed;
            EXPECT_EQ(inGroot.count(klein[i]) == 1, atTheEnd)
                << klein[i] << " (KLEIN word " << i + 1 << " of " << klein.size() << ")";
        }
    }
}

// The choices made by hand beside the generator hold in the shipped lists: a word excluded with
// a dropping code (every code but groot-only and reserve-loan, a loan kept in reserve) is in no
// list, a groot-only word is in no KLEIN list, and a promoted word is in KLEIN. A list edited by
// hand, or a generator that lets an excluded word through, fails here.
TEST(ContentWordLists, KeepTheHandMadeChoicesOfTheGenerator) {
    struct Length {
        const char* letters;
        const char* klein;
        const char* groot;
    };
    const Length lengths[] = {{"3", "woorden3.txt", nullptr},
                              {"4", "woorden4klein.txt", "woorden4groot.txt"},
                              {"5", "woorden5klein.txt", "woorden5groot.txt"}};
    for (const Length& length : lengths) {
        SCOPED_TRACE(length.letters);
        const auto wordSet = [](const char* name) {
            // A null name stands for the GROOT list that three letters lack, and gives an empty
            // set.
            const std::vector<std::string> words = name ? Words(ReadList(name)) : std::vector<std::string>();
            return std::set<std::string>(words.begin(), words.end());
        };
        const std::set<std::string> klein = wordSet(length.klein);
        const std::set<std::string> groot = wordSet(length.groot);
        ASSERT_FALSE(klein.empty());

        const std::string exclude = std::string("exclude") + length.letters + ".txt";
        const std::vector<HandChoice> excluded = ReadHandChoices(exclude);
        ASSERT_FALSE(excluded.empty());
        for (const HandChoice& choice : excluded) {
            // A loan kept in reserve is not checked either way.
            if (choice.code == "reserve-loan") continue;
            if (choice.code == "groot-only") {
                if (length.groot) {
                    EXPECT_EQ(klein.count(choice.word), 0u) << choice.word << " is GROOT-only";
                }
                continue;
            }
            // Any other code, an empty one included, keeps the word out of both lists; for three
            // letters the GROOT set is empty.
            EXPECT_EQ(klein.count(choice.word) + groot.count(choice.word), 0u)
                << choice.word << " is dropped in " << exclude << " (" << choice.code << ")";
        }

        const std::vector<HandChoice> promoted =
            ReadHandChoices(std::string("promote") + length.letters + ".txt");
        ASSERT_FALSE(promoted.empty());
        for (const HandChoice& choice : promoted) {
            EXPECT_EQ(klein.count(choice.word), 1u) << choice.word << " is promoted";
        }
    }
}

TEST(ContentHelpText, TenStarredOneLineParagraphsInPlainAscii) {
    const std::string& text = teksten::helpText;
    ASSERT_TRUE(EndsWith(text, kCrLf));
    EXPECT_FALSE(EndsWith(text, kEmptyLine));
    EXPECT_TRUE(OnlyCrLf(text));
    // The final CRLF is cut off before splitting, so ten parts means nine empty lines between
    // paragraphs and no empty part at the end.
    const std::vector<std::string> paragraphs = Split(text.substr(0, text.size() - 2), kEmptyLine);
    ASSERT_EQ(paragraphs.size(), 10u);
    for (const std::string& paragraph : paragraphs) {
        SCOPED_TRACE(paragraph.substr(0, 30));
        // rfind from position 0 can only match at the start, so the paragraph must begin with a
        // star and a space.
        EXPECT_EQ(paragraph.rfind("* ", 0), 0u);
        EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos);
    }
    for (const char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "not plain ASCII";
    EXPECT_NE(text.find("Zarvel"), std::string::npos);
    EXPECT_EQ(text.find("ZARVEL"), std::string::npos);
    ExpectNear(text.size(), 2298, 0.05);
}

TEST(ContentUsageTerms, TenBlocksFiftyLineEndsAllInWindows1252) {
    const std::string& text = teksten::usageTerms;
    EXPECT_TRUE(OnlyCrLf(text));
    // Of the 50 line ends, one closes the text and the nine empty lines between blocks take 18,
    // leaving 31 inside the ten blocks, each of which must hold at least one.
    EXPECT_EQ(Count(text, kCrLf), 50u);
    ASSERT_TRUE(EndsWith(text, kCrLf));
    EXPECT_FALSE(EndsWith(text, kEmptyLine));
    const std::vector<std::string> blocks = Split(text.substr(0, text.size() - 2), kEmptyLine);
    ASSERT_EQ(blocks.size(), 10u);
    for (const std::string& block : blocks) {
        EXPECT_FALSE(block.empty());
        EXPECT_NE(block.find(kCrLf), std::string::npos) << "no line end inside: " << block.substr(0, 30);
    }

    // Decoded as UTF-8 so that each code point, not each byte, is checked against Windows-1252 and
    // counted.
    const std::optional<std::vector<char32_t>> chars = CodePoints(text);
    ASSERT_TRUE(chars.has_value()) << "not valid UTF-8";
    std::size_t accented = 0;
    for (const char32_t cp : *chars) {
        EXPECT_TRUE(InWindows1252(cp)) << "U+" << std::hex << static_cast<std::uint32_t>(cp);
        accented += cp >= 0x80;
    }
    EXPECT_GE(accented, 2u);
    // The size is in code points: an accented letter counts once, though UTF-8 takes two or three
    // bytes for it.
    ExpectNear(chars->size(), 5207, 0.05);
    EXPECT_NE(text.find("QUENDAL"), std::string::npos);
}

TEST(ContentPainterBox, ThirteenLinesInParagraphsOfOneThreeFourThreeTwo) {
    const std::string& text = teksten::painterText;
    EXPECT_TRUE(OnlyCrLf(text));
    // rfind from 0 finds a CRLF only at the very start, so the text may not open with a line
    // break.
    EXPECT_NE(text.rfind(kCrLf, 0), 0u) << "line break before the first line";
    EXPECT_FALSE(EndsWith(text, kCrLf));
    const std::vector<std::string> paragraphs = Split(text, kEmptyLine);
    ASSERT_EQ(paragraphs.size(), 5u);
    const std::size_t lineCounts[] = {1, 3, 4, 3, 2};
    std::size_t letters = 0;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        SCOPED_TRACE(paragraphs[p]);
        const std::vector<std::string> lines = Split(paragraphs[p], kCrLf);
        // 1 + 3 + 4 + 3 + 2 is 13 lines; at 27 to 47 code points each that allows 351 to 611 in
        // all, and the total must lie between 548.15 and 605.85.
        EXPECT_EQ(lines.size(), lineCounts[p]);
        for (const std::string& line : lines) {
            const std::optional<std::vector<char32_t>> chars = CodePoints(line);
            ASSERT_TRUE(chars.has_value());
            EXPECT_GE(chars->size(), 27u) << line;
            EXPECT_LE(chars->size(), 47u) << line;
            letters += chars->size();
        }
    }
    ExpectNear(letters, 577, 0.05);
    EXPECT_NE(paragraphs[0].find("Sillo Orvanek"), std::string::npos);
    EXPECT_NE(paragraphs[2].find("Orvanek"), std::string::npos);
    EXPECT_NE(paragraphs[4].find("Sillo Orvanek"), std::string::npos);
}

TEST(ContentAboutScreen, NamesTheMakerAndOnlyExampleAddresses) {
    EXPECT_NE(teksten::aboutCaption.find("QUENDAL"), std::string::npos);
    const auto onExampleDomain = [](const std::string& address) {
        for (const char* domain : {"example.org", "example.com"}) {
            if (address == domain || EndsWith(address, std::string(".") + domain) ||
                EndsWith(address, std::string("@") + domain))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(onExampleDomain(teksten::aboutEmail)) << teksten::aboutEmail;
    EXPECT_NE(teksten::aboutEmail.find('@'), std::string::npos);
    EXPECT_TRUE(onExampleDomain(teksten::aboutWebsite)) << teksten::aboutWebsite;
    EXPECT_FALSE(teksten::introThanks.empty());
    // The limit counts bytes, not code points.
    EXPECT_LE(teksten::introThanks.size(), 45u) << "wider than the start-up screen's label";
}

} // namespace
} // namespace zarvel
