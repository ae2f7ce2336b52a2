// Factors from the SI units of the shaft windows' boxes to the U.S. units of their formulas.
#pragma once

namespace vantrel::shaft_units {

inline constexpr double kLength = 1.0 / 25.4;                           // mm -> in
inline constexpr double kStress = 145.0;                                // MPa -> psi (E, G, stresses)
inline constexpr double kPolarMoment = 1.0 / (25.4 * 25.4 * 25.4 * 25.4);  // mm4 -> in4
inline constexpr double kModulus = 1.0 / (25.4 * 25.4 * 25.4);            // mm3 -> in3
inline constexpr double kPower = 1.0 / 0.746;                           // kW -> hp
inline constexpr double kTorque = 8.85;                                 // N-m -> in-lb
inline constexpr double kForce = 1.0 / 4.448;                           // N -> lb
inline constexpr double kNone = 1.0;                                    // rpm, degrees

}  // namespace vantrel::shaft_units
