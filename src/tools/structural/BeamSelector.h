// Beam_Selector: the grid of the 32 beam cases, one picture button each (its figure from the
// figure file, its description as the tool tip).  Shown modally by the beam case calculator.
#pragma once

#include <QDialog>

namespace vantrel {

class BeamSelector : public QDialog {
    Q_OBJECT
public:
    explicit BeamSelector(QWidget* parent);

signals:
    // A case button was clicked (the selector hides itself).
    void chosen(int caseNumber);
};

}  // namespace vantrel
