#include "core/triangles.h"

#include <cmath>

namespace vantrel::geometry {

namespace {

constexpr double kDeg = 57.29577951308232;  // degrees a radian, 180 / pi

double single(double x) { return static_cast<double>(static_cast<float>(x)); }

// The third angle of a triangle from the other two.
double thirdAngle(double first, double second) { return 180.0 - first - second; }

// Half-angle formula: an angle from the sides, cos(angle/2) = sqrt(s (s - opposite) / (p q)).
double halfAngle(double s, double opposite, double p, double q)
{
    return 2 * kDeg * std::acos(std::sqrt(s * (s - opposite) / (p * q)));
}

bool finitePositive(const Triangle& t)
{
    for (double x : {t.a, t.b, t.c, t.alpha, t.beta, t.gamma})
        if (!std::isfinite(x) || !(x > 0) || std::abs(x) > 3.4e38)
            return false;
    return true;
}

std::optional<Triangle> rounded(Triangle t)
{
    for (double* x : {&t.a, &t.b, &t.c, &t.alpha, &t.beta, &t.gamma})
        *x = single(*x);
    if (!finitePositive(t))
        return std::nullopt;
    return t;
}

// Sides of the SSA case from gamma (law of sines, then the projection a = b cos g + c cos b).
Triangle ssaFrom(double b, double c, double beta, double gamma)
{
    Triangle t{.b = b, .c = c, .beta = beta, .gamma = gamma};
    t.alpha = thirdAngle(beta, gamma);
    t.a = b * std::cos(gamma / kDeg) + c * std::cos(beta / kDeg);
    return t;
}

}  // namespace

std::vector<Triangle> SolveSSA(double b, double c, double beta)
{
    std::vector<Triangle> out;
    if (!(b > 0) || !(c > 0) || !(beta > 0) || !(beta < 180))
        return out;
    const double x = c * std::sin(beta / kDeg) / b;  // sin gamma, law of sines
    if (!(x <= 1))
        return out;
    const double gamma = kDeg * std::asin(x);
    if (beta + gamma < 180)
        if (auto t = rounded(ssaFrom(b, c, beta, gamma)))
            out.push_back(*t);
    // The obtuse gamma: a second triangle when it leaves room for alpha.
    const double gamma2 = 180 - gamma;
    if (x < 1 - 1e-12 && beta + gamma2 < 180)
        if (auto t = rounded(ssaFrom(b, c, beta, gamma2)))
            out.push_back(*t);
    return out;
}

std::optional<Triangle> SolveTriangle(TriangleMode mode, const Triangle& k)
{
    Triangle t = k;
    switch (mode) {
    case TriangleMode::SSS: {
        const double a = k.a, b = k.b, c = k.c;
        if (!(a > 0 && b > 0 && c > 0) || !(a < b + c && b < a + c && c < a + b))
            return std::nullopt;
        const double s = (a + b + c) / 2;
        t.gamma = halfAngle(s, c, a, b);
        t.beta = halfAngle(s, b, c, a);
        t.alpha = thirdAngle(t.gamma, t.beta);
        break;
    }
    case TriangleMode::ASA:
    case TriangleMode::AAS: {
        const bool asa = mode == TriangleMode::ASA;
        if (!(k.b > 0 && k.alpha > 0 && (asa ? k.gamma : k.beta) > 0))
            return std::nullopt;
        if (!(k.alpha + (asa ? k.gamma : k.beta) < 180))
            return std::nullopt;
        if (asa)
            t.beta = thirdAngle(k.gamma, k.alpha);
        else
            t.gamma = thirdAngle(k.alpha, k.beta);
        t.c = k.b * std::sin(t.gamma / kDeg) / std::sin(t.beta / kDeg);
        t.a = k.b * std::cos(t.gamma / kDeg) + t.c * std::cos(t.beta / kDeg);
        break;
    }
    case TriangleMode::SAS: {
        const double b = k.b, c = k.c;
        if (!(b > 0 && c > 0 && k.alpha > 0 && k.alpha < 180))
            return std::nullopt;
        t.a = single(std::sqrt(b * b + c * c - 2 * b * c * std::cos(k.alpha / kDeg)));
        const double s = (b + c + t.a) / 2;
        t.gamma = halfAngle(s, c, t.a, b);
        t.beta = halfAngle(s, b, c, t.a);
        break;
    }
    case TriangleMode::SSA: {
        const std::vector<Triangle> both = SolveSSA(k.b, k.c, k.beta);
        if (both.empty())
            return std::nullopt;
        return both.front();
    }
    }
    return rounded(t);
}

}  // namespace vantrel::geometry
