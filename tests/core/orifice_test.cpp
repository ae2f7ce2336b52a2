#include "core/orifice.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::orifice;

// Reference flows from tests/data/gen_fluidpower_refs.py: Q = Cd A sqrt(2 dp / rho) with
// standard air (0.075 lb/ft3 = 1.20138 kg/m3) and an inch of water of 248.8437 Pa (water at
// 60 F, IAPWS-97), converted with fluids.constants.  The program's 4005 ft/min per sqrt(in WC)
// is the rounded standard-air velocity, so the two agree to within 0.05 %.
TEST(Orifice, FlowMatchesTheOrificeEquationForStandardAir)
{
    struct Case {
        Units units;
        double d, p, cd, q;
    };
    const Case cases[] = {
        {Units::US, 2, 1, 1.0, 87.4100},   {Units::US, 2, 1, 0.6, 52.4460},
        {Units::US, 6, 2.5, 0.82, 1019.9698}, {Units::US, 0.5, 10, 0.97, 16.7576},
        {Units::SI, 0.05, 248.6888, 1.0, 0.0399514}, {Units::SI, 0.2, 500, 0.6, 0.5438261},
    };
    for (const Case& c : cases) {
        const double area = *AreaFromDiameter(c.d);
        const auto q = Flow(c.units, c.cd, area, c.p);
        ASSERT_TRUE(q.has_value());
        EXPECT_NEAR(*q / c.q, 1.0, 5e-4) << "d " << c.d << " p " << c.p;
        // Back from the flow: the same area and diameter.
        const auto back = AreaForFlow(c.units, c.cd, *q, c.p);
        ASSERT_TRUE(back.has_value());
        EXPECT_NEAR(*back / area, 1.0, 1e-12);
        EXPECT_NEAR(*DiameterFromArea(*back) / c.d, 1.0, 1e-12);
    }
}

TEST(Orifice, SharpEdgeCoefficientAgreesWithAnOrificePlateCorrelation)
{
    // Reader-Harris/Gallagher (ISO 5167-2) for a sharp-edged plate, beta 0.5, flange taps,
    // air at Re about 35,000 (python3-fluids): C = 0.6095.
    EXPECT_NEAR(kEdges[0].coefficient, 0.6095, 0.015);
    EXPECT_EQ(kEdges[4].coefficient, 1.0);
}

TEST(Orifice, UndefinedInputGivesNothing)
{
    EXPECT_FALSE(AreaFromDiameter(-1));
    EXPECT_FALSE(DiameterFromArea(-1));
    EXPECT_FALSE(Flow(Units::US, 1, 3.14, -1));    // a negative pressure drop
    EXPECT_FALSE(Flow(Units::US, 0, 3.14, 1));     // no coefficient
    EXPECT_FALSE(Flow(Units::US, 1.5, 3.14, 1));   // more than ideal
    EXPECT_FALSE(Flow(Units::SI, 1, -3.14, 1));
    EXPECT_FALSE(AreaForFlow(Units::US, 1, 87, 0));  // no pressure drop: no size
    EXPECT_FALSE(AreaForFlow(Units::US, 1, -87, 1));
    EXPECT_EQ(*Flow(Units::US, 1, 0, 1), 0.0);
    EXPECT_EQ(*AreaFromDiameter(0), 0.0);
}
