#include "tools/mechanical/ConveyorWindow.h"

#include "core/conveyor.h"
#include "core/numbers.h"
#include "core/sprocket.h"
#include "framework/Form.h"
#include "framework/SavedInputs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace vantrel {

namespace {

// The shaft material: steel.
constexpr double kTensileModulus = 29000000;  // psi
constexpr double kShearModulus = 11500000;    // psi

QStringList teethEntries()
{
    QStringList list;
    for (int n = 9; n <= 120; ++n)
        list << QString::number(n);
    return list;
}

}  // namespace

ConveyorWindow::ConveyorWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Belt  Conveyor  Calculations"), args)
{
    auto* belt = new QGroupBox(QStringLiteral("Conveyor"), this);
    Form inputs(this);
    inputs.add({
        {.box = "txt_Conveyor_Length", .label = "Label1", .us = "Conveyor Length (in)", .si = "Conveyor Length (mm)",
         .usDefault = "216", .siDefault = "5000", .enter = EnterForm::TabThenCalculate, .save = "Length"},
        {.box = "txt_Belt_Width", .label = "Label7", .us = "Conveyor Belt Width (in)",
         .si = "Conveyor Belt Width (mm)", .usDefault = "24", .siDefault = "600", .enter = EnterForm::TabThenCalculate, .save = "Width"},
        {.box = "txt_belt_weight", .label = "Label2", .us = "Belt Weight (lb/ft2)", .si = "Belt Weight (kg/m2)",
         .usDefault = "2.2", .siDefault = "9", .enter = EnterForm::TabThenCalculate, .save = "Belt weight"},
        {.box = "txt_friction_coef", .label = "Label3", .us = "Belt Coefficient of Friction", .usDefault = "0.35", .siDefault = ".35",
         .enter = EnterForm::TabThenCalculate, .save = "Friction"},
        {.box = "txt_conv_sprocket_dia", .label = "Label4", .us = "Conveyor Sprocket Dia (in)",
         .si = "Conveyor Sprocket Dia (mm)", .usDefault = "6.16", .siDefault = "150",
         .enter = EnterForm::TabThenCalculate, .save = "Conveyor sprocket dia"},
        {.box = "txt_belt_speed", .label = "Label10", .us = "Belt Speed (in/min)", .si = "Belt Speed (mm/min)",
         .usDefault = "60", .siDefault = "300", .enter = EnterForm::TabThenCalculate, .save = "Belt speed"},
        {.box = "txt_product_weight", .label = "Label5", .us = "Max Total Product Weight (lb)",
         .si = "Max Total Product Weight (kg)", .usDefault = "1000", .siDefault = "400",
         .enter = EnterForm::TabThenCalculate, .save = "Product weight"},
        {.box = "txt_operating_temp", .label = "Label18", .us = "Operating Temperature (F)",
         .si = "Operating Temperature (C)", .usDefault = "350", .siDefault = "175", .enter = EnterForm::TabThenCalculate, .save = "Operating temp"},
        {.box = "txt_expansion_coef", .label = "Label20", .us = "Expansion Coef (in/in/F)",
         .si = "Expansion Coef (m/m/C)", .usDefault = "6.33E-06", .siDefault = ".00000352",
         .enter = EnterForm::TabThenCalculate, .save = "Expansion coef"},
    });
    inputs.grid()->setRowStretch(inputs.grid()->rowCount(), 1);
    (new QVBoxLayout(belt))->addLayout(inputs.grid());

    auto* drive = new QGroupBox(QStringLiteral("Drive"), this);
    Form driveForm(this);
    driveForm.addOptions({.frame = "frm_drive", .caption = "Drive Type",
                          .choices = {{"opt_chain_drive", "Chain Drive", "Chain"}, {"opt_direct_drive", "Direct Drive", "Direct"}},
                          .save = "Drive type",
                          .columns = 2});
    QStringList chains;
    for (const sprocket::Chain& c : sprocket::Chains())
        chains << QString::number(c.number);
    chain_ = driveForm.addList("CMB_RC", "LBL_RC", QStringLiteral("ANSI Chain Size"), chains);
    chain_->setCurrentText(QStringLiteral("40"));
    headTeeth_ = driveForm.addList("cmb_headshaft_TEETH", "Label21", QStringLiteral("Headshaft Sprocket # of Teeth"),
                                   teethEntries());
    gearboxTeeth_ = driveForm.addList("cmb_gearbox_teeth", "Label23", QStringLiteral("Gearbox Sprocket # of Teeth"),
                                      teethEntries());
    for (QComboBox* list : {headTeeth_, gearboxTeeth_}) {
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
    }
    headTeeth_->setCurrentText(QStringLiteral("36"));
    gearboxTeeth_->setCurrentText(QStringLiteral("12"));
    driveForm.add({
        {.box = "txt_headshaft_pd", .label = "Label6", .us = "Headshaft Sprocket P. D. (in)",
         .si = "Headshaft Sprocket P. D. (mm)", .role = Role::Result, .usPattern = "0.000"},
        {.box = "txt_gearbox_pd", .label = "Label8", .us = "Gearbox Sprocket P. D. (in)",
         .si = "Gearbox Sprocket P. D. (mm)", .role = Role::Result, .usPattern = "0.000"},
    });
    for (const char* name : {"CMB_RC", "LBL_RC", "cmb_headshaft_TEETH", "Label21", "cmb_gearbox_teeth", "Label23"})
        chainOnly_.push_back(findChild<QWidget*>(QLatin1String(name)));
    for (const char* name : {"txt_headshaft_pd", "txt_gearbox_pd"}) {
        chainOnly_.push_back(box(name));
        chainOnly_.push_back(caption(name));
    }
    for (QWidget* w : chainOnly_)
        keepPlaceWhenHidden(w);
    driveForm.grid()->setRowStretch(driveForm.grid()->rowCount(), 1);
    (new QVBoxLayout(drive))->addLayout(driveForm.grid());

    auto* results = new QGroupBox(QStringLiteral("Results"), this);
    Form out(this);
    out.add({
        {.box = "txt_belt_length", .label = "Label17", .us = "Total Belt Length (in)", .si = "Total Belt Length (mm)",
         .role = Role::Result, .usPattern = "0.00"},
        {.box = "txt_expansion", .label = "Label19", .us = "Belt Expansion (in)", .si = "Belt Expansion (mm)",
         .role = Role::Result, .usPattern = "0.000"},
        {.box = "txt_belt_tension", .label = "Label9", .us = "Belt Tension (lbf)", .si = "Belt Tension (N)",
         .role = Role::Result, .usPattern = "0"},
        {.box = "txt_tension_per_foot", .label = "Label11", .us = "Tension / ft of Width (lbf)",
         .si = "Tension / m of Width (N)", .role = Role::Result, .usPattern = "0"},
        {.box = "txt_headshaft_torque", .label = "Label12", .us = "Headshaft Torque (in\u00b7lb)",
         .si = "Headshaft Torque (N\u00b7m)", .role = Role::Result, .usPattern = "0"},
        {.box = "txt_gearbox_torque", .label = "Label13", .us = "Gearbox Torque (in\u00b7lb)",
         .si = "Gearbox Torque (N\u00b7m)", .role = Role::Result, .usPattern = "0"},
        {.box = "txt_headshaft_rpm", .label = "Label15", .us = "Headshaft Speed (rpm)", .role = Role::Result,
         .usPattern = "0.00"},
        {.box = "txt_gearbox_rpm", .label = "Label16", .us = "Gearbox Speed (rpm)", .role = Role::Result,
         .usPattern = "0.00"},
        {.box = "txt_overhung_load", .label = "Label14", .us = "Overhung Load (lbf)", .si = "Overhung Load (N)",
         .role = Role::Result, .usPattern = "0"},
    });
    (new QVBoxLayout(results))->addLayout(out.grid());

    auto* shaftBox = new QGroupBox(QStringLiteral("Headshaft"), this);
    Form shaftForm(this);
    shaftForm.add({
        {.box = "txt_headshaft_dia", .label = "Label22", .us = "Headshaft Diameter (in)",
         .si = "Headshaft Diameter (mm)", .usDefault = "1", .siDefault = "25", .quantity = units::kLength,
         .usPattern = "#.###", .siPattern = "#.#", .enter = EnterForm::Calculate, .save = "Shaft diameter"},
        {.box = "txt_combined_stress", .label = "Label26", .us = "Combined Shear Stress (psi)",
         .si = "Combined Shear Stress (MPa)", .usDefault = "6000", .siDefault = "40", .quantity = units::kStress,
         .usPattern = "#", .siPattern = "#.000", .enter = EnterForm::Calculate, .save = "Combined stress"},
        {.box = "txt_twist", .label = "Label24", .us = "Torsional Deflection (deg)", .role = Role::Result,
         .usPattern = "#.###"},
        {.box = "txt_deflection", .label = "Label27", .us = "Deflection at Midpoint (in)",
         .si = "Deflection at Midpoint (mm)", .role = Role::Result, .quantity = units::kLength, .usPattern = "0.0000",
         .siPattern = "0.000"},
    });
    shaftForm.addOptions({.frame = "frm_solve", .caption = "Solve",
                          .choices = {{"opt_dia_solve", "Solve for Shaft Diameter", "Dia"},
                                      {"opt_stress_solve", "Solve for Combined Stress", "Stress"}},
                          .save = "Solve for"});
    shaftForm.addOptions({.frame = "Frame1", .caption = "Load Type",
                          .choices = {{"opt_steady", "Gradually Applied - Steady Loads", "Steady load"},
                                      {"opt_minor", "Suddenly Applied - Minor Shocks", "Minor shocks"},
                                      {"opt_heavy", "Suddenly Applied - Heavy Shocks", "Heavy shocks"}},
                          .save = "Load type"});
    shaftForm.addCheck({.box = "chk_keyway", .caption = "Apply .75 S.F. for Keyway", .initial = true, .save = "Use SF"});
    shaftForm.grid()->setRowStretch(shaftForm.grid()->rowCount(), 1);
    (new QVBoxLayout(shaftBox))->addLayout(shaftForm.grid());

    auto* leftColumn = new QVBoxLayout;
    leftColumn->addWidget(belt);
    leftColumn->addWidget(drive);
    auto* rightColumn = new QVBoxLayout;
    rightColumn->addWidget(results);
    rightColumn->addWidget(shaftBox);
    auto* body = new QHBoxLayout;
    body->addLayout(leftColumn);
    body->addLayout(rightColumn);

    QPushButton* calc = makeButton(QStringLiteral("btn_calc"), StdButton::Calculate);
    QPushButton* saveButton = makeButton(QStringLiteral("Command1"), StdButton::Save);
    QPushButton* loadButton = makeButton(QStringLiteral("Command5"), StdButton::Load);
    finish({body}, {calc, saveButton, loadButton, makeButton(QStringLiteral("Command2"), StdButton::Print),
                    makeButton(QStringLiteral("Command4"), StdButton::Help),
                    makeButton(QStringLiteral("Command3"), StdButton::Exit)});
    inputPalette_ = box("txt_headshaft_dia")->palette();

    // Save and Load: the rows, the chain's place in its list and the teeth counts as typed.
    saveValue(
        "Chain size", [this] { return QString::number(chain_->currentIndex() < 0 ? 3 : chain_->currentIndex()); },
        [this](const QString& v) {
            const int i = static_cast<int>(ToNumber(v.toStdString()));
            if (i >= 0 && i < chain_->count())
                chain_->setCurrentIndex(i);
        });
    for (const auto& [key, list] : {std::pair{"Headshaft sprocket teeth", headTeeth_},
                                    std::pair{"Gearbox sprocket teeth", gearboxTeeth_}})
        saveValue(key, [list = list] { return list->currentText(); },
                  [list = list](const QString& v) { list->setCurrentText(v); });
    enableSaveLoad(QStringLiteral("CONVEYORS"), QStringLiteral("conveyor.dta"),
                   {"Length", "Width", "Belt weight", "Friction", "Conveyor sprocket dia", "Belt speed", "Product weight",
                    "Load type", "Drive type", "Chain size", "Headshaft sprocket teeth", "Gearbox sprocket teeth",
                    "Operating temp", "Expansion coef", "Shaft diameter", "Combined stress", "Solve for", "Use SF"},
                   [this] {
                       takeAllowable();
                       showDriveType();
                       colourModeBoxes();
                       calculate();
                   });

    // Events.
    for (const char* name : {"txt_Conveyor_Length", "txt_Belt_Width", "txt_belt_weight", "txt_friction_coef",
                             "txt_conv_sprocket_dia", "txt_belt_speed", "txt_product_weight", "txt_operating_temp",
                             "txt_expansion_coef"})
        onEnter(name, [this] { calculate(); });
    onEnter("txt_headshaft_dia", [this] {
        if (isChecked("opt_stress_solve"))
            calculate();
        else
            chooseStressMode();
        box("txt_headshaft_dia")->selectAll();
    });
    onEnter("txt_combined_stress", [this] {
        takeAllowable();
        if (isChecked("opt_dia_solve"))
            calculate();
        else
            chooseDiameterMode(false);
        box("txt_combined_stress")->selectAll();
    });
    // The allowable stress is whatever the box is given (typed, loaded, reset by the mode), but
    // not the combined stress that a calculation shows in it.
    connect(box("txt_combined_stress"), &QLineEdit::textChanged, this, [this] {
        if (!showingStress_)
            takeAllowable();
    });
    connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
    connect(chain_, &QComboBox::activated, this, [this] { calculate(); });
    for (QComboBox* list : {headTeeth_, gearboxTeeth_}) {
        connect(list, &QComboBox::activated, this, [this] { calculate(); });
        onEnter(list->lineEdit(), EnterForm::Calculate, [this] { calculate(); });
        list->installEventFilter(this);  // Enter given to the list itself
    }
    for (const char* name : {"opt_steady", "opt_minor", "opt_heavy"})
        connect(button(name), &QAbstractButton::clicked, this, [this] { calculate(); });
    connect(button("chk_keyway"), &QAbstractButton::toggled, this, [this] { calculate(); });
    connect(button("opt_stress_solve"), &QAbstractButton::clicked, this, [this] { chooseStressMode(); });
    connect(button("opt_dia_solve"), &QAbstractButton::clicked, this, [this] { chooseDiameterMode(true); });
    for (const char* name : {"opt_chain_drive", "opt_direct_drive"})
        connect(button(name), &QAbstractButton::clicked, this, [this] {
            showDriveType();
            calculate();
        });

    takeAllowable();
    colourModeBoxes();
    calculate();
}

