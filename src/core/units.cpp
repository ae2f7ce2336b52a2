// One-line unit conversions.  Each widens its single-precision argument exactly to double and
// evaluates the expression as written, operation by operation, with the library's own factors.
#include "core/units.h"

#include <cmath>
#include <limits>

namespace vantrel::units {

namespace {

// Double to single precision, rounding to nearest, with values beyond the single range made
// infinite explicitly rather than through an out-of-range conversion.
float NarrowToFloat(double d) {
    // Halfway between the largest float and 2^128: from here on, rounding gives infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    if (d >= kOverflow) return std::numeric_limits<float>::infinity();
    if (d <= -kOverflow) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

double Wide(float x) { return static_cast<double>(x); }

}  // namespace

double MillimetresToInches(float x) { return Wide(x) / 25.4; }
double FeetToMetres(float x) { return Wide(x) * 0.3048; }
double LitresToGallons(float x) { return Wide(x) / 3.7852979; }
double PsiToKpa(float x) { return Wide(x) * 6.8948; }
double KpaToPsi(float x) { return Wide(x) / 6.8948; }
double KilogramsToPounds(float x) { return Wide(x) * 2.204622; }
double PoundsToKilograms(float x) { return Wide(x) / 2.204622; }
float PascalSecondsToCentipoise(float x) { return NarrowToFloat(Wide(x) * 1000.0); }
double CubicMetresPerHourToGpm(float x) { return Wide(x) * 4.4033; }
double ScfmToCubicMetresPerHour(float x) { return Wide(x) * 1.699; }
double CubicMetresPerHourToScfm(float x) { return Wide(x) / 1.699; }
double Ft3PerLbToM3PerKg(float x) { return Wide(x) / 16.018; }
double FahrenheitToCelsius(float x) { return (Wide(x) - 32.0) / 1.8; }
double CelsiusToFahrenheit(float x) { return Wide(x) * 1.8 + 32.0; }
double KilometresToMiles(float x) { return Wide(x) * 0.6214; }

}  // namespace vantrel::units
