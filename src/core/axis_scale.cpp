#include "core/axis_scale.h"

#include <algorithm>
#include <cmath>

namespace vantrel::axis {

namespace {

// m x 10^e, computed so that negative powers are as exact as a double allows (0.1 = 1 / 10).
double Times10(double m, int e) { return e >= 0 ? m * std::pow(10.0, e) : m / std::pow(10.0, -e); }

struct Step {
    double m;
    int e;
};

Step NiceStepParts(double span, int maxSteps)
{
    const double raw = span / std::max(1, maxSteps);
    int e = static_cast<int>(std::floor(std::log10(raw)));
    for (;; ++e)
        for (double m : {1.0, 2.0, 2.5, 5.0})
            if (Times10(m, e) >= raw * (1 - 1e-12))
                return {m, e};
}

bool Usable(double span) { return span > 0 && std::isfinite(span) && span > 1e-290 && span < 1e290; }

}  // namespace

double NiceStep(double span, int maxSteps)
{
    if (!Usable(span))
        return 1.0;
    const Step s = NiceStepParts(span, maxSteps);
    return Times10(s.m, s.e);
}

int StepDecimals(double step)
{
    if (!Usable(step))
        return 0;
    // The fewest decimals that write the step without remainder; its multiples need no more.
    for (int d = 0; d < 17; ++d) {
        const double scaled = step * std::pow(10.0, d);
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * scaled)
            return d;
    }
    return 17;
}

Scale NiceScale(double lo, double hi, int maxSteps)
{
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return {};
    if (lo > hi)
        std::swap(lo, hi);
    // A span lost in the values' own precision is flat too: ticks a step apart would not be
    // told apart (nor could a chart step from one to the next).
    if (!Usable(hi - lo) || hi - lo <= 1e-9 * std::max(std::abs(lo), std::abs(hi))) {
        const double half = std::max(std::abs(hi), 1.0) / 2;
        lo -= half, hi += half;
    }
    maxSteps = std::max(1, maxSteps);
    Step s = NiceStepParts(hi - lo, maxSteps);
    for (;;) {
        const double step = Times10(s.m, s.e);
        // A value within a billionth of a step of a tick counts as on it.
        const double first = std::floor(lo / step + 1e-9);
        const double last = std::ceil(hi / step - 1e-9);
        if (last - first <= maxSteps) {
            const auto at = [&s](double n) { return n == 0 ? 0.0 : Times10(n * s.m, s.e); };
            return {at(first), at(last), step, StepDecimals(step)};
        }
        // Rounding outwards took one interval too many: the next round step.
        s = s.m == 1 ? Step{2, s.e} : s.m == 2 ? Step{2.5, s.e} : s.m == 2.5 ? Step{5, s.e} : Step{1, s.e + 1};
    }
}

Scale RoundTicks(double lo, double hi, int maxSteps)
{
    if (!std::isfinite(lo) || !std::isfinite(hi) || !Usable(hi - lo) ||
        hi - lo <= 1e-9 * std::max(std::abs(lo), std::abs(hi)))
        return NiceScale(lo, hi, maxSteps);
    const double step = NiceStep(hi - lo, maxSteps);
    return {lo, hi, step, StepDecimals(step)};
}

}  // namespace vantrel::axis
