// Blower wheel selection: a wheel's static pressure and power curves at 1725 rpm as quartic
// polynomials of the flow, the meeting of the pressure curve with the system curve through the
// required point, the speed that carries that point to the required flow and the curves at that
// speed (fan laws: flow ~ N, pressure ~ N^2, power ~ N^3; AMCA Publication 201).
// U.S. units: cfm, inches of water, hp.
#pragma once

#include "core/units.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::blowers {

inline constexpr double kCatalogueRpm = 1725;
inline constexpr double kSearchEnd = 24000;   // cfm at 1725 rpm

struct Wheel {
    std::string name;
    std::array<double, 5> pressure{};   // c4, c3, c2, c1, c0: SP (in H2O) at 1725 rpm
    std::array<double, 5> power{};      // d4 .. d0: hp at 1725 rpm
    // The flow (cfm at 1725 rpm) where the wheel's published curve begins: the polynomials hold
    // from there to free delivery.  0 when the curves hold from shut-off.
    double firstFlow = 0;
};

struct Catalogue {
    std::vector<Wheel> wheels;
    int badLines = 0;   // lines that are not a name and ten or eleven numbers (skipped)
};
// Reads a catalogue: a heading line, then one wheel a line (name, c4..c0, d4..d0 and, where the
// published curve starts right of shut-off, its first flow in cfm at 1725 rpm; comma-separated).
Catalogue ParseCatalogue(std::string_view text);

// SP1725(q) = c4 q^4 + c3 q^3 + c2 q^2 + c1 q + c0; HP1725(q) likewise with d.
double PressureAt1725(const Wheel& wheel, double q);
double PowerAt1725(const Wheel& wheel, double q);

struct Selection {
    double q1725;     // cfm where the curve meets the system curve at 1725 rpm
    double rpm;       // 1725 Q / q1725
    double power;     // hp at that speed: HP1725(q) (N/1725)^3
    double maxFlow;   // free delivery at that speed, cfm
    bool freeDeliveryFound;   // false: the curve stays above zero to 24000 cfm (curves end there)
    bool beforeFirstFlow = false;   // the meeting lies left of the wheel's published curve
};
// The operating point for a required flow q (cfm > 0) and static pressure sp (in H2O >= 0):
// the system curve SP (q/Q)^2 meets the wheel's curve, searched at 1725 rpm in steps of 50, 1
// and 0.01 cfm up to 24000 cfm or the flow where the curve falls below zero.  Nothing when the
// curves do not meet between 1 and 24000 cfm (or the wheel gives no pressure at all).
std::optional<Selection> Select(const Wheel& wheel, double q, double sp);

// The flow at the selected speed where the wheel's published curve begins (0 for the whole curve).
double FirstFlowAtSpeed(const Wheel& wheel, double rpm);

// The curves at the selected speed: pressure(f) = (N/1725)^2 SP1725(f 1725/N), power likewise cubed.
double PressureAtSpeed(const Wheel& wheel, double rpm, double f);
double PowerAtSpeed(const Wheel& wheel, double rpm, double f);

// The step of the curve table for a free delivery of qMax cfm: 5, 10 above 120, 20 above 240,
// 50 above 600, 50 Int(0.5 + qMax/1200) above 1200; in SI units 0.004, 0.008, 0.02 m3/s and
// multiples of 0.02 m3/s in their place (the first step stays 5 cfm), in cfm by the window's
// 0.0004719 m3/s per cfm.
double TableStep(double qMax, Units units);

struct Row {
    double flow, pressure, power;
};
// The table rows: f = 0, s, 2s ... up to qMax, then the free-delivery row (pressure 0); for a wheel
// whose published curve begins right of shut-off, a row at that flow and the steps above it.
std::vector<Row> CurveTable(const Wheel& wheel, const Selection& selection, Units units);

// The axis maximum of a chart scale for a largest value v: a step from 0.1 up to 20000 by
// 1-2-5, the largest whose threshold v reaches, times (Int(v / step) + 1).
double AxisMaximum(double v);
double AxisStep(double v);

}  // namespace vantrel::blowers
