// Any bytes as a catalogue the calculators read (the first byte picks which: sheaves, blower
// wheels, wire tables, belt ratings): the readers never crash, what they accept is usable, and
// the calculations on it give finite answers or none.
#include "core/blowers.h"
#include "core/vbelt.h"
#include "core/voltage_drop.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        const auto sheaves = vbelt::ParseCatalogue(text);
        for (const char* section : {"A", "B"}) {
            vbelt::SearchInput in;
            in.catalogue = &sheaves;
            in.section = section;
            in.driverShaft = "5/8";
            in.drivenShaft = "1";
            in.driverRpm = 1725;
            in.wantedRpm = 900;
            const vbelt::SearchResult r = vbelt::Search(in);
            if (r.driver < 0 || r.driven < 0 || r.driver > static_cast<int>(sheaves.size()) ||
                r.driven > static_cast<int>(sheaves.size()) || r.lines.size() > vbelt::kMaxListLines)
                std::abort();
            if (r.found() && !std::isfinite(r.rpm))
                std::abort();
        }
        break;
    }
    case 1: {
        const auto catalogue = blowers::ParseCatalogue(text);
        for (const auto& wheel : catalogue.wheels)
            if (const auto s = blowers::Select(wheel, 5000, 1.5))
                if (!std::isfinite(s->rpm) || !std::isfinite(s->power))
                    std::abort();
        break;
    }
    case 2: {
        const auto table = voltage_drop::ReadConductorTable(text);
        if (!table.ok() && !table.rows.empty())
            std::abort();
        for (const auto& c : table.rows)
            if (!(c.circularMils > 0 && c.ohms20 > 0 && c.ohms75 > 0) || table.Find(c.gauge) == nullptr)
                std::abort();
        if (table.ok() && !(table.Resistivity(true) > 0))
            std::abort();
        break;
    }
    default: {
        const auto ratings = vbelt::ParseRatings(text);
        if (const auto rating = vbelt::RatingFor(ratings, "A"))
            (void)vbelt::HorsepowerPerBelt(*rating, 3.0, 6.0, 1750, 12.0);
        break;
    }
    }
    return 0;
}
