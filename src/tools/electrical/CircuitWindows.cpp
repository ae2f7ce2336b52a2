#include "tools/electrical/CircuitWindows.h"

#include "core/numbers.h"
#include "core/units.h"
#include "framework/DataFiles.h"
#include "framework/Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr const char* kPattern = "0.######";

// A formula written as text beside its frame's boxes.
QLabel* formulaLabel(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// "lhs  numerator / denominator" as a stacked fraction, in a widget of its own.
QWidget* fraction(QWidget* parent, const QString& lhs, const QString& numerator, const QString& denominator)
{
    auto* w = new QWidget(parent);
    QGridLayout* grid = stackedFraction(formulaLabel(w, lhs), formulaLabel(w, numerator), formulaLabel(w, denominator));
    grid->setContentsMargins(0, 0, 0, 0);
    w->setLayout(grid);
    return w;
}

// The series circuit of the time-constant frames: source E, switch SW, resistor R and the
// capacitor or inductor, drawn in the palette's text colour.
PictureBox::Painter circuitSketch(const QString& part)
{
    return [part](QPainter& p, const QWidget& w) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(w.palette().color(QPalette::WindowText), 1.5));
        const int left = 22, top = 16, right = w.width() - 22, bottom = w.height() - 16;
        const int mx = (left + right) / 2, my = (top + bottom) / 2;
        // Top wire with the resistor (zigzag) and the switch.
        p.drawLine(left, top, mx - 30, top);
        QPolygon zig;
        for (int i = 0; i <= 6; ++i)
            zig << QPoint(mx - 30 + i * 10, top + (i == 0 || i == 6 ? 0 : (i % 2 ? -5 : 5)));
        p.drawPolyline(zig);
        p.drawLine(mx + 30, top, right - 34, top);
        p.drawLine(right - 34, top, right - 12, top - 9);  // the open switch
        p.drawLine(right - 10, top, right, top);
        // Right side: the capacitor plates or the inductor coil.
        p.drawLine(right, top, right, my - 5);
        if (part == QLatin1String("C")) {
            p.drawLine(right - 10, my - 5, right + 10, my - 5);
            p.drawLine(right - 10, my + 5, right + 10, my + 5);
        } else {
            for (int i = 0; i < 3; ++i)
                p.drawArc(QRect(right - 5, my - 15 + i * 10, 10, 10), 90 * 16, -180 * 16);
            p.drawLine(right, my - 15, right, my - 5);
        }
        p.drawLine(right, my + 5, right, bottom);
        p.drawLine(right, bottom, left, bottom);
        // Left side: the source, a long and a short plate.
        p.drawLine(left, bottom, left, my + 4);
        p.drawLine(left - 10, my - 4, left + 10, my - 4);
        p.drawLine(left - 5, my + 4, left + 5, my + 4);
        p.drawLine(left, my - 4, left, top);
        p.drawText(QRect(mx - 10, top + 4, 20, 16), Qt::AlignCenter, QStringLiteral("R"));
        p.drawText(QRect(right - 46, top + 2, 24, 16), Qt::AlignCenter, QStringLiteral("SW"));
        p.drawText(QRect(left + 12, my - 8, 20, 16), Qt::AlignCenter, QStringLiteral("E"));
        p.drawText(QRect(right - 32, my - 8, 18, 16), Qt::AlignCenter, part);
    };
}

// A frame of the RC and RL windows: its boxes, formula labels beside them and its Solve button.
QGroupBox* frame(ToolWindow* window, const QString& title, std::initializer_list<Field> fields,
                 std::initializer_list<QWidget*> formulas, QPushButton* solve, QWidget* sketch = nullptr)
{
    auto* group = new QGroupBox(title, window);
    Form form(window);
    for (const Field& f : fields)
        form.add(f);
    auto* side = new QVBoxLayout;
    for (QWidget* w : formulas) {
        w->setParent(group);
        side->addWidget(w);
    }
    if (sketch) {
        sketch->setParent(group);
        side->addWidget(sketch, 0, Qt::AlignHCenter);
    }
    side->addStretch(1);
    side->addWidget(solve, 0, Qt::AlignRight);
    auto* row = new QHBoxLayout(group);
    row->addLayout(form.grid());
    row->addSpacing(16);
    row->addLayout(side);
    return group;
}