ConveyorWindow::~ConveyorWindow() = default;

bool ConveyorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == headTeeth_ || watched == gearboxTeeth_) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            calculate();
            return true;
        }
    }
    return ToolWindow::eventFilter(watched, event);
}

shaft::LoadType ConveyorWindow::loadType() const
{
    return isChecked("opt_heavy")   ? shaft::LoadType::HeavyShock
           : isChecked("opt_minor") ? shaft::LoadType::MinorShock
                                    : shaft::LoadType::Steady;
}

void ConveyorWindow::showDriveType()
{
    const bool chain = isChecked("opt_chain_drive");
    for (QWidget* w : chainOnly_)
        w->setVisible(chain);
}

// The box being solved for has the button-face background; the other one the window's.
void ConveyorWindow::colourModeBoxes()
{
    const bool diameterMode = isChecked("opt_dia_solve");
    QPalette face = inputPalette_;
    face.setColor(QPalette::Base, inputPalette_.color(QPalette::Button));
    face.setColor(QPalette::Text, inputPalette_.color(QPalette::ButtonText));
    box("txt_headshaft_dia")->setPalette(diameterMode ? face : inputPalette_);
    box("txt_combined_stress")->setPalette(diameterMode ? inputPalette_ : face);
}

void ConveyorWindow::chooseStressMode()
{
    button("opt_stress_solve")->setChecked(true);
    colourModeBoxes();
    calculate();
}

