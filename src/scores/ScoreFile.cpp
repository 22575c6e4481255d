#include "scores/ScoreFile.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "files/Items.h"

namespace zarvel {

namespace {

// A score as the file can hold it: whole points, 0 and up, and at most
// sixteen digits.
double wholeScore(double score) {
    if (!(score > 0)) return 0; // also catches NaN
    if (score >= 1e15) return 1e15;
    return std::floor(score);
}

// The score as the file and the list write it: whole points in digits.
std::string scoreDigits(double score) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", wholeScore(score));
    return buf;
}

std::size_t characterCount(const std::string& utf8) { return Utf8Characters(utf8).size(); }

// A control character in a name becomes a blank, so that it can never split
// a record nor a line of the list.
std::string blankControls(std::string cp1252) {
    for (char& c : cp1252) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F) c = ' ';
    }
    return cp1252;
}

// A level letter keeps no quote and no control character.
std::string levelChars(const std::string& cp1252) {
    std::string out;
    for (const char c : cp1252)
        if (c != '"' && static_cast<unsigned char>(c) >= 0x20) out += c;
    return out;
}

// A name as stored: a quote is doubled so that it reads back whole.
std::string storedName(const std::string& name) {
    std::string out;
    for (const char c : blankControls(Utf8ToCp1252(name))) {
        if (c == '"') out += "\"\"";
        else out += c;
    }
    return out;
}

std::string storedLevel(const std::string& level) { return levelChars(Utf8ToCp1252(level)); }

bool isPlainNumber(const std::string& s) {
    if (s.empty()) return false;
    bool point = false;
    for (const char c : s) {
        if (c == '.' && !point) point = true;
        else if (c < '0' || c > '9') return false;
    }
    return s != ".";
}

} // namespace

std::string ListLine(int rank, const ScoreEntry& entry) {
    std::string line = std::to_string(rank) + (rank < 10 ? ". " : ".");
    line += entry.strNaam;
    const std::size_t len = characterCount(entry.strNaam);
    if (len < 25) line += std::string(25 - len, ' ');
    line += "  ";
    line += entry.strNiveau;
    line += "    ";
    line += scoreDigits(entry.dblScore);
    return line;
}

std::string FormatRecord(const ScoreEntry& entry) {
    return "\"" + storedName(entry.strNaam) + "\",\"" + storedLevel(entry.strNiveau) + "\"," +
           scoreDigits(entry.dblScore) + "\r\n";
}

std::string FormatScoreFile(const ScoreTable& table) {
    std::string out;
    for (int rank = 1; rank <= 10; ++rank) out += FormatRecord(table[static_cast<std::size_t>(rank)]);
    return out;
}

ScoreRead ParseScoreFile(const std::string& bytes, ScoreTable& table) {
    ScoreRead result;
    // The mark an editor may put at the start of a text is no part of the
    // first name; such a file was not written by the game, so it is not
    // clean and its original is kept.
    std::string_view text = bytes;
    const std::string_view mark = "\xEF\xBB\xBF";
    if (text.substr(0, mark.size()) == mark) {
        text.remove_prefix(mark.size());
        result.clean = false;
    }
    // Read one item more than ten records hold, to notice a longer file.
    const auto items = ReadItems(text, 31);
    std::size_t i = 0;
    while (i + 3 <= items.size() && result.records < 10) {
        const Item& name = items[i];
        const Item& level = items[i + 1];
        const Item& score = items[i + 2];
        i += 3;
        // The table holds what the file can hold, and no more than the game
        // writes (the longest name it keeps, one letter), so that it is
        // written back as it was read and never outgrows the file; whatever
        // that changes makes the file not clean.
        const std::string naam = blankControls(name.text).substr(0, longestName);
        const std::string niveau = levelChars(level.text).substr(0, 1);
        const double punten = Val(score.text);
        ScoreEntry entry;
        entry.strNaam = Cp1252ToUtf8(naam);
        entry.strNiveau = Cp1252ToUtf8(niveau);
        entry.dblScore = wholeScore(punten);
        if (name.irregular || level.irregular || score.irregular || score.quoted ||
            !isPlainNumber(score.text) || name.endsLine || level.endsLine || !score.endsLine ||
            naam != name.text || niveau != level.text || entry.dblScore != punten)
            result.clean = false;
        ++result.records;
        table[static_cast<std::size_t>(result.records)] = entry;
    }
    if (i < items.size()) result.clean = false; // a broken last record, or more than ten
    // Every record is written with its line end: a file that stops inside
    // one was cut short, even when what is left still reads as a record.
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') result.clean = false;
    return result;
}

ScoreFileRead ReadScoreTable(const std::string& path, ScoreTable& table) {
    ScoreFileRead r;
    std::string bytes;
    r.status = ReadFileBytes(path, longestScoreFile, bytes);
    if (r.status == FileStatus::Ok || r.status == FileStatus::TooLong) {
        r.read = ParseScoreFile(bytes, table);
        if (r.status == FileStatus::TooLong) r.read.clean = false;
    }
    // No file is no top 10 (the player may have deleted it to start afresh),
    // whatever the table held from an earlier reading.
    else if (r.status == FileStatus::Missing) table = ScoreTable{};
    else r.read.clean = false;
    return r;
}

std::vector<std::string> ListLines(const ScoreTable& table) {
    std::vector<std::string> lines;
    for (int rank = 1; rank <= 10; ++rank) lines.push_back(ListLine(rank, table[static_cast<std::size_t>(rank)]));
    return lines;
}

} // namespace zarvel
