#include "tables/TubingWindow.h"

#include "core/numbers.h"
#include "core/shapes.h"
#include "framework/AppState.h"
#include "framework/Form.h"
#include "tables/ShapeTableWindow.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include <limits>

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

QLabel* buddyOf(QWidget* window, const char* name)
{
    return window->findChild<QLabel*>(QString::fromLatin1(name));
}

// Hidden controls keep their place, so that the window does not change size.
void keepPlaceWhenHidden(QWidget* w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

}  // namespace

TubingWindow::TubingWindow()
    : ToolWindow(QStringLiteral("Structural_Tubing"), QStringLiteral(" Structural Tubing"),
                 ShapeTableWindow::kHelpTopic)
{
    Form form(this);
    const auto boxes = form.add({
        {"txt_height", "lbl_height", "Section Height (in)", "Section Height (mm)", Role::Input, "4"},
        {"txt_width", "lbl_width", "Section Width (in)", "Section Width (mm)", Role::Input, "2"},
        {"txt_thickness", "lbl_wall", "Wall Thickness (in)", "Wall Thickness (mm)", Role::Input, "0.250"},
        {"txt_radius", "lbl_radius", "Outside Corner Radius", nullptr, Role::Input, "2.0"},
        {"txt_density", "lbl_density", "Material Density (lbs/ft3)", "Material Density (kg/m3)"},
        {"txt_area", "lbl_area", "Cross-sectional Area (in2)", "Cross-sectional Area (mm2)", Role::Result},
        {"txt_weight", "lbl_weight", "Section Weight (lbs/ft)", "Section Weight (kg/m)", Role::Result},
        {"txt_Ixx", "lbl_moment_inertia", "Moment of Inertia (in4)", "Moment of Inertia (mm4)", Role::Result},
        {"txt_Sxx", "lbl_section_modulus", "Section Modulus (in3)", "Section Modulus (mm3)", Role::Result},
        {"txt_k", "lbl_radius_gyration", "Radius of Gyration (in)", "Radius of Gyration (mm)", Role::Result},
    });
    height_ = boxes[0];
    width_ = boxes[1];
    wall_ = boxes[2];
    radius_ = boxes[3];
    density_ = boxes[4];
    area_ = boxes[5];
    weight_ = boxes[6];
    ixx_ = boxes[7];
    sxx_ = boxes[8];
    k_ = boxes[9];
    heightLabel_ = buddyOf(this, "lbl_height");
    widthLabel_ = buddyOf(this, "lbl_width");
    radiusLabel_ = buddyOf(this, "lbl_radius");
    xWallLabel_ = makeLabel(this, "lbl_x_Wall", QStringLiteral("x  Wall"));
    form.grid()->addWidget(xWallLabel_, 3, 2);
    form.grid()->setRowMinimumHeight(5, height_->sizeHint().height() + 8);  // inputs above, results below
    form.grid()->setAlignment(area_, Qt::AlignBottom);
    form.grid()->setAlignment(buddyOf(this, "lbl_area"), Qt::AlignLeft | Qt::AlignBottom);
    for (QWidget* w : std::initializer_list<QWidget*>{height_, heightLabel_, radius_, radiusLabel_, xWallLabel_})
        keepPlaceWhenHidden(w);
    editablePalette_ = density_->palette();

    auto* sectionType = new QGroupBox(QStringLiteral("Section Type"), this);
    sectionType->setObjectName(QStringLiteral("Frame1"));
    square_ = option(sectionType, "opt_square", QStringLiteral("Square"));
    rectangular_ = option(sectionType, "opt_rectangular", QStringLiteral("Rectangular"));
    auto* sectionLayout = new QVBoxLayout(sectionType);
    sectionLayout->addWidget(square_);
    sectionLayout->addWidget(rectangular_);
    auto* cornerType = new QGroupBox(QStringLiteral("Corner Type"), this);
    cornerType->setObjectName(QStringLiteral("Frame2"));
    rounded_ = option(cornerType, "opt_rounded", QStringLiteral("Rounded"));
    sharp_ = option(cornerType, "opt_sharp", QStringLiteral("Sharp"));
    auto* cornerLayout = new QVBoxLayout(cornerType);
    cornerLayout->addWidget(rounded_);
    cornerLayout->addWidget(sharp_);
    rectangular_->setChecked(true);
    rounded_->setChecked(true);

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

    QPushButton* calc = makeButton(QStringLiteral("btn_calc"), StdButton::Calculate);
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addLayout(panels);
    root->addLayout(buttonRow({calc, makeButton(QStringLiteral("btn_print"), StdButton::Print),
                               makeButton(QStringLiteral("btn_help"), StdButton::Help),
                               makeButton(QStringLiteral("btn_exit"), StdButton::Exit)}));
    styleToolWindow(this);

    for (QLineEdit* box : {height_, width_, wall_, radius_, density_})
        onEnter(box, EnterForm::Calculate, [this] { calculate(); });
    connect(this, &ToolWindow::calculateRequested, this, &TubingWindow::calculate);
    connect(material_, &QComboBox::currentIndexChanged, this, &TubingWindow::materialChosen);
    for (QRadioButton* r : {square_, rectangular_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                sectionTypeChosen();
        });
    for (QRadioButton* r : {rounded_, sharp_})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                cornerTypeChosen();
        });

    // The material, the section type and the corner type of the command that opened the window
    // (steel when no tubing command named a material).
    int chosen = material_->findText(app().tubeMaterial);
    if (chosen < 0 || !kMaterials[chosen].us)
        chosen = material_->findText(QStringLiteral("Steel"));
    material_->setCurrentIndex(chosen);
    if (app().tubeShape == QLatin1String("Square"))
        square_->setChecked(true);
    if (app().tubeMaterial == QLatin1String("Aluminum"))
        sharp_->setChecked(true);
}

