// The score file reader fed any bytes as the file: the table it gives must
// be one the top-10 update and the score window can use, and writing that
// table and reading it back must give the same table.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/Items.h"
#include "scores/ScoreFile.h"

using namespace zarvel;

namespace {

void checkUsable(const ScoreTable& table) {
    for (int rank = 1; rank <= 10; ++rank) {
        const ScoreEntry& e = table[static_cast<std::size_t>(rank)];
        FUZZ_CHECK(std::isfinite(e.dblScore) && e.dblScore >= 0 && e.dblScore == std::floor(e.dblScore));
        FUZZ_CHECK(IsValidUtf8(e.strNaam) && IsValidUtf8(e.strNiveau));
        // Nothing in an entry can break the one line it gets in the list.
        FUZZ_CHECK(e.strNaam.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(e.strNiveau.find_first_of("\r\n") == std::string::npos);
    }
    const auto lines = ListLines(table);
    FUZZ_CHECK(lines.size() == 10);
    for (int rank = 1; rank <= 10; ++rank) {
        const std::string& line = lines[static_cast<std::size_t>(rank - 1)];
        FUZZ_CHECK(IsValidUtf8(line));
        FUZZ_CHECK(line.rfind(std::to_string(rank) + (rank < 10 ? ". " : "."), 0) == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    ScoreTable table{};
    const ScoreRead read = ParseScoreFile(bytes, table);
    FUZZ_CHECK(read.records >= 0 && read.records <= 10);
    checkUsable(table);

    // Ranks the file does not supply keep what they held.
    ScoreTable held{};
    for (int rank = 1; rank <= 10; ++rank) held[static_cast<std::size_t>(rank)] = {"oud", "G", 7.0};
    const ScoreRead again = ParseScoreFile(bytes, held);
    FUZZ_CHECK(again.records == read.records && again.clean == read.clean);
    for (int rank = 1; rank <= 10; ++rank) {
        const auto r = static_cast<std::size_t>(rank);
        if (rank <= read.records) FUZZ_CHECK(held[r] == table[r]);
        else FUZZ_CHECK((held[r] == ScoreEntry{"oud", "G", 7.0}));
    }

    // Written and read back: ten clean records, the same table, the same bytes.
    const std::string written = FormatScoreFile(table);
    ScoreTable reread{};
    const ScoreRead back = ParseScoreFile(written, reread);
    FUZZ_CHECK(back.records == 10 && back.clean);
    FUZZ_CHECK(reread == table);
    FUZZ_CHECK(FormatScoreFile(reread) == written);
    return 0;
}