// Picking the option resets the allowable stress to 6000 psi (40 MPa); Enter in the stress box
// selects the mode and keeps the stress just typed.
void ConveyorWindow::chooseDiameterMode(bool resetStress)
{
    button("opt_dia_solve")->setChecked(true);
    if (resetStress) {
        box("txt_combined_stress")->setText(byUnits(QStringLiteral("6000"), QStringLiteral("40.000")));
        takeAllowable();
    }
    colourModeBoxes();
    calculate();
}

double ConveyorWindow::teeth(QComboBox* list)
{
    if (readNumber(list->lineEdit()) == 0.0f)
        list->setCurrentText(QStringLiteral("12"));
    return readNumber(list->lineEdit());
}

void ConveyorWindow::showOptional(const char* name, std::optional<double> value)
{
    if (value && std::isfinite(*value))
        setValue(name, *value);
    else
        box(name)->clear();
}

// The allowable stress is the box's value as given.  While the diameter is solved for, a save
// writes that allowable, not the combined stress the calculation shows in the box, so that a
// loaded file calculates the same shaft again.
void ConveyorWindow::takeAllowable()
{
    allowable_ = readNumber(box("txt_combined_stress"));
    givenStress_ = box("txt_combined_stress")->text();
    keepGivenStress();
}

void ConveyorWindow::keepGivenStress()
{
    box("txt_combined_stress")->setProperty(kSavedTextProperty,
                                            isChecked("opt_dia_solve") ? QVariant(givenStress_) : QVariant());
}

