// Structural_Tubing: square and rectangular tubing with sharp or rounded corners; area, weight,
// moment of inertia, section modulus and radius of gyration from the section's dimensions.
#pragma once

#include "framework/ToolWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vantrel {

class TubingWindow : public ToolWindow {
    Q_OBJECT
public:
    TubingWindow();

private:
    void materialChosen(int index);
    void sectionTypeChosen();
    void cornerTypeChosen();
    void calculate();
    void showResults(double area, double weight, double ixx, double sxx, double k, const char* areaPattern,
                     const char* weightPattern, const char* momentPattern);
    void clearResults();

    QLineEdit* height_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* wall_ = nullptr;
    QLineEdit* radius_ = nullptr;
    QLineEdit* density_ = nullptr;
    QLabel* heightLabel_ = nullptr;
    QLabel* widthLabel_ = nullptr;
    QLabel* radiusLabel_ = nullptr;
    QLabel* xWallLabel_ = nullptr;
    QRadioButton* square_ = nullptr;
    QRadioButton* rectangular_ = nullptr;
    QRadioButton* rounded_ = nullptr;
    QRadioButton* sharp_ = nullptr;
    QComboBox* material_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* ixx_ = nullptr;
    QLineEdit* sxx_ = nullptr;
    QLineEdit* k_ = nullptr;
    QPalette editablePalette_;
};

}  // namespace vantrel
