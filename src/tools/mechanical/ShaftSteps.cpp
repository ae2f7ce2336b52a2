#include "tools/mechanical/ShaftSteps.h"

#include "core/shaft.h"
#include "framework/AppState.h"
#include "framework/ToolWindow.h"
#include "tools/mechanical/ShaftUnits.h"

#include <QLineEdit>

namespace vantrel {

using namespace shaft_units;

double ShaftSteps::length() const { return readUS(b_.length, kLength); }
double ShaftSteps::diameter() const { return readUS(b_.diameter, kLength); }
double ShaftSteps::shearModulus() const { return readUS(b_.shearModulus, kStress); }
double ShaftSteps::polarMoment() const { return readUS(b_.polarMoment, kPolarMoment); }
double ShaftSteps::polarModulus() const { return readUS(b_.polarModulus, kModulus); }
double ShaftSteps::rpm() const { return readUS(b_.rpm, kNone); }
double ShaftSteps::power() const { return readUS(b_.power, kPower); }
double ShaftSteps::torque() const { return readUS(b_.torque, kTorque); }
double ShaftSteps::twist() const { return readUS(b_.twist, kNone); }
double ShaftSteps::shearStress() const { return readUS(b_.shearStress, kStress); }

void ShaftSteps::showDiameter(double d) { writeUS(b_.diameter, d, kLength, "#.###"); }
void ShaftSteps::showShearStress(double psi) { writeUS(b_.shearStress, psi, kStress, "#.###"); }

void ShaftSteps::showPolarMoment(double j)
{
    const double shown = app().isMetric() ? j / kPolarMoment : j;
    writeUS(b_.polarMoment, j, kPolarMoment, shaft::SectionPattern(shown));
}

void ShaftSteps::showPolarModulus(double z)
{
    const double shown = app().isMetric() ? z / kModulus : z;
    writeUS(b_.polarModulus, z, kModulus, shaft::SectionPattern(shown));
}

void ShaftSteps::section()
{
    const double d = diameter();
    if (d > 0) {
        showPolarMoment(shaft::PolarMoment(d));
        showPolarModulus(shaft::PolarModulus(d));
    }
}

void ShaftSteps::twistStep()
{
    const double t = torque(), l = length(), g = shearModulus(), j = polarMoment();
    if (t * l > 0 && g * j > 0)
        writeNumber(b_.twist, shaft::Twist(t, l, g, j), "#.###");
}

void ShaftSteps::shearStep()
{
    const double z = polarModulus(), t = torque();
    if (z * t > 0)
        showShearStress(shaft::ShearStress(t, z));
}

void ShaftSteps::powerEntered()
{
    const double p = power(), n = rpm(), t = torque();
    if (p * n > 0)
        writeUS(b_.torque, shaft::TorqueFromPower(p, n), kTorque, "#.###");
    else if (t * p > 0)
        writeNumber(b_.rpm, shaft::SpeedFromPower(p, t), "#");
}

void ShaftSteps::speedEntered()
{
    const double p = power(), n = rpm(), t = torque();
    if (p * n > 0)
        writeUS(b_.torque, shaft::TorqueFromPower(p, n), kTorque, "#.###");
    else if (t * n > 0)
        writeUS(b_.power, shaft::PowerFromTorque(t, n), kPower, "#.###");
}

void ShaftSteps::torqueEntered()
{
    const double p = power(), n = rpm(), t = torque();
    if (n * t > 0)
        writeUS(b_.power, shaft::PowerFromTorque(t, n), kPower, "#.###");
    else if (p * t > 0)
        writeNumber(b_.rpm, shaft::SpeedFromPower(p, t), "#");
}

void ShaftSteps::powerSpeedTorqueEntered(Entry entry)
{
    section();
    switch (entry) {
    case Entry::Power: powerEntered(); break;
    case Entry::Speed: speedEntered(); break;
    case Entry::Torque: torqueEntered(); break;
    }
    twistStep();
    shearStep();
}

bool ShaftSteps::diameterFromTwist(bool exactForm)
{
    const double t = torque(), l = length(), g = shearModulus(), theta = twist();
    if (!(t * l > 0 && g * theta > 0))
        return false;
    double d = 0;
    if (app().isMetric())
        d = shaft::DiameterFromTwistSI(t, l, g, theta);
    else
        d = exactForm ? shaft::DiameterFromTwistExact(t, l, g, theta) : shaft::DiameterFromTwist(t, l, g, theta);
    showDiameter(d);
    section();
    shearStep();
    return true;
}

bool ShaftSteps::diameterFromShear()
{
    const double tau = shearStress(), t = torque();
    if (!(tau * t > 0))
        return false;
    const double z = shaft::ModulusFromShear(t, tau);
    showPolarModulus(z);
    showDiameter(shaft::DiameterFromModulus(z));
    showPolarMoment(shaft::PolarMoment(diameter()));
    return true;
}

}  // namespace vantrel
