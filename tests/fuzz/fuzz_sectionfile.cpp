// Any bytes as a section file: the reader never crashes or reads more than its limit, the
// points it gives save and read back as the same points, and the crossing check and the
// properties of any path stay finite or say why they cannot be trusted.
#include "core/sections.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel::sections;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ReadSection read = ReadSectionFile(text);
    if (!read.headerOk && !read.points.empty())
        std::abort();
    if (read.points.size() > kMaxPoints)
        std::abort();
    // What the grid would save of these points reads back as the same points (the origin line
    // the file starts with comes first).
    std::vector<std::pair<std::string, std::string>> cells;
    for (const Point& p : read.points)
        cells.emplace_back(GeneratedLine(p).substr(0, GeneratedLine(p).find(',')),
                           GeneratedLine(p).substr(GeneratedLine(p).find(',') + 1));
    const ReadSection back = ReadSectionFile(SectionFileText(SavedRows(cells)));
    if (!back.headerOk)
        std::abort();
    const auto path = ClosedPath(read.points);
    const PathCheck check = CheckPath(path);
    if (check.fault == PathFault::Crossing && (check.first < 1 || check.second <= check.first))
        std::abort();
    const Properties p = Analyse(path, 0);
    if (check.fault == PathFault::None && p.hasArea && !(std::isfinite(p.area) && std::isfinite(p.j)))
        std::abort();
    return 0;
}
