// Areas of plane figures: fifteen figures, each solved from the dimensions that are given.
//
// A figure has up to nine boxes (its dimensions and its area, in the order of kPlaneFigures).
// The solver takes every box's value (0 when empty or not a number) and the number of the box
// in which Enter was pressed, which decides what is derived from what.  A value that is not
// greater than 0 is "not given" unless a rule says 0 or more.  Lengths are in any one unit,
// areas in its square, angles in degrees.
#pragma once

#include <array>
#include <string_view>

namespace vantrel::geometry {

inline constexpr int kBoxes = 9;
using Boxes = std::array<double, kBoxes>;

// What a solver leaves in the boxes: a box shows its value when it is finite and greater than
// 0; otherwise it keeps its text, or is emptied when `emptyUnlessShown` says so.
struct Solved {
    Boxes values{};
    std::array<bool, kBoxes> emptyUnlessShown{};
    bool noSolution = false;  // the area box shows "No Solution" and nothing else changes
    std::string_view message;  // a message to show instead of any result
};

enum class PlaneFigure {
    Square, Rectangle, Parallelogram, RightTriangle, AcuteTriangle, ObtuseTriangle, Trapezoid,
    Trapezium, RegularPolygon, Circle, Sector, Segment, Ring, RingSegment, Fillet
};
inline constexpr int kPlaneFigureCount = 15;

struct PlaneFigureInfo {
    std::string_view caption;
    std::string_view section;  // its drawing in the figure file "MAIN.PLT"
    int boxes;
    std::array<std::string_view, kBoxes> labels;
};
const PlaneFigureInfo& Info(PlaneFigure figure);

// Solves `figure` from the boxes' values with Enter last pressed in box `entry`.
Solved SolvePlaneFigure(PlaneFigure figure, const Boxes& values, int entry);

// The radius of the circular arc of length `arc` whose chord is `chord` (0 < chord < arc), by
// bisection on 2 r sin(arc / 2r) = chord; 0 when no circle has them.
double SegmentRadius(double arc, double chord);

}  // namespace vantrel::geometry