void ConveyorWindow::calculate()
{
    keepGivenStress();
    const bool chainDrive = isChecked("opt_chain_drive");
    // Sprocket pitch diameters.
    float chainNumber = ToNumber(chain_->currentText().toStdString());
    if (chainNumber == 0)
        chainNumber = 40;
    std::optional<double> pitch;
    if (const sprocket::Chain* chain = sprocket::FindChain(chainNumber))
        pitch = toShown(units::kLength, chain->pitch);
    const double nh = teeth(headTeeth_), ng = teeth(gearboxTeeth_);
    const auto pdh = pitch ? conveyor::SprocketPitchDiameter(*pitch, nh) : std::nullopt;
    const auto pdg = pitch ? conveyor::SprocketPitchDiameter(*pitch, ng) : std::nullopt;
    showOptional("txt_headshaft_pd", pdh);
    showOptional("txt_gearbox_pd", pdg);

    // Belt and drive, in the units of the boxes.
    if (!(readNumber(box("txt_headshaft_dia")) > 0))
        box("txt_headshaft_dia")->setText(byUnits(QStringLiteral("1"), QStringLiteral("25")));
    const conveyor::Inputs in{.length = value("txt_Conveyor_Length"),
                              .width = value("txt_Belt_Width"),
                              .beltWeight = value("txt_belt_weight"),
                              .friction = value("txt_friction_coef"),
                              .sprocketDia = value("txt_conv_sprocket_dia"),
                              .speed = value("txt_belt_speed"),
                              .productWeight = value("txt_product_weight"),
                              .temperature = value("txt_operating_temp"),
                              .expansionCoef = value("txt_expansion_coef"),
                              .units = units()};
    const conveyor::Results r = conveyor::Calculate(in, chainDrive, pdh, pdg);
    showOptional("txt_belt_length", r.beltLength);
    showOptional("txt_expansion", r.expansion);
    showOptional("txt_belt_tension", r.tension);
    showOptional("txt_tension_per_foot", r.tensionPerWidth);
    showOptional("txt_headshaft_torque", r.headTorque);
    showOptional("txt_headshaft_rpm", r.headRpm);
    showOptional("txt_gearbox_rpm", r.gearboxRpm);
    showOptional("txt_gearbox_torque", r.gearboxTorque);
    showOptional("txt_overhung_load", r.overhungLoad);
    headShaft(r.headTorque);
}

