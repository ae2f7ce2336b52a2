#include "core/blowers.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>
#include <gtest/gtest.h>

using namespace vantrel::blowers;
using vantrel::Units;
namespace units = vantrel::units;

namespace {

// A wheel with closed-form curves at 1725 rpm: SP = 2 - 1e-6 q^2 (free delivery 1414.21 cfm),
// power = 0.1 + 1e-4 q.
Wheel Parabolic()
{
    Wheel w;
    w.name = "test";
    w.pressure = {0, 0, -1e-6, 0, 2};
    w.power = {0, 0, 0, 1e-4, 0.1};
    return w;
}

}  // namespace

TEST(Blowers, OperatingPointMatchesTheClosedForm)
{
    // System SP (q/Q)^2 meets 2 - 1e-6 q^2 at q = sqrt(2 / (SP/Q^2 + 1e-6)).
    struct Case {
        double q, sp;
    };
    for (const Case c : {Case{1000, 1}, Case{1000, 3}, Case{400, 0.5}, Case{2500, 2}}) {
        const double meet = std::sqrt(2 / (c.sp / (c.q * c.q) + 1e-6));
        const std::optional<Selection> s = Select(Parabolic(), c.q, c.sp);
        ASSERT_TRUE(s) << c.q << " cfm " << c.sp << " in";
        EXPECT_GT(s->q1725, meet);
        EXPECT_LE(s->q1725, meet + 0.0101);
        const double ratio = c.q / meet;   // N / 1725
        EXPECT_NEAR(s->rpm, 1725 * ratio, 1725 * ratio * 2e-5);
        EXPECT_NEAR(s->power, (0.1 + 1e-4 * meet) * ratio * ratio * ratio, 1e-3);
        // Free delivery 1414.21 cfm at 1725 rpm, scaled by the speed (to the 0.1 cfm step).
        EXPECT_NEAR(s->maxFlow, std::sqrt(2e6) * ratio, 0.11 * ratio);
        // The curves at the new speed pass through the required point.
        EXPECT_NEAR(PressureAtSpeed(Parabolic(), s->rpm, c.q), c.sp, 1e-3 * c.sp);
    }
}

TEST(Blowers, CurvesThatNeverMeetGiveNoPoint)
{
    Wheel rising = Parabolic();
    rising.pressure = {0, 0, 0, 1e-3, 2};   // rises and never reaches zero
    EXPECT_FALSE(Select(rising, 1000, 1e-9));
    Wheel dead = Parabolic();
    dead.pressure = {0, 0, 0, 0, -1};       // no pressure at any flow
    EXPECT_FALSE(Select(dead, 1000, 1));
    EXPECT_FALSE(Select(Parabolic(), 0, 1));
    EXPECT_FALSE(Select(Parabolic(), -5, 1));
    EXPECT_FALSE(Select(Parabolic(), 1000, -1));
    EXPECT_FALSE(Select(Parabolic(), NAN, 1));
    // The system curve is above the wheel's already at 1 cfm: the meeting lies below the search.
    EXPECT_FALSE(Select(Parabolic(), 1000, 3e38));
}

TEST(Blowers, TableStepsAndRows)
{
    EXPECT_EQ(TableStep(100, Units::US), 5);
    EXPECT_EQ(TableStep(130, Units::US), 10);
    EXPECT_EQ(TableStep(300, Units::US), 20);
    EXPECT_EQ(TableStep(700, Units::US), 50);
    EXPECT_EQ(TableStep(3000, Units::US), 150);
    EXPECT_NEAR(TableStep(130, Units::SI), 8.476372112736, 1e-11);
    EXPECT_NEAR(TableStep(3000, Units::SI), 3 * 42.38186056368, 1e-6);
    // In SI units the steps are round in m3/s as the table shows them.
    for (const auto& [qMax, m3s] : {std::pair{130.0, 0.004}, {300.0, 0.008}, {700.0, 0.02}, {3000.0, 0.06}})
        EXPECT_NEAR(units::ToSi(units::kAirFlowBlowerM3s, TableStep(qMax, Units::SI)), m3s, 1e-15) << qMax;
    // A free delivery of 130 cfm: rows 0, 10 ... 130 (14) and the free-delivery row.
    Selection s{.q1725 = 100, .rpm = 1725, .power = 0, .maxFlow = 130, .freeDeliveryFound = true};
    const std::vector<Row> rows = CurveTable(Parabolic(), s, Units::US);
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[13].flow, 130);
    EXPECT_EQ(rows[14].pressure, 0);
    s.maxFlow = 1e30;   // far beyond any wheel: still a short table
    EXPECT_LT(CurveTable(Parabolic(), s, Units::US).size(), 30u);
}

