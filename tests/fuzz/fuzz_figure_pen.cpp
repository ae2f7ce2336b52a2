// Any bytes as a pen-command figure file (the figure of its first "[name]" section) and as one
// figure line.  Reading never crashes; laid out in the beam case and solid boxes every mark is
// finite, in a palette colour, and a point with no negative coordinate lies inside the box.
#include "core/figurefile.h"
#include "fuzz_support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace vantrel::figure;

void CheckPoint(Point p, Point drawn, const PenBox& box) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    const double slack = 1e-6 * (box.width + box.height);
    if (drawn.x >= 0 && drawn.y >= 0 &&
        (p.x < -slack || p.x > box.width + slack || p.y < -slack || p.y > box.height + slack)) {
        std::abort();
    }
}

void Check(const Figure& f, const PenBox& box) {
    if (f.marks.size() > kMaxPenCommands + 1) std::abort();
    if (!(f.maxX >= 0) || !(f.maxY >= 0) || !std::isfinite(f.maxX) || !std::isfinite(f.maxY)) {
        std::abort();
    }
    const std::vector<Mark> laid = LayOutPenFigure(f, box);
    if (!laid.empty() && laid.size() != f.marks.size()) std::abort();
    for (std::size_t i = 0; i < laid.size(); ++i) {
        if (laid[i].colour < 0 || laid[i].colour > 15 || laid[i].kind != f.marks[i].kind) {
            std::abort();
        }
        CheckPoint(laid[i].from, f.marks[i].from, box);
        CheckPoint(laid[i].to, f.marks[i].to, box);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PenBox beamBox{8220, 2445, 400, true};
    const PenBox solidBox{3000, 3600, 100, false};
    if (const auto f = ReadPenFigure(text, FirstSectionName(text, "Case 01"), kBeamCasePens)) {
        Check(*f, beamBox);
    }
    Check(PenFigure(text, kSolidPens), solidBox);
    return 0;
}
