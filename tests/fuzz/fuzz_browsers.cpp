// Any bytes as a data file of the table browsers (the first byte picks which: screw threads,
// periodic table, conversion factors, sheet metal, schedule 40 pipe, a pipe data section): the
// readers never crash, and a file they refuse gives its reason.
#include "core/databrowsers.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
template <typename File>
void Check(const File& file)
{
    // A refused file says why; an accepted one has no reason.
    if (file.ok() != file.error.empty())
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel::browsers;
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 6) {
    case 0: Check(ParseScrewThreads(text)); break;
    case 1: {
        const PeriodicFile f = ParsePeriodic(text);
        Check(f);
        break;
    }
    case 2: Check(ParseConversions(text)); break;
    case 3: Check(ParseSheetMetal(text)); break;
    case 4: Check(ParseSched40(text)); break;
    default: Check(ParsePipeSection(text, "[ABS PIPE]")); break;
    }
    (void)ParseFileNumber(text.substr(0, 40));
    (void)ReadValue(text.substr(0, 40));
    return 0;
}
