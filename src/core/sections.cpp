// Choices made where the section rules leave room:
//
// * The path is closed: after the closing origin it returns to the first point.  Every section
//   file and generated outline starts at 0,0, so this adds nothing to them; a typed contour that
//   does not start at the origin is integrated as the closed outline it draws.
// * Zero area, a crossing path or values beyond the range of double give no results beyond the
//   area and Ix (the window shows why).
// * theta is 45 degrees when Ixo and Iyo agree to 1e-9 of their size, so that a square whose
//   moments differ only by rounding still reads 45.
// * Arcs of the tubing take their angles as start + i * step for i = 0 .. n, so the end angle is
//   always reached exactly, whatever n.
#include "core/sections.h"

#include "core/fieldstream.h"
#include "core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vantrel::sections {

namespace {

// Compensated (Neumaier) summation: joining segments traversed there and back add large terms
// that cancel exactly; plain summation would keep their rounding.
class Sum {
public:
    void Add(double v)
    {
        const double t = sum_ + v;
        comp_ += std::abs(sum_) >= std::abs(v) ? (sum_ - t) + v : (v - t) + sum_;
        sum_ = t;
    }
    double Value() const { return sum_ + comp_; }

private:
    double sum_ = 0.0, comp_ = 0.0;
};

}  // namespace

Integrals PathIntegrals(const std::vector<Point>& path)
{
    // Counter-clockwise sums, then the sign turned so that clockwise solids come out positive.
    // Each term is written symmetric in its ends, so a segment and its reverse cancel exactly.
    Sum area, qx, qy, ix, iy, ixy;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = path[i];
        const Point& b = path[(i + 1) % n];
        const double c = a.x * b.y - b.x * a.y;
        area.Add(c / 2);
        qy.Add(c * (a.x + b.x) / 6);
        qx.Add(c * (a.y + b.y) / 6);
        ix.Add(c * ((a.y * a.y + b.y * b.y) + a.y * b.y) / 12);
        iy.Add(c * ((a.x * a.x + b.x * b.x) + a.x * b.x) / 12);
        ixy.Add(c * ((a.x * b.y + b.x * a.y) + 2 * (a.x * a.y + b.x * b.y)) / 24);
    }
    return {-area.Value(), -qx.Value(), -qy.Value(), -ix.Value(), -iy.Value(), -ixy.Value()};
}

std::vector<Point> ClosedPath(const std::vector<Point>& rows)
{
    std::vector<Point> path = rows;
    path.push_back({0.0, 0.0});
    return path;
}

namespace {
void Turn(Properties& p, double deltaDegrees);
}  // namespace

Properties FromIntegrals(const Integrals& in, double deltaDegrees)
{
    Properties p;
    p.area = in.area;
    p.ix = in.ix;
    const bool finite = std::isfinite(in.area) && std::isfinite(in.qx) && std::isfinite(in.qy) &&
                        std::isfinite(in.ix) && std::isfinite(in.iy) && std::isfinite(in.ixy);
    if (in.area == 0.0 || !finite)
        return p;
    p.hasArea = true;
    p.iy = in.iy;
    p.ixy = in.ixy;
    p.ycg = in.qx / in.area;
    p.xcg = in.qy / in.area;
    p.ixo = p.ix - p.ycg * p.ycg * in.area;
    p.iyo = p.iy - p.xcg * p.xcg * in.area;
    p.ixyo = p.ixy - p.xcg * p.ycg * in.area;
    Turn(p, deltaDegrees);
    return p;
}

Properties Analyse(const std::vector<Point>& path, double deltaDegrees)
{
    Properties p = FromIntegrals(PathIntegrals(path), deltaDegrees);
    if (!p.hasArea)
        return p;
    // Integrate again about the centroid found: the transfer terms vanish.
    std::vector<Point> shifted = path;
    for (Point& q : shifted) {
        q.x -= p.xcg;
        q.y -= p.ycg;
    }
    const Integrals c = PathIntegrals(shifted);
    const double dx = c.qy / c.area, dy = c.qx / c.area;  // rounding left in the centroid
    p.xcg += dx;
    p.ycg += dy;
    p.ixo = c.ix - dy * dy * c.area;
    p.iyo = c.iy - dx * dx * c.area;
    p.ixyo = c.ixy - dx * dy * c.area;
    Turn(p, deltaDegrees);
    return p;
}

