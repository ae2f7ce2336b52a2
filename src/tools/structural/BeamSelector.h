// Beam_Selector: the grid of the 32 beam cases, one picture button each (its figure from the
// figure file and its number under it, its description as the tool tip).  Shown modally by the
// beam case calculator.  The arrow keys move through the grid: Left and Right along a row, Up
// and Down along a column; Enter or Space chooses the case.
#pragma once

#include <QDialog>

#include <vector>

class QPushButton;

namespace vantrel {

class BeamSelector : public QDialog {
    Q_OBJECT
public:
    explicit BeamSelector(QWidget* parent);

    static constexpr int kColumns = 4;

signals:
    // A case button was clicked (the selector hides itself).
    void chosen(int caseNumber);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPushButton*> buttons_;  // case n at n - 1, row by row
};

}  // namespace vantrel
