#include "tools/fluids/PsychroWindow.h"

#include "core/numbers.h"
#include "framework/Form.h"
#include "framework/HelpViewer.h"
#include "tools/fluids/PsychroChart.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

using psychro::QuickBox;

// A box of the window: its row of the field table carries the caption that Copy Results uses
// (quantity and unit); the window shows its short captions and unit labels beside the box.
struct Box {
    QuickBox id;
    const char* name;
};
constexpr Box kBoxes[] = {{QuickBox::DryBulbF, "DryBulbF"},
                          {QuickBox::DryBulbC, "DryBulbC"},
                          {QuickBox::RelativeHumidity, "rh"},
                          {QuickBox::DewPointF, "DewPointF"},
                          {QuickBox::DewPointC, "DewPointC"}};

const char* nameOf(QuickBox id)
{
    for (const Box& b : kBoxes)
        if (b.id == id)
            return b.name;
    return "DryBulbF";
}

}  // namespace

PsychroWindow::PsychroWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Psychrometric  Calculations"), args)
{
    // The help topic describes both calculators, one section each.
    setProperty(kHelpSectionsOfOthers, QStringList{QStringLiteral("Psychro Calculator II")});
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    int row = 0;
    // One row of the grid: the caption, a box with its unit label, and a second box with its own.
    const auto place = [&](const char* caption, const Field& first, const char* unitName, const QString& unit,
                           const Field* second = nullptr, const char* secondUnitName = nullptr,
                           const QString& secondUnit = {}) {
        QLabel* hidden = nullptr;
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
        grid->addWidget(addField(first, &hidden), row, 1);
        hidden->hide();
        if (unitName || !unit.isEmpty())
            grid->addWidget(makeLabel(this, unitName ? unitName : "", unit), row, 2);
        if (second) {
            grid->addWidget(addField(*second, &hidden), row, 3);
            hidden->hide();
            grid->addWidget(makeLabel(this, secondUnitName ? secondUnitName : "", secondUnit), row, 4);
        }
        ++row;
    };
    constexpr const char* kTemp = "####.0";
    const Field dryF{.box = "DryBulbF", .label = "cap_DryBulbF", .us = "Dry Bulb Temp (F)", .usDefault = "70",
                     .usPattern = kTemp, .enter = EnterForm::Calculate};
    const Field dryC{.box = "DryBulbC", .label = "cap_DryBulbC", .us = "Dry Bulb Temp (C)", .usPattern = kTemp,
                     .enter = EnterForm::Calculate};
    const Field rh{.box = "rh", .label = "cap_rh", .us = "Relative Humidity (%)", .usDefault = "50", .usPattern = "###.0",
                   .enter = EnterForm::Calculate};
    const Field dewF{.box = "DewPointF", .label = "cap_DewPointF", .us = "Dew Point (F)", .usPattern = kTemp,
                     .enter = EnterForm::Calculate};
    const Field dewC{.box = "DewPointC", .label = "cap_DewPointC", .us = "Dew Point (C)", .usPattern = kTemp,
                     .enter = EnterForm::Calculate};
    const Field ratio{.box = "HumidityRatio", .label = "cap_HumidityRatio", .us = "Humidity Ratio (lb/lb)",
                      .si = "Humidity Ratio (kg/kg)", .role = Role::Result, .usPattern = "#.######"};
    const Field grains{.box = "Grains", .label = "cap_Grains", .us = "Humidity Ratio (gr/lb)",
                       .si = "Humidity Ratio (g/kg)", .role = Role::Result, .quantity = units::kMoistureGrains,
                       .usPattern = "####", .siPattern = "#.###"};
    const Field pdb{.box = "PressDryBulb", .label = "cap_PressDryBulb", .us = "Sat. Pressure @ Dry Bulb (millibars)",
                    .si = "Sat. Pressure @ Dry Bulb (kPa)", .role = Role::Result,
                    .quantity = units::kPressureMillibar, .usPattern = "###.#####"};
    const Field pdp{.box = "PressDewPoint", .label = "cap_PressDewPoint",
                    .us = "Sat. Pressure @ Dew Point (millibars)", .si = "Sat. Pressure @ Dew Point (kPa)",
                    .role = Role::Result, .quantity = units::kPressureMillibar, .usPattern = "###.#####"};
    const Field pratio{.box = "PressRatio", .label = "cap_PressRatio", .us = "Sat. Vapor Pressure Ratio",
                       .role = Role::Result, .usPattern = "#.00000"};
    const Field enthalpy{.box = "Enthalpy", .label = "cap_Enthalpy", .us = "Enthalpy (btu/lb)", .si = "Enthalpy (kJ/kg)",
                         .role = Role::Result, .quantity = units::kEnthalpyMoistAirQuick, .usPattern = "###.###"};

    const QString fEquals = QStringLiteral("F  =  "), c = QStringLiteral("C");
    place("Dry Bulb Temp", dryF, "Label2", fEquals, &dryC, "Label3", c);
    place("Relative Humidity", rh, "Label5", QStringLiteral("%"));
    place("Dew Point", dewF, "Label8", fEquals, &dewC, "Label9", c);
    place("Humidity Ratio", ratio, "Label7", byUnits(QStringLiteral("lbs/lb  ="), QStringLiteral("kg/kg  =")), &grains,
          "Label17", byUnits(QStringLiteral("Grains/lb"), QStringLiteral("g/kg")));
    place("Sat. Pressure @ Dry Bulb", pdb, "Label12", byUnits(QStringLiteral("millibars"), QStringLiteral("kPa")));
    place("Sat. Pressure @ Dew Point", pdp, "Label14", byUnits(QStringLiteral("millibars"), QStringLiteral("kPa")));
    place("Sat. Vapor Pressure Ratio", pratio, nullptr, {});
    place("Enthalpy", enthalpy, "Label18", byUnits(QStringLiteral("btu/lb"), QStringLiteral("kJ/kg")));
    grid->setColumnStretch(5, 1);

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addLayout(grid);
    QLabel* note = makeLabel(this, "Label1", QStringLiteral("Enter known values and press <ENTER> to force a recalculation."));
    note->setWordWrap(true);
    groupLayout->addWidget(note);
    warning_ = makeWarningNote(QStringLiteral("lbl_warning"));
    groupLayout->addWidget(warning_);
    groupLayout->addStretch(1);

    QPushButton* chart = makeButton(QStringLiteral("btn_chart"), tr("Chart"));
    chart->setText(tr("C&hart"));
    connect(chart, &QPushButton::clicked, this, &PsychroWindow::openChart);
    finish({group}, {chart, makeButton(QStringLiteral("Command1"), StdButton::Print),
                      makeButton(QStringLiteral("Command3"), StdButton::Help),
                      makeButton(QStringLiteral("Command2"), StdButton::Exit)});

    for (const Box& b : kBoxes)
        onEnter(b.name, [this, id = b.id] { calculate(id); });
    calculate(QuickBox::None);
}

