// One-line unit conversions shared by the tools that move between SI inputs and the U.S.
// units their formulas are written in.  The factors are the library's own and are used as
// stated.  Each takes a single-precision value and evaluates in double precision.
#pragma once

namespace vantrel::units {

double MillimetresToInches(float x);        // x / 25.4
double FeetToMetres(float x);               // x * 0.3048
double LitresToGallons(float x);            // x / 3.7852979 (U.S. gallons)
double PsiToKpa(float x);                   // x * 6.8948
double KpaToPsi(float x);                   // x / 6.8948
double KilogramsToPounds(float x);          // x * 2.204622 (also kg/h to lb/h)
double PoundsToKilograms(float x);          // x / 2.204622
float PascalSecondsToCentipoise(float x);   // x * 1000, single-precision result
double CubicMetresPerHourToGpm(float x);    // x * 4.4033
double ScfmToCubicMetresPerHour(float x);   // x * 1.699
double CubicMetresPerHourToScfm(float x);   // x / 1.699
double Ft3PerLbToM3PerKg(float x);          // x / 16.018
double FahrenheitToCelsius(float x);        // (x - 32) / 1.8
double CelsiusToFahrenheit(float x);        // x * 1.8 + 32
double KilometresToMiles(float x);          // x * 0.6214 (also km/h to mph)

}  // namespace vantrel::units
