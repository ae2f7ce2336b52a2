// Plane triangle solutions from three known parts: sides a, b, c opposite the angles alpha,
// beta, gamma (degrees): half-angle formula, law of cosines and law of sines (any plane
// trigonometry text, e.g. Machinery's Handbook, "Solution of triangles").  Each result is rounded to single precision, as the boxes hold numbers.
#pragma once

#include <optional>
#include <vector>

namespace vantrel::geometry {

struct Triangle {
    double a = 0, b = 0, c = 0;              // sides
    double alpha = 0, beta = 0, gamma = 0;   // opposite angles, degrees
};

enum class TriangleMode { SSS = 1, ASA, AAS, SAS, SSA };

// The known parts of each mode: SSS a b c; ASA b alpha gamma; AAS b alpha beta; SAS b c alpha;
// SSA b c beta.  Nothing when the parts form no triangle (a side too long, angles of 180
// degrees or more, a side too short to reach) or one is not greater than 0.
std::optional<Triangle> SolveTriangle(TriangleMode mode, const Triangle& known);

// Both triangles of the ambiguous case (b, c, beta known, b < c and beta acute): the one with
// gamma of at most 90 degrees first; one or none where the parts allow no more.
std::vector<Triangle> SolveSSA(double b, double c, double beta);

}  // namespace vantrel::geometry
