#include "tools/electrical/VoltageDropWindow.h"

#include "core/numbers.h"
#include "core/units.h"
#include "core/voltage_drop.h"
#include "framework/DataFiles.h"
#include "framework/Form.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

constexpr Role kResult = Role::Result;

// The wire tables: one source of the conductors' areas and resistances for the whole program.
const QString kCopperFile = QStringLiteral("COPRWIRE.dat");
const QString kAluminiumFile = QStringLiteral("alumWIRE.dat");

// A wire table, parsed once; a fault is reported on the window and gives nothing.
std::shared_ptr<const voltage_drop::ConductorTable> wireTable(ToolWindow* window, const QString& file)
{
    std::string error;
    auto table = datafiles::parsed<voltage_drop::ConductorTable>(file, voltage_drop::ReadConductorTable, &error);
    if (table && !table->ok())
        error = table->error;
    if (!error.empty()) {
        datafiles::report(window, file, error);
        return nullptr;
    }
    return table;
}

QString materialCaption(const char* material, const voltage_drop::ConductorTable* table, bool at75)
{
    if (!table)
        return QString::fromLatin1(material);
    return QStringLiteral("%1 (%2 ohm/cir.mil-ft)")
        .arg(QLatin1String(material), QString::number(table->Resistivity(at75), 'f', 3));
}

}  // namespace

VoltageDropWindow::VoltageDropWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Voltage Drop Calculations"), args)
{
    auto* circuit = new QGroupBox(this);
    auto* grid = new QGridLayout(circuit);
    const auto place = [&](const Field& f, int row, int column) {
        QLabel* label = nullptr;
        QLineEdit* b = addField(f, &label);
        grid->addWidget(label, row, column);
        grid->addWidget(b, row, column + 1);
    };
    const auto placeList = [&](const char* name, const char* label, const char* caption, bool editable, int row) {
        auto* list = new QComboBox(this);
        list->setObjectName(QString::fromLatin1(name));
        list->setEditable(editable);
        list->setInsertPolicy(QComboBox::NoInsert);
        addList({.box = name, .label = label, .us = caption, .editable = editable, .initial = -1}, list);
        grid->addWidget(makeLabel(this, label, QString::fromLatin1(caption)), row, 0);
        grid->addWidget(list, row, 1);
        return list;
    };
    place({.box = "txt_length", .label = "Label1", .us = "Length (ft)", .usDefault = "100"}, 0, 0);
    place({.box = "txt_length_m", .label = "Label2", .us = "Length (m)"}, 0, 2);
    QComboBox* voltage = placeList("cmb_voltage", "Label3", "Voltage", true, 1);
    place({.box = "txt_amps", .label = "Label4", .us = "Current (amperes)"}, 1, 2);
    QComboBox* gauge = placeList("cmb_gauge", "Label5", "Wire Gauge", false, 2);
    place({.box = "txt_k", .label = "Label6", .us = "K (ohm/cir.mil-ft)"}, 3, 0);
    place({.box = "txt_k2", .label = "Label7", .us = "=     K (micro-ohm/cm)"}, 3, 2);
    place({.box = "txt_circ_mils", .label = "Label8", .us = "Area (Circular Mils)", .role = kResult}, 4, 0);
    place({.box = "txt_mm2", .label = "Label9", .us = "=               Area (mm2)", .role = kResult}, 4, 2);
    place({.box = "txt_optf", .label = "Label10", .us = "Ohms per 1000 feet", .role = kResult}, 5, 0);
    place({.box = "txt_opkm", .label = "Label11", .us = "=            Ohms per km", .role = kResult}, 5, 2);
    place({.box = "txt_drop", .label = "Label12", .us = "Voltage Drop", .role = kResult}, 6, 0);
    place({.box = "txt_percent", .label = "Label13", .us = "Percent Drop", .role = kResult}, 6, 2);

    for (const char* v : voltage_drop::Voltages())
        voltage->addItem(QString::fromLatin1(v));
    copper_ = wireTable(this, kCopperFile);
    aluminium_ = wireTable(this, kAluminiumFile);
    if (copper_)
        for (const auto& c : copper_->rows)
            gauge->addItem(QString::fromStdString(c.gauge));
    voltage->setCurrentText(QStringLiteral("120"));
    gauge->setCurrentText(QStringLiteral("12"));

    Form options(this);
    options.addOptions({.frame = nullptr, .caption = "Power Type",
                        .choices = {{"opt_single_phase", "Single Phase (2 or 3-wire)", "Single"},
                                    {"opt_three_phase", "Three Phase", "Three"}}});
    options.addOptions({.frame = nullptr, .caption = "Conductor Material",
                        .choices = {{"opt_copper", "Copper", "Copper"}, {"opt_aluminum", "Aluminum", "Aluminum"}}});
    options.addOptions({.frame = nullptr, .caption = "Conductor Temperature",
                        .choices = {{"opt_20c", "20 C (68 F)", "20"},
                                    {"opt_75c", "75 C (167 F), as the NEC's Chapter 9 tables", "75"}}});
    auto* optionsRow = new QHBoxLayout;
    optionsRow->addLayout(options.grid());

    // Each pair of boxes follows the one being typed in, never the other way round.
    const auto twin = [this](const char* from, const char* to, const units::Dimension& d, bool toSi) {
        connect(box(from), &QLineEdit::textChanged, this, [this, from, to, &d, toSi] {
            if (!box(from)->hasFocus())
                return;
            const double v = ToNumber(box(from)->text().toStdString());
            const double other = toSi ? units::ToSi(d, v) : units::ToUs(d, v);
            showResult(to, Showable(other));
            if (Showable(other))
                setValue(to, other, "0.000");
        });
    };
    twin("txt_length", "txt_length_m", units::kFeet, true);
    twin("txt_length_m", "txt_length", units::kFeet, false);
    twin("txt_k", "txt_k2", units::kResistivityCmil, true);
    twin("txt_k2", "txt_k", units::kResistivityCmil, false);

    QPushButton* calc = makeButton(QStringLiteral("btn_calc"), tr("Calculate"));
    connect(calc, &QPushButton::clicked, this, [this] { calculate(); });
    finish({circuit, optionsRow}, {calc, makeButton(QStringLiteral("btn_print"), StdButton::Print),
                                   makeButton(QStringLiteral("btn_help"), StdButton::Help),
                                   makeButton(QStringLiteral("btn_exit"), StdButton::Exit)});

    connect(gauge, &QComboBox::activated, this, [this] { gaugeUpdate(); });
    connect(voltage, &QComboBox::activated, this, [this] { gaugeUpdate(); });
    for (const char* name : {"opt_single_phase", "opt_three_phase", "opt_copper", "opt_aluminum", "opt_20c", "opt_75c"})
        connect(button(name), &QAbstractButton::toggled, this, [this](bool on) {
            if (on)
                gaugeUpdate();
        });

    gaugeUpdate();
    setValue("txt_length_m", units::ToSi(units::kFeet, 100), "0.000");
}

