#include "tools/fluids/ValveSteamWindows.h"

#include "core/numbers.h"
#include "framework/DataFiles.h"
#include "framework/Form.h"

#include <QGridLayout>
#include <QAbstractButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

using valve::Fluid;

const QString kSteamFile = QStringLiteral("Steam_Cv.dat");

// The steam table file as read once: the table, or why it is none.
struct ParsedSteamTable {
    std::optional<valve::SteamTable> table;
    std::string error;
};

// The dimension of the flow box for each fluid.
const units::Dimension& flowDimension(Fluid f)
{
    switch (f) {
    case Fluid::Liquid:
        return units::kLiquidFlow;
    case Fluid::Gas:
        return units::kAirFlow;
    case Fluid::Steam:
        break;
    }
    return units::kMassFlow;
}

}  // namespace

// ---- control valve sizing ------------------------------------------------------------------

ValveCvWindow::ValveCvWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Control Valve Sizing"), args)
{
    Form form(this);
    constexpr EnterForm tab = EnterForm::TabOnly;  // only Calculate and the options calculate
    // The flow, gravity, viscosity and temperature boxes change meaning with the fluid: they
    // hold the window's own units and the step converts them by the fluid's dimension.
    form.add({
        {.box = "txt_flow", .label = "Label1(0)", .us = "Max Flow Rate (US gal/min)", .si = "Max Flow Rate (m3/h)",
         .usDefault = "45", .enter = tab},
        {.box = "txt_P_in", .label = "Label1(1)", .us = "Inlet Pressure (psig)", .si = "Inlet Pressure (kPa)",
         .usDefault = "50", .quantity = units::kPressure, .enter = tab},
        {.box = "txt_delta_P", .label = "Label1(3)", .us = "Valve Pressure Drop (psig)", .si = "Valve Pressure Drop (kPa)",
         .usDefault = "5", .quantity = units::kPressure, .enter = tab},
        {.box = "txt_P_out", .label = "Label1(2)", .us = "Outlet Pressure (psig)", .si = "Outlet Pressure (kPa)",
         .role = Role::Result, .quantity = units::kPressure},
        {.box = "txt_SG", .label = "Label1(4)", .us = "Specific Gravity (Water=1)", .enter = tab},
        {.box = "txt_viscosity", .label = "Label1(5)", .us = "Viscosity", .enter = tab},
        {.box = "txt_temp", .label = "Label1(6)", .us = "Temperature (F)", .si = "Temperature (C)", .enter = tab},
        {.box = "txt_Cv", .label = "Label1(7)", .us = "Valve Flow Coefficient (Cv)", .si = "Valve Flow Coefficient (Kv)",
         .role = Role::Result, .quantity = units::kFlowCoefficient, .usPattern = "0.0000"},
    });
    box("txt_P_out")->setEnabled(false);
    for (const char* name : {"txt_viscosity", "txt_temp"}) {
        keepPlaceWhenHidden(box(name));
        keepPlaceWhenHidden(caption(name));
    }
    note_ = makeWarningNote(QStringLiteral("lbl_note"));

    form.addOptions({.frame = "Frame1",
                                         .caption = "Select Fluid Type",
                                         .choices = {{"opt_liquid", "Liquid"}, {"opt_gas", "Gas"}, {"opt_steam", "Steam"}}});
    QPushButton* calc = makeButton(QStringLiteral("btn_calc"), QStringLiteral("Calculate"));
    finish({form.grid(), note_}, {calc, makeButton(QStringLiteral("Command4"), StdButton::Help),
                                  makeButton(QStringLiteral("Command3"), StdButton::Print),
                                  makeButton(QStringLiteral("Command2"), StdButton::Exit)});
    connect(calc, &QPushButton::clicked, this, &ValveCvWindow::calculate);
    connect(button("opt_liquid"), &QAbstractButton::clicked, this, [this] { fluidChosen(Fluid::Liquid); });
    connect(button("opt_gas"), &QAbstractButton::clicked, this, [this] { fluidChosen(Fluid::Gas); });
    connect(button("opt_steam"), &QAbstractButton::clicked, this, [this] { fluidChosen(Fluid::Steam); });
    fluidChosen(Fluid::Liquid);
}

Fluid ValveCvWindow::fluid() const
{
    return isChecked("opt_steam") ? Fluid::Steam : isChecked("opt_gas") ? Fluid::Gas : Fluid::Liquid;
}

