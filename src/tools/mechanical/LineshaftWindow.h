// Lineshaft sizing: torsion and a side load between bearings, with shock and keyway factors;
// the diameter from an allowable twist, shear stress or combined stress.
#pragma once

#include "framework/ToolWindow.h"
#include "framework/SavedInputs.h"
#include "tools/mechanical/ShaftSteps.h"

#include <memory>

class QCheckBox;
class QRadioButton;

namespace vantrel {

class LineshaftWindow : public ToolWindow {
    Q_OBJECT
public:
    LineshaftWindow();

private:
    void fullRecalculation();
    void bendingAndCombined();
    void solveModeFinish();
    void selectStressMode();
    void selectDiameterMode();
    void twistEntered();
    void shearStressEntered();
    void combinedStressEntered();
    void clear();
    double equivalentTorque() const;

    QLineEdit* tensile_ = nullptr;
    QLineEdit* shearModulus_ = nullptr;
    QLineEdit* combined_ = nullptr;
    QLineEdit* sideLoad_ = nullptr;
    QLineEdit* bearings_ = nullptr;
    QLineEdit* moment_ = nullptr;
    QLineEdit* deflection_ = nullptr;
    QLineEdit* bendingStress_ = nullptr;
    QLineEdit* length_ = nullptr;
    QRadioButton* stressMode_ = nullptr;
    QRadioButton* diameterMode_ = nullptr;
    QRadioButton* steady_ = nullptr;
    QRadioButton* minor_ = nullptr;
    QRadioButton* heavy_ = nullptr;
    QCheckBox* keyway_ = nullptr;
    std::vector<QLineEdit*> boxes_;
    std::unique_ptr<ShaftSteps> shaft_;
    std::unique_ptr<SavedInputs> saved_;
};

}  // namespace vantrel
