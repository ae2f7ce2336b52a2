// Torsional deflection of shafting: power, speed and torque, section properties, twist and
// shear stress of a solid shaft; the diameter from an allowable twist or shear stress.
#pragma once

#include "framework/ToolWindow.h"
#include "framework/SavedInputs.h"
#include "tools/mechanical/ShaftSteps.h"

#include <memory>

namespace vantrel {

class TorsionWindow : public ToolWindow {
    Q_OBJECT
public:
    TorsionWindow();

private:
    void clear();

    std::vector<QLineEdit*> boxes_;
    std::unique_ptr<ShaftSteps> shaft_;
    std::unique_ptr<SavedInputs> saved_;
};

}  // namespace vantrel