TEST(Blowers, AxisScale)
{
    EXPECT_NEAR(AxisMaximum(0.55), 0.6, 1e-12);
    EXPECT_NEAR(AxisMaximum(1.1), 1.2, 1e-12);
    EXPECT_NEAR(AxisMaximum(2.2), 2.5, 1e-12);
    EXPECT_NEAR(AxisMaximum(480), 500, 1e-12);
    EXPECT_NEAR(AxisMaximum(150000), 160000, 1e-9);
}

TEST(Blowers, CatalogueLines)
{
    const Catalogue cat = ParseCatalogue(
        "heading, skipped\r\n"
        "10 x 8,0,0,-1e-6,0,2,0,0,0,1e-4,0.1\r\n"
        "\r\n"
        "bad line,1,2\n"
        "letters,a,0,0,0,0,0,0,0,0,0\n"
        "9 x 7, 0, 0, -2E-6, 0, 1.5, 0, 0, 0, 2e-4, 0.05\n");
    ASSERT_EQ(cat.wheels.size(), 2u);
    EXPECT_EQ(cat.wheels[0].name, "10 x 8");
    EXPECT_EQ(cat.wheels[1].pressure[2], -2e-6);
    EXPECT_EQ(cat.wheels[1].power[4], static_cast<float>(0.05));
    EXPECT_EQ(cat.badLines, 2);
    EXPECT_EQ(cat.wheels[0].firstFlow, 0);
    // An eleventh number is the flow where the published curve begins; it cannot be negative.
    const Catalogue ranged = ParseCatalogue("heading\n12 x 9,0,0,-1e-6,0,2,0,0,0,1e-4,0.1,800\n"
                                            "13 x 9,0,0,-1e-6,0,2,0,0,0,1e-4,0.1,-1\n");
    ASSERT_EQ(ranged.wheels.size(), 1u);
    EXPECT_EQ(ranged.wheels[0].firstFlow, 800);
    EXPECT_EQ(ranged.badLines, 1);
    EXPECT_TRUE(ParseCatalogue("").wheels.empty());
    EXPECT_TRUE(ParseCatalogue("only a heading\n").wheels.empty());
}

TEST(Blowers, TableAndSelectionOfAWheelWhoseCurveBeginsRightOfShutOff)
{
    Wheel w = Parabolic();
    w.firstFlow = 510;   // cfm at 1725 rpm
    // Meeting at 1000 cfm and 1725 rpm: on the published curve.
    const std::optional<Selection> on = Select(w, 1000, 1);
    ASSERT_TRUE(on);
    EXPECT_FALSE(on->beforeFirstFlow);
    // Free delivery 1414 cfm, step 50: a row at 510 cfm, then 550, 600 ... 1400 and the last.
    const std::vector<Row> rows = CurveTable(w, *on, Units::US);
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_NEAR(rows[0].flow, 510 * on->rpm / 1725, 1e-9);
    EXPECT_EQ(rows[1].flow, 550);
    EXPECT_EQ(rows[18].flow, 1400);
    // 1000 cfm at 3 in H2O meets the curve at 707 cfm, left of a curve that begins at 800 cfm.
    w.firstFlow = 800;
    const std::optional<Selection> left = Select(w, 1000, 3);
    ASSERT_TRUE(left);
    EXPECT_TRUE(left->beforeFirstFlow);
    EXPECT_NEAR(FirstFlowAtSpeed(w, left->rpm), 800 * 1000 / left->q1725, 1e-9);
}

