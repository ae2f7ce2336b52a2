// Small helpers for the calculators' line charts (Qt Charts): a chart view named for script
// mode, axes with titles, a curve, a marked point with its label, colours that follow the
// window's palette (light or dark) and the picture of a group of charts.
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;
class QPixmap;

namespace vantrel::charts {

// A chart view with an empty chart, its object name and the "chart" kind of script mode; its
// script value is its "text" property (see setSummary).
QChartView* makeChartView(QWidget* parent, const QString& name, const QString& title);

// Gives the chart an x and a y axis with these titles (replacing any it had) and returns them.
struct Axes {
    QValueAxis* x = nullptr;
    QValueAxis* y = nullptr;
};
Axes setAxes(QChart* chart, const QString& xTitle, const QString& yTitle);

// A curve through the points, attached to the chart's axes.
QLineSeries* addCurve(QChart* chart, const std::vector<QPointF>& points, const QColor& colour,
                      const QString& name = {});

// A marked point (its label is the series' name, for the caller to show where it fits).
void markPoint(QChart* chart, QPointF at, const QString& label, const QColor& colour);

// A second y axis on the right (a chart of two quantities over one x), with its title.
QValueAxis* addRightAxis(QChart* chart, const QString& title);
// A curve and a marked point on the given pair of axes only (a chart with two y axes).
QLineSeries* addCurve(QChart* chart, const std::vector<QPointF>& points, const QColor& colour, const QString& name,
                      const Axes& on);
void markPoint(QChart* chart, QPointF at, const QString& label, const QColor& colour, const Axes& on);

// Axis ranges that hold every point with a little room; a flat curve gets a symmetric range.
void fitAxes(const Axes& axes, const std::vector<QPointF>& points);

// Ticks at round numbers (core/axis_scale.h): setNiceRange takes a range of whole round steps
// holding lo..hi, setRoundTicks keeps lo..hi as the axis's ends and ticks at multiples of a
// round step.  Labels show the decimals the step needs and never "-0".
void setNiceRange(QValueAxis* axis, double lo, double hi, int maxSteps);
void setRoundTicks(QValueAxis* axis, double lo, double hi, int maxSteps);

// Charts stacked one above another share their plot area's left and right edges, whatever the
// width of each one's axis labels, so that one x reads across all of them.  Call after the
// charts' contents change; the views must have their size.
void alignPlotAreas(const std::vector<QChartView*>& views);

// Chart colours (background, text, grid) from the palette of the widget: dark or light.
void followPalette(QChartView* view);

// The colour of the n-th curve, readable on light and dark backgrounds.
QColor curveColour(int n);

// The summary a script reads as the chart's value.
void setSummary(QChartView* view, const QString& text);

// A picture of the widget (for the clipboard or a file).
QPixmap picture(QWidget* widget);

}  // namespace vantrel::charts
