// Round axis ticks: worked ranges from the charts that use them, and the rules every scale keeps.
#include "core/axis_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vantrel::axis {
namespace {

TEST(AxisScale, RangesOfTheCharts)
{
    struct Case {
        const char* what;
        double lo, hi;
        int steps;
        double min, max, step;
        int decimals;
    } const cases[] = {
        {"shear of 4448 N at mid-span, +-2224 N", -2224, 2224, 6, -3000, 3000, 1000, 0},
        {"moment 0 .. 3389.38 N-m", 0, 3389.38, 6, 0, 4000, 1000, 0},
        {"moment 0 .. 30000 in-lb, a value on a tick", 0, 30000, 6, 0, 30000, 5000, 0},
        {"deflection 0 .. 0.312 mm", 0, 0.312384, 6, 0, 0.4, 0.1, 1},
        {"deflection 0 .. 0.0124 in", 0, 0.0124138, 6, 0, 0.0125, 0.0025, 4},
        {"a 2.5 step: 0 .. 11", 0, 11, 5, 0, 12.5, 2.5, 1},
        {"five quarter steps are too many: -0.6 .. 0.4 in halves", -0.6, 0.4, 4, -1, 0.5, 0.5, 1},
        {"large values", 0, 1.23e6, 6, 0, 1.25e6, 2.5e5, 0},
        {"a flat curve at 5 is widened around it", 5, 5, 6, 2, 8, 1, 0},
        {"a flat curve at 0", 0, 0, 6, -0.6, 0.6, 0.2, 1},
        {"reversed ends", 10, -10, 4, -10, 10, 5, 0},
        {"values that are no numbers", NAN, 3, 6, 0, 1, 0.2, 1},
        {"a span lost in the values' precision reads as flat", 1e10, 1e10 + 1e-6, 4, 5e9, 1.5e10, 2.5e9, 0},
    };
    for (const Case& c : cases) {
        const Scale s = NiceScale(c.lo, c.hi, c.steps);
        EXPECT_NEAR(s.min, c.min, 1e-12 * std::abs(c.max - c.min)) << c.what;
        EXPECT_NEAR(s.max, c.max, 1e-12 * std::abs(c.max - c.min)) << c.what;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.what;
        EXPECT_EQ(s.decimals, c.decimals) << c.what;
    }
}

TEST(AxisScale, SpansOfABeamTickAtRoundNumbersInBothUnitSystems)
{
    struct Case {
        double span;
        double step;
    } const cases[] = {
        {120, 20},     // 120 in
        {3048, 500},   // the same beam in mm: never 762 or 914.5
        {127, 20},     // 10 ft 7 in
        {3225.8, 500}, // and in mm
        {7.5, 1},
        {0.3, 0.05},
    };
    for (const Case& c : cases) {
        const Scale s = RoundTicks(0, c.span, 8);
        EXPECT_EQ(s.min, 0) << c.span;
        EXPECT_EQ(s.max, c.span) << c.span;
        EXPECT_DOUBLE_EQ(s.step, c.step) << c.span;
    }
}

// Whatever the values: the step is 1, 2, 2.5 or 5 times a power of ten, the range holds the
// values in whole steps, and no more intervals than asked for.
TEST(AxisScale, EveryScaleIsRoundAndHoldsItsValues)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> exponent(-6, 7), unit(-1, 1);
    for (int i = 0; i < 2000; ++i) {
        const double size = std::pow(10.0, exponent(random));
        const double a = size * unit(random), b = size * unit(random);
        const int steps = 3 + i % 8;
        const Scale s = NiceScale(a, b, steps);
        const double mantissa = s.step / std::pow(10.0, std::floor(std::log10(s.step) + 1e-12));
        EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 2.5) < 1e-9 ||
                    std::abs(mantissa - 5) < 1e-9)
            << s.step;
        EXPECT_LE(s.min, std::min(a, b) + 1e-9 * s.step);
        EXPECT_GE(s.max, std::max(a, b) - 1e-9 * s.step);
        const double intervals = (s.max - s.min) / s.step;
        EXPECT_NEAR(intervals, std::round(intervals), 1e-6);
        EXPECT_LE(std::round(intervals), steps);
        EXPECT_NEAR(s.min / s.step, std::round(s.min / s.step), 1e-6);
        // The labels' decimals show the step itself exactly.
        const double shown = std::round(s.step * std::pow(10.0, s.decimals));
        EXPECT_NEAR(shown / std::pow(10.0, s.decimals), s.step, 1e-9 * s.step);
    }
}

TEST(AxisScale, DecimalsOfSteps)
{
    struct Case {
        double step;
        int decimals;
    } const cases[] = {{1000, 0}, {25, 0}, {2.5, 1}, {1, 0}, {0.5, 1}, {0.25, 2}, {0.1, 1}, {0.002, 3}, {2.5e-5, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(StepDecimals(c.step), c.decimals) << c.step;
}

}  // namespace
}  // namespace vantrel::axis
