// Beam_Diagrams: shear, bending moment and deflection along the beam of the beam case
// calculator's current case, three charts one above the other with their largest values marked.
// The three share one x scale and their plot areas line up; ticks fall on round numbers in
// either unit system.  Each calculation moves the points of the charts' curves and the ranges
// of their axes; the charts themselves are made once.  Printable, and copied to the clipboard
// as a picture.
#pragma once

#include "core/beamcases.h"
#include "framework/ToolWindow.h"

#include <QPointF>
#include <array>
#include <vector>

class QChartView;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace vantrel {

class BeamDiagramsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit BeamDiagramsWindow(const OpenArgs& args);

    // Draws the diagrams of case n for the inputs (the calculator's units; moments in in-lb or
    // N-mm) and EI; bad inputs leave the charts empty with a note why.
    void showCase(int n, const beamcases::Inputs& inputs, double ei);
    void copyPicture();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One chart: its view, axes, curve and the marked largest value, made once.
    struct Plot {
        QChartView* view = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QLineSeries* curve = nullptr;
        QScatterSeries* mark = nullptr;
    };
    Plot makePlot(const char* name, const QString& title, const QString& yTitle, int colour);
    // Shows the points on the plot (or empties it when `points` is empty).
    void showPlot(Plot& plot, const std::vector<QPointF>& points, QPointF mark, double span);
    void setTitle(Plot& plot, const QString& title);
    void clearCharts(const QString& note);
    void align();

    QLabel* note_ = nullptr;
    QWidget* charts_ = nullptr;
    Plot shear_, moment_, deflection_;
};

}  // namespace vantrel
