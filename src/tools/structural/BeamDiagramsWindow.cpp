#include "tools/structural/BeamDiagramsWindow.h"

#include "tools/charts/ChartKit.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

QString number(double v) { return QString::number(v, 'g', 6); }

// Intervals along the beam and up each chart: the charts are 700 x 215 pixels.
constexpr int kXSteps = 10;
constexpr int kYSteps = 5;

}  // namespace

BeamDiagramsWindow::BeamDiagramsWindow(const OpenArgs& args)
    : ToolWindow(QStringLiteral("Beam_Diagrams"), QStringLiteral(" Beam Diagrams"), args)
{
    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lbl_case"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(true);
    charts_ = new QWidget(this);
    auto* stack = new QVBoxLayout(charts_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    shear_ = makePlot("chart_shear", tr("Shear Force"), byUnits(tr("Shear V (lbf)"), tr("Shear V (N)")), 0);
    moment_ = makePlot("chart_moment", tr("Bending Moment"),
                       byUnits(tr("Moment M (in-lb)"), tr("Moment M (N-m)")), 1);
    deflection_ = makePlot("chart_deflection", tr("Deflection"),
                           byUnits(tr("Deflection (in)"), tr("Deflection (mm)")), 2);
    // Downward is positive, and drawn downward: the curve has the shape of the bent beam.
    deflection_.y->setReverse(true);
    for (const Plot* p : {&shear_, &moment_, &deflection_})
        stack->addWidget(p->view);
    QPushButton* copy = makeButton(QStringLiteral("btn_copy"), tr("Copy Picture"));
    copy->setText(tr("&Copy Picture"));
    connect(copy, &QPushButton::clicked, this, &BeamDiagramsWindow::copyPicture);
    finish({note_, charts_}, {copy, makeButton(QStringLiteral("Command1"), StdButton::Print),
                              makeButton(QStringLiteral("Command2"), StdButton::Help),
                              makeButton(QStringLiteral("Command3"), StdButton::Exit)});
    clearCharts({});
}

BeamDiagramsWindow::Plot BeamDiagramsWindow::makePlot(const char* name, const QString& title, const QString& yTitle,
                                                      int colour)
{
    Plot p;
    p.view = charts::makeChartView(charts_, QString::fromLatin1(name), title);
    p.view->setFixedSize(700, 215);
    // Each calculation changes most of the chart: painting it whole is cheaper than working out
    // which parts changed.
    p.view->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    p.view->setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    const charts::Axes axes =
        charts::setAxes(p.view->chart(), byUnits(tr("Distance x (in)"), tr("Distance x (mm)")), yTitle);
    p.x = axes.x;
    p.y = axes.y;
    // The curve and its mark belong to the view while they are off the chart.
    p.curve = new QLineSeries(p.view);
    QPen pen(charts::curveColour(colour));
    pen.setWidthF(2.0);
    p.curve->setPen(pen);
    p.mark = new QScatterSeries(p.view);
    p.mark->setMarkerSize(10);
    p.mark->setColor(charts::curveColour(colour));
    p.mark->setBorderColor(charts::curveColour(colour));
    charts::followPalette(p.view);
    return p;
}

void BeamDiagramsWindow::showPlot(Plot& p, const std::vector<QPointF>& points, QPointF mark, double span)
{
    QChart* chart = p.view->chart();
    const bool shown = chart->series().contains(p.curve);
    if (points.empty()) {
        if (shown) {
            for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(p.curve), static_cast<QAbstractSeries*>(p.mark)}) {
                chart->removeSeries(s);
                s->setParent(p.view);
            }
        }
        p.x->hide();
        p.y->hide();
        charts::setSummary(p.view, {});
        return;
    }
    double lo = 0, hi = 0;  // zero always shows, so the sign of the curve reads at a glance
    for (const QPointF& q : points)
        lo = std::min(lo, q.y()), hi = std::max(hi, q.y());
    // A little room beyond the largest values, so that their marks are not cut by the frame.
    const double room = 0.04 * (hi - lo);
    charts::setRoundTicks(p.x, 0, span, kXSteps);
    charts::setNiceRange(p.y, lo < 0 ? lo - room : lo, hi > 0 ? hi + room : hi, kYSteps);
    p.curve->replace(QList<QPointF>(points.begin(), points.end()));
    p.mark->replace(QList<QPointF>{mark});
    if (!shown) {
        for (QAbstractSeries* s : {static_cast<QAbstractSeries*>(p.curve), static_cast<QAbstractSeries*>(p.mark)}) {
            chart->addSeries(s);
            s->attachAxis(p.x);
            s->attachAxis(p.y);
        }
    }
    p.x->show();
    p.y->show();
}