constexpr Role kResult = Role::Result;

}  // namespace

// ---- RC ----------------------------------------------------------------------------------------

CapacitorWindow::CapacitorWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Capacitor Calculations"), args)
{
    QPushButton* solve1 = makeButton(QStringLiteral("btn_Solve"), tr("Solve"));
    QPushButton* solve2 = makeButton(QStringLiteral("btn_solve_2"), tr("Solve"));
    QPushButton* solve3 = makeButton(QStringLiteral("btn_solve_3"), tr("Solve"));
    QGroupBox* charge = frame(
        this, QStringLiteral("Charge and Energy Storage"),
        {{.box = "txt_capacitance", .label = "Label1", .us = "Capacitance (farads)"},
         {.box = "txt_voltage", .label = "Label2", .us = "Potential (volts)"},
         {.box = "txt_charge", .label = "Label3", .us = "Charge (coulombs)", .role = kResult, .usPattern = kPattern},
         {.box = "txt_energy", .label = "Label4", .us = "Energy (joules)", .role = kResult, .usPattern = kPattern}},
        {formulaLabel(this, QStringLiteral("Q = C * V")), formulaLabel(this, QStringLiteral("W = ( V ^ 2 * C ) / 2"))},
        solve1);
    QGroupBox* reactance = frame(
        this, QStringLiteral("Capacitative Reactance"),
        {{.box = "txt_capacitance_2", .label = "Label5", .us = "Capacitance (farads)"},
         {.box = "txt_frequency", .label = "Label6", .us = "Frequency (hertz)"},
         {.box = "txt_reactance", .label = "Label7", .us = "Reactance (ohms)", .role = kResult, .usPattern = kPattern}},
        {fraction(this, QStringLiteral("Xc  =  "), QStringLiteral("1"), QStringLiteral("2 * Pi * f * C"))}, solve2);
    auto* sketch = new PictureBox(QStringLiteral("Picture1"), QSize(190, 90), circuitSketch(QStringLiteral("C")), this);
    QGroupBox* timeConstant = frame(
        this, QStringLiteral("R-C Time Constant and Charge Rate"),
        {{.box = "txt_resistance", .label = "Label8", .us = "Resistance (ohms)"},
         {.box = "txt_capacitance_3", .label = "Label9", .us = "Capacitance (farads)"},
         {.box = "txt_voltage_2", .label = "Label10", .us = "Potential (volts)"},
         {.box = "txt_charging_time", .label = "Label11", .us = "Charging Time (sec)"},
         {.box = "txt_RC_time_constant", .label = "Label12", .us = "Time Constant (sec)", .role = kResult,
          .usPattern = kPattern},
         {.box = "txt_Vt", .label = "Label13", .us = "Voltage (at t sec)", .role = kResult, .usPattern = kPattern}},
        {formulaLabel(this, QStringLiteral("t  =  R * C")),
         formulaLabel(this, QStringLiteral("V(t)  =  E * ( 1 - e ^ ( - t / R * C ) )"))},
        solve3, sketch);
    connect(solve1, &QPushButton::clicked, this, [this] { chargeStep(); });
    connect(solve2, &QPushButton::clicked, this, [this] { reactanceStep(); });
    connect(solve3, &QPushButton::clicked, this, [this] { timeConstantStep(); });
    finish({charge, reactance, timeConstant}, {makeButton(QStringLiteral("Command6"), StdButton::Help),
                                              makeButton(QStringLiteral("Command5"), StdButton::Print),
                                              makeButton(QStringLiteral("Command4"), StdButton::Exit)});
    box("txt_capacitance")->setFocus();
}

void CapacitorWindow::chargeStep()
{
    const double c = value("txt_capacitance"), v = value("txt_voltage");
    showResult("txt_charge", electrical::CapacitorCharge(c, v));
    showResult("txt_energy", electrical::CapacitorEnergy(c, v));
}

void CapacitorWindow::reactanceStep()
{
    const double c = value("txt_capacitance_2"), f = value("txt_frequency");
    if (c == 0 || f == 0)
        return;  // nothing to divide by: the result stays as it was
    showResult("txt_reactance", electrical::CapacitiveReactance(c, f));
}

