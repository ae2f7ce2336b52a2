#include "tools/fluids/RodBucklingWindow.h"

#include "core/calcfile.h"
#include "core/fluidpower.h"
#include "core/numbers.h"
#include "framework/Form.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace vantrel {

namespace {

// How the cylinder body is held and how the rod end is held.
enum class Mount { HeadFlange, CapFlange, FrontTrunnion, CentreTrunnion, RearClevis };
enum class RodEnd { FixedGuided, PivotedGuided, Unguided };

struct Arrangement {
    Mount mount;
    RodEnd rodEnd;
    double factor;       // the geometry factor K: effective length = K x stroke
    const char* factorText;
    const char* description;
};

// Top to bottom.  The classical Euler cases give K = 0.5 (both ends fixed), 0.7 (fixed and
// pinned), 1 (both pinned) and 2 (fixed and free) over the length between the end holds; a
// cylinder held at its cap or pivoted at its body stands as a column about twice the stroke
// long, which the larger factors allow for.
constexpr std::array<Arrangement, 9> kArrangements{{
    {Mount::HeadFlange, RodEnd::FixedGuided, 0.5, "0.5", "Head end fixed mount, rod end fixed and rigidly guided"},
    {Mount::HeadFlange, RodEnd::PivotedGuided, 0.7, "0.7", "Head end fixed mount, rod end pivoted and rigidly guided"},
    {Mount::CapFlange, RodEnd::FixedGuided, 1.0, "1.0", "Cap end fixed mount, rod end fixed and rigidly guided"},
    {Mount::FrontTrunnion, RodEnd::PivotedGuided, 1.0, "1.0", "Head end trunnion, rod end pivoted and rigidly guided"},
    {Mount::CapFlange, RodEnd::PivotedGuided, 1.5, "1.5", "Cap end fixed mount, rod end pivoted and rigidly guided"},
    {Mount::CentreTrunnion, RodEnd::PivotedGuided, 1.5, "1.5", "Centre trunnion, rod end pivoted and rigidly guided"},
    {Mount::HeadFlange, RodEnd::Unguided, 2.0, "2.0", "Head end fixed mount, rod end supported but not guided"},
    {Mount::RearClevis, RodEnd::PivotedGuided, 2.0, "2.0", "Cap end clevis or trunnion, rod end pivoted and rigidly guided"},
    {Mount::CapFlange, RodEnd::Unguided, 3.0, "3.0", "Cap end fixed mount, rod end supported but not guided"},
}};

constexpr int kInitialLabel = 3;

// A ground line with hatching below (or to one side of) a stretch.
void hatch(QPainter& p, QPointF from, QPointF to, QPointF step)
{
    p.drawLine(from, to);
    const QPointF along = to - from;
    for (int i = 0; i <= 5; ++i) {
        const QPointF at = from + along * (i / 5.0);
        p.drawLine(at, at + step);
    }
}

void pin(QPainter& p, QPointF centre, const QColor& fill)
{
    p.save();
    p.setBrush(fill);
    p.drawEllipse(centre, 3.0, 3.0);
    p.restore();
}

// The cylinder laid horizontally: body from x 34 to 104, rod to x 150, load arrow at its end.
QPixmap drawArrangement(const Arrangement& a, const QPalette& pal, qreal ratio)
{
    const QSize size(180, 48);
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = pal.color(QPalette::ButtonText);
    const QColor accent = pal.color(QPalette::Highlight);
    const QColor paper = pal.color(QPalette::Button);
    p.setPen(QPen(ink, 1.2));
    const double top = 14, bottom = 30, mid = 22;
    const double cap = 34, head = 104, rodEnd = 150;
    // body and rod
    p.setBrush(paper);
    p.drawRect(QRectF(QPointF(cap, top), QPointF(head, bottom)));
    p.setBrush(ink);
    p.drawRect(QRectF(QPointF(head, mid - 2), QPointF(rodEnd, mid + 2)));
    p.setBrush(Qt::NoBrush);
    // the body's hold
    switch (a.mount) {
    case Mount::HeadFlange:
        p.drawLine(QPointF(head - 3, top - 6), QPointF(head - 3, bottom + 6));
        hatch(p, QPointF(head - 3, top - 6), QPointF(head - 3, bottom + 6), QPointF(-5, 4));
        break;
    case Mount::CapFlange:
        hatch(p, QPointF(cap - 2, top - 6), QPointF(cap - 2, bottom + 6), QPointF(-5, 4));
        break;
    case Mount::FrontTrunnion:
    case Mount::CentreTrunnion: {
        const double x = a.mount == Mount::FrontTrunnion ? head - 10 : (cap + head) / 2;
        p.drawLine(QPointF(x, mid), QPointF(x - 6, 42));
        p.drawLine(QPointF(x, mid), QPointF(x + 6, 42));
        hatch(p, QPointF(x - 10, 42), QPointF(x + 10, 42), QPointF(-3, 4));
        pin(p, QPointF(x, mid), paper);
        break;
    }
    case Mount::RearClevis:
        p.drawLine(QPointF(cap, mid), QPointF(cap - 12, mid));
        p.drawLine(QPointF(cap - 12, mid), QPointF(cap - 18, 42));
        p.drawLine(QPointF(cap - 12, mid), QPointF(cap - 6, 42));
        hatch(p, QPointF(cap - 22, 42), QPointF(cap - 2, 42), QPointF(-3, 4));
        pin(p, QPointF(cap - 12, mid), paper);
        break;
    }
    // the rod end's hold
    switch (a.rodEnd) {
    case RodEnd::FixedGuided:
        hatch(p, QPointF(rodEnd, top - 6), QPointF(rodEnd, bottom + 6), QPointF(5, 4));
        break;
    case RodEnd::PivotedGuided:
        pin(p, QPointF(rodEnd - 4, mid), paper);
        // the guide: rails above and below the rod end
        p.drawLine(QPointF(rodEnd - 16, mid - 8), QPointF(rodEnd + 8, mid - 8));
        p.drawLine(QPointF(rodEnd - 16, mid + 8), QPointF(rodEnd + 8, mid + 8));
        hatch(p, QPointF(rodEnd - 16, mid - 8), QPointF(rodEnd + 8, mid - 8), QPointF(3, -4));
        hatch(p, QPointF(rodEnd - 16, mid + 8), QPointF(rodEnd + 8, mid + 8), QPointF(3, 4));
        break;
    case RodEnd::Unguided:
        p.setBrush(paper);
        p.drawRect(QRectF(QPointF(rodEnd - 2, mid - 6), QPointF(rodEnd + 4, mid + 6)));
        p.setBrush(Qt::NoBrush);
        break;
    }
    // the thrust on the rod
    p.setPen(QPen(accent, 1.6));
    const double tip = a.rodEnd == RodEnd::PivotedGuided ? rodEnd + 10 : rodEnd + 6;
    p.drawLine(QPointF(tip + 18, mid), QPointF(tip, mid));
    QPainterPath head_;
    head_.moveTo(tip, mid);
    head_.lineTo(tip + 6, mid - 3.5);
    head_.lineTo(tip + 6, mid + 3.5);
    head_.closeSubpath();
    p.fillPath(head_, accent);
    return pixmap;
}

}  // namespace