// A new title lays the chart out again; the same one need not.
void BeamDiagramsWindow::setTitle(Plot& plot, const QString& title)
{
    if (plot.view->chart()->title() != title)
        plot.view->chart()->setTitle(title);
}

void BeamDiagramsWindow::clearCharts(const QString& note)
{
    for (Plot* p : {&shear_, &moment_, &deflection_})
        showPlot(*p, {}, {}, 0);
    setTitle(shear_, tr("Shear Force"));
    setTitle(moment_, tr("Bending Moment"));
    setTitle(deflection_, tr("Deflection"));
    note_->setText(note);
}

void BeamDiagramsWindow::showCase(int n, const beamcases::Inputs& inputs, double ei)
{
    using namespace beamcases;
    const CaseInfo* info = Case(n);
    const QString title = info ? QStringLiteral("Case %1: %2").arg(n).arg(QString::fromLatin1(info->description))
                               : QString();
    const auto model = ModelOf(n, inputs);
    // Shear and moment do not depend on EI; the deflection needs it.
    const auto solution = model ? Solve(*model, 1.0) : std::nullopt;
    if (!solution) {
        clearCharts(title + QStringLiteral("\n") +
                    tr("No diagrams: the beam length, loads and distances do not make a beam."));
        return;
    }
    // 201 points: a point every three pixels or so, with every load point and jump included.
    const Diagram d = Sample(*solution, 201);
    const bool withDeflection = ei > 0 && std::isfinite(ei);
    const double k = toShown(units::kMomentNmm, 1.0);  // moments shown in N-m in SI
    std::vector<QPointF> v, m, y;
    v.reserve(d.x.size()), m.reserve(d.x.size()), y.reserve(d.x.size());
    bool finite = true;
    for (std::size_t i = 0; i < d.x.size(); ++i) {
        v.emplace_back(d.x[i], d.shear[i]);
        m.emplace_back(d.x[i], k * d.moment[i]);
        y.emplace_back(d.x[i], d.deflection[i] / ei);
        finite = finite && std::isfinite(d.x[i]) && std::isfinite(d.shear[i]) && std::isfinite(d.moment[i]) &&
                 (!withDeflection || std::isfinite(d.deflection[i] / ei));
    }
    if (!finite || d.x.empty()) {
        clearCharts(title + QStringLiteral("\n") + tr("No diagrams: the inputs are out of range."));
        return;
    }
    note_->setText(title);
    const double span = d.x.back();
    const QString lengthUnit = byUnits(QStringLiteral("in"), QStringLiteral("mm"));
    const auto draw = [&](Plot& plot, const QString& title, const std::vector<QPointF>& points, const QString& symbol,
                          const QString& unit, Extreme e, double scale) {
        const QPointF at(e.x, scale * e.value);
        showPlot(plot, points, at, span);
        const QString label = QStringLiteral("%1 = %2 %3 at x = %4 %5")
                                  .arg(symbol, number(at.y()), unit, number(e.x), lengthUnit);
        plot.mark->setName(label);
        setTitle(plot, title + QStringLiteral(":   ") + label);
        charts::setSummary(plot.view, QStringLiteral("max %1 at %2").arg(number(at.y()), number(e.x)));
    };
    draw(shear_, tr("Shear Force"), v, QStringLiteral("V max"), byUnits(QStringLiteral("lbf"), QStringLiteral("N")),
         d.maxShear, 1.0);
    draw(moment_, tr("Bending Moment"), m, QStringLiteral("M max"),
         byUnits(QStringLiteral("in-lb"), QStringLiteral("N-m")), d.maxMoment, k);
    if (withDeflection) {
        draw(deflection_, tr("Deflection (downward +)"), y, QStringLiteral("y max"), lengthUnit, d.maxDeflection,
             1.0 / ei);
    } else {
        showPlot(deflection_, {}, {}, 0);
        setTitle(deflection_, tr("Deflection (needs E and I)"));
    }
    align();
}

void BeamDiagramsWindow::align()
{
    if (isVisible())
        charts::alignPlotAreas({shear_.view, moment_.view, deflection_.view});
}

void BeamDiagramsWindow::copyPicture() { QApplication::clipboard()->setPixmap(charts::picture(charts_)); }

void BeamDiagramsWindow::showEvent(QShowEvent* event)
{
    ToolWindow::showEvent(event);
    align();
}

void BeamDiagramsWindow::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) && shear_.view) {
        for (const Plot* p : {&shear_, &moment_, &deflection_})
            charts::followPalette(p->view);
        align();
    }
}

}  // namespace vantrel
