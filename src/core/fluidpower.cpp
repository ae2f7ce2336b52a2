#include "core/fluidpower.h"

#include <cmath>

namespace vantrel::fluidpower {

double CircleArea(double diameter) { return kPi * (diameter / 2) * (diameter / 2); }

CylinderAreas AreasOf(double bore, double rod)
{
    const double extend = CircleArea(bore), rodArea = CircleArea(rod);
    return {extend, rodArea, extend - rodArea};
}

double CompressionRatio(Units units, double gaugePressure)
{
    return units == Units::SI ? gaugePressure + 1 : gaugePressure / 14.7 + 1;
}

namespace {

// Area x length to the volume unit of the results.
double VolumeOf(Medium medium, Units units, double areaTimesLength)
{
    if (units == Units::SI)
        return areaTimesLength / 1000000;             // mm3 -> L
    if (medium == Medium::Hydraulic)
        return areaTimesLength / 231;                 // in3 -> U.S. gal
    return areaTimesLength / 144 / 12;                // in3 -> ft3
}

StrokeResult Stroke(Medium medium, Units units, double area, double pressure, double stroke, double speed)
{
    StrokeResult r;
    if (!(area >= 0))
        return r;
    r.area = area;
    if (pressure >= 0)
        r.force = units == Units::SI ? pressure * area / 10 : pressure * area;
    if (stroke >= 0)
        r.volume = VolumeOf(medium, units, stroke * area);
    // Free air: the swept volume at the working pressure, expanded to atmospheric.
    const double ratio = medium == Medium::Pneumatic ? CompressionRatio(units, pressure) : 1.0;
    if (speed >= 0 && ratio > 0)
        r.flow = VolumeOf(medium, units, speed * area) * ratio;
    return r;
}

}  // namespace

CylinderResult Cylinder(Medium medium, Units units, const CylinderInputs& in)
{
    CylinderResult r;
    if (!(in.bore >= 0) || !(in.rod >= 0))
        return r;
    const CylinderAreas a = AreasOf(in.bore, in.rod);
    r.extend = Stroke(medium, units, a.extend, in.pressure, in.stroke, in.extendSpeed);
    // A rod wider than the bore leaves no annulus: no retract results.
    if (in.rod <= in.bore)
        r.retract = Stroke(medium, units, a.retract, in.pressure, in.stroke, in.retractSpeed);
    return r;
}

std::optional<double> EulerRodLoad(double elasticModulus, double diameter, double factor, double length)
{
    if (!(elasticModulus > 0 && diameter > 0 && factor > 0 && length > 0))
        return std::nullopt;
    const double inertia = kPi * std::pow(diameter, 4) / 64;
    const double effective = factor * length;
    return kPi * kPi * elasticModulus * inertia / (effective * effective);
}

std::optional<double> BurstPressure(BurstFormula formula, double outsideDiameter, double wall, double strength)
{
    const double d = outsideDiameter, t = wall, s = strength;
    if (!(d > 0 && t > 0 && s > 0 && 2 * t < d))
        return std::nullopt;
    switch (formula) {
    case BurstFormula::Barlow:
        return 2 * s * t / d;
    case BurstFormula::Boardman:
        return 2 * s * t / (d - 0.8 * t);
    case BurstFormula::Lame: {
        const double di = d - 2 * t;
        return s * (d * d - di * di) / (d * d + di * di);
    }
    }
    return std::nullopt;
}

}  // namespace vantrel::fluidpower