void CapacitorWindow::timeConstantStep()
{
    const std::optional<double> tau = electrical::RcTimeConstant(value("txt_resistance"), value("txt_capacitance_3"));
    showResult("txt_RC_time_constant", tau);
    if (!tau) {
        box("txt_Vt")->clear();
        return;
    }
    if (*tau == 0)
        return;
    showResult("txt_Vt", electrical::RcVoltage(value("txt_voltage_2"), value("txt_charging_time"), *tau));
}

// ---- RL ----------------------------------------------------------------------------------------

InductorCircuitWindow::InductorCircuitWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Inductor Calculations"), args)
{
    QPushButton* solve1 = makeButton(QStringLiteral("btn_Solve"), tr("Solve"));
    QPushButton* solve2 = makeButton(QStringLiteral("btn_solve_2"), tr("Solve"));
    QPushButton* solve3 = makeButton(QStringLiteral("btn_solve_3"), tr("Solve"));
    QGroupBox* energy = frame(
        this, QStringLiteral("Energy Stored in the Magnetic Field"),
        {{.box = "txt_inductance", .label = "Label1", .us = "Inductance (henrys)"},
         {.box = "txt_current", .label = "Label2", .us = "Current (amperes)"},
         {.box = "txt_energy", .label = "Label3", .us = "Energy (joules)", .role = kResult, .usPattern = kPattern}},
        {fraction(this, QStringLiteral("W  =  "), QStringLiteral("I ^ 2 * L"), QStringLiteral("2"))}, solve1);
    auto* xl = new QLabel(this);
    xl->setTextFormat(Qt::RichText);
    xl->setText(QStringLiteral("X<sub>L</sub>  =  2 * Pi * f * L"));
    QGroupBox* reactance = frame(
        this, QStringLiteral("Inductive Reactance"),
        {{.box = "txt_inductance_2", .label = "Label4", .us = "Inductance (henrys)"},
         {.box = "txt_frequency", .label = "Label5", .us = "Frequency (hertz)"},
         {.box = "txt_reactance", .label = "Label6", .us = "Reactance (ohms)", .role = kResult, .usPattern = kPattern}},
        {xl}, solve2);
    auto* sketch = new PictureBox(QStringLiteral("Picture1"), QSize(190, 90), circuitSketch(QStringLiteral("L")), this);
    QGroupBox* timeConstant = frame(
        this, QStringLiteral("R-L Time Constant and \"Charge\" Rate"),
        {{.box = "txt_resistance", .label = "Label7", .us = "Resistance (ohms)"},
         {.box = "txt_inductance_3", .label = "Label8", .us = "Inductance (henrys)"},
         {.box = "txt_voltage", .label = "Label9", .us = "Potential (volts)"},
         {.box = "txt_charging_time", .label = "Label10", .us = "\"Charging\" Time (sec)"},
         {.box = "txt_RL_time_constant", .label = "Label11", .us = "Time Constant (sec)", .role = kResult,
          .usPattern = kPattern},
         {.box = "txt_It", .label = "Label12", .us = "Amperage (at t sec)", .role = kResult, .usPattern = kPattern}},
        {formulaLabel(this, QStringLiteral("t  =  L / R")),
         formulaLabel(this, QStringLiteral("I(t)   =  E / R * ( 1 - e ^ ( - t * R / L ) )"))},
        solve3, sketch);
    connect(solve1, &QPushButton::clicked, this, [this] { energyStep(); });
    connect(solve2, &QPushButton::clicked, this, [this] { reactanceStep(); });
    connect(solve3, &QPushButton::clicked, this, [this] { timeConstantStep(); });
    finish({energy, reactance, timeConstant}, {makeButton(QStringLiteral("Command6"), StdButton::Help),
                                              makeButton(QStringLiteral("Command5"), StdButton::Print),
                                              makeButton(QStringLiteral("Command4"), StdButton::Exit)});
    box("txt_inductance")->setFocus();
}

void InductorCircuitWindow::energyStep()
{
    showResult("txt_energy", electrical::InductorEnergy(value("txt_inductance"), value("txt_current")));
}

