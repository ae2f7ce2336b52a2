#include "core/orifice.h"

#include <cmath>

namespace vantrel::orifice {

bool ValidCoefficient(double cd) { return cd > 0 && cd <= 1; }

std::optional<double> AreaFromDiameter(double diameter)
{
    if (!(diameter >= 0))
        return std::nullopt;
    return kPi * (diameter / 2) * (diameter / 2);
}

std::optional<double> DiameterFromArea(double area)
{
    if (!(area >= 0))
        return std::nullopt;
    return 2 * std::sqrt(area / kPi);
}

namespace {

// The flow of a unit of area at the pressure drop: cfm per in2, or m3/s per m2.
double FlowPerArea(Units units, double cd, double pressure)
{
    if (units == Units::SI)
        return kSiFlowConstant * cd * (kSquareInchesPerSquareMetre / 144) * std::sqrt(pressure / kPascalsPerInchWater);
    return kVelocityConstant * cd / 144 * std::sqrt(pressure);
}

}  // namespace

std::optional<double> Flow(Units units, double cd, double area, double pressure)
{
    if (!(area >= 0 && pressure >= 0 && ValidCoefficient(cd)))
        return std::nullopt;
    return FlowPerArea(units, cd, pressure) * area;
}

std::optional<double> AreaForFlow(Units units, double cd, double flow, double pressure)
{
    if (!(flow >= 0 && pressure > 0 && ValidCoefficient(cd)))
        return std::nullopt;
    if (units == Units::SI)
        return flow * kSquareMetresPerSquareFoot / (kSiFlowConstant * cd * std::sqrt(pressure / kPascalsPerInchWater));
    return flow * 144 / (kVelocityConstant * cd * std::sqrt(pressure));
}

}  // namespace vantrel::orifice
