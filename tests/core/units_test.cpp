// Unit conversions between the SI inputs and the U.S. units of the tools' formulas.
#include "core/units.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace vantrel::units {
namespace {

TEST(Units, TemperatureFixedPoints) {
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(212.0f), 100.0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(32.0f), 0.0);
    EXPECT_DOUBLE_EQ(FahrenheitToCelsius(-40.0f), -40.0);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(100.0f), 212.0);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(0.0f), 32.0);
    EXPECT_DOUBLE_EQ(CelsiusToFahrenheit(-40.0f), -40.0);
}

TEST(Units, ArgumentIsWidenedSinglePrecision) {
    // 25.4 is not exact in single precision, so 25.4 mm is one inch only to that accuracy.
    EXPECT_EQ(MillimetresToInches(25.4f), 0.9999999849815069);
    // The single-precision result of the viscosity conversion absorbs that error.
    EXPECT_EQ(PascalSecondsToCentipoise(0.001f), 1.0f);
}

// The library's own factors against independent reference values, to single-precision accuracy.
TEST(Units, FactorsAgainstReferenceValues) {
    struct Case {
        const char* name;
        double (*convert)(float);
        float input;
        double expected;
    };
    const Case cases[] = {
        {"mm to in", MillimetresToInches, 254.0f, 10.0},
        {"ft to m", FeetToMetres, 10.0f, 3.048},
        {"L to gal", LitresToGallons, 3.7852979f, 1.0},
        {"psi to kPa", PsiToKpa, 100.0f, 689.48},
        {"kPa to psi", KpaToPsi, 689.48f, 100.0},
        {"kg to lb", KilogramsToPounds, 100.0f, 220.4622},
        {"lb to kg", PoundsToKilograms, 220.4622f, 100.0},
        {"m3/h to gpm", CubicMetresPerHourToGpm, 10.0f, 44.033},
        {"scfm to m3/h", ScfmToCubicMetresPerHour, 100.0f, 169.9},
        {"m3/h to scfm", CubicMetresPerHourToScfm, 169.9f, 100.0},
        {"ft3/lb to m3/kg", Ft3PerLbToM3PerKg, 16.018f, 1.0},
        {"km to mi", KilometresToMiles, 100.0f, 62.14},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.convert(c.input), c.expected, std::fabs(c.expected) * 1e-7) << c.name;
    }
}

TEST(Units, RoundTripsReturnTheStartingValue) {
    for (float x : {0.0f, 1.0f, 14.7f, 101.325f, -3.5f, 12345.678f}) {
        EXPECT_NEAR(KpaToPsi(static_cast<float>(PsiToKpa(x))), x, std::fabs(x) * 1e-7) << x;
        EXPECT_NEAR(PoundsToKilograms(static_cast<float>(KilogramsToPounds(x))), x,
                    std::fabs(x) * 1e-7) << x;
        EXPECT_NEAR(CubicMetresPerHourToScfm(static_cast<float>(ScfmToCubicMetresPerHour(x))), x,
                    std::fabs(x) * 1e-7) << x;
        EXPECT_NEAR(FahrenheitToCelsius(static_cast<float>(CelsiusToFahrenheit(x))), x,
                    1e-5 + std::fabs(x) * 1e-7) << x;
    }
}

TEST(Units, ExtremeArguments) {
    EXPECT_EQ(PascalSecondsToCentipoise(FLT_MAX), std::numeric_limits<float>::infinity());
    EXPECT_EQ(PascalSecondsToCentipoise(-FLT_MAX), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(PascalSecondsToCentipoise(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_TRUE(std::isfinite(KilogramsToPounds(FLT_MAX)));
    EXPECT_TRUE(std::isnan(FahrenheitToCelsius(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace vantrel::units
