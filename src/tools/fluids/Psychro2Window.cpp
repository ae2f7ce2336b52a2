#include "tools/fluids/Psychro2Window.h"

#include "core/numbers.h"
#include "framework/Form.h"
#include "framework/HelpViewer.h"
#include "tools/fluids/PsychroChart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

using psychro::FullBox;
using psychro::Given;

constexpr const char* kState = "0.000";

// The paired boxes: typing in one shows its value in the other unit in the partner.
struct Pair {
    const char* us;
    const char* si;
    const units::Dimension* d;
    const char* pattern;
};
constexpr Pair kPairs[] = {{"txt_dry_bulb", "txt_dry_bulb_C", &units::kTemperature, "0.00"},
                           {"txt_wet_bulb", "txt_wet_bulb_C", &units::kTemperature, "0.00"},
                           {"txt_dewpoint", "txt_dewpoint_C", &units::kTemperature, "0.00"},
                           {"txt_altitude", "txt_altitude_m", &units::kAltitudeFeet, "0.0"}};

// The boxes of the state, emptied when there is none.
constexpr const char* kStateBoxes[] = {
    "txt_P_atm_inHg",        "txt_P_atm_psi",       "txt_P_atm_bar",          "txt_P_vap_sat_inHg",
    "txt_P_vap_sat_psi",     "txt_P_vap_sat_mbar",  "txt_P_vap_inHg",         "txt_P_vap_psi",
    "txt_P_vap_mbar",        "txt_humidity_ratio_lb", "txt_humidity_ratio_gr", "txt_humidity_ratio_kg_kg",
    "txt_enthalpy",          "txt_enthalpy_kJ_kg",  "txt_specific_volume",    "txt_specific_volume_m3_kg"};

// The box of an entry in the window's own units (the C box in SI, the F box in U.S. units).
const char* nameOf(FullBox b, Units u)
{
    switch (b) {
    case FullBox::DryBulb: return byUnits(u, "txt_dry_bulb", "txt_dry_bulb_C");
    case FullBox::WetBulb: return byUnits(u, "txt_wet_bulb", "txt_wet_bulb_C");
    case FullBox::DewPoint: return byUnits(u, "txt_dewpoint", "txt_dewpoint_C");
    case FullBox::RelativeHumidity: return "txt_RH";
    case FullBox::Altitude: return byUnits(u, "txt_altitude", "txt_altitude_m");
    case FullBox::None: break;
    }
    return "txt_dry_bulb";
}

QString pressureText(double inHg) { return QStringLiteral("%1 in Hg").arg(QString::fromStdString(FormatNumber(inHg, "0.000"))); }

}  // namespace

// ---- the calculator ------------------------------------------------------------------------------

