#include "core/fluidpower.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::fluidpower;

// Reference values from tests/data/gen_fluidpower_refs.py (python3-sympy, python3-fluids): the
// buckling equation E I y'' + P y = 0 solved for each pair of end conditions, pipe pressures
// from the thin-wall balance, the ASME design equation with Y = 0.4 and Lame's solution, and
// cylinder figures worked in SI units and the unit definitions of fluids.constants.

TEST(RodBuckling, EulerLoadMatchesTheBucklingEquationForEachEndCondition)
{
    // K = pi / (k L) of the smallest root: pinned-pinned 1, fixed-free 2, fixed-fixed 0.5,
    // fixed-pinned 0.699156 (tan kL = kL); the window's 0.7 is the rounded published factor.
    struct Case {
        double e, d, length, k, expected, tolerance;
    };
    const Case cases[] = {
        {29e6, 1, 1000, 1.0, 14.0497, 1e-4},      {29e6, 1, 1000, 2.0, 3.51243, 1e-4},
        {29e6, 1, 1000, 0.5, 56.1989, 1e-4},      {29e6, 1, 1000, 0.7, 28.7422, 0.003},
        {29e6, 1, 12, 1.0, 97567.5, 1e-5},        {29e6, 1, 12, 0.5, 390270, 1e-5},
        {199587, 25.4, 25400, 1.0, 62.3834, 1e-4}, {199587, 25.4, 25400, 2.0, 15.5959, 1e-4},
        {199587, 25.4, 25400, 0.5, 249.534, 1e-4},
    };
    for (const Case& c : cases) {
        const auto p = EulerRodLoad(c.e, c.d, c.k, c.length);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(*p / c.expected, 1.0, c.tolerance) << "L " << c.length << " K " << c.k;
    }
}

TEST(RodBuckling, NoLoadWithoutARodALengthOrAModulus)
{
    for (const auto& [e, d, k, l] : {std::array{0.0, 1.0, 1.0, 10.0}, std::array{29e6, 0.0, 1.0, 10.0},
                                     std::array{29e6, 1.0, 0.0, 10.0}, std::array{29e6, 1.0, 1.0, 0.0},
                                     std::array{29e6, -1.0, 1.0, 10.0}, std::array{29e6, 1.0, 1.0, -10.0},
                                     std::array{29e6, 1.0, 1.0, std::nan("")}})
        EXPECT_FALSE(EulerRodLoad(e, d, k, l).has_value()) << e << ' ' << d << ' ' << k << ' ' << l;
    // A rod of a single-precision length far beyond any practical stroke still gives a finite,
    // tiny load rather than nan or inf.
    const auto far = EulerRodLoad(29e6, 1, 3, 3e38);
    ASSERT_TRUE(far.has_value());
    EXPECT_TRUE(std::isfinite(*far));
}

TEST(PipePressure, EachFormulaMatchesItsDerivation)
{
    struct Case {
        double d, t, s, barlow, boardman, lame;
    };
    const Case cases[] = {
        {2.375, 0.154, 50000, 6484.2105, 6838.9733, 6900.6369},  // NPS 2, schedule 40
        {8.625, 0.322, 42000, 3136.0, 3232.5454, 3252.7257},     // NPS 8, X42 line pipe
        {60.3, 3.91, 50000, 6484.2454, 6839.0121, 6900.6762},    // the same pipe in mm, kPa
        {1.0, 0.25, 30000, 15000.0, 18750.0, 18000.0},           // a thick wall: Di = D / 2
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(*BurstPressure(BurstFormula::Barlow, c.d, c.t, c.s), c.barlow, 1e-3) << c.d;
        EXPECT_NEAR(*BurstPressure(BurstFormula::Boardman, c.d, c.t, c.s), c.boardman, 1e-3) << c.d;
        EXPECT_NEAR(*BurstPressure(BurstFormula::Lame, c.d, c.t, c.s), c.lame, 1e-3) << c.d;
    }
}

TEST(PipePressure, NoPressureForAWallThatIsNotAPipe)
{
    for (BurstFormula f : {BurstFormula::Barlow, BurstFormula::Boardman, BurstFormula::Lame}) {
        EXPECT_FALSE(BurstPressure(f, 0, 0.1, 50000));
        EXPECT_FALSE(BurstPressure(f, 2, 0, 50000));
        EXPECT_FALSE(BurstPressure(f, 2, -0.1, 50000));
        EXPECT_FALSE(BurstPressure(f, -2, 0.1, 50000));
        EXPECT_FALSE(BurstPressure(f, 2, 0.1, -50000));
        EXPECT_FALSE(BurstPressure(f, 2, 1.0, 50000));  // a solid bar: no bore left
        EXPECT_FALSE(BurstPressure(f, 2, 1.5, 50000));  // a wall thicker than the radius
    }
}

