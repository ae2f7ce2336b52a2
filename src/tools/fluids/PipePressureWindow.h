// Working and bursting pressure of pipe and tubing by the Barlow, Boardman or Lame formula.
#pragma once

#include "framework/ToolWindow.h"

namespace vantrel {

class PipePressureWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PipePressureWindow(const OpenArgs& args);

private:
    void calculate();
};

}  // namespace vantrel