void VoltageDropWindow::gaugeUpdate()
{
    using namespace voltage_drop;
    const bool at75 = isChecked("opt_75c");
    button("opt_copper")->setText(materialCaption("Copper", copper_.get(), at75));
    button("opt_aluminum")->setText(materialCaption("Aluminum", aluminium_.get(), at75));
    const auto& material = isChecked("opt_aluminum") ? aluminium_ : copper_;
    const Conductor* row = material ? material->Find(list("cmb_gauge")->currentText().toStdString()) : nullptr;
    if (!row) {
        // No table of the material (it was reported when the window opened), or no gauge.
        for (const char* name : {"txt_k", "txt_k2", "txt_circ_mils", "txt_mm2", "txt_optf", "txt_opkm", "txt_drop",
                                 "txt_percent"})
            box(name)->clear();
        return;
    }
    const double cm = row->circularMils;
    const double r1000 = row->Ohms(at75);
    setValue("txt_optf", r1000, "0.00");
    setValue("txt_k", Resistivity(cm, r1000), "0.000");
    setValue("txt_k2", units::ToSi(units::kResistivityCmil, value("txt_k")), "0.000");
    setValue("txt_circ_mils", cm, "0");
    setValue("txt_mm2", units::ToSi(units::kCircularMils, cm), "0.00");
    setValue("txt_opkm", units::ToSi(units::kResistancePerKft, r1000), "0.00");
    calculate();
}

void VoltageDropWindow::calculate()
{
    using namespace voltage_drop;
    const double feet = value("txt_length");
    const double volts = ToNumber(list("cmb_voltage")->currentText().toStdString());
    const double amps = value("txt_amps");
    const double k = value("txt_k");
    const double cm = value("txt_circ_mils");
    if (cm > 0 && Showable(units::ToSi(units::kCircularMils, cm)))
        setValue("txt_mm2", units::ToSi(units::kCircularMils, cm), "0.00");
    else
        box("txt_mm2")->clear();
    const std::optional<double> r1000 = ResistancePer1000Ft(k, cm);
    if (r1000) {
        setValue("txt_optf", *r1000, "0.00");
        setValue("txt_opkm", units::ToSi(units::kResistancePerKft, *r1000), "0.00");
    } else {
        box("txt_optf")->clear();
        box("txt_opkm")->clear();
    }
    const std::optional<double> drop = Drop(isChecked("opt_three_phase"), k, amps, feet, cm);
    if (!drop) {
        box("txt_drop")->clear();
        box("txt_percent")->clear();
        return;
    }
    setValue("txt_drop", *drop, "0.000");
    if (volts < 0)
        box("txt_percent")->clear();
    else if (const auto percent = PercentDrop(*drop, volts))
        setValue("txt_percent", *percent, "0.00");
}

}  // namespace vantrel