TEST(Cylinders, ResultsAgreeWithTheWorkedSiAndUnitDefinitions)
{
    struct Case {
        Medium medium;
        Units units;
        CylinderInputs in;
        double expected[8];  // extend area, force, volume, flow; retract the same
        double tolerance;
    };
    const Case cases[] = {
        {Medium::Hydraulic, Units::US, {1, 0.5, 100, 12, 10, 10},
         {0.7854, 78.53982, 0.0408, 0.034, 0.58905, 58.90486, 0.0306, 0.0255}, 1e-4},
        {Medium::Hydraulic, Units::US, {4, 1.75, 2000, 24, 120, 120},
         {12.56637, 25132.74123, 1.3056, 6.52798, 10.16109, 20322.17748, 1.0557, 5.27849}, 1e-4},
        {Medium::Hydraulic, Units::SI, {25, 12, 100, 12, 1000, 1000},
         {490.873852, 4908.738521, 0.00589, 0.490874, 377.776517, 3777.765166, 0.004533, 0.377777}, 1e-3},
        // Free air: the program takes the atmosphere as 14.7 psi, the reference as 14.6959.
        {Medium::Pneumatic, Units::US, {2, 0.625, 100, 12, 600, 600},
         {3.14159, 314.15927, 0.02182, 8.51349, 2.8348, 283.47965, 0.01969, 7.6821}, 1e-3},
        {Medium::Pneumatic, Units::SI, {25, 12, 6, 100, 1000, 1000},
         {490.873852, 294.524311, 0.049087, 3.436117, 377.776517, 226.66591, 0.037778, 2.644436}, 1e-4},
    };
    for (const Case& c : cases) {
        const CylinderResult r = Cylinder(c.medium, c.units, c.in);
        const std::optional<double> got[8] = {r.extend.area,  r.extend.force,  r.extend.volume,  r.extend.flow,
                                              r.retract.area, r.retract.force, r.retract.volume, r.retract.flow};
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(got[i].has_value()) << i;
            EXPECT_NEAR(*got[i] / c.expected[i], 1.0, c.tolerance) << "bore " << c.in.bore << " result " << i;
        }
    }
}

TEST(Cylinders, ZeroGivesZeroAndImpossibleSizesGiveNothing)
{
    const CylinderResult zero = Cylinder(Medium::Hydraulic, Units::US, {});
    EXPECT_EQ(zero.extend.area, 0.0);
    EXPECT_EQ(zero.retract.flow, 0.0);
    // A rod wider than the bore leaves no annulus: the extend stroke stands, the retract is empty.
    const CylinderResult wide = Cylinder(Medium::Hydraulic, Units::US, {1, 2, 100, 12, 10, 10});
    EXPECT_NEAR(*wide.extend.force, 78.54, 0.01);
    EXPECT_FALSE(wide.retract.area || wide.retract.force || wide.retract.volume || wide.retract.flow);
    // Negative diameters: nothing; a negative pressure, stroke or speed empties its own results.
    const CylinderResult negative = Cylinder(Medium::Pneumatic, Units::SI, {-25, 12, 6, 100, 1000, 1000});
    EXPECT_FALSE(negative.extend.area || negative.retract.area);
    const CylinderResult minus = Cylinder(Medium::Pneumatic, Units::US, {2, 0.5, -100, -12, -600, 600});
    EXPECT_TRUE(minus.extend.area && !minus.extend.force && !minus.extend.volume && !minus.extend.flow);
    EXPECT_FALSE(minus.retract.flow);  // the compression ratio is negative below a vacuum
}

TEST(Cylinders, CompressionRatioIsAbsoluteOverAtmospheric)
{
    EXPECT_DOUBLE_EQ(CompressionRatio(Units::SI, 6), 7.0);
    // The program rounds the atmosphere to 14.7 psi (fluids.constants: 14.6959).
    EXPECT_NEAR(CompressionRatio(Units::US, 100), (100 + 14.6959) / 14.6959, 3e-3);
}