RodBucklingWindow::RodBucklingWindow(const OpenArgs& args)
    : ToolWindow(QLatin1String(kWindowName), QStringLiteral(" Rod Buckling Calculation"), args)
{
    auto* rod = new QGroupBox(tr("Piston Rod"), this);
    Form form(this);
    constexpr EnterForm calc = EnterForm::Calculate;
    // The SI defaults are the U.S. rod converted: 1 in = 25.4 mm, 1000 in = 25,400 mm,
    // 29,000,000 psi = 199,587 MPa.
    form.add({
        {.box = "txt_GF", .label = "Label1", .us = "Geometry Factor", .usDefault = "1.0", .enter = calc,
         .save = "Geometry Factor"},
        {.box = "txt_dia", .label = "Label2", .us = "Rod Diameter (in)", .si = "Rod Diameter (mm)", .usDefault = "1",
         .siDefault = "25.4", .enter = calc, .save = "Rod Diameter"},
        {.box = "txt_length", .label = "Label3", .us = "Stroke Length (in)", .si = "Stroke Length (mm)",
         .usDefault = "1000", .siDefault = "25400", .enter = calc, .save = "Stroke Length"},
        {.box = "txt_E", .label = "Label4", .us = "Elastic Modulus (psi)", .si = "Elastic Modulus (MPa)",
         .usDefault = "29000000", .siDefault = "199587", .enter = calc, .save = "Elastic Modulus"},
        {.box = "txt_SF", .label = "Label5", .us = "Safety Factor", .usDefault = "5", .enter = calc, .save = "Safety Factor"},
        {.box = "txt_buckling_load", .label = "Label6", .us = "Buckling Load (lbf)", .si = "Buckling Load (N)",
         .role = Role::Result, .usPattern = "0.000"},
        {.box = "txt_safe_load", .label = "Label7", .us = "Safe Load (lbf)", .si = "Safe Load (N)", .role = Role::Result,
         .usPattern = "0.000"},
    });
    form.grid()->setRowStretch(form.grid()->rowCount(), 1);
    (new QVBoxLayout(rod))->addLayout(form.grid());

    auto* frame = new QGroupBox(tr("Select Mounting Geometry Factor"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    const qreal ratio = devicePixelRatioF();
    for (int i = 0; i < static_cast<int>(kArrangements.size()); ++i) {
        const Arrangement& a = kArrangements[static_cast<std::size_t>(i)];
        auto* b = makeButton(QStringLiteral("btn_geometry(%1)").arg(i), QString());
        const QPixmap picture = drawArrangement(a, b->palette(), ratio);
        b->setIcon(QIcon(picture));
        b->setIconSize(picture.deviceIndependentSize().toSize());
        b->setToolTip(tr(a.description));
        b->setAccessibleName(tr(a.description));
        auto* label = makeLabel(frame, "", QString::fromLatin1(a.factorText));
        label->setObjectName(QStringLiteral("Label8(%1)").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("0.00")));
        grid->addWidget(b, i, 0);
        grid->addWidget(label, i, 1);
        geometry_.push_back(b);
        factors_.push_back(label);
        connect(b, &QPushButton::clicked, this, [this, i] { choose(i); });
    }
    markLabel(kInitialLabel);

    auto* panels = new QHBoxLayout;
    panels->addWidget(rod, 1);
    panels->addWidget(frame);

    // "Button" holds the last chosen arrangement in print form, nothing when none was chosen.
    saveValue(
        "Button", [this] { return chosen_ ? QString::fromStdString(PrintForm(*chosen_)) : QString(); },
        [this](const QString& v) {
            const long long i = SafeRound(ToNumber(v.toStdString()));
            chosen_ = i >= 0 && i < static_cast<long long>(kArrangements.size()) ? static_cast<int>(i) : 0;
            markLabel(*chosen_);
        });
    enableSaveLoad(QStringLiteral("ROD BUCKLING"), QStringLiteral("rod_buckling.dta"),
                   {"Button", "Geometry Factor", "Rod Diameter", "Stroke Length", "Elastic Modulus", "Safety Factor"},
                   [this] { calculate(); });

    QPushButton* calcButton = makeButton(QStringLiteral("btn_calculate"), StdButton::Calculate);
    finish({panels}, {calcButton, makeButton(QStringLiteral("btn_load"), StdButton::Load),
                      makeButton(QStringLiteral("btn_save"), StdButton::Save),
                      makeButton(QStringLiteral("btn_print"), StdButton::Print),
                      makeButton(QStringLiteral("btn_help"), StdButton::Help)});
    connect(calcButton, &QPushButton::clicked, this, &RodBucklingWindow::calculate);
    for (const char* name : {"txt_GF", "txt_dia", "txt_length", "txt_E", "txt_SF"})
        onEnter(name, [this] { calculate(); });
}

bool RodBucklingWindow::event(QEvent* e)
{
    const bool handled = ToolWindow::event(e);
    // Each time the window becomes active it shows the load of its inputs, ready for a pick.
    if (e->type() == QEvent::WindowActivate) {
        calculate();
        geometry_[kInitialLabel]->setFocus();
    }
    return handled;
}

void RodBucklingWindow::markLabel(int index)
{
    for (int i = 0; i < static_cast<int>(factors_.size()); ++i)
        factors_[static_cast<std::size_t>(i)]->setStyleSheet(i == index ? QStringLiteral("color: %1;").arg(warningColour(palette()).name()) : QString());
}

void RodBucklingWindow::choose(int index)
{
    chosen_ = index;
    box("txt_GF")->setText(QString::fromStdString(GeneralText(kArrangements[static_cast<std::size_t>(index)].factor)));
    markLabel(index);
    calculate();
}

void RodBucklingWindow::calculate()
{
    const auto load = fluidpower::EulerRodLoad(value("txt_E"), value("txt_dia"), value("txt_GF"), value("txt_length"));
    const double safety = value("txt_SF");
    showResult("txt_buckling_load", load);
    showResult("txt_safe_load", load && safety > 0 ? std::optional(*load / safety) : std::nullopt);
}

}  // namespace vantrel
