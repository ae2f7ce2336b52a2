#include "tools/mechanical/TorsionWindow.h"

#include "framework/Form.h"
#include "framework/SavedInputs.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

TorsionWindow::TorsionWindow()
    : ToolWindow(QStringLiteral("torsion"), QStringLiteral(" Torsional Deflection of Shafting"), 1560)
{
    auto* group = new QGroupBox(tr("Shaft"), this);
    Form form(this);
    boxes_ = form.add({
        {"txt_L", "Label1", "Shaft Length (in)", "Shaft Length (mm)"},
        {"txt_d", "Label10", "Shaft Diameter (in)", "Shaft Diameter (mm)"},
        {"txt_g", "Label6", "Shear Modulus of Elasticity (psi)", "Shear Modulus of Elasticity (MPa)",
         Role::Input, "11500000", "80000"},
        {"txt_RPM", "Label11", "Shaft Speed (rpm)"},
        {"txt_power", "Label12", "Transmitted Power (hp)", "Transmitted Power (kW)"},
        {"txt_torque", "Label2", "Applied Torque (in-lb)", "Applied Torque (N-m)"},
        {"txt_J", "Label3", "Polar Moment of Inertia (in4)", "Polar Moment of Inertia (mm4)", Role::Result},
        {"txt_z", "Label5", "Polar Section Modulus (in3)", "Polar Section Modulus (mm3)", Role::Result},
        {"txt_twist", "Label7", "Torsional Deflection (deg)"},
        {"txt_max_stress", "Label8", "Maximum Shear Stress (psi)", "Maximum Shear Stress (MPa)"},
    });
    const auto& b = boxes_;
    shaft_ = std::make_unique<ShaftSteps>(ShaftBoxes{b[0], b[1], b[2], b[6], b[7], b[3], b[4], b[5], b[8], b[9]});
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(form.grid());

    QLabel* note = makeLabel(this, "Label4", QStringLiteral("Enter data and press <ENTER> to force recalculation."));
    note->setTextFormat(Qt::PlainText);
    QPalette red = note->palette();
    red.setColor(QPalette::WindowText, QColor(0xc0, 0x10, 0x10));
    note->setPalette(red);

    QPushButton* save = makeButton(QStringLiteral("Command6"), QStringLiteral("Save"));
    QPushButton* load = makeButton(QStringLiteral("Command5"), QStringLiteral("Load"));
    // Saved in the file's field order: the boxes as they stand.
    saved_ = std::make_unique<SavedInputs>(this, QStringLiteral("TORSIONAL DEFLECTION"), QStringLiteral("torsion.dta"));
    for (const auto& [name, index] : {std::pair{"Length", 0}, {"Diameter", 1}, {"G", 2}, {"RPM", 3}, {"HP", 4},
                                      {"Torque", 5}, {"J", 6}, {"Z", 7}, {"Deflection", 8}, {"Max stress", 9}})
        saved_->box(name, boxes_[index]);
    connect(save, &QPushButton::clicked, this, [this] { saved_->save(); });
    connect(load, &QPushButton::clicked, this, [this] { saved_->load(); });
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(group);
    root->addWidget(note);
    root->addLayout(buttonRow({save, load, makeButton(QStringLiteral("Command4"), StdButton::Clear),
                               makeButton(QStringLiteral("Command3"), StdButton::Help),
                               makeButton(QStringLiteral("Command2"), StdButton::Print),
                               makeButton(QStringLiteral("Command1"), StdButton::Exit)}));

    const auto after = EnterForm::CalculateThenTab;
    const auto sectionTwistShear = [this] {
        shaft_->section();
        shaft_->twistStep();
        shaft_->shearStep();
    };
    for (int i : {0, 1, 2})
        onEnter(b[i], after, sectionTwistShear);
    onEnter(b[5], after, [this] { shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Torque); });
    onEnter(b[4], after, [this] { shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Power); });
    onEnter(b[3], after, [this] { shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Speed); });
    onEnter(b[8], after, [this] { shaft_->diameterFromTwist(true); });
    onEnter(b[9], after, [this] {
        if (shaft_->diameterFromShear())
            shaft_->twistStep();
    });
    connect(this, &ToolWindow::clearRequested, this, &TorsionWindow::clear);
    styleToolWindow(this);
}

void TorsionWindow::clear()
{
    for (QLineEdit* box : boxes_) {
        if (box != boxes_[2])
            box->clear();
    }
    boxes_[0]->setFocus();
}

}  // namespace vantrel