namespace {

std::string SourceFile(const std::string& path)
{
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct SourcePoint {
    std::string wheel;
    double rpm, cfm, inH2o, hp;
};

// The published points the shipped wheels are fitted to, as the Modelica Buildings Library's
// records state them (m3/s, Pa, W at the fan's speed), in cfm, in H2O and hp by the definitions
// of the units: 1 cfm = 0.3048^3/60 m3/s, 1 in H2O = 0.0254 m x 1000 kg/m3 x 9.80665 m/s2,
// 1 hp = 550 ft lbf/s.
std::vector<SourcePoint> PublishedPoints()
{
    const double m3sPerCfm = 0.3048 * 0.3048 * 0.3048 / 60;
    const double paPerInH2o = 0.0254 * 1000 * 9.80665;
    const double wPerHp = 0.3048 * 0.45359237 * 9.80665 * 550;
    std::vector<SourcePoint> points;
    std::istringstream in(SourceFile("data/tools/blower_tables/bidw_double_width.csv"));
    std::string line;
    for (int i = 0; std::getline(in, line); ++i) {
        if (i < 2 || line.empty())
            continue;   // the source and the column headings
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');)
            f.push_back(v);
        if (f.size() != 6)
            continue;
        points.push_back({f[0], std::stod(f[2]), std::stod(f[3]) / m3sPerCfm, std::stod(f[4]) / paPerInH2o,
                          std::stod(f[5]) / wPerHp});
    }
    return points;
}

}  // namespace

TEST(Blowers, ShippedWheelsFollowTheirPublishedPoints)
{
    // Every wheel of both catalogues, at the speed of its published curve, gives the published
    // static pressure within 2 % of the curve's highest pressure and the published shaft power
    // within 2 % of the point's power, from the first published point to free delivery; its
    // curve begins at the first published point.
    const std::vector<SourcePoint> points = PublishedPoints();
    ASSERT_EQ(points.size(), 39u);
    std::map<std::string, double> peak;
    for (const SourcePoint& p : points)
        peak[p.wheel] = std::max(peak[p.wheel], p.inH2o);
    for (const char* file : {"data/BLOWERS.dat", "data/BLOWERS2.dat"}) {
        const Catalogue cat = ParseCatalogue(SourceFile(file));
        EXPECT_EQ(cat.badLines, 0) << file;
        ASSERT_EQ(cat.wheels.size(), peak.size()) << file;
        for (const Wheel& w : cat.wheels) {
            ASSERT_TRUE(peak.count(w.name)) << w.name;
            bool first = true;
            for (const SourcePoint& p : points) {
                if (p.wheel != w.name)
                    continue;
                if (first) {
                    EXPECT_NEAR(FirstFlowAtSpeed(w, p.rpm), p.cfm, 1e-6 * p.cfm) << w.name;
                    first = false;
                }
                EXPECT_NEAR(PressureAtSpeed(w, p.rpm, p.cfm), p.inH2o, 0.02 * peak[w.name]) << w.name << " " << p.cfm;
                EXPECT_NEAR(PowerAtSpeed(w, p.rpm, p.cfm), p.hp, 0.02 * p.hp) << w.name << " " << p.cfm;
            }
        }
    }
}

TEST(Blowers, ShippedWheelsRunAtTheirPublishedSpeedForAPublishedPoint)
{
    // A required point taken from a wheel's published curve is met at that curve's speed within
    // 1 % and with its published power within 2 %.
    const Catalogue cat = ParseCatalogue(SourceFile("data/BLOWERS.dat"));
    for (const SourcePoint& p : PublishedPoints()) {
        if (p.inH2o == 0)
            continue;   // free delivery: no system curve through it
        const auto w = std::find_if(cat.wheels.begin(), cat.wheels.end(), [&](const Wheel& x) { return x.name == p.wheel; });
        ASSERT_NE(w, cat.wheels.end()) << p.wheel;
        const std::optional<Selection> s = Select(*w, p.cfm, p.inH2o);
        ASSERT_TRUE(s) << p.wheel << " " << p.cfm;
        EXPECT_NEAR(s->rpm, p.rpm, 0.01 * p.rpm) << p.wheel << " " << p.cfm;
        EXPECT_NEAR(s->power, p.hp, 0.02 * p.hp) << p.wheel << " " << p.cfm;
    }
}
