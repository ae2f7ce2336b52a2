#include "core/moment.h"
#include "core/sections.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace vantrel::sections;

namespace {

constexpr double kPiExact = 3.14159265358979323846;

Properties Of(const std::vector<Point>& rows, double delta = 0)
{
    return Analyse(ClosedPath(rows), delta);
}

// A rectangle x0..x1 by y0..y1, clockwise from its lower-left corner (a solid), or
// counter-clockwise (a void).
std::vector<Point> Box(double x0, double y0, double x1, double y1, bool solid = true)
{
    if (solid)
        return {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

std::vector<Point> Join(std::vector<Point> a, const std::vector<Point>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(SectionProperties, RectangleAndTriangleAgreeWithClosedForms)
{
    // A 4 by 2 rectangle from the origin: b h^3 / 3 about its edge, b h^3 / 12 about its
    // centroid, Ixy = A x y about the origin.
    const Properties r = Of({{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}});
    ASSERT_TRUE(r.hasArea);
    EXPECT_DOUBLE_EQ(r.area, 8);
    EXPECT_DOUBLE_EQ(r.xcg, 2);
    EXPECT_DOUBLE_EQ(r.ycg, 1);
    EXPECT_NEAR(r.ix, 32.0 / 3, 1e-12);
    EXPECT_NEAR(r.iy, 128.0 / 3, 1e-12);
    EXPECT_NEAR(r.ixy, 16, 1e-12);
    EXPECT_NEAR(r.ixo, 8.0 / 3, 1e-12);
    EXPECT_NEAR(r.iyo, 32.0 / 3, 1e-12);
    EXPECT_NEAR(r.ixyo, 0, 1e-12);
    EXPECT_NEAR(r.theta, 0, 1e-12);
    EXPECT_NEAR(r.j, 40.0 / 3, 1e-12);
    // Turned 30 degrees (Mohr's circle): (Ixo + Iyo)/2 +- (Ixo - Iyo)/2 cos 60, (Ixo - Iyo)/2 sin 60.
    const Properties t = Of({{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}}, 30);
    EXPECT_NEAR(t.ixp, 14.0 / 3, 1e-9);
    EXPECT_NEAR(t.iyp, 26.0 / 3, 1e-9);
    EXPECT_NEAR(t.ixyp, -2 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(t.j, 40.0 / 3, 1e-9);

    // A right triangle with legs b = 4 along x and h = 3 along y: b h^3/36, h b^3/36, and
    // -b^2 h^2 / 72 about the centroid (Roark, Table A.1, case 4).
    const Properties tri = Of({{0, 0}, {0, 3}, {4, 0}, {0, 0}});
    EXPECT_DOUBLE_EQ(tri.area, 6);
    EXPECT_NEAR(tri.xcg, 4.0 / 3, 1e-12);
    EXPECT_NEAR(tri.ycg, 1, 1e-12);
    EXPECT_NEAR(tri.ixo, 3, 1e-12);
    EXPECT_NEAR(tri.iyo, 16.0 / 3, 1e-12);
    EXPECT_NEAR(tri.ixyo, -2, 1e-12);
    EXPECT_LT(tri.theta, 0);
    EXPECT_NEAR(tri.ixp + tri.iyp, tri.ixo + tri.iyo, 1e-12);
    // The principal moments are the ends of Mohr's circle and have no product.
    const double c = (3 + 16.0 / 3) / 2, rad = std::hypot((3 - 16.0 / 3) / 2, 2.0);
    EXPECT_NEAR(std::max(tri.ixp, tri.iyp), c + rad, 1e-9);
    EXPECT_NEAR(std::min(tri.ixp, tri.iyp), c - rad, 1e-9);
    EXPECT_NEAR(tri.ixyp, 0, 1e-9);
}

TEST(SectionProperties, DirectionCentringAndHoles)
{
    // Entered counter-clockwise the same outline is a void: every integral turns its sign.
    const Properties ccw = Of(Box(0, 0, 4, 2, false));
    EXPECT_DOUBLE_EQ(ccw.area, -8);
    EXPECT_NEAR(ccw.ixo, -8.0 / 3, 1e-12);
    EXPECT_DOUBLE_EQ(ccw.xcg, 2);

    // A square anywhere has Ixo = Iyo: theta 45 by convention.
    for (const double at : {0.0, 3.7, -12.25, 1000.1}) {
        const Properties sq = Of(Join({{0, 0}}, Join(Box(at, at / 2, at + 2, at / 2 + 2), {{0, 0}})));
        EXPECT_NEAR(sq.area, 4, 1e-9) << at;
        EXPECT_DOUBLE_EQ(sq.theta, 45) << at;
        EXPECT_NEAR(sq.ixo, 16.0 / 12, 1e-6) << at;
    }

    // A 6 by 4 plate with a centred 2 by 2 hole, joined along the x axis: (6 4^3 - 2 2^3)/12.
    const auto plate = Join(Box(0, 0, 6, 4), Join({{2, 1}}, Join(Box(2, 1, 4, 3, false), {{0, 0}})));
    const Properties p = Of(plate);
    EXPECT_NEAR(p.area, 20, 1e-12);
    EXPECT_NEAR(p.xcg, 3, 1e-12);
    EXPECT_NEAR(p.ycg, 2, 1e-12);
    EXPECT_NEAR(p.ixo, (6 * 64 - 2 * 8) / 12.0, 1e-12);
    EXPECT_NEAR(p.iyo, (4 * 216 - 2 * 8) / 12.0, 1e-12);
    EXPECT_EQ(CheckPath(ClosedPath(plate)).fault, PathFault::None);
}

TEST(SectionProperties, GeneratedCirclesTubeAndTubingAgreeWithClosedForms)
{
    // Polygons of many sides approach pi r^4 / 4; a regular n-gon inscribed in r has
    // A = n r^2 sin(2 pi / n) / 2, so the area is checked to rounding.
    const int n = 1000;
    const auto circle = Circle(1.5, -2, 4, n, nullptr);
    ASSERT_TRUE(circle);
    ASSERT_EQ(circle->size(), static_cast<size_t>(n + 1));
    EXPECT_NEAR(circle->front().x, 5.5, 1e-12);
    EXPECT_NEAR(circle->back().x, 5.5, 1e-9);
    const Properties c = Of(Join({{0, 0}}, *circle));
    EXPECT_NEAR(c.area, n * 16 * std::sin(2 * kPiExact / n) / 2, 1e-9);
    EXPECT_NEAR(c.xcg, 1.5, 1e-9);
    EXPECT_NEAR(c.ycg, -2, 1e-9);
    EXPECT_NEAR(c.ixo / (kPiExact * 256 / 4), 1, 1e-4);
    EXPECT_NEAR(c.j / (kPiExact * 256 / 2), 1, 1e-4);

    const auto tube = HollowCircle(0, 0, 4, 3.5, n, nullptr);
    ASSERT_TRUE(tube);
    const Properties t = Of(Join({{0, 0}}, *tube));
    EXPECT_NEAR(t.area / (kPiExact * (16 - 12.25)), 1, 1e-4);
    EXPECT_NEAR(t.ixo / (kPiExact * (256 - std::pow(3.5, 4)) / 4), 1, 1e-4);
    EXPECT_EQ(CheckPath(ClosedPath(Join({{0, 0}}, *tube))).fault, PathFault::None);

    // Rectangular tubing 8 x 6, wall 0.5, outside radius 0.75: the area of a rounded tube,
    // 2 t (B + H - 2 t) - (4 - pi)(Ro^2 - Ri^2) (AISC HSS section properties); the moment
    // between the sharp-cornered tube's and that less the four corner squares' share.
    const auto rt = RectangularTubing(8, 6, 0.5, 1.5, 90, nullptr);
    ASSERT_TRUE(rt);
    const Properties r = Of(Join({{0, 0}}, *rt));
    EXPECT_NEAR(r.area, 2 * 0.5 * (6 + 8 - 1) - (4 - kPiExact) * (0.75 * 0.75 - 0.25 * 0.25), 1e-4);
    EXPECT_NEAR(r.xcg, 3, 1e-9);
    EXPECT_NEAR(r.ycg, 4, 1e-9);
    EXPECT_NEAR(r.ixyo, 0, 1e-9);
    const double sharp = (6 * 512 - 5 * 343) / 12.0;
    EXPECT_LT(r.ixo, sharp);
    EXPECT_GT(r.ixo, sharp - 4 * 0.75 * 0.75 * 4 * 4);
    EXPECT_EQ(CheckPath(ClosedPath(Join({{0, 0}}, *rt))).fault, PathFault::None);
}

TEST(SectionProperties, StandardShapesAgreeWithMomentFormulas)
{
    // The angle and I outlines integrated against the closed formulas of the moment window (a
    // second method: the formulas from the handbook tables, the polygon by Green's theorem).
    using vantrel::moment::Calculate;
    using vantrel::moment::Section;
    // An angle 4 wide, 6 deep, vertical leg 0.5, horizontal leg 0.75 thick, clockwise.
    const std::vector<Point> angle = {{0, 0}, {0, 6}, {0.5, 6}, {0.5, 0.75}, {4, 0.75}, {4, 0}, {0, 0}};
    const Properties a = Of(angle);
    const auto ma = Calculate(Section::Angle, 4, 6, 0.5, 0.75);
    EXPECT_NEAR(a.area, ma.p.area, 1e-12);
    EXPECT_NEAR(6 - a.ycg, ma.p.y, 1e-12);
    EXPECT_NEAR(a.ixo, ma.p.i, 1e-10);
    // An I 4 wide, 8 deep, web 0.25, flanges 0.5.
    const std::vector<Point> ibeam = {{0, 0},      {0, 0.5},    {1.875, 0.5}, {1.875, 7.5}, {0, 7.5}, {0, 8},
                                      {4, 8},      {4, 7.5},    {2.125, 7.5}, {2.125, 0.5}, {4, 0.5}, {4, 0},
                                      {0, 0}};
    const Properties b = Of(ibeam);
    const auto mb = Calculate(Section::IBeam, 4, 8, 0.25, 0.5);
    EXPECT_NEAR(b.area, 5.75, 1e-12);
    EXPECT_NEAR(b.ixo, (2048 - 3.75 * 343) / 12, 1e-10);
    EXPECT_NEAR(b.ixo, mb.p.i, 1e-10);
    EXPECT_NEAR(b.iyo, (2 * 0.5 * 64 + 7 * std::pow(0.25, 3)) / 12, 1e-10);
}

namespace {

std::filesystem::path DataFile(const char* name)
{
    return std::filesystem::path(VANTREL_SOURCE_DIR) / "data" / name;
}

// The rows of one section of a table file, split at commas, after its heading lines.
std::vector<std::vector<std::string>> TableRows(const char* file, const std::string& section)
{
    std::ifstream in(DataFile(file));
    std::string line;
    std::vector<std::vector<std::string>> rows;
    bool inside = false;
    int skip = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inside = line == section;
            skip = 2;
            continue;
        }
        if (!inside || skip-- > 0 || line.empty())
            continue;
        std::vector<std::string> cells;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

}  // namespace

TEST(SectionProperties, WideFlangeBeamsAgreeWithTheShapesTable)
{
    // Every W shape of the AISC table drawn as a sharp-cornered I: the outline leaves out the
    // four web-to-flange fillets, so its area and moment fall short of the table's by the
    // fillets' share (up to 7 % of the area, 5 % of I), and exceed it by no more than the
    // rounding of the tabulated dimensions (1 %).
    const auto rows = TableRows("Structural_US.dat", "[STEEL W-BEAMS]");
    ASSERT_GT(rows.size(), 200u);
    for (const auto& r : rows) {
        ASSERT_GE(r.size(), 9u);
        const double d = std::stod(r[2]), tw = std::stod(r[3]), bf = std::stod(r[4]), tf = std::stod(r[5]);
        const double area = std::stod(r[6]), ix = std::stod(r[7]);
        const double l = (bf - tw) / 2, rr = (bf + tw) / 2;
        const std::vector<Point> w = {{0, 0}, {0, tf},     {l, tf},      {l, d - tf},  {0, d - tf}, {0, d},
                                      {bf, d}, {bf, d - tf}, {rr, d - tf}, {rr, tf},    {bf, tf},    {bf, 0},
                                      {0, 0}};
        const Properties p = Of(w);
        EXPECT_NEAR(p.ixo / ix, 0.98, 0.03) << r[0];
        EXPECT_NEAR(p.area / area, 0.97, 0.04) << r[0];
    }
}

TEST(SectionProperties, BadPathsGiveNoResultsNeverNaN)
{
    struct Case {
        const char* what;
        std::vector<Point> rows;
        PathFault fault;
    };
    const Case cases[] = {
        {"no points", {}, PathFault::NoArea},
        {"two points", {{0, 0}, {3, 4}}, PathFault::NoArea},
        {"repeated points", {{0, 0}, {2, 2}, {2, 2}, {2, 2}, {0, 0}}, PathFault::NoArea},
        {"a line out and back", {{0, 0}, {1, 1}, {2, 2}, {1, 1}, {0, 0}}, PathFault::NoArea},
        {"a bow tie", {{0, 0}, {0, 2}, {3, 0}, {3, 1}, {0, 0}}, PathFault::Crossing},
        {"a figure eight of equal loops", {{0, 0}, {0, 1}, {2, -1}, {2, 1}, {0, -1}, {0, 0}}, PathFault::NoArea},
        {"a repeated point in a rectangle", {{0, 0}, {0, 2}, {0, 2}, {4, 2}, {4, 0}, {0, 0}}, PathFault::None},
    };
    for (const Case& c : cases) {
        const auto path = ClosedPath(c.rows);
        EXPECT_EQ(CheckPath(path).fault, c.fault) << c.what;
        const Properties p = Analyse(path, 0);
        for (double v : {p.area, p.xcg, p.ycg, p.ix, p.iy, p.ixy, p.ixo, p.iyo, p.ixyo, p.theta, p.ixp, p.iyp, p.ixyp, p.j})
            EXPECT_TRUE(std::isfinite(v)) << c.what;
        if (!p.hasArea) {
            EXPECT_EQ(p.j, 0) << c.what;
        }
    }
    // Coordinates at the top of the single-precision range stay finite in double precision (the
    // window leaves out what its boxes cannot show).
    const Properties huge = Of({{0, 0}, {0, 3e38}, {3e38, 3e38}, {3e38, 0}, {0, 0}});
    EXPECT_TRUE(huge.hasArea);
    EXPECT_TRUE(std::isfinite(huge.j));
}

TEST(SectionProperties, SectionFileReading)
{
    const ReadSection r = ReadSectionFile("SECTION PROPERTIES\r\nX,Y\r\n0,0\r\n0,2\r\n4 2\r\n4,abc\n1e39,5\n7");
    ASSERT_TRUE(r.headerOk);
    const std::vector<Point> want = {{0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 5}};
    EXPECT_EQ(r.points, want);  // letters and out-of-range numbers read as 0; a lone X is dropped
    EXPECT_FALSE(ReadSectionFile("MOMENT OF INERTIA\r\nX,Y\r\n0,0\r\n").headerOk);
    EXPECT_FALSE(ReadSectionFile("").headerOk);
    std::string many = "SECTION PROPERTIES\nX,Y\n";
    for (size_t i = 0; i <= kMaxPoints; ++i)
        many += "1,2\n";
    const ReadSection cut = ReadSectionFile(many);
    EXPECT_TRUE(cut.cut);
    EXPECT_EQ(cut.points.size(), kMaxPoints);
    EXPECT_EQ(GeneratedLine({-1.5, 1.0 / 3}), "-1.500000,0.333333");
    // Five points and 95 origin rows: the points as typed and one origin line after the last;
    // an origin row between points stays, a leading run of origin rows goes.
    std::vector<std::pair<std::string, std::string>> grid = {{"0", "0"}, {"0", "2"}, {"4.0", "2"}, {"0", "0"},
                                                             {"4", "abc"}, {"0", "0"}};
    grid.resize(100, {"0", "0"});
    const std::vector<std::string> saved = {"0,2", "4.0,2", "0,0", "4,abc", "0,0"};
    EXPECT_EQ(SavedRows(grid), saved);
    // A number typed with a thousands comma or blanks is saved as the number the grid read, so
    // that the file gives the same points back.
    const std::vector<std::pair<std::string, std::string>> separated = {{"1,000", " 2.5"}, {"-1,234.5", "3"}};
    const std::vector<std::string> lines = SavedRows(separated);
    EXPECT_EQ(lines, (std::vector<std::string>{"1000,2.5", "-1234.5,3"}));
    const ReadSection back = ReadSectionFile(SectionFileText(lines));
    ASSERT_EQ(back.points.size(), 3u);  // the origin line, then the two points
    EXPECT_EQ(back.points[1].x, 1000);
    EXPECT_EQ(back.points[1].y, 2.5);
    EXPECT_EQ(back.points[2].x, -1234.5);
    EXPECT_EQ(SectionFileText({"1,2"}), "SECTION PROPERTIES\r\nX,Y\r\n0,0\r\n1,2\r\n");
}

TEST(SectionProperties, GeneratorsRefuseShapesThatCannotBeMade)
{
    std::string why;
    EXPECT_FALSE(Circle(0, 0, 0, 36, &why));
    EXPECT_FALSE(Circle(0, 0, 4, 2, &why));
    EXPECT_FALSE(Circle(0, 0, 4, 36.5, &why));
    EXPECT_FALSE(Circle(0, 0, 4, 1e6, &why));
    EXPECT_FALSE(HollowCircle(0, 0, 4, 4, 36, &why));
    EXPECT_FALSE(HollowCircle(0, 0, 4, -1, 36, &why));
    EXPECT_FALSE(RectangularTubing(8, 6, 3, 1.5, 18, &why));  // walls meet
    EXPECT_FALSE(RectangularTubing(8, 6, 0.5, 0.5, 18, &why));  // inside radius below 0
    EXPECT_FALSE(RectangularTubing(8, 6, 0.5, 7, 18, &why));    // corners overlap
    EXPECT_FALSE(RectangularTubing(8, 6, 0.5, 1.5, 0, &why));
    EXPECT_FALSE(why.empty());
    // Clockwise outside: a positive area for every accepted shape, as many points as asked.
    const auto c = Circle(0, 0, 4, 36, nullptr);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->size(), 37u);
    EXPECT_NEAR((*c)[9].y, -4, 1e-12);  // a quarter turn clockwise from (4, 0)
    const auto t = RectangularTubing(8, 6, 0.5, 1.5, 18, nullptr);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->size(), 2u + 8 * 19 + 3 + 4 + 2);
    EXPECT_EQ(t->front(), (Point{0, 0.75}));
    EXPECT_EQ(t->back(), (Point{0, 0.75}));
}

// The crossing check against trying every pair of segments, on random paths (which mostly
// cross) and on digitised outlines with a crossing put in: the same answer and the same first
// crossing pair.
TEST(SectionProperties, CrossingCheckFindsWhatEveryPairFinds)
{
    const auto everyPair = [](const std::vector<Point>& path) {
        PathCheck best;
        const std::size_t n = path.size();
        double extent = 0;
        for (const Point& p : path)
            extent = std::max({extent, std::abs(p.x), std::abs(p.y)});
        const double tol = 1e-9 * extent * extent;
        const auto cross = [](const Point& o, const Point& a, const Point& b) {
            return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
        };
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t k = i + 1; k < n; ++k) {
                const Point &a = path[i], &b = path[(i + 1) % n], &c = path[k], &d = path[(k + 1) % n];
                if (a == b || c == d)
                    continue;
                const double o1 = cross(a, b, c), o2 = cross(a, b, d), o3 = cross(c, d, a), o4 = cross(c, d, b);
                if (std::abs(o1) > tol && std::abs(o2) > tol && (o1 < 0) != (o2 < 0) && std::abs(o3) > tol &&
                    std::abs(o4) > tol && (o3 < 0) != (o4 < 0))
                    return PathCheck{PathFault::Crossing, static_cast<int>(i + 1), static_cast<int>(k + 1)};
            }
        return best;
    };
    unsigned seed = 99;
    const auto next = [&seed] { return static_cast<double>((seed = seed * 1103515245u + 12345u) >> 16 & 0x3ff); };
    for (int round = 0; round < 200; ++round) {
        std::vector<Point> path;
        const int count = 4 + static_cast<int>(next()) % 40;
        if (round % 2 == 0) {
            for (int k = 0; k < count; ++k)
                path.push_back({next() / 100, next() / 100});
        } else {
            // A digitised rectangle, one of its points pulled across the far side.
            for (int k = 0; k < count; ++k)
                path.push_back({0, 5.0 * k / count});
            path.push_back({8, 5});
            path.push_back({8, 0});
            path[static_cast<std::size_t>(next()) % path.size()].x = round % 4 == 1 ? 9 : 0.5;
        }
        path = ClosedPath(path);
        const PathCheck expected = everyPair(path);
        if (expected.fault == PathFault::None && CheckPath(path).fault == PathFault::NoArea)
            continue;  // encloses nothing: said before any crossing is looked for
        const PathCheck got = CheckPath(path);
        if (got.fault == PathFault::NoArea)
            continue;
        EXPECT_EQ(got.fault, expected.fault) << round;
        EXPECT_EQ(got.first, expected.first) << round;
        EXPECT_EQ(got.second, expected.second) << round;
    }
}