// The captions, visible boxes and defaults of a fluid, then a calculation.
void ValveCvWindow::fluidChosen(Fluid f)
{
    const auto text = [this](const char* us, const char* si) { return byUnits(QString::fromUtf8(us), QString::fromUtf8(si)); };
    const auto put = [this](const char* name, const QString& t) { box(name)->setText(t); };
    const auto general = [](double v) { return QString::fromStdString(GeneralText(static_cast<float>(v))); };
    const bool si = metric();
    switch (f) {
    case Fluid::Liquid:
        caption("txt_flow")->setText(text("Max Flow Rate (US gal/min)", "Max Flow Rate (m3/h)"));
        caption("txt_SG")->setText(QStringLiteral("Specific Gravity (Water=1)"));
        caption("txt_viscosity")->setText(text("Viscosity (cP)", "Viscosity (Pa-s)"));
        if (si) {
            put("txt_flow", QStringLiteral("10.219608"));
            put("txt_P_in", QStringLiteral("344.74"));
            put("txt_delta_P", QStringLiteral("34.474"));
        }
        put("txt_SG", QStringLiteral("1"));
        put("txt_viscosity", text("1", "0.001"));
        put("txt_temp", text("70", "21"));
        break;
    case Fluid::Gas:
        caption("txt_flow")->setText(text("Max Flow Rate (SCFM)", "Max Flow Rate (m3/h)"));
        caption("txt_SG")->setText(QStringLiteral("Specific Gravity at STP (Air=1)"));
        caption("txt_viscosity")->setText(text("Density (lbs/ft3)", "Density (kg/m3)"));
        caption("txt_temp")->setText(text("Temperature (F)", "Temperature (C)"));
        if (si) {
            put("txt_flow", general(units::ScfmToCubicMetresPerHour(45)));
            put("txt_P_in", general(units::PsiToKpa(50)));
            put("txt_delta_P", general(units::PsiToKpa(10)));
        }
        put("txt_SG", QStringLiteral("1"));
        put("txt_viscosity", text("0.075", "1.201"));
        put("txt_temp", text("70", "21"));
        break;
    case Fluid::Steam:
        caption("txt_flow")->setText(text("Max Flow Rate (lbs/hr)", "Max Flow Rate (kg/hr)"));
        caption("txt_SG")->setText(text("Superheat (degrees F)", "Superheat (degrees C)"));
        caption("txt_viscosity")->setText(text("Specific Volume (ft3/lb)", "Specific Volume (m3/kg)"));
        caption("txt_temp")->setText(text("Critical Pressure Drop (psig)", "Critical Pressure Drop (kPa)"));
        if (si) {
            put("txt_flow", general(units::PoundsToKilograms(109)));
            put("txt_P_in", general(units::PsiToKpa(15)));
            put("txt_delta_P", general(units::PsiToKpa(2.5)));
        }
        put("txt_SG", QStringLiteral("0"));
        put("txt_viscosity", text("26.79", "1.672"));
        box("txt_temp")->clear();
        break;
    }
    // Liquids use neither box; gases the temperature (the density is not used); steam shows
    // its specific volume and critical drop as results.
    const bool steam = f == Fluid::Steam;
    box("txt_viscosity")->setVisible(steam);
    caption("txt_viscosity")->setVisible(steam);
    box("txt_temp")->setVisible(f != Fluid::Liquid);
    caption("txt_temp")->setVisible(f != Fluid::Liquid);
    setRole("txt_viscosity", steam ? Role::Result : Role::Input);
    setRole("txt_temp", steam ? Role::Result : Role::Input);
    calculate();
}

void ValveCvWindow::calculate()
{
    note_->clear();
    const Fluid f = fluid();
    const double p1 = value("txt_P_in");
    double drop = value("txt_delta_P");
    box("txt_Cv")->clear();
    setValue("txt_P_out", p1 - drop);
    const double flow = toFormula(flowDimension(f), value("txt_flow"));
    if (!(drop > 0)) {
        note_->setText(QStringLiteral("The valve pressure drop must be greater than zero."));
        return;
    }
    if (f != Fluid::Liquid && !(p1 > 0)) {
        note_->setText(QStringLiteral("The inlet pressure must be greater than zero."));
        return;
    }
    if (flow < 0) {
        note_->setText(QStringLiteral("The flow rate cannot be negative."));
        return;
    }
    std::optional<double> cv;
    switch (f) {
    case Fluid::Liquid:
        cv = valve::LiquidCv(flow, value("txt_SG"), drop);
        if (!cv)
            note_->setText(QStringLiteral("The specific gravity cannot be negative."));
        break;
    case Fluid::Gas:
        if (drop > p1 + valve::kAtmospherePsi) {
            note_->setText(QStringLiteral("The pressure drop cannot exceed the absolute inlet pressure."));
            return;
        }
        cv = valve::GasCv(flow, p1, drop, toFormula(units::kTemperature, value("txt_temp")), value("txt_SG"));
        if (!cv)
            note_->setText(QStringLiteral("The gas temperature must lie above absolute zero and the specific gravity above zero."));
        break;
    case Fluid::Steam: {
        const double critical = valve::CriticalDrop(p1);
        setValue("txt_temp", toShown(units::kPressure, critical));
        if (drop > critical) {
            message(QStringLiteral("Selected pressure drop is greater than the critical pressure drop of ") +
                    box("txt_temp")->text() + QLatin1Char(' ') + byUnits(QStringLiteral("psig"), QStringLiteral("kPa")) +
                    QStringLiteral(" (choked flow)."));
            drop = critical;
            setValue("txt_delta_P", drop);
            setValue("txt_P_out", p1 - drop);
        }
        std::string error;
        const auto file = datafiles::parsed<ParsedSteamTable>(
            kSteamFile,
            [](const std::string& text) {
                ParsedSteamTable parsed;
                parsed.table = valve::SteamTable::Parse(text, &parsed.error);
                return parsed;
            },
            &error);
        if (!file || !file->table) {
            box("txt_viscosity")->clear();
            if (file)
                message(datafiles::faultText(kSteamFile, "is not a steam table: " + file->error), MsgIcon::Warning);
            else
                datafiles::report(this, kSteamFile, error);
            return;
        }
        const valve::SteamTable& table = *file->table;
        const std::optional<double> v = valve::SpecificVolumeAt(table, p1 - drop / 2);
        if (!v) {
            box("txt_viscosity")->clear();
            note_->setText(QStringLiteral("The mean pressure lies outside the steam table (%1 to %2 psig).")
                               .arg(QString::fromStdString(GeneralText(static_cast<float>(table.rows.front().psig))),
                                    QString::fromStdString(GeneralText(static_cast<float>(table.rows.back().psig)))));
            return;
        }
        setValue("txt_viscosity", toShown(units::kSpecificVolume, *v), "0.00");
        cv = valve::SteamCv(flow, toFormula(units::kTemperatureDifference, value("txt_SG")), *v, drop);
        break;
    }
    }
    showResult("txt_Cv", cv);
}

