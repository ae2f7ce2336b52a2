#include "tools/structural/TubingWindow.h"

#include "core/numbers.h"
#include "core/shapes.h"
#include "framework/Form.h"
#include "framework/HelpViewer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// Densities of the materials of the list, in lb/ft3 or kg/m3.
struct Material {
    const char* name;
    const char* us;
    const char* si;
};
constexpr Material kMaterials[] = {
    {"Aluminum", "169.3", "2712"},
    {"Steel", "489.6", "7844"},
    {"Other", nullptr, nullptr},
};

}  // namespace

TubingWindow::TubingWindow(const OpenArgs& args)
    : ToolWindow(QStringLiteral("Structural_Tubing"), QStringLiteral(" Structural Tubing"), args)
{
    // The help topic of the structural shapes: its sections on angles, beams and channels are
    // the shape browsers'.
    setProperty(kHelpSectionsOfOthers, QStringList{QStringLiteral("Angles"), QStringLiteral("I-beams and channels")});
    Form form(this);
    form.add({
        {.box = "txt_height", .label = "lbl_height", .us = "Section Height (in)", .si = "Section Height (mm)",
         .usDefault = "4", .siDefault = "101.6", .enter = EnterForm::Calculate},
        {.box = "txt_width", .label = "lbl_width", .us = "Section Width (in)", .si = "Section Width (mm)",
         .usDefault = "2", .siDefault = "50.8", .enter = EnterForm::Calculate},
        {.box = "txt_thickness", .label = "lbl_wall", .us = "Wall Thickness (in)", .si = "Wall Thickness (mm)",
         .usDefault = "0.250", .siDefault = "6.35", .enter = EnterForm::Calculate},
        {.box = "txt_radius", .label = "lbl_radius", .us = "Outside Corner Radius", .usDefault = "2.0",
         .enter = EnterForm::Calculate},
        {.box = "txt_density", .label = "lbl_density", .us = "Material Density (lbs/ft3)",
         .si = "Material Density (kg/m3)", .enter = EnterForm::Calculate},
        {.box = "txt_area", .label = "lbl_area", .us = "Cross-sectional Area (in2)", .si = "Cross-sectional Area (mm2)",
         .role = Role::Result},
        {.box = "txt_weight", .label = "lbl_weight", .us = "Section Weight (lbs/ft)", .si = "Section Weight (kg/m)",
         .role = Role::Result},
        {.box = "txt_Ixx", .label = "lbl_moment_inertia", .us = "Moment of Inertia (in4)",
         .si = "Moment of Inertia (mm4)", .role = Role::Result},
        {.box = "txt_Sxx", .label = "lbl_section_modulus", .us = "Section Modulus (in3)", .si = "Section Modulus (mm3)",
         .role = Role::Result},
        {.box = "txt_k", .label = "lbl_radius_gyration", .us = "Radius of Gyration (in)", .si = "Radius of Gyration (mm)",
         .role = Role::Result},
    });
    xWallLabel_ = makeLabel(this, "lbl_x_Wall", QStringLiteral("x  Wall"));
    form.grid()->addWidget(xWallLabel_, 3, 2);
    form.grid()->setRowMinimumHeight(5, box("txt_height")->sizeHint().height() + 8);  // inputs above, results below
    form.grid()->setAlignment(box("txt_area"), Qt::AlignBottom);
    form.grid()->setAlignment(caption("txt_area"), Qt::AlignLeft | Qt::AlignBottom);
    for (QWidget* w : std::initializer_list<QWidget*>{box("txt_height"), caption("txt_height"), box("txt_radius"),
                                                      caption("txt_radius"), xWallLabel_})
        keepPlaceWhenHidden(w);
    editablePalette_ = box("txt_density")->palette();

    std::vector<QRadioButton*> section, corner;
    QGroupBox* sectionType = makeOptions(this, {.frame = "Frame1", .caption = "Section Type",
                                                .choices = {{"opt_square", "Square"}, {"opt_rectangular", "Rectangular"}},
                                                .initial = 1}, &section);
    QGroupBox* cornerType = makeOptions(this, {.frame = "Frame2", .caption = "Corner Type",
                                               .choices = {{"opt_rounded", "Rounded"}, {"opt_sharp", "Sharp"}}},
                                        &corner);
    square_ = section[0];
    rounded_ = corner[0];
    sharp_ = corner[1];

    material_ = new QComboBox(this);
    material_->setObjectName(QStringLiteral("Combo1"));
    for (const Material& m : kMaterials)
        material_->addItem(QString::fromLatin1(m.name));
    material_->setCurrentIndex(-1);

    auto* right = new QVBoxLayout;
    right->addWidget(sectionType);
    right->addWidget(cornerType);
    right->addSpacing(6);
    right->addWidget(makeLabel(this, "lbl_select_material", QStringLiteral("Select Material")));
    right->addWidget(material_);
    right->addStretch(1);

    auto* panels = new QHBoxLayout;
    panels->addLayout(form.grid());
    panels->addSpacing(12);
    panels->addLayout(right);

    finish({panels}, {makeButton(QStringLiteral("btn_calc"), StdButton::Calculate),
                      makeButton(QStringLiteral("btn_print"), StdButton::Print),
                      makeButton(QStringLiteral("btn_help"), StdButton::Help),
                      makeButton(QStringLiteral("btn_exit"), StdButton::Exit)});

    for (const char* name : {"txt_height", "txt_width", "txt_thickness", "txt_radius", "txt_density"})
        onEnter(name, [this] { calculate(); });
    connect(this, &ToolWindow::calculateRequested, this, &TubingWindow::calculate);
    connect(material_, &QComboBox::currentIndexChanged, this, &TubingWindow::materialChosen);
    for (QRadioButton* r : section)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sectionTypeChosen();
        });
    for (QRadioButton* r : corner)
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                cornerTypeChosen();
        });

    // The material, the section type and the corner type of the command that opened the window
    // (steel when no tubing command named a material).
    int chosen = material_->findText(args.material);
    if (chosen < 0 || !kMaterials[chosen].us)
        chosen = material_->findText(QStringLiteral("Steel"));
    material_->setCurrentIndex(chosen);
    if (args.shape == QLatin1String("Square"))
        square_->setChecked(true);
    if (args.material == QLatin1String("Aluminum"))
        sharp_->setChecked(true);
}