void PsychroWindow::calculate(QuickBox changed)
{
    // Every box is read strictly: a text that is not a number in full is refused.
    const auto read = [this](const char* name) -> std::optional<double> {
        if (const std::optional<float> v = ReadNumber(box(name)->text().toStdString()))
            return *v;
        return std::nullopt;
    };
    const psychro::QuickEntries in{read("DryBulbF"), read("DryBulbC"), read("rh"), read("DewPointF"), read("DewPointC")};
    const psychro::QuickOutcome out = psychro::QuickSolve(changed, mode_, in);
    mode_ = out.mode;
    // Inputs show what the step computed and keep their text otherwise; results follow.
    const auto input = [this](const char* name, const std::optional<double>& v) {
        if (v)
            setValue(name, *v);
    };
    input("DryBulbF", out.dryBulbF);
    input("DryBulbC", out.dryBulbC);
    input("rh", out.rh);
    input("DewPointF", out.dewPointF);
    input("DewPointC", out.dewPointC);
    showResult("HumidityRatio", out.humidityRatio);
    showResult("Grains", out.grains);
    showResult("PressDryBulb", out.pressDryBulb);
    showResult("PressDewPoint", out.pressDewPoint);
    showResult("PressRatio", out.pressRatio);
    showResult("Enthalpy", out.enthalpy);
    warning_->setText(QString::fromStdString(out.note));
    if (out.focus != QuickBox::None)
        placeFocus(nameOf(out.focus));
    state_.reset();
    if (out.solved)
        state_ = QPointF(units::ToUs(units::kTemperature, *out.dryBulbC), *out.humidityRatio);
    updateChart();
}

PsychroWindow::~PsychroWindow()
{
    if (chart_)
        chart_->close();
}

void PsychroWindow::updateChart()
{
    if (chart_)
        chart_->draw(psychro::kQuickTotalPressure, byUnits(QStringLiteral("1000 millibars"), QStringLiteral("100 kPa")),
                     state_);
}

void PsychroWindow::openChart()
{
    PsychroChartWindow::showFor(chart_, *this, QStringLiteral("Psychro_Chart"),
                                {psychro::Method::Quick, units(), &units::kEnthalpyMoistAirQuick}, [this] { updateChart(); });
}

}  // namespace vantrel