Psychro2Window::Psychro2Window(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Psychrometric Calculations II"), args)
{
    // The help topic describes both calculators, one section each.
    setProperty(kHelpSectionsOfOthers, QStringList{QStringLiteral("Psychro Calculator")});
    Form choice(this);
    choice.addOptions({.frame = "Frame1", .caption = "Select Input Variables:",
                       .choices = {{"opt_wb", "Dry Bulb Temp  &  Wet Bulb Temp"},
                                   {"opt_dp", "Dry Bulb Temp  &  Dew Point Temp"},
                                   {"opt_RH", "Dry Bulb Temp  &  Relative Humidity"}}});

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = 0;
    // A row: the U.S. box with its caption, then the partner boxes, each with its unit caption;
    // every row of the field table carries the caption Copy Results uses.
    struct Cell {
        const char* box;
        const char* label;      // the caption shown (the row's own caption for the first box)
        const char* copied;     // the caption Copy Results uses for a partner box
        const char* def = "";
    };
    const auto place = [&](std::initializer_list<Cell> cells, bool input) {
        int column = 0;
        bool first = true;
        for (const Cell& c : cells) {
            QLabel* caption = nullptr;
            const Field f{.box = c.box, .label = "",
                          .us = first ? c.label : c.copied, .role = input ? Role::Input : Role::Result,
                          .usDefault = c.def, .usPattern = kState, .enter = EnterForm::TabOnly};
            QLineEdit* box = addField(f, &caption);
            caption->setObjectName(first ? QStringLiteral("lbl_") + QString::fromLatin1(c.box) : QString());
            if (first) {
                grid->addWidget(caption, row, column, Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                caption->hide();
                grid->addWidget(new QLabel(QString::fromLatin1(c.label), this), row, column, Qt::AlignRight | Qt::AlignVCenter);
            }
            grid->addWidget(box, row, column + 1);
            column += 2;
            first = false;
        }
        ++row;
    };
    place({{"txt_dry_bulb", "Dry Bulb Temperature (F)", nullptr, "70"},
           {"txt_dry_bulb_C", "  (C)", "Dry Bulb Temperature (C)", "21.1"}}, true);
    place({{"txt_wet_bulb", "Wet Bulb Temperature (F)", nullptr, "60"},
           {"txt_wet_bulb_C", "  (C)", "Wet Bulb Temperature (C)", "15.6"}}, true);
    place({{"txt_dewpoint", "Dew Point Temperature (F)", nullptr},
           {"txt_dewpoint_C", "  (C)", "Dew Point Temperature (C)"}}, true);
    place({{"txt_RH", "Relative Humidity (%)", nullptr}}, true);
    place({{"txt_altitude", "Altitude (ft)", nullptr, "0"}, {"txt_altitude_m", "  (m)", "Altitude (m)", "0"}}, true);
    place({{"txt_P_atm_inHg", "Atmospheric Pressure (in Hg)", nullptr},
           {"txt_P_atm_psi", " (psi)", "Atmospheric Pressure (psi)"},
           {"txt_P_atm_bar", " (bar)", "Atmospheric Pressure (bar)"}}, false);
    place({{"txt_P_vap_sat_inHg", "Vapor Pressure at Saturation (in Hg)", nullptr},
           {"txt_P_vap_sat_psi", " (psi)", "Vapor Pressure at Saturation (psi)"},
           {"txt_P_vap_sat_mbar", " (mbar)", "Vapor Pressure at Saturation (mbar)"}}, false);
    place({{"txt_P_vap_inHg", "Vapor Pressure (in Hg)", nullptr},
           {"txt_P_vap_psi", " (psi)", "Vapor Pressure (psi)"},
           {"txt_P_vap_mbar", " (mbar)", "Vapor Pressure (mbar)"}}, false);
    place({{"txt_humidity_ratio_lb", "Humidity Ratio (lb/lb)", nullptr},
           {"txt_humidity_ratio_gr", "(Gr/lb)", "Humidity Ratio (Gr/lb)"},
           {"txt_humidity_ratio_kg_kg", "(kg/kg)", "Humidity Ratio (kg/kg)"}}, false);
    place({{"txt_enthalpy", "Enthalpy (btu/lb)", nullptr}, {"txt_enthalpy_kJ_kg", " (kJ/kg)", "Enthalpy (kJ/kg)"}}, false);
    place({{"txt_specific_volume", "Specific Volume (ft3/lb)", nullptr},
           {"txt_specific_volume_m3_kg", "(m3/kg)", "Specific Volume (m3/kg)"}}, false);

    warning_ = makeWarningNote(QStringLiteral("lbl_warning"));
    QPushButton* calculateButton = makeButton(QStringLiteral("btn_calculate"), tr("Calculate"));
    QPushButton* chartButton = makeButton(QStringLiteral("btn_chart"), tr("Chart"));
    chartButton->setText(tr("C&hart"));
    finish({choice.grid(), grid, warning_}, {calculateButton, chartButton, makeButton(QStringLiteral("Command3"), StdButton::Print),
                                       makeButton(QStringLiteral("Command2"), StdButton::Help),
                                       makeButton(QStringLiteral("Command1"), StdButton::Exit)});

    // Typing in a box of a pair shows the value in the partner; a program write does not.
    for (const Pair& p : kPairs) {
        QLineEdit* us = box(p.us);
        QLineEdit* si = box(p.si);
        connect(us, &QLineEdit::textChanged, this, [this, p, us] {
            if (us->hasFocus())
                setValue(p.si, units::ToSi(*p.d, ToNumber(us->text().toStdString())), p.pattern);
        });
        connect(si, &QLineEdit::textChanged, this, [this, p, si] {
            if (si->hasFocus())
                setValue(p.us, units::ToUs(*p.d, ToNumber(si->text().toStdString())), p.pattern);
        });
    }
    connect(calculateButton, &QPushButton::clicked, this, [this] { calculate(); });
    connect(chartButton, &QPushButton::clicked, this, [this] { openChart(); });
    const std::pair<const char*, Given> options2[] = {
        {"opt_wb", Given::WetBulb}, {"opt_dp", Given::DewPoint}, {"opt_RH", Given::RelativeHumidity}};
    for (const auto& [name, given] : options2)
        connect(button(name), &QAbstractButton::clicked, this, [this, given] { choose(given); });
    choose(Given::WetBulb);
    calculate();
    // The opening leaves the focus where a person starts.
    box(nameOf(FullBox::DryBulb, units()))->setFocus();
}

Psychro2Window::~Psychro2Window()
{
    if (chart_)
        chart_->close();
}

// Unlocks the option's input boxes, locks the other two inputs, calculates and puts the focus in
// its input.
void Psychro2Window::choose(Given given)
{
    given_ = given;
    struct Lock {
        const char* name;
        Given owner;
    };
    const Lock locks[] = {{"txt_wet_bulb", Given::WetBulb},   {"txt_wet_bulb_C", Given::WetBulb},
                          {"txt_dewpoint", Given::DewPoint},  {"txt_dewpoint_C", Given::DewPoint},
                          {"txt_RH", Given::RelativeHumidity}};
    const QColor face = palette().color(QPalette::Button);
    for (const Lock& l : locks) {
        QLineEdit* b = box(l.name);
        const bool open = l.owner == given;
        b->setReadOnly(!open);
        QPalette pal = palette();
        if (!open)
            pal.setColor(QPalette::Base, face);
        b->setPalette(pal);
    }
    if (!isVisible())
        return;  // the opening calculates once, after every box is set
    calculate();
    switch (given) {
    case Given::WetBulb: placeFocus(nameOf(FullBox::WetBulb, units())); break;
    case Given::DewPoint: placeFocus(nameOf(FullBox::DewPoint, units())); break;
    case Given::RelativeHumidity: placeFocus("txt_RH"); break;
    }
}

void Psychro2Window::calculate()
{
    const psychro::FullEntries in{value("txt_dry_bulb"), value("txt_wet_bulb"), value("txt_dewpoint"), value("txt_RH"),
                                  value("txt_altitude")};
    const psychro::FullOutcome out = psychro::FullSolve(given_, in);
    warning_->setText(QString::fromStdString(out.note));
    if (out.humidityZero) {
        box("txt_RH")->setText(QStringLiteral(" 0 "));
        placeFocus("txt_RH");
        return;
    }
    if (out.state)
        showState(*out.state, given_ != Given::WetBulb);
    else
        emptyState();
    if (out.focus != FullBox::None)
        placeFocus(nameOf(out.focus, units()));
    updateChart();
}

void Psychro2Window::showState(const psychro::FullState& s, bool searched)
{
    using namespace units;
    state_ = s;
    pressure_ = s.pressure;
    const auto pressures = [this](const char* inHg, const char* psi, const char* si, const Dimension& siUnit, double v) {
        setValue(inHg, v);
        setValue(psi, ToSi(kPressureInHgPsi, v));
        setValue(si, ToSi(siUnit, v));
    };
    if (searched) {
        setValue("txt_wet_bulb", s.wetBulb);
        setValue("txt_wet_bulb_C", ToSi(kTemperature, s.wetBulb));
    }
    pressures("txt_P_atm_inHg", "txt_P_atm_psi", "txt_P_atm_bar", kPressureInHgBar, s.pressure);
    pressures("txt_P_vap_sat_inHg", "txt_P_vap_sat_psi", "txt_P_vap_sat_mbar", kPressureInHgMbar, s.saturation);
    pressures("txt_P_vap_inHg", "txt_P_vap_psi", "txt_P_vap_mbar", kPressureInHgMbar, s.vapour);
    if (s.dewPoint) {
        setValue("txt_dewpoint", *s.dewPoint);
        setValue("txt_dewpoint_C", ToSi(kTemperature, *s.dewPoint));
    }
    setValue("txt_RH", s.rh);
    setValue("txt_humidity_ratio_lb", s.humidityRatio);
    setValue("txt_humidity_ratio_gr", psychro::kGrainsPerPound * s.humidityRatio);
    setValue("txt_humidity_ratio_kg_kg", s.humidityRatio);
    setValue("txt_enthalpy", s.enthalpy);
    setValue("txt_enthalpy_kJ_kg", ToSi(kEnthalpyMoistAir, s.enthalpy));
    setValue("txt_specific_volume", s.volume);
    setValue("txt_specific_volume_m3_kg", ToSi(kSpecificVolumeMoistAir, s.volume));
}

void Psychro2Window::emptyState()
{
    state_.reset();
    for (const char* name : kStateBoxes)
        box(name)->clear();
    // The locked inputs show results: they are emptied with them.
    for (const char* name : {"txt_wet_bulb", "txt_wet_bulb_C", "txt_dewpoint", "txt_dewpoint_C", "txt_RH"})
        if (box(name)->isReadOnly())
            box(name)->clear();
    if (const std::optional<double> p = psychro::AtmosphericPressure(value("txt_altitude")))
        pressure_ = *p;
}

void Psychro2Window::updateChart()
{
    if (!chart_)
        return;
    std::optional<QPointF> point;
    if (state_)
        point = QPointF(state_->dryBulb, state_->humidityRatio);
    chart_->draw(pressure_, pressureText(pressure_), point);
}

void Psychro2Window::openChart()
{
    PsychroChartWindow::showFor(chart_, *this, QStringLiteral("Psychro_2_Chart"),
                                {psychro::Method::Full, units(), &units::kEnthalpyMoistAir}, [this] { updateChart(); });
}

}  // namespace vantrel
