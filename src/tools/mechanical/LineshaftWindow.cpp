#include "tools/mechanical/LineshaftWindow.h"

#include "core/shaft.h"
#include "framework/AppState.h"
#include "framework/Form.h"
#include "framework/SavedInputs.h"
#include "tools/mechanical/ShaftUnits.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vantrel {

using namespace shaft_units;

LineshaftWindow::LineshaftWindow()
    : ToolWindow(QStringLiteral("linshaft"),
                 QStringLiteral(" Sizing of Shafts - Combined Torsion & Bending Loads"), 1570)
{
    auto* torsion = new QGroupBox(tr("Shaft and Torsion"), this);
    Form shaftForm(this);
    const auto s = shaftForm.add({
        {"txt_L", "Label1", "Shaft Length (in)", "Shaft Length (mm)"},
        {"txt_d", "Label10", "Shaft Diameter (in)", "Shaft Diameter (mm)"},
        {"txt_e_tensile", "Label18", "Tensile Modulus of Elasticity (psi)", "Tensile Modulus of Elasticity (MPa)",
         Role::Input, "29000000", "200000"},
        {"txt_G", "Label6", "Shear Modulus of Elasticity (psi)", "Shear Modulus of Elasticity (MPa)",
         Role::Input, "11500000", "80000"},
        {"txt_J", "Label3", "Polar Moment of Inertia (in4)", "Polar Moment of Inertia (mm4)", Role::Result},
        {"txt_z", "Label5", "Polar Section Modulus (in3)", "Polar Section Modulus (mm3)", Role::Result},
        {"txt_rpm", "Label11", "Shaft Speed (rpm)", "Shaft Speed (rpm)"},
        {"txt_power", "Label12", "Transmitted Power (hp)", "Transmitted Power (kW)"},
        {"txt_torque", "Label2", "Applied Torque (in-lbs)", "Applied Torque (N-m)"},
        {"txt_twist", "Label7", "Torsional Deflection (degrees)"},
        {"txt_max_stress", "Label8", "Maximum Shear Stress (psi)", "Maximum Shear Stress (MPa)"},
        {"txt_combined_stress", "Label19", "Maximum Combined Stress (psi)", "Maximum Combined Stress (MPa)"},
    });
    auto* torsionLayout = new QVBoxLayout(torsion);
    torsionLayout->addLayout(shaftForm.grid());
    torsionLayout->addStretch(1);

    auto* bending = new QGroupBox(tr("Side Load"), this);
    Form sideForm(this);
    const auto b = sideForm.add({
        {"txt_side_load", "Label14", "Total Side Load (lb)", "Total Side Load (N)"},
        {"txt_brg_dist", "Label13", "Distance Between Bearings (in)", "Distance Between Bearings (mm)"},
        {"txt_Bending_torque", "Label15", "Maximum Bending Moment (in-lbs)", "Maximum Bending Moment (N-m)", Role::Result},
        {"txt_defl_mid", "Label16", "Deflection at Midpoint (in)", "Deflection at Midpoint (mm)", Role::Result},
        {"txt_side_stress", "Label17", "Bending Stress at Midpoint (psi)", "Bending Stress at Midpoint (MPa)", Role::Result},
    });
    auto* bendingLayout = new QVBoxLayout(bending);
    bendingLayout->addLayout(sideForm.grid());

    length_ = s[0];
    tensile_ = s[2];
    shearModulus_ = s[3];
    combined_ = s[11];
    sideLoad_ = b[0];
    bearings_ = b[1];
    moment_ = b[2];
    deflection_ = b[3];
    bendingStress_ = b[4];
    boxes_ = s;
    boxes_.insert(boxes_.end(), b.begin(), b.end());
    shaft_ = std::make_unique<ShaftSteps>(
        ShaftBoxes{s[0], s[1], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10]});

    auto* loadType = new QGroupBox(QStringLiteral("Load Type"), this);
    loadType->setObjectName(QStringLiteral("Frame1"));
    steady_ = new QRadioButton(QStringLiteral("Gradually Applied - Steady Loads"), loadType);
    steady_->setObjectName(QStringLiteral("opt_steady"));
    minor_ = new QRadioButton(QStringLiteral("Suddenly Applied - Minor Shocks"), loadType);
    minor_->setObjectName(QStringLiteral("opt_minor"));
    heavy_ = new QRadioButton(QStringLiteral("Suddenly Applied - Heavy Shocks"), loadType);
    heavy_->setObjectName(QStringLiteral("opt_heavy"));
    auto* loadLayout = new QVBoxLayout(loadType);
    for (QRadioButton* r : {steady_, minor_, heavy_})
        loadLayout->addWidget(r);
    keyway_ = new QCheckBox(QStringLiteral("Apply .75 Safety Factor for Keyway"), this);
    keyway_->setObjectName(QStringLiteral("chk_keyway"));

    auto* mode = new QGroupBox(tr("Solve Mode"), this);
    stressMode_ = new QRadioButton(QStringLiteral("Solve for Combined Stress"), mode);
    stressMode_->setObjectName(QStringLiteral("opt_stress_solve"));
    diameterMode_ = new QRadioButton(QStringLiteral("Solve for Shaft Diameter"), mode);
    diameterMode_->setObjectName(QStringLiteral("opt_dia_solve"));
    auto* modeLayout = new QVBoxLayout(mode);
    modeLayout->addWidget(stressMode_);
    modeLayout->addWidget(diameterMode_);

    steady_->setChecked(true);
    stressMode_->setChecked(true);
    keyway_->setChecked(true);

    auto* right = new QVBoxLayout;
    right->addWidget(bending);
    right->addWidget(loadType);
    right->addWidget(keyway_);
    right->addWidget(mode);
    right->addStretch(1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(torsion);
    panels->addLayout(right);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(panels);
    QPushButton* solve = makeButton(QStringLiteral("btn_solve"), QStringLiteral("Solve"));
    QPushButton* clearButton = makeButton(QStringLiteral("Command4"), StdButton::Clear);
    QPushButton* save = makeButton(QStringLiteral("Command2"), QStringLiteral("Save"));
    QPushButton* load = makeButton(QStringLiteral("Command6"), QStringLiteral("Load"));
    root->addLayout(buttonRow({solve, clearButton, save, load,
                               makeButton(QStringLiteral("Command5"), StdButton::Print),
                               makeButton(QStringLiteral("Command3"), StdButton::Help),
                               makeButton(QStringLiteral("Command1"), StdButton::Exit)}));
    saved_ = std::make_unique<SavedInputs>(this, QStringLiteral("LINESHAFT SIZING"), QStringLiteral("linshaft.dta"));
    saved_->choice("Load type", {{"Steady", steady_}, {"Minor", minor_}, {"Heavy", heavy_}})
        .check("Keyway SF", keyway_, "Yes", "No")
        .choice("Solve for", {{"Stress", stressMode_}, {"Diameter", diameterMode_}});
    for (const auto& [name, box] : {std::pair{"Length", s[0]}, {"Dia", s[1]}, {"E", s[2]}, {"G", s[3]},
                                    {"J", s[4]}, {"Z", s[5]}, {"RPM", s[6]}, {"HP", s[7]}, {"Torque", s[8]},
                                    {"Torsional deflection", s[9]}, {"Max shear stress", s[10]},
                                    {"Max combined stress", s[11]}, {"Total side load", b[0]},
                                    {"Bearing distance", b[1]}, {"Bending torque", b[2]},
                                    {"Midpoint deflection", b[3]}, {"Stress at ends", b[4]}})
        saved_->box(name, box);
    saved_->afterLoad([this] { fullRecalculation(); });
    connect(save, &QPushButton::clicked, this, [this] { saved_->save(); });
    connect(load, &QPushButton::clicked, this, [this] { saved_->load(); });

    // Enter in each box.
    const auto after = EnterForm::CalculateThenTab;
    onEnter(s[0], after, [this] { fullRecalculation(); });
    onEnter(s[3], after, [this] { fullRecalculation(); });
    onEnter(s[1], after, [this] {
        fullRecalculation();
        selectStressMode();
    });
    onEnter(tensile_, after, [this] { bendingAndCombined(); });
    onEnter(s[7], after, [this] { shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Power); });
    onEnter(s[6], after, [this] { shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Speed); });
    onEnter(s[8], after, [this] {
        shaft_->powerSpeedTorqueEntered(ShaftSteps::Entry::Torque);
        bendingAndCombined();
        solveModeFinish();
    });
    onEnter(s[9], after, [this] { twistEntered(); });
    onEnter(s[10], after, [this] { shearStressEntered(); });
    onEnter(combined_, after, [this] { combinedStressEntered(); });
    onEnter(sideLoad_, after, [this] {
        bendingAndCombined();
        solveModeFinish();
    });
    onEnter(bearings_, EnterForm::Calculate, [this] {
        bendingAndCombined();
        solveModeFinish();
        length_->setFocus();
    });

    connect(solve, &QPushButton::clicked, this, &LineshaftWindow::fullRecalculation);
    connect(this, &ToolWindow::clearRequested, this, &LineshaftWindow::clear);
    for (QRadioButton* r : {steady_, minor_, heavy_})
        connect(r, &QRadioButton::clicked, this, &LineshaftWindow::solveModeFinish);
    connect(keyway_, &QCheckBox::toggled, this, &LineshaftWindow::solveModeFinish);
    connect(stressMode_, &QRadioButton::clicked, this, &LineshaftWindow::bendingAndCombined);
    connect(diameterMode_, &QRadioButton::clicked, this, &LineshaftWindow::solveModeFinish);
    styleToolWindow(this);
}

