// Voltage drop along a copper or aluminium circuit: the conductors of the shipped wire tables
// (area in circular mils, resistance per 1000 ft at 20 C and at 75 C), the conductor's
// resistivity K, and the drop VD = f K I L / CM (f = 2 single phase, sqrt 3 three phase).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::voltage_drop {

// One conductor of a wire table (the table files of solid copper and aluminium wire).
struct Conductor {
    std::string gauge;  // as the window lists it: "0000" .. "40", "250 kcmil" ..
    double circularMils = 0;
    double ohms20 = 0;  // ohms per 1000 ft at 20 C
    double ohms75 = 0;  // at 75 C, the conductor temperature of the NEC's Chapter 9 tables
    double Ohms(bool at75) const { return at75 ? ohms75 : ohms20; }
};

struct ConductorTable {
    std::vector<Conductor> rows;  // in the window's order: kcmil sizes thickest first, then AWG
    std::string error;            // empty when read; else what is wrong, following the file's name
    bool ok() const { return error.empty(); }
    // The row of a gauge text, matched exactly.
    const Conductor* Find(std::string_view gauge) const;
    // The material's resistivity K (ohm-cmil/ft) at the temperature: the median of its rows.
    double Resistivity(bool at75) const;
};

// Reads a wire table file (the viewer's table format): the columns "Size", "Area" in cmil and
// "R at 20 C", "R at 75 C" in Ohm/1000 ft, found by their headings.  "4/0 AWG" is listed as
// "0000", "12 AWG" as "12".  A file without those columns, or with a size that is no number,
// gives an error and no rows.
ConductorTable ReadConductorTable(std::string_view fileText);

// The voltages the list offers.
const std::vector<const char*>& Voltages();

// K = CM x R1000 / 1000, ohm-circular mil per foot.
double Resistivity(double circularMils, double ohmsPer1000Ft);
// R1000 = 1000 K / CM; nothing for an area of 0.
std::optional<double> ResistancePer1000Ft(double k, double circularMils);

// The circuit's phase factor: 2 for single phase (the current goes out and back), sqrt 3 for
// three phase (line-to-line drop of a balanced load).
double PhaseFactor(bool threePhase);
// VD = f K I L / CM volts (L in feet); nothing for an area of 0 or a negative length, current or
// area.
std::optional<double> Drop(bool threePhase, double k, double amperes, double feet, double circularMils);
// 100 VD / V; nothing for a voltage of 0 (the window keeps its percent).
std::optional<double> PercentDrop(double drop, double volts);

}  // namespace vantrel::voltage_drop
