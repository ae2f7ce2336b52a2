// Volumes and surface areas of twenty solids, each computed from whichever of its dimensions
// are given (greater than 0).  The cube and the rectangular prism also look at the box in
// which Enter was pressed.  Lengths in any one unit, areas in its square, volumes in its cube.
#pragma once

#include "core/plane_figures.h"

namespace vantrel::geometry {

enum class Solid {
    Cube, RectangularPrism, PolygonPrism, RectangularPyramid, PolygonPyramid, PyramidFrustum, Wedge,
    Cylinder, CylinderPortion1, CylinderPortion2, HollowCylinder, Cone, ConeFrustum, Sphere,
    SphericalSector, SphericalSegment, SphericalZone, SphericalWedge, HollowSphere, Torus
};
inline constexpr int kSolidCount = 20;

struct SolidInfo {
    std::string_view caption;
    std::string_view section;  // its drawing in the figure file "Volumes.plt"
    int boxes;
    std::array<std::string_view, kBoxes> labels;
};
const SolidInfo& Info(Solid solid);

// Solves `solid`; `filled` tells which boxes hold any text (a signed dimension may be 0).
Solved SolveSolid(Solid solid, const Boxes& values, const std::array<bool, kBoxes>& filled, int entry);

}  // namespace vantrel::geometry