double LineshaftWindow::equivalentTorque() const
{
    const auto type = heavy_->isChecked()   ? shaft::LoadType::HeavyShock
                      : minor_->isChecked() ? shaft::LoadType::MinorShock
                                            : shaft::LoadType::Steady;
    return shaft::EquivalentTorque(readUS(moment_, kTorque), shaft_->torque(), type);
}

void LineshaftWindow::fullRecalculation()
{
    shaft_->section();
    shaft_->twistStep();
    shaft_->shearStep();
    bendingAndCombined();
}

void LineshaftWindow::bendingAndCombined()
{
    const double w = readUS(sideLoad_, kForce), a = readUS(bearings_, kLength);
    const double e = readUS(tensile_, kStress), d = shaft_->diameter();
    const shaft::Bending bend = shaft::SideLoad(w, a, e, d);
    writeUS(moment_, bend.moment, kTorque, "#.###");
    if (e > 0 && d > 0) {
        writeUS(deflection_, bend.deflection, kLength, "#.###");
        writeUS(bendingStress_, bend.stress, kStress, "#.###");
    }
    const double tau = shaft_->shearStress();
    if (tau > 0) {
        if (readNumber(bendingStress_) == 0.0f)
            writeUS(combined_, tau, kStress, "#.###");
        else
            writeUS(combined_, shaft::CombinedStress(equivalentTorque(), keyway_->isChecked(), d), kStress, "#.###");
    }
}

