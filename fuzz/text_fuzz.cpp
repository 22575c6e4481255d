// The text conversions every file passes through: UTF-8 checks, the
// Windows-1252 code page both ways, the split into characters, and Val.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "files/Items.h"

using namespace zarvel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = ToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(utf8));
    if (IsValidUtf8(bytes)) FUZZ_CHECK(utf8 == bytes);

    // Bytes of the code page become UTF-8 and come back as they were, so a
    // name read from a score file is written back unchanged.
    const std::string fromCp = Cp1252ToUtf8(bytes);
    FUZZ_CHECK(IsValidUtf8(fromCp));
    FUZZ_CHECK(Utf8ToCp1252(fromCp) == bytes);

    // Any text becomes one byte per character.
    const std::string cp = Utf8ToCp1252(bytes);
    const auto chars = Utf8Characters(bytes);
    FUZZ_CHECK(cp.size() == chars.size());
    std::string joined;
    for (const std::string& c : chars) {
        FUZZ_CHECK(!c.empty() && IsValidUtf8(c));
        joined += c;
    }
    FUZZ_CHECK(joined == utf8);

    const double v = Val(bytes);
    FUZZ_CHECK(v == v);
    return 0;
}