namespace {
void Turn(Properties& p, double deltaDegrees)
{
    const double diff = p.ixo - p.iyo;
    const double size = std::abs(p.ixo) + std::abs(p.iyo);
    p.theta = std::abs(diff) <= 1e-9 * size ? 45.0 : std::atan(-2 * p.ixyo / diff) / 2 * 180 / kPi;
    const double phi = p.theta + deltaDegrees;
    const double c = std::cos(phi * kPi / 180), s = std::sin(phi * kPi / 180);
    const double s2 = std::sin(phi * 2 * kPi / 180), c2 = std::cos(phi * 2 * kPi / 180);
    p.ixp = p.ixo * c * c + p.iyo * s * s - p.ixyo * s2;
    p.iyp = p.ixo * s * s + p.iyo * c * c + p.ixyo * s2;
    p.ixyp = diff / 2 * s2 + p.ixyo * c2;
    p.j = p.ixp + p.iyp;
}
}  // namespace

namespace {

double Cross(const Point& o, const Point& a, const Point& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

PathCheck CheckPath(const std::vector<Point>& path)
{
    const Integrals in = PathIntegrals(path);
    double extent = 0.0;
    for (const Point& p : path)
        extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
    // An area below 1e-12 of the extent squared is rounding of a path that encloses nothing.
    if (!std::isfinite(in.area) || std::abs(in.area) <= 1e-12 * extent * extent)
        return {PathFault::NoArea};
    struct Segment {
        Point a, b;
        double minX, maxX, minY, maxY;
        int number;
    };
    std::vector<Segment> segments;
    const std::size_t n = path.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = path[i];
        const Point& b = path[(i + 1) % n];
        if (a == b)
            continue;
        segments.push_back({a, b, std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y),
                            static_cast<int>(i + 1)});
    }
    const double tol = 1e-9 * extent * extent;
    if (segments.size() < 2)
        return {};
    // Pairs are tried only where their boxes share a cell of a grid laid over the section: the
    // cell about as long as the median segment, grown until the boxes cover at most 8 cells a
    // segment.  An outline of n segments then costs about n log n (the sort of the lengths),
    // long digitised edges and curves alike, rather than a test of every pair.
    double minX = segments[0].minX, maxX = segments[0].maxX, minY = segments[0].minY, maxY = segments[0].maxY;
    std::vector<double> lengths;
    lengths.reserve(segments.size());
    for (const Segment& g : segments) {
        minX = std::min(minX, g.minX);
        maxX = std::max(maxX, g.maxX);
        minY = std::min(minY, g.minY);
        maxY = std::max(maxY, g.maxY);
        lengths.push_back(std::max(g.maxX - g.minX, g.maxY - g.minY));
    }
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2), lengths.end());
    const double span = std::max(maxX - minX, maxY - minY);
    double cell = std::max(lengths[lengths.size() / 2], span / 4096.0);
    if (!(cell > 0) || !std::isfinite(cell))
        cell = span > 0 && std::isfinite(span) ? span : 1.0;
    struct CellRange {
        long long x0, x1, y0, y1;
    };
    std::vector<CellRange> ranges(segments.size());
    const auto place = [&](double size) {
        double total = 0;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& g = segments[i];
            CellRange& r = ranges[i];
            r.x0 = static_cast<long long>(std::floor((g.minX - minX) / size));
            r.x1 = static_cast<long long>(std::floor((g.maxX - minX) / size));
            r.y0 = static_cast<long long>(std::floor((g.minY - minY) / size));
            r.y1 = static_cast<long long>(std::floor((g.maxY - minY) / size));
            total += static_cast<double>(r.x1 - r.x0 + 1) * static_cast<double>(r.y1 - r.y0 + 1);
        }
        return total;
    };
    while (place(cell) > 8.0 * static_cast<double>(segments.size()) && cell < span)
        cell *= 2;
    // Each cell's segments, as (cell, segment) pairs sorted by cell.
    const long long columns = static_cast<long long>(std::floor(span / cell)) + 2;
    std::vector<std::pair<long long, std::uint32_t>> entries;
    for (std::size_t i = 0; i < segments.size(); ++i)
        for (long long x = ranges[i].x0; x <= ranges[i].x1; ++x)
            for (long long y = ranges[i].y0; y <= ranges[i].y1; ++y)
                entries.emplace_back(y * columns + x, static_cast<std::uint32_t>(i));
    std::sort(entries.begin(), entries.end());
    PathCheck found;
    const auto remember = [&found](int a, int b) {
        const int first = std::min(a, b), second = std::max(a, b);
        if (found.fault == PathFault::None || std::pair(first, second) < std::pair(found.first, found.second))
            found = {PathFault::Crossing, first, second};
    };
    for (std::size_t from = 0; from < entries.size();) {
        std::size_t to = from;
        while (to < entries.size() && entries[to].first == entries[from].first)
            ++to;
        const long long cellX = entries[from].first % columns, cellY = entries[from].first / columns;
        for (std::size_t i = from; i < to; ++i)
            for (std::size_t k = i + 1; k < to; ++k) {
                const std::uint32_t si = entries[i].second, ti = entries[k].second;
                // A pair is tried once: in the lowest cell that both boxes cover.
                if (std::max(ranges[si].x0, ranges[ti].x0) != cellX || std::max(ranges[si].y0, ranges[ti].y0) != cellY)
                    continue;
                const Segment& s = segments[si];
                const Segment& t = segments[ti];
                if (t.minX > s.maxX || t.maxX < s.minX || t.minY > s.maxY || t.maxY < s.minY)
                    continue;
                const double o1 = Cross(s.a, s.b, t.a), o2 = Cross(s.a, s.b, t.b);
                const double o3 = Cross(t.a, t.b, s.a), o4 = Cross(t.a, t.b, s.b);
                const bool apart1 = std::abs(o1) > tol && std::abs(o2) > tol && (o1 < 0) != (o2 < 0);
                const bool apart2 = std::abs(o3) > tol && std::abs(o4) > tol && (o3 < 0) != (o4 < 0);
                if (apart1 && apart2)
                    remember(s.number, t.number);
            }
        from = to;
    }
    return found;
}

