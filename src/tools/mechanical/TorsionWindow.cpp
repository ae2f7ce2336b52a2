#include "tools/mechanical/TorsionWindow.h"

#include "framework/Form.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

using namespace shaft_rows;

TorsionWindow::TorsionWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Torsional Deflection of Shafting"), args),
      shaft_(this, {.length = "txt_L",
                    .diameter = "txt_d",
                    .shearModulus = "txt_g",
                    .polarMoment = "txt_J",
                    .polarModulus = "txt_z",
                    .rpm = "txt_RPM",
                    .power = "txt_power",
                    .torque = "txt_torque",
                    .twist = "txt_twist",
                    .shearStress = "txt_max_stress"})
{
    auto* group = new QGroupBox(tr("Shaft"), this);
    Form form(this);
    // The rows in the order of the calculation file.
    form.add({
        {.box = "txt_L", .label = "Label1", .us = "Shaft Length (in)", .si = "Shaft Length (mm)",
         .quantity = kLength, .save = "Length"},
        {.box = "txt_d", .label = "Label10", .us = "Shaft Diameter (in)", .si = "Shaft Diameter (mm)",
         .quantity = kLength, .save = "Diameter"},
        {.box = "txt_g", .label = "Label6", .us = "Shear Modulus of Elasticity (psi)",
         .si = "Shear Modulus of Elasticity (MPa)", .usDefault = "11500000", .siDefault = "80000",
         .quantity = kStress, .clear = ClearTo::Keep, .save = "G"},
        {.box = "txt_RPM", .label = "Label11", .us = "Shaft Speed (rpm)", .save = "RPM"},
        {.box = "txt_power", .label = "Label12", .us = "Transmitted Power (hp)", .si = "Transmitted Power (kW)",
         .quantity = kPower, .save = "HP"},
        {.box = "txt_torque", .label = "Label2", .us = "Applied Torque (in-lb)", .si = "Applied Torque (N-m)",
         .quantity = kTorque, .save = "Torque"},
        {.box = "txt_J", .label = "Label3", .us = "Polar Moment of Inertia (in4)",
         .si = "Polar Moment of Inertia (mm4)", .role = Role::Result, .quantity = kPolarMoment, .save = "J"},
        {.box = "txt_z", .label = "Label5", .us = "Polar Section Modulus (in3)", .si = "Polar Section Modulus (mm3)",
         .role = Role::Result, .quantity = kModulus, .save = "Z"},
        {.box = "txt_twist", .label = "Label7", .us = "Torsional Deflection (deg)", .save = "Deflection"},
        {.box = "txt_max_stress", .label = "Label8", .us = "Maximum Shear Stress (psi)",
         .si = "Maximum Shear Stress (MPa)", .quantity = kStress, .save = "Max stress"},
    });
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form.grid());

    QLabel* note = makeLabel(this, "Label4", QStringLiteral("Enter data and press <ENTER> to force recalculation."));
    note->setTextFormat(Qt::PlainText);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, warningColour(red));
    note->setPalette(red);

    enableSaveLoad(QStringLiteral("TORSIONAL DEFLECTION"), QStringLiteral("torsion.dta"));
    finish({group, note}, {makeButton(QStringLiteral("Command6"), StdButton::Save),
                           makeButton(QStringLiteral("Command5"), StdButton::Load),
                           makeButton(QStringLiteral("Command4"), StdButton::Clear),
                           makeButton(QStringLiteral("Command3"), StdButton::Help),
                           makeButton(QStringLiteral("Command2"), StdButton::Print),
                           makeButton(QStringLiteral("Command1"), StdButton::Exit)});

    const auto sectionTwistShear = [this] {
        shaft_.section();
        shaft_.twistStep();
        shaft_.shearStep();
    };
    for (const char* name : {"txt_L", "txt_d", "txt_g"})
        onEnter(name, sectionTwistShear);
    onEnter("txt_torque", [this] { shaft_.powerSpeedTorqueEntered(ShaftSteps::Entry::Torque); });
    onEnter("txt_power", [this] { shaft_.powerSpeedTorqueEntered(ShaftSteps::Entry::Power); });
    onEnter("txt_RPM", [this] { shaft_.powerSpeedTorqueEntered(ShaftSteps::Entry::Speed); });
    onEnter("txt_twist", [this] { shaft_.diameterFromTwist(true); });
    onEnter("txt_max_stress", [this] {
        if (shaft_.diameterFromShear())
            shaft_.twistStep();
    });
    connect(this, &ToolWindow::clearRequested, this, [this] {
        clearFields();
        box("txt_L")->setFocus();
    });
}

}  // namespace vantrel