void InductorCircuitWindow::reactanceStep()
{
    showResult("txt_reactance", electrical::InductiveReactance(value("txt_inductance_2"), value("txt_frequency")));
}

void InductorCircuitWindow::timeConstantStep()
{
    const double r = value("txt_resistance"), l = value("txt_inductance_3");
    if (r == 0 || l == 0)
        return;  // nothing to divide by: the results stay as they were
    showResult("txt_RL_time_constant", electrical::RlTimeConstant(r, l));
    showResult("txt_It", electrical::RlCurrent(value("txt_voltage"), r, l, value("txt_charging_time")));
}

// ---- L-C tank ----------------------------------------------------------------------------------

namespace {

QStringList names(const std::vector<electrical::LcUnit>& units)
{
    QStringList list;
    for (const auto& u : units)
        list << QString::fromLatin1(u.name);
    return list;
}

PictureBox::Painter tankSketch()
{
    return [](QPainter& p, const QWidget& w) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(w.palette().color(QPalette::WindowText), 1.5));
        const int left = 30, right = w.width() - 30, top = 12, bottom = w.height() - 12, my = w.height() / 2;
        const int mid = (left + right) / 2;
        // Source (a circle with a wave), capacitor and coil side by side between two rails.
        p.drawLine(left, top, right, top);
        p.drawLine(left, bottom, right, bottom);
        p.drawLine(left, top, left, my - 10);
        p.drawEllipse(QPoint(left, my), 10, 10);
        p.drawArc(QRect(left - 6, my - 4, 6, 8), 0, 180 * 16);
        p.drawArc(QRect(left, my - 4, 6, 8), 0, -180 * 16);
        p.drawLine(left, my + 10, left, bottom);
        p.drawLine(mid, top, mid, my - 4);
        p.drawLine(mid - 10, my - 4, mid + 10, my - 4);
        p.drawLine(mid - 10, my + 4, mid + 10, my + 4);
        p.drawLine(mid, my + 4, mid, bottom);
        p.drawLine(right, top, right, my - 15);
        for (int i = 0; i < 3; ++i)
            p.drawArc(QRect(right - 5, my - 15 + i * 10, 10, 10), 90 * 16, -180 * 16);
        p.drawLine(right, my + 15, right, bottom);
        p.drawText(QRect(left - 30, my - 8, 18, 16), Qt::AlignCenter, QStringLiteral("AC"));
        p.drawText(QRect(mid + 12, my - 8, 16, 16), Qt::AlignCenter, QStringLiteral("C"));
        p.drawText(QRect(right + 8, my - 8, 16, 16), Qt::AlignCenter, QStringLiteral("L"));
    };
}

}  // namespace

TankWindow::TankWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" L-C Tank Calculation"), args)
{
    auto* group = new QGroupBox(this);
    auto* grid = new QGridLayout;
    struct Row {
        Field field;
        const char* list;
        const std::vector<electrical::LcUnit>* units;
        const char* initial;
        const char* caption;
    };
    const Row rows[] = {
        {{.box = "txt_capacitance", .label = "lbl_cap", .us = "Capacitance"}, "cbo_cap_units",
         &electrical::CapacitanceUnits(), "pF", "Capacitance unit"},
        {{.box = "txt_inductance", .label = "lbl_ind", .us = "Inductance"}, "cbo_ind_units",
         &electrical::InductanceUnits(), "uH", "Inductance unit"},
        {{.box = "txt_frequency", .label = "lbl_freq", .us = "Frequency", .role = kResult}, "cbo_freq_units",
         &electrical::FrequencyUnits(), "kHz", "Frequency unit"},
        {{.box = "txt_wavelength", .label = "lbl_WL", .us = "Wavelength", .role = kResult, .usPattern = "0.###"},
         "cbo_wavelength_units", &electrical::WavelengthUnits(), "m", "Wavelength unit"},
    };
    int r = 0;
    for (const Row& row : rows) {
        QLabel* label = nullptr;
        QLineEdit* b = addField(row.field, &label);
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(row.list));
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        list->addItems(names(*row.units));
        list->setCurrentText(QString::fromLatin1(row.initial));
        addList({.box = row.list, .us = row.caption, .editable = true, .initial = -1}, list);
        setUnitList(row.field.box, list);
        connect(list, &QComboBox::activated, this, [this] { solve(); });
        grid->addWidget(label, r, 0);
        grid->addWidget(b, r, 1);
        grid->addWidget(list, r, 2);
        ++r;
    }
    auto* formula = fraction(this, QStringLiteral("f  =  "), QStringLiteral("1"), QStringLiteral("2 * Pi *  \u221A( L * C )"));
    auto* sketch = new PictureBox(QStringLiteral("Picture1"), QSize(190, 80), tankSketch(), this);
    auto* side = new QVBoxLayout;
    side->addWidget(formula);
    side->addWidget(sketch, 0, Qt::AlignHCenter);
    auto* row = new QHBoxLayout(group);
    row->addLayout(grid);
    row->addSpacing(12);
    row->addLayout(side);

    QPushButton* solveButton = makeButton(QStringLiteral("btn_solve_3"), tr("Solve"));
    connect(solveButton, &QPushButton::clicked, this, [this] { solve(); });
    finish({group}, {solveButton, makeButton(QStringLiteral("Command4"), StdButton::Help),
                     makeButton(QStringLiteral("Command3"), StdButton::Print),
                     makeButton(QStringLiteral("Command2"), StdButton::Exit)});
    box("txt_capacitance")->setFocus();
}

