#include "core/power_torque.h"

namespace vantrel::power {

double FromTorque(float torque, float rpm, bool metric)
{
    const double product = static_cast<double>(torque) * static_cast<double>(rpm);
    return metric ? product * kSiFactor : product / kUsDivisor;
}

double TorqueFromPower(float power, float rpm, bool metric)
{
    const double p = power;
    return metric ? p / kSiFactor / rpm : p * kUsDivisor / rpm;
}

}  // namespace vantrel::power