void TubingWindow::materialChosen(int index)
{
    if (index < 0 || index >= static_cast<int>(std::size(kMaterials)))
        return;
    const Material& m = kMaterials[index];
    if (m.us) {
        density_->setText(byUnits(QString::fromLatin1(m.us), QString::fromLatin1(m.si)));
        density_->setReadOnly(true);
        density_->setFocusPolicy(Qt::NoFocus);
        QPalette tinted = editablePalette_;
        tinted.setColor(QPalette::Base, area_->palette().color(QPalette::Base));
        density_->setPalette(tinted);
    } else {
        density_->clear();
        density_->setReadOnly(false);
        density_->setFocusPolicy(Qt::StrongFocus);
        density_->setPalette(editablePalette_);
        density_->setFocus();
    }
    calculate();
}

void TubingWindow::sectionTypeChosen()
{
    const bool square = square_->isChecked();
    height_->setVisible(!square);
    heightLabel_->setVisible(!square);
    widthLabel_->setText(square ? byUnits(QStringLiteral("Height x Width (in)"), QStringLiteral("Height x Width (mm)"))
                                : byUnits(QStringLiteral("Section Width (in)"), QStringLiteral("Section Width (mm)")));
    calculate();
}

void TubingWindow::cornerTypeChosen()
{
    const bool sharp = sharp_->isChecked();
    radius_->setVisible(!sharp);
    radiusLabel_->setVisible(!sharp);
    xWallLabel_->setVisible(!sharp);
    calculate();
}

void TubingWindow::calculate()
{
    const bool metric = app().isMetric();
    shapes::TubeInput in;
    in.width = readNumber(width_);
    in.height = square_->isChecked() ? in.width : readNumber(height_);
    in.wall = readNumber(wall_);
    in.cornerFactor = readNumber(radius_);
    in.density = readNumber(density_);
    if (sharp_->isChecked()) {
        if (const auto p = shapes::SharpTube(in, metric))
            showResults(p->area, p->weight, p->ixx, p->sxx, p->k, "0.######", "0.######", "0.######");
        else
            clearResults();
    } else {
        if (const auto p = shapes::RoundedTube(in, metric)) {
            if (metric)
                showResults(p->area, p->weight, p->ixx, p->sxx, p->k, "0.###", "0.###", "0.##");
            else
                showResults(p->area, p->weight, p->ixx, p->sxx, p->k, "0.######", "0.######", "0.######");
        } else {
            clearResults();
        }
    }
}

void TubingWindow::showResults(double area, double weight, double ixx, double sxx, double k,
                               const char* areaPattern, const char* weightPattern, const char* momentPattern)
{
    // A result beyond the range of the inputs' numbers is an overflow: an empty box.
    const auto show = [](QLineEdit* box, double value, const char* pattern) {
        if (std::fabs(value) <= std::numeric_limits<float>::max())
            writeNumber(box, value, pattern);
        else
            box->clear();
    };
    show(area_, area, areaPattern);
    show(weight_, weight, weightPattern);
    if (readNumber(weight_) == 0)
        weight_->clear();
    show(ixx_, ixx, momentPattern);
    show(sxx_, sxx, momentPattern);
    show(k_, k, momentPattern);
}

void TubingWindow::clearResults()
{
    for (QLineEdit* box : {area_, weight_, ixx_, sxx_, k_})
        box->clear();
}

}  // namespace vantrel
