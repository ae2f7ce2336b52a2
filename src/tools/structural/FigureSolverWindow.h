// The common frame of the plane-figure and solid calculators: a group of option buttons that
// chooses the figure, its drawing from a figure file, nine captioned boxes T(0) to T(8) of
// which the figure uses the first few, and Solve, Clear, Copy, Print, Help and Exit.
//
// The user types what is given and presses Enter in one box; the number of that box (the
// entry index, kept when another figure is chosen) tells the solver what to derive.  A box
// shows a result only when it is a finite number greater than 0.
#pragma once

#include "core/plane_figures.h"
#include "framework/FieldRows.h"
#include "framework/ToolWindow.h"

#include <QStringList>
#include <array>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantrel {

class FigureBox;

class FigureSolverWindow : public ToolWindow {
    Q_OBJECT
public:
    struct Setup {
        const char* frameCaption;
        std::vector<Choice> figures;  // option buttons, top to bottom
        const char* pictureName;
        QSize pictureSize;
        const char* solveButton;
        const char* clearButton;
        const char* copyButton;
        const char* copyCaption;
        const char* copyLabel;        // the caption of the box Copy puts on the clipboard
        const char* helpButton;
        QWidget* note = nullptr;      // shown below the boxes
    };

    int entryIndex() const { return entry_; }

protected:
    FigureSolverWindow(const QString& name, const QString& caption, const OpenArgs& args);
    // Makes the controls; called once by the derived window's constructor.
    void build(const Setup& setup);

    // The figure of option `index` became the chosen one: set its boxes and draw it.
    virtual void figureChosen(int index) = 0;
    virtual void solve() = 0;

    // Shows the first `labels.size()` boxes with these captions and hides the others.
    void useBoxes(const std::vector<std::string_view>& labels);
    geometry::Boxes boxValues() const;
    std::array<bool, geometry::kBoxes> boxesFilled() const;
    // Writes a solver's results into the first `count` boxes; "No Solution" in `areaBox`.
    void showSolved(const geometry::Solved& solved, const geometry::Boxes& before, int count, int areaBox = -1);
    int chosen() const { return chosen_; }
    FigureBox* picture() const { return picture_; }
    void clearBoxes();

private:
    void choose(int index);
    void enterPressed(int index);
    void copyToClipboard(const char* label);

    std::array<QLineEdit*, geometry::kBoxes> boxes_{};
    std::array<QLabel*, geometry::kBoxes> labels_{};
    std::vector<QRadioButton*> options_;
    FigureBox* picture_ = nullptr;
    int entry_ = 0;
    int chosen_ = 0;
};

}  // namespace vantrel