ReadSection ReadSectionFile(std::string_view text)
{
    ReadSection r;
    std::size_t pos = 0;
    const auto line = [&] {
        std::size_t end = pos;
        while (end < text.size() && !IsLineEnd(text[end]))
            ++end;
        const std::string_view l = text.substr(pos, end - pos);
        pos = SkipLineEnd(text, end);
        return l;
    };
    r.headerOk = line() == kHeader;
    if (!r.headerOk)
        return r;
    line();
    const auto separator = [](char c) { return c == ',' || IsFieldBlank(c) || IsLineEnd(c); };
    std::optional<double> x;
    while (pos < text.size()) {
        while (pos < text.size() && separator(text[pos]))
            ++pos;
        if (pos >= text.size())
            break;
        const std::size_t begin = pos;
        while (pos < text.size() && !separator(text[pos]))
            ++pos;
        const double v = ToNumber(text.substr(begin, pos - begin));
        if (!x) {
            x = v;
            continue;
        }
        if (r.points.size() == kMaxPoints) {
            r.cut = true;
            break;
        }
        r.points.push_back({*x, v});
        x.reset();
    }
    return r;
}

std::vector<std::string> SavedRows(const std::vector<std::pair<std::string, std::string>>& cells)
{
    std::vector<std::string> lines;
    bool lastZero = true;
    // A cell is written as typed unless its text holds a separator of the file (a thousands
    // comma, a blank): then as the number the grid reads in it, so the file reads back the same.
    const auto written = [](const std::string& text) {
        if (text.find_first_of(", \t\r\n") == std::string::npos)
            return text;
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, ToNumber(text));
        return error == std::errc() ? std::string(buffer, end) : std::string("0");
    };
    for (const auto& [x, y] : cells) {
        const bool zero = ToNumber(x) == 0 && ToNumber(y) == 0;
        if (!zero || !lastZero)
            lines.push_back(written(x) + "," + written(y));
        lastZero = zero;
    }
    return lines;
}

