// Beam_Diagrams: shear, bending moment and deflection along the beam of the beam case
// calculator's current case, three charts one above the other with their largest values marked.
// Printable, and copied to the clipboard as a picture.
#pragma once

#include "core/beamcases.h"
#include "framework/ToolWindow.h"

class QChartView;
class QLabel;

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

private:
    void clearCharts(const QString& note);

    QLabel* note_ = nullptr;
    QWidget* charts_ = nullptr;
    QChartView* shear_ = nullptr;
    QChartView* moment_ = nullptr;
    QChartView* deflection_ = nullptr;
};

}  // namespace vantrel
