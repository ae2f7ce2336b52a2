#include "tools/charts/ChartKit.h"

#include "core/axis_scale.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QLineSeries>
#include <QPalette>
#include <QPixmap>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vantrel::charts {

QChartView* makeChartView(QWidget* parent, const QString& name, const QString& title)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 2, 4, 2));
    chart->setBackgroundRoundness(0);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(name);
    view->setProperty("vantrelKind", QStringLiteral("chart"));
    view->setProperty("text", QString());
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

Axes setAxes(QChart* chart, const QString& xTitle, const QString& yTitle)
{
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    Axes axes{new QValueAxis, new QValueAxis};
    axes.x->setTitleText(xTitle);
    axes.y->setTitleText(yTitle);
    axes.x->setLabelFormat(QStringLiteral("%.4g"));
    axes.y->setLabelFormat(QStringLiteral("%.6g"));
    chart->addAxis(axes.x, Qt::AlignBottom);
    chart->addAxis(axes.y, Qt::AlignLeft);
    return axes;
}

namespace {
void attach(QChart* chart, QAbstractSeries* series)
{
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes())
        series->attachAxis(axis);
}

void attachTo(QChart* chart, QAbstractSeries* series, const Axes& on)
{
    chart->addSeries(series);
    series->attachAxis(on.x);
    series->attachAxis(on.y);
}

QLineSeries* makeCurve(const std::vector<QPointF>& points, const QColor& colour, const QString& name)
{
    auto* series = new QLineSeries;
    series->setName(name);
    series->replace(QList<QPointF>(points.begin(), points.end()));
    QPen pen(colour);
    pen.setWidthF(2.0);
    series->setPen(pen);
    return series;
}

QScatterSeries* makePoint(QPointF at, const QString& label, const QColor& colour)
{
    auto* series = new QScatterSeries;
    series->append(at);
    series->setName(label);
    series->setMarkerSize(10);
    series->setColor(colour);
    series->setBorderColor(colour);
    return series;
}
}  // namespace

QValueAxis* addRightAxis(QChart* chart, const QString& title)
{
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QStringLiteral("%.6g"));
    chart->addAxis(axis, Qt::AlignRight);
    return axis;
}

QLineSeries* addCurve(QChart* chart, const std::vector<QPointF>& points, const QColor& colour, const QString& name,
                      const Axes& on)
{
    QLineSeries* series = makeCurve(points, colour, name);
    attachTo(chart, series, on);
    return series;
}

void markPoint(QChart* chart, QPointF at, const QString& label, const QColor& colour, const Axes& on)
{
    attachTo(chart, makePoint(at, label, colour), on);
}

QLineSeries* addCurve(QChart* chart, const std::vector<QPointF>& points, const QColor& colour, const QString& name)
{
    QLineSeries* series = makeCurve(points, colour, name);
    attach(chart, series);
    return series;
}

void markPoint(QChart* chart, QPointF at, const QString& label, const QColor& colour)
{
    attach(chart, makePoint(at, label, colour));
}

void fitAxes(const Axes& axes, const std::vector<QPointF>& points)
{
    if (points.empty())
        return;
    double x0 = points.front().x(), x1 = x0, y0 = points.front().y(), y1 = y0;
    for (const QPointF& p : points) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    // Zero always shows, so the sign of the curve reads at a glance.
    y0 = std::min(y0, 0.0), y1 = std::max(y1, 0.0);
    double span = y1 - y0;
    if (!(span > 1e-300 * std::max(1.0, std::abs(y1))))
        span = std::max(std::abs(y1), 1.0), y0 -= span / 2, y1 += span / 2;
    axes.x->setRange(x0, x1);
    axes.y->setRange(y0 - 0.08 * span, y1 + 0.08 * span);
    axes.y->applyNiceNumbers();
}

namespace {
void applyScale(QValueAxis* axis, const axis::Scale& s)
{
    // Qt places dynamic ticks by adding the interval to the first one, so a tick meant to be 0
    // can land a hair below it and read "-0.0".  Anchoring the ticks a millionth of a step above
    // the round values keeps every tick on the positive side of its label's rounding, and the
    // same amount on top keeps the last tick from falling off the end.
    const double nudge = s.step * 1e-6;
    // Each change lays the axis out at once: a small interval over the old wide range (or a
    // wide new range at the old small interval) would make millions of ticks on the way.  So a
    // larger interval comes before the range and a smaller one after it.
    const bool wider = axis->tickType() != QValueAxis::TicksDynamic || s.step >= axis->tickInterval();
    if (wider)
        axis->setTickInterval(s.step);
    axis->setTickAnchor(nudge);
    axis->setRange(s.min, s.max + 2 * nudge);
    if (!wider)
        axis->setTickInterval(s.step);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setMinorTickCount(0);
    axis->setLabelFormat(QStringLiteral("%.") + QString::number(s.decimals) + QStringLiteral("f"));
}
}  // namespace

