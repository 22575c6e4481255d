#pragma once
// Sequential text files as the game reads them: items separated by commas or
// line ends. Shared by the word lists and the score files.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarvel {

struct Item {
    std::string text;
    bool quoted = false;
    // The item is not in the plain form: an unclosed quote, or text between a
    // closing quote and the next comma or line end.
    bool irregular = false;
    // The item ended at a line end (or at the end of the file), not at a comma.
    bool endsLine = false;
};

// Reads at most maxItems items from the start of text. Blanks and tabs
// before an item are skipped, and after an unquoted item dropped. An item
// that begins with a double quote ends at the next lone double quote; a
// doubled quote inside stands for one quote character, and commas inside
// belong to the item. A line that holds nothing gives no item. Line ends are
// CR LF, LF or CR.
std::vector<Item> ReadItems(std::string_view text, std::size_t maxItems);

// The numeric value of a text as the toolkit read text boxes: leading blanks
// skipped, an optional sign, digits and one "." decimal point; 0 when the
// text does not begin with a number.
double Val(std::string_view text);

// Splits UTF-8 text into its characters; bytes that are not valid UTF-8 are
// taken one by one as Windows-1252 and converted.
std::vector<std::string> Utf8Characters(const std::string& text);
// Valid UTF-8 stays as it is; anything else is read as Windows-1252.
std::string ToUtf8(const std::string& bytes);
std::string Cp1252ToUtf8(const std::string& bytes);
// Characters outside Windows-1252 become "?".
std::string Utf8ToCp1252(const std::string& utf8);
bool IsValidUtf8(std::string_view bytes);

} // namespace zarvel
