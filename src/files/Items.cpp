/*
 * Parses comma- and line-separated items from text, reads a leading number from a text, and
 * converts bytes between UTF-8 and Windows-1252. ReadItems walks the text with one position that
 * each branch moves past the item and its separator. The encoding functions share utf8SequenceAt,
 * which checks one sequence at a time, and the cp1252High table, which cp1252ToCodePoint reads by
 * index and Utf8ToCp1252 searches by value. Text of unknown encoding goes through ToUtf8 first, so
 * the later steps see only valid UTF-8.
 */
#include "files/Items.h"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace zarvel {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// Skips one line end (CR LF, LF or CR) at pos.
std::size_t skipLineEnd(std::string_view t, std::size_t pos) {
    // CR is tested first so that CR LF is taken as one line end; a pos that is not at a line end
    // comes back unchanged.
    if (pos < t.size() && t[pos] == '\r') {
        ++pos;
        if (pos < t.size() && t[pos] == '\n') ++pos;
    } else if (pos < t.size() && t[pos] == '\n') {
        ++pos;
    }
    return pos;
}

// The Unicode code points of Windows-1252 bytes 0x80 to 0x9F; 0 where the
// code page leaves the byte undefined.
constexpr std::array<std::uint16_t, 32> cp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

void appendUtf8(std::string& out, std::uint32_t cp) {
    // Picks the length by range, one to four bytes; for example 0xE9 gives 0xC3 0xA9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Length of the valid UTF-8 sequence at pos, or 0 when there is none.
std::size_t utf8SequenceAt(std::string_view s, std::size_t pos, std::uint32_t* cpOut = nullptr) {
    // pos must lie inside s, as this byte is read before any bounds check. Lead bytes C0, C1 and
    // F5 to FF, and stray continuation bytes, return 0; starting two-byte forms at C2 rules out
    // their overlong forms.
    const auto b0 = static_cast<unsigned char>(s[pos]);
    std::size_t len;
    std::uint32_t cp;
    if (b0 < 0x80) { len = 1; cp = b0; }
    else if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; cp = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; cp = b0 & 0x0F; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; cp = b0 & 0x07; }
    else return 0;
    if (pos + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        if ((b & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not valid.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    if (cpOut) *cpOut = cp;
    return len;
}

std::uint32_t cp1252ToCodePoint(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        const std::uint16_t cp = cp1252High[b - 0x80];
        // An undefined slot holds 0, so its byte maps to the code point of equal value, as does
        // every byte outside 0x80 to 0x9F.
        return cp ? cp : b;
    }
    return b;
}

} // namespace

// Each pass skips leading blanks, then reads one item and its separator; maxItems 0 gives an empty
// vector.
std::vector<Item> ReadItems(std::string_view t, std::size_t maxItems) {
    std::vector<Item> items;
    std::size_t pos = 0;
    const std::size_t n = t.size();
    while (pos < n && items.size() < maxItems) {
        while (pos < n && isBlank(t[pos])) ++pos;
        if (pos >= n) break;
        if (isLineEnd(t[pos])) {
            // A line with nothing on it (or only blanks) holds no item.
            pos = skipLineEnd(t, pos);
            continue;
        }
        Item item;
        if (t[pos] == '"') {
            item.quoted = true;
            ++pos;
            bool closed = false;
            while (pos < n) {
                if (t[pos] == '"') {
                    // A doubled quote adds one quote and stays inside the item: "a""b" gives a"b.
                    if (pos + 1 < n && t[pos + 1] == '"') {
                        item.text += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                // Commas and line ends are copied as well, so an unclosed quote takes everything
                // to the end of the text.
                item.text += t[pos++];
            }
            if (!closed) item.irregular = true;
            // Whatever stands between the closing quote and the separator is
            // not part of the item.
            while (pos < n && t[pos] != ',' && !isLineEnd(t[pos])) {
                // Blanks here are dropped without effect; anything else marks the item irregular
                // and is discarded too.
                if (!isBlank(t[pos])) item.irregular = true;
                ++pos;
            }
        } else {
            const std::size_t start = pos;
            while (pos < n && t[pos] != ',' && !isLineEnd(t[pos])) ++pos;
            std::size_t end = pos;
            while (end > start && isBlank(t[end - 1])) --end;
            item.text = std::string(t.substr(start, end - start));
        }
        // If only a line end follows the comma, the next pass skips it without adding an item, so
        // this item's endsLine stays false.
        if (pos < n && t[pos] == ',') {
            ++pos;
        } else {
            item.endsLine = true;
            if (pos < n) pos = skipLineEnd(t, pos);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Copies only a sign, digits and the first point, so strtod never sees an exponent: " -3.25abc"
// gives -3.25, "1.2.3" gives 1.2, and "-" or "." give 0 because no digit was seen.
double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    bool digits = false, point = false;
    while (i < text.size()) {
        const char c = text[i];
        if (c >= '0' && c <= '9') { number += c; digits = true; }
        else if (c == '.' && !point) { number += c; point = true; }
        else break;
        ++i;
    }
    if (!digits) return 0;
    return std::strtod(number.c_str(), nullptr);
}

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = utf8SequenceAt(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string ToUtf8(const std::string& bytes) {
    // A single invalid sequence makes every byte convert as Windows-1252; ASCII bytes come out the
    // same either way.
    return IsValidUtf8(bytes) ? bytes : Cp1252ToUtf8(bytes);
}

std::vector<std::string> Utf8Characters(const std::string& text) {
    const std::string s = ToUtf8(text);
    std::vector<std::string> chars;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = utf8SequenceAt(s, i);
        if (len == 0) len = 1; // cannot happen after ToUtf8, but never loop forever
        chars.push_back(s.substr(i, len));
        i += len;
    }
    return chars;
}

std::string Utf8ToCp1252(const std::string& utf8) {
    std::string out;
    // Converting to UTF-8 first means invalid input is read as Windows-1252, so its bytes come
    // back as they were.
    const std::string s = ToUtf8(utf8);
    for (std::size_t i = 0; i < s.size();) {
        std::uint32_t cp = 0;
        std::size_t len = utf8SequenceAt(s, i, &cp);
        if (len == 0) { out += '?'; ++i; continue; }
        i += len;
        // The five bytes the code page leaves undefined are read as the code
        // points of the same value, and go back as those bytes.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF) || (cp <= 0x9F && cp1252High[cp - 0x80] == 0)) {
            out += static_cast<char>(cp);
            continue;
        }
        // Any other code point is searched for in the high table; one not found becomes '?'.
        char mapped = '?';
        for (std::size_t k = 0; k < cp1252High.size(); ++k)
            if (cp1252High[k] != 0 && cp1252High[k] == cp) mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

} // namespace zarvel
