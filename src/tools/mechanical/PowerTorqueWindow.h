// Power and Torque: five boxes that are inputs and results at once; Enter in a box recomputes
// the values that depend on it.
#pragma once

#include "framework/ToolWindow.h"

class QLineEdit;

namespace vantrel {

class PowerTorqueWindow : public ToolWindow {
    Q_OBJECT
public:
    PowerTorqueWindow();

private:
    void rpmEntered();
    void powerEntered();
    void torqueEntered();
    void radiusEntered();
    void forceEntered();

    // Steps shared by the handlers.
    void powerFromTorque();
    void forceFromTorque(const char* usPattern, const char* siPattern);
    void torqueFromForce();

    QLineEdit* force_ = nullptr;
    QLineEdit* radius_ = nullptr;
    QLineEdit* torque_ = nullptr;
    QLineEdit* rpm_ = nullptr;
    QLineEdit* power_ = nullptr;
};

}  // namespace vantrel