void LineshaftWindow::solveModeFinish()
{
    if (stressMode_->isChecked()) {
        bendingAndCombined();
        return;
    }
    const double sigma = readUS(combined_, kStress);
    if (sigma > 0) {
        shaft_->showDiameter(shaft::DiameterFromCombined(equivalentTorque(), keyway_->isChecked(), sigma));
        shaft_->section();
        shaft_->twistStep();
        writeUS(combined_, sigma, kStress, "#.###");
    }
}

// A selection made by the program runs the same steps as the person's pick.
void LineshaftWindow::selectStressMode()
{
    stressMode_->setChecked(true);
    bendingAndCombined();
}

void LineshaftWindow::selectDiameterMode()
{
    diameterMode_->setChecked(true);
    solveModeFinish();
}

void LineshaftWindow::twistEntered()
{
    if (shaft_->diameterFromTwist(false)) {
        bendingAndCombined();
        solveModeFinish();
    }
}

void LineshaftWindow::shearStressEntered()
{
    if (shaft_->diameterFromShear()) {
        shaft_->twistStep();
        selectDiameterMode();
        bendingAndCombined();
    }
}

void LineshaftWindow::combinedStressEntered()
{
    const double sigma = readUS(combined_, kStress);
    if (sigma > 0) {
        shaft_->showDiameter(shaft::DiameterFromCombined(equivalentTorque(), keyway_->isChecked(), sigma));
        selectDiameterMode();
    }
}

void LineshaftWindow::clear()
{
    for (QLineEdit* box : boxes_) {
        if (box != tensile_ && box != shearModulus_)
            box->clear();
    }
    tensile_->setText(byUnits(QStringLiteral("30000000"), QStringLiteral("200000")));
    shearModulus_->setText(byUnits(QStringLiteral("11500000"), QStringLiteral("80000")));
    // A cleared window computes nothing until the next entry.
    const QSignalBlocker quiet(keyway_);
    keyway_->setChecked(true);
    stressMode_->setChecked(true);
    length_->setFocus();
}

}  // namespace vantrel