void setNiceRange(QValueAxis* axis, double lo, double hi, int maxSteps)
{
    applyScale(axis, axis::NiceScale(lo, hi, maxSteps));
}

void setRoundTicks(QValueAxis* axis, double lo, double hi, int maxSteps)
{
    applyScale(axis, axis::RoundTicks(lo, hi, maxSteps));
}

namespace {
QValueAxis* leftAxis(QChart* chart)
{
    for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
        if (axis->alignment() == Qt::AlignLeft && axis->isVisible())
            return qobject_cast<QValueAxis*>(axis);
    return nullptr;
}

// The width of the widest tick label of a value axis with dynamic ticks, placed as Qt Charts
// places them: from the tick after the minimum, one interval at a time.
double widestLabel(const QValueAxis* axis)
{
    if (!axis || !axis->labelsVisible() || axis->tickType() != QValueAxis::TicksDynamic || !(axis->tickInterval() > 0))
        return 0;
    const QFontMetricsF metrics(axis->labelsFont());
    const QByteArray format = axis->labelFormat().toLatin1();
    const double interval = axis->tickInterval(), anchor = axis->tickAnchor();
    double widest = 0;
    int n = 0;
    for (double v = anchor - std::floor((anchor - axis->min()) / interval) * interval; v <= axis->max() && n < 100;
         v += interval, ++n)
        widest = std::max(widest, metrics.horizontalAdvance(QString::asprintf(format.constData(), v)));
    return widest;
}

void layOut(QChart* chart)
{
    if (QGraphicsLayout* layout = chart->layout()) {
        layout->invalidate();
        layout->activate();
    }
}
}  // namespace

void alignPlotAreas(const std::vector<QChartView*>& views)
{
    if (views.empty())
        return;
    // Qt Charts puts a plot area's left edge at the widest y label plus room for the axis's
    // title, ticks and padding, the same in every chart of the same fonts.  That room is
    // measured once (each chart laid out on its own); after that the common left edge follows
    // from the labels' widths, so a new calculation costs one layout per chart.
    QChartView* first = views.front();
    const QString key = QStringLiteral("%1x%2 %3").arg(first->width()).arg(first->height())
                            .arg(first->font().toString());
    if (first->property("vantrelPlotKey").toString() != key) {
        double room = 0, right = 1e300;
        for (QChartView* view : views) {
            QChart* chart = view->chart();
            chart->setPlotArea(QRectF());
            if (chart->size() != QSizeF(view->viewport()->size()))
                chart->resize(view->viewport()->size());
            layOut(chart);
            const QRectF area = chart->plotArea();
            if (leftAxis(chart))
                room = std::max(room, area.left() - widestLabel(leftAxis(chart)));
            right = std::min(right, area.right());
            view->setProperty("vantrelPlotTop", area.top());
            view->setProperty("vantrelPlotHeight", area.height());
        }
        if (!(room > 0) || !(right < 1e300))
            return;  // nothing to measure yet: measured again next time
        first->setProperty("vantrelPlotKey", key);
        first->setProperty("vantrelPlotRoom", room);
        first->setProperty("vantrelPlotRight", right);
    }
    double widest = 0;
    for (QChartView* view : views)
        widest = std::max(widest, widestLabel(leftAxis(view->chart())));
    // A pixel to spare for the difference between measured and laid-out text.
    const double left = std::ceil(first->property("vantrelPlotRoom").toDouble() + widest + 1);
    const double right = first->property("vantrelPlotRight").toDouble();
    if (!(right > left))
        return;
    for (QChartView* view : views) {
        QChart* chart = view->chart();
        chart->setPlotArea(QRectF(left, view->property("vantrelPlotTop").toDouble(), right - left,
                                  view->property("vantrelPlotHeight").toDouble()));
        // The axes are laid out around the plot area too, not only the curves.
        layOut(chart);
    }
}

void followPalette(QChartView* view)
{
    const QPalette pal = view->palette();
    const bool dark = pal.color(QPalette::Window).lightness() < 128;
    QChart* chart = view->chart();
    const QColor text = pal.color(QPalette::WindowText);
    const QColor grid = dark ? QColor(90, 90, 90) : QColor(215, 215, 215);
    chart->setBackgroundBrush(pal.color(QPalette::Base));
    chart->setPlotAreaBackgroundVisible(false);
    chart->setTitleBrush(text);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsColor(text);
        axis->setTitleBrush(text);
        axis->setGridLineColor(grid);
        axis->setLinePenColor(text);
    }
    view->setBackgroundBrush(pal.color(QPalette::Base));
}

QColor curveColour(int n)
{
    static const QColor colours[] = {QColor(0, 140, 200), QColor(220, 60, 40), QColor(40, 160, 70)};
    return colours[static_cast<unsigned>(n) % 3];
}

void setSummary(QChartView* view, const QString& text) { view->setProperty("text", text); }

QPixmap picture(QWidget* widget) { return widget->grab(); }

}  // namespace vantrel::charts