// ---- steam pipe sizing ---------------------------------------------------------------------

SteamPipeWindow::SteamPipeWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Steam Pipe Sizing"), args)
{
    Form form(this);
    form.add({
        {.box = "txt_length", .label = "Label1", .us = "Length of Pipe (ft)", .si = "Length of Pipe (m)", .usDefault = "100",
         .siDefault = "30", .quantity = units::kFeetSteam},
        {.box = "txt_dia", .label = "Label2", .us = "Inside Diameter (in)", .si = "Inside Diameter (mm)", .usDefault = "1.049",
         .siDefault = "27", .quantity = units::kLength, .usPattern = "#.###", .siPattern = "#.##"},
        {.box = "txt_density", .label = "Label3", .us = "Steam Density (lb/ft3)", .si = "Steam Density (kg/m3)",
         .usDefault = "0.023", .siDefault = "0.3684", .quantity = units::kDensity},
        {.box = "txt_pressure_drop", .label = "Label4", .us = "Pressure Drop (psi)", .si = "Pressure Drop (MPa)",
         .usDefault = "1", .siDefault = "0.0069", .quantity = units::kPressureMpa},
        {.box = "txt_flow", .label = "Label5", .us = "Flow Rate (lb/h)", .si = "Flow Rate (kg/h)",
         .quantity = units::kMassFlowSteam, .usPattern = "#.###"},
    });
    QPushButton* calc = makeButton(QStringLiteral("btn_calc"), QStringLiteral("Calculate"));
    QPushButton* pipeData = makeButton(QStringLiteral("Command1"), QStringLiteral("Pipe Data"));
    QPushButton* steamTable = makeButton(QStringLiteral("Command2"), QStringLiteral("Steam Table"));
    finish({form.grid()}, {calc, pipeData, steamTable, makeButton(QStringLiteral("Command3"), StdButton::Print),
                           makeButton(QStringLiteral("Command4"), StdButton::Exit)});
    for (const char* name : {"txt_length", "txt_dia", "txt_density", "txt_pressure_drop"})
        onEnter(name, [this] { flowStep(); });
    onEnter("txt_flow", [this] { diameterStep(); });
    connect(calc, &QPushButton::clicked, this, &SteamPipeWindow::flowStep);
    connect(pipeData, &QPushButton::clicked, this, [this] { windows::open(QStringLiteral("pipedata"), {.units = units()}); });
    connect(steamTable, &QPushButton::clicked, this, [this] {
        windows::close(QStringLiteral("DISPLAY"));
        windows::open(QStringLiteral("DISPLAY"),
                      {.units = units(), .file = byUnits(QStringLiteral("vapor-p.DAT"), QStringLiteral("Sat_VP_M.dat")),
                       .helpTopic = 1370});
    });
}

void SteamPipeWindow::flowStep()
{
    showResult("txt_flow", steampipe::BabcockFlow(value("txt_length"), value("txt_dia"), value("txt_density"),
                                                  value("txt_pressure_drop")));
}

// The smallest diameter (in steps of 0.001 in from 0.25 in) that carries the typed flow; past
// 12 in the search stops one step beyond.
void SteamPipeWindow::diameterStep()
{
    const double wanted = value("txt_flow");
    setValue("txt_dia", steampipe::DiameterFor(wanted, value("txt_length"), value("txt_density"), value("txt_pressure_drop")));
    flowStep();
}

}  // namespace vantrel