std::string SectionFileText(const std::vector<std::string>& lines)
{
    std::string text = std::string(kHeader) + "\r\nX,Y\r\n0,0\r\n";
    for (const std::string& l : lines)
        text += l + "\r\n";
    return text;
}

std::string GeneratedLine(const Point& p)
{
    return FormatNumber(p.x, "0.000000") + "," + FormatNumber(p.y, "0.000000");
}

namespace {

constexpr double kDegree = 0.017453292519944444;
constexpr double kMaxSteps = 1000;

bool Positive(double v) { return std::isfinite(v) && v > 0; }

// A count of points or steps: a whole number from `least` to kMaxSteps.
bool Count(double n, double least) { return std::isfinite(n) && n >= least && n <= kMaxSteps && n == std::floor(n); }

void CircleArc(std::vector<Point>& out, double cx, double cy, double r, int n, double sign)
{
    for (int i = 0; i <= n; ++i) {
        const double a = sign * i * (360.0 / n) * kDegree;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
}

template <typename T>
std::optional<T> Refuse(std::string* why, const char* text)
{
    if (why)
        *why = text;
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Point>> Circle(double cx, double cy, double r, double n, std::string* why)
{
    using R = std::vector<Point>;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !Positive(r))
        return Refuse<R>(why, "The radius must be greater than 0.");
    if (!Count(n, 3))
        return Refuse<R>(why, "The number of points must be a whole number from 3 to 1000.");
    std::vector<Point> out;
    CircleArc(out, cx, cy, r, static_cast<int>(n), -1);
    return out;
}

std::optional<std::vector<Point>> HollowCircle(double cx, double cy, double outside, double inside, double n,
                                               std::string* why)
{
    using R = std::vector<Point>;
    if (!Positive(outside) || !Positive(inside) || !(inside < outside))
        return Refuse<R>(why, "The inside radius must be greater than 0 and less than the outside radius.");
    auto out = Circle(cx, cy, outside, n, why);
    if (out)
        CircleArc(*out, cx, cy, inside, static_cast<int>(n), +1);
    return out;
}

std::optional<std::vector<Point>> RectangularTubing(double h, double w, double t, double k, double n,
                                                    std::string* why)
{
    using R = std::vector<Point>;
    if (!Positive(h) || !Positive(w) || !Positive(t) || !(2 * t < std::min(h, w)))
        return Refuse<R>(why, "Height and width must be greater than twice the wall thickness, and the wall greater than 0.");
    const double ro = k * t;
    if (!std::isfinite(k) || k < 1 || !(2 * ro <= std::min(h, w)))
        return Refuse<R>(why, "Outside radius/t must be at least 1, and the outside radius at most half the height and the width.");
    if (!Count(n, 1))
        return Refuse<R>(why, "Points/Radius must be a whole number from 1 to 1000.");
    const double ri = ro - t;
    const int steps = static_cast<int>(n);
    std::vector<Point> out;
    const auto arc = [&](double cx, double cy, double r, double from, double to) {
        for (int i = 0; i <= steps; ++i) {
            const double a = (from + (to - from) * i / steps) * kPi / 180;
            out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
        }
    };
    out.push_back({0, ro});
    out.push_back({0, h - ro});
    arc(ro, h - ro, ro, 180, 90);
    out.push_back({w - ro, h});
    arc(w - ro, h - ro, ro, 90, 0);
    out.push_back({w, ro});
    arc(w - ro, ro, ro, 0, -90);
    out.push_back({ro, 0});
    arc(ro, ro, ro, -90, -180);
    out.push_back({t, ro});
    arc(ro, ro, ri, 180, 270);
    out.push_back({w - ro, t});
    arc(w - ro, ro, ri, 270, 360);
    out.push_back({w - t, h - ro});
    arc(w - ro, h - ro, ri, 0, 90);
    out.push_back({ro, h - t});
    arc(ro, h - ro, ri, 90, 180);
    out.push_back({t, ro});
    out.push_back({0, ro});
    return out;
}

}  // namespace vantrel::sections
