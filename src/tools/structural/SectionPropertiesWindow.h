// Section Properties Calculator: area, centroid, moments and product of inertia, principal axes
// and polar moment of a section drawn as one path of X,Y points in a grid, with its drawing;
// and the Shape File Generator that writes circles, hollow circles and rectangular tubing as
// section files.
#pragma once

#include "core/sections.h"
#include "framework/ToolWindow.h"

#include <vector>

class QListWidget;
class QLabel;

namespace vantrel {

class SectionGrid;
class SectionDrawing;

class SectionPropertiesWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "Section_Properties";
    static constexpr int kHelpTopic = 1359;
    explicit SectionPropertiesWindow(const OpenArgs& args);

    void solve();

private:
    void fillGrid(const std::vector<sections::Point>& points);
    void readStartSection();
    // The grid's points as the grid reads them; kept up to date cell by cell as the grid changes,
    // so that a calculation does not read every row's text again.
    const std::vector<sections::Point>& rows() const { return points_; }
    void readRows(int firstRow, int lastRow);
    void enterInGrid();
    void mirror(bool aboutX);
    void clearData();
    void undoClear();
    void saveSection();
    void loadSection();
    void showResults(const sections::Properties& p, sections::PathCheck check);

    SectionGrid* grid_ = nullptr;
    SectionDrawing* drawing_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* note_ = nullptr;
    std::vector<sections::Point> undo_;
    std::vector<sections::Point> points_;  // grid row r is points_[r - 1]
    QString startNote_;
};

class ShapeGeneratorWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "shape_generator";
    static constexpr int kHelpTopic = 3410;
    explicit ShapeGeneratorWindow(const OpenArgs& args);

private:
    void chooseShape();
    void generate();
};

}  // namespace vantrel
