// Any bytes as an opcode figure file (the figure of its first "[name]" section) and as one
// opcode stream.  Reading never crashes; laid out in a box every mark is finite and in a
// palette colour.
#include "core/figurefile.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace vantrel::figure;

void Check(const Figure& f) {
    if (!(f.maxX >= 0) || !(f.maxY >= 0) || !std::isfinite(f.maxX) || !std::isfinite(f.maxY)) {
        std::abort();
    }
    const std::vector<Mark> laid = LayOutOpcodeFigure(f, 4500, 3000);
    if (laid.size() != f.marks.size()) std::abort();
    for (const Mark& m : laid) {
        if (m.colour < 0 || m.colour > 15) std::abort();
        if (!std::isfinite(m.from.x) || !std::isfinite(m.from.y) || !std::isfinite(m.to.x) ||
            !std::isfinite(m.to.y)) {
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto f = ReadOpcodeFigure(text, FirstSectionName(text, "SQUARE"))) Check(*f);
    Check(OpcodeFigure(text));
    return 0;
}