void TubingWindow::materialChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kMaterials)))
        return;
    const Material& m = kMaterials[index];
    if (m.us) {
        box("txt_density")->setText(byUnits(QString::fromLatin1(m.us), QString::fromLatin1(m.si)));
        box("txt_density")->setReadOnly(true);
        box("txt_density")->setFocusPolicy(Qt::NoFocus);
        QPalette tinted = editablePalette_;
        tinted.setColor(QPalette::Base, box("txt_area")->palette().color(QPalette::Base));
        box("txt_density")->setPalette(tinted);
    } else {
        box("txt_density")->clear();
        box("txt_density")->setReadOnly(false);
        box("txt_density")->setFocusPolicy(Qt::StrongFocus);
        box("txt_density")->setPalette(editablePalette_);
        box("txt_density")->setFocus();
    }
    calculate();
}

void TubingWindow::sectionTypeChosen()
{
    const bool square = square_->isChecked();
    box("txt_height")->setVisible(!square);
    caption("txt_height")->setVisible(!square);
    caption("txt_width")->setText(square ? byUnits(QStringLiteral("Height x Width (in)"), QStringLiteral("Height x Width (mm)"))
                                : byUnits(QStringLiteral("Section Width (in)"), QStringLiteral("Section Width (mm)")));
    calculate();
}

void TubingWindow::cornerTypeChosen()
{
    const bool sharp = sharp_->isChecked();
    box("txt_radius")->setVisible(!sharp);
    caption("txt_radius")->setVisible(!sharp);
    xWallLabel_->setVisible(!sharp);
    calculate();
}

void TubingWindow::calculate()
{
    shapes::TubeInput in;
    in.width = readNumber(box("txt_width"));
    in.height = square_->isChecked() ? in.width : readNumber(box("txt_height"));
    in.wall = readNumber(box("txt_thickness"));
    in.cornerFactor = readNumber(box("txt_radius"));
    in.density = readNumber(box("txt_density"));
    if (sharp_->isChecked()) {
        if (const auto p = shapes::SharpTube(in, units()))
            showResults(p->area, p->weight, p->ixx, p->sxx, p->k, "0.######", "0.######", "0.######");
        else
            clearResults();
    } else {
        if (const auto p = shapes::RoundedTube(in, units())) {
            const auto pattern = [this](const char* si) { return vantrel::byUnits(units(), "0.######", si); };
            showResults(p->area, p->weight, p->ixx, p->sxx, p->k, pattern("0.###"), pattern("0.###"), pattern("0.##"));
        } else {
            clearResults();
        }
    }
}

void TubingWindow::showResults(double area, double weight, double ixx, double sxx, double k,
                               const char* areaPattern, const char* weightPattern, const char* momentPattern)
{
    setValue("txt_area", area, areaPattern);
    setValue("txt_weight", weight, weightPattern);
    if (readNumber(box("txt_weight")) == 0)
        box("txt_weight")->clear();
    setValue("txt_Ixx", ixx, momentPattern);
    setValue("txt_Sxx", sxx, momentPattern);
    setValue("txt_k", k, momentPattern);
}

void TubingWindow::clearResults()
{
    for (const char* name : {"txt_area", "txt_weight", "txt_Ixx", "txt_Sxx", "txt_k"})
        box(name)->clear();
}

}  // namespace vantrel
