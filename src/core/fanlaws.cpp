#include "core/fanlaws.h"

#include <cmath>

namespace vantrel::fanlaws {

namespace {

std::optional<double> PositiveRatio(double from, double to)
{
    const double r = to / from;
    if (!(r > 0) || !std::isfinite(r))
        return std::nullopt;
    return r;
}

}  // namespace

std::optional<double> TemperatureRatio(double f1, double f2)
{
    const double t1 = f1 + kRankineOffset;
    const double t2 = f2 + kRankineOffset;
    if (!(t1 > 0) || !(t2 > 0))
        return std::nullopt;
    return t2 / t1;
}

Adjusted AtSpeedRatio(const Fan& fan, double r, double atr)
{
    return {.rpm = fan.rpm * r,
            .flow = fan.flow * r,
            .pressure = fan.pressure * r * r / atr,
            .power = fan.power * r * r * r / atr,
            .hz = fan.hz * r};
}

std::optional<double> RatioFromSpeed(double rpm1, double rpm2)
{
    return PositiveRatio(rpm1, rpm2);
}

std::optional<double> RatioFromFlow(double flow1, double flow2)
{
    return PositiveRatio(flow1, flow2);
}

std::optional<double> RatioFromPressure(double sp1, double sp2, double atr)
{
    const std::optional<double> r = PositiveRatio(sp1, sp2 * atr);
    if (!r)
        return std::nullopt;
    return std::sqrt(*r);
}

std::optional<double> RatioFromPower(double w1, double w2, double atr)
{
    const std::optional<double> r = PositiveRatio(w1, w2 * atr);
    if (!r)
        return std::nullopt;
    return std::cbrt(*r);
}

std::optional<double> RatioFromFrequency(double hz1, double hz2)
{
    return PositiveRatio(hz1, hz2);
}

double MassFlow(double flow, double degF, double standardDensity, double perHour)
{
    return flow * standardDensity * kStandardRankine / (degF + kRankineOffset) * perHour;
}

double CelsiusFromFahrenheit(double f)
{
    return (f - 32) / 1.8;
}

double FahrenheitFromCelsius(double c)
{
    return c * 1.8 + 32;
}

}  // namespace vantrel::fanlaws
