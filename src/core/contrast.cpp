#include "core/contrast.h"

#include <algorithm>
#include <cmath>

namespace vantrel::colour {

namespace {

double Linear(int channel)
{
    const double c = std::clamp(channel, 0, 255) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Mix(Rgb from, Rgb to, double t)
{
    const auto m = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {m(from.r, to.r), m(from.g, to.g), m(from.b, to.b)};
}

}  // namespace

double RelativeLuminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb Readable(Rgb wanted, Rgb background, double ratio)
{
    if (ContrastRatio(wanted, background) >= ratio)
        return wanted;
    // Towards the end of the scale that is farther from the background: white has 21:1 against
    // black, so one of the two always reaches 4.5:1.
    const Rgb white{255, 255, 255}, black{0, 0, 0};
    const Rgb end = ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    for (int step = 1; step <= 100; ++step) {
        const Rgb mixed = Mix(wanted, end, step / 100.0);
        if (ContrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return end;
}

}  // namespace vantrel::colour