void TankWindow::solve()
{
    using namespace electrical;
    const auto factor = [this](const char* name, const std::vector<LcUnit>& units) {
        return LcFactor(units, list(name)->currentText().toStdString());
    };
    const double c = value("txt_capacitance") * factor("cbo_cap_units", CapacitanceUnits());
    const double l = value("txt_inductance") * factor("cbo_ind_units", InductanceUnits());
    if (c == 0 || l == 0)
        return;  // the results stay as they were
    const std::optional<double> f = ResonantFrequency(c, l);
    if (!f) {
        box("txt_frequency")->clear();
        box("txt_wavelength")->clear();
        return;
    }
    const double shown = *f * factor("cbo_freq_units", FrequencyUnits());
    setValue("txt_frequency", shown, FrequencyPattern(shown));
    showResult("txt_wavelength", Showable(Wavelength(*f) * factor("cbo_wavelength_units", WavelengthUnits())));
}

// ---- parallel plates ---------------------------------------------------------------------------

PlateCapacitorWindow::PlateCapacitorWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Parallel Plate Capacitors"), args)
{
    auto* dims = new QGroupBox(this);
    auto* grid = new QGridLayout(dims);
    const Field twins[][2] = {
        {{.box = "txt_plate_area", .label = "Label1", .us = "Area of One Plate (in2)"},
         {.box = "txt_plate_area_mm", .label = "Label2", .us = "=    Area of One Plate (mm2)"}},
        {{.box = "txt_plate_separation", .label = "Label3", .us = "Plate Separation (in)"},
         {.box = "txt_plate_separation_mm", .label = "Label4", .us = "=        Plate Separation (mm)"}},
    };
    int r = 0;
    for (const auto& pair : twins) {
        for (int c = 0; c < 2; ++c) {
            QLabel* label = nullptr;
            QLineEdit* b = addField(pair[c], &label);
            grid->addWidget(label, r, 2 * c);
            grid->addWidget(b, r, 2 * c + 1);
        }
        ++r;
    }
    const Field singles[] = {
        {.box = "txt_number_of_plates", .label = "Label5", .us = "Number of Plates", .usDefault = "2",
         .clear = ClearTo::Text, .usClear = "2"},
        {.box = "txt_dielectric_constant", .label = "Label6", .us = "Dielectric Constant (K)", .usDefault = "1"},
    };
    for (const Field& f : singles) {
        QLabel* label = nullptr;
        QLineEdit* b = addField(f, &label);
        grid->addWidget(label, r, 0);
        grid->addWidget(b, r, 1);
        ++r;
    }
    QLabel* resultLabel = nullptr;
    QLineEdit* result = addField({.box = "txt_capacitance", .label = "lbl_capacitance", .us = "Capacitance (pF)",
                                  .role = kResult, .usPattern = kPattern},
                                 &resultLabel);
    grid->addWidget(resultLabel, 2, 2);
    grid->addWidget(result, 2, 3);
    Form unitForm(this);
    unitForm.addOptions({.frame = nullptr, .caption = "Result Unit",
                         .choices = {{"opt_pF", "pF", "pF"}, {"opt_uF", "uF", "uF"}}});
    grid->addLayout(unitForm.grid(), 3, 2, 1, 2);

    // Twin boxes kept in step from the box being typed in.
    const auto twin = [this](const char* from, const char* to, const units::Dimension& d, bool toMetric) {
        connect(box(from), &QLineEdit::textChanged, this, [this, from, to, &d, toMetric] {
            if (!box(from)->hasFocus())
                return;
            const double v = ToNumber(box(from)->text().toStdString());
            const double other = toMetric ? units::ToSi(d, v) : units::ToUs(d, v);
            box(to)->setText(QString::fromStdString(Showable(other) ? FormatNumber(other, "0.0000") : std::string()));
        });
    };
    twin("txt_plate_area", "txt_plate_area_mm", units::kArea, true);
    twin("txt_plate_area_mm", "txt_plate_area", units::kArea, false);
    twin("txt_plate_separation", "txt_plate_separation_mm", units::kLength, true);
    twin("txt_plate_separation_mm", "txt_plate_separation", units::kLength, false);

    auto* dielectric = new QGroupBox(QStringLiteral("Select Dielectric Material"), this);
    materials_ = new QComboBox(dielectric);
    materials_->setObjectName(QStringLiteral("Combo1"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(9);
    materials_->setFont(fixed);
    materials_->setMinimumContentsLength(44);
    addList({.box = "Combo1", .us = "Dielectric Material", .initial = -1}, materials_);
    (new QVBoxLayout(dielectric))->addWidget(materials_);

    QPushButton* solveButton = makeButton(QStringLiteral("btn_Solve"), tr("Solve"));
    connect(solveButton, &QPushButton::clicked, this, [this] { solve(); });
    finish({dims, dielectric}, {solveButton, makeButton(QStringLiteral("Command4"), StdButton::Help),
                                makeButton(QStringLiteral("Command3"), StdButton::Print),
                                makeButton(QStringLiteral("Command2"), StdButton::Exit)});
    for (const char* name : {"opt_pF", "opt_uF"})
        connect(button(name), &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                resultUnitPicked();
        });

    // The materials of the dielectric file, in file order; the first one is picked.
    if (const std::optional<std::string> text = datafiles::readOrReport(this, QStringLiteral("dielect.dat"))) {
        std::string error;
        const std::vector<electrical::Dielectric> items = electrical::ParseDielectrics(*text, &error);
        if (!error.empty())
            datafiles::report(this, QStringLiteral("dielect.dat"), error);
        for (const auto& d : items)
            materials_->addItem(QString::fromStdString(d.item));
    }
    connect(materials_, &QComboBox::activated, this, [this] { dielectricPicked(); });
    if (materials_->count() > 0) {
        materials_->setCurrentIndex(0);
        dielectricPicked();
    }
}

void PlateCapacitorWindow::dielectricPicked()
{
    const QString item = materials_->currentText();
    box("txt_dielectric_constant")->setText(item.right(6));
    solve();
}

void PlateCapacitorWindow::resultUnitPicked()
{
    const bool micro = isChecked("opt_uF");
    caption("txt_capacitance")->setText(micro ? QStringLiteral("Capacitance (uF)") : QStringLiteral("Capacitance (pF)"));
    solve();
}

void PlateCapacitorWindow::solve()
{
    const double area = value("txt_plate_area");
    const double separation = value("txt_plate_separation");
    if (separation == 0)
        return;
    double plates = value("txt_number_of_plates");
    if (plates < 2) {
        message(QStringLiteral("There must be at least 2 plates."), MsgIcon::Warning);
        box("txt_number_of_plates")->setText(QStringLiteral("2"));
        plates = 2;
    }
    std::optional<double> pf = electrical::PlateCapacitancePf(value("txt_dielectric_constant"), area, plates, separation);
    if (pf && isChecked("opt_uF"))
        *pf = electrical::PicofaradsToMicrofarads(*pf);
    showResult("txt_capacitance", pf ? Showable(*pf) : std::nullopt);
}

}  // namespace vantrel
