#include "core/power_torque.h"

#include "core/numbers.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vantrel;

TEST(PowerTorque, UsAndSiFormulas)
{
    struct Case {
        float torque, rpm;
        bool metric;
        double power;
    };
    const Case cases[] = {
        {63025, 1, false, 1.0},
        {1200, 1750, false, 1200.0 * 1750 / 63025},
        {10, 1000, true, 1050.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(power::FromTorque(c.torque, c.rpm, c.metric), c.power, 1e-9);
}

TEST(PowerTorque, TorqueFromPowerInvertsPower)
{
    EXPECT_DOUBLE_EQ(power::TorqueFromPower(1, 63025, false), 1.0);
    EXPECT_NEAR(power::TorqueFromPower(1050, 1000, true), 10.0, 1e-9);
    EXPECT_FALSE(std::isfinite(power::TorqueFromPower(5, 0, false)));
    EXPECT_EQ(FormatNumber(power::TorqueFromPower(5, 0, false), "0.00"), "");
}