// The head shaft, in U.S. units: bearings 3 in wider than the belt, the belt pull (as shown)
// centred between them, the head torque through it.
void ConveyorWindow::headShaft(std::optional<double> headTorque)
{
    const double span = toFormula(units::kLength, value("txt_Belt_Width")) + 3;
    double d = value("txt_headshaft_dia");
    if (!(d > 0)) {
        box("txt_headshaft_dia")->setText(byUnits(QStringLiteral("1"), QStringLiteral("25")));
        d = value("txt_headshaft_dia");
    }
    // The belt pull as shown, in lbf by the conveyor's 0.2248 lbf per N.
    const double load = toFormula(units::kForceConveyor, value("txt_belt_tension"));
    const double allowable = toFormula(units::kStress, allowable_);
    const bool keyway = isChecked("chk_keyway");
    const auto clearShaft = [this] {
        for (const char* name : {"txt_twist", "txt_deflection"})
            box(name)->clear();
    };
    if (!headTorque || box("txt_belt_tension")->text().isEmpty() || !std::isfinite(span) || !std::isfinite(d)) {
        clearShaft();
        return;
    }
    const double torque = toFormula(units::kTorque, *headTorque);
    const auto show = [&](double dia) {
        const shaft::Design s = shaft::CheckShaft(dia, torque, load, span, loadType(), keyway, kTensileModulus,
                                                  kShearModulus);
        if (torque > 0 && std::isfinite(s.twist))
            setValue("txt_twist", s.twist);
        else
            box("txt_twist")->clear();
        if (std::isfinite(s.deflection))
            setValue("txt_deflection", s.deflection);
        else
            box("txt_deflection")->clear();
        showingStress_ = true;
        if (std::isfinite(s.stress))
            setValue("txt_combined_stress", s.stress);
        else
            box("txt_combined_stress")->clear();
        showingStress_ = false;
    };
    if (isChecked("opt_stress_solve")) {
        show(d);
        return;
    }
    if (!(allowable > 0) || !std::isfinite(allowable)) {
        clearShaft();
        return;
    }
    const double found = shaft::SearchDiameter(torque, load, span, loadType(), keyway, allowable);
    setValue("txt_headshaft_dia", found);
    show(found);
}

}  // namespace vantrel
