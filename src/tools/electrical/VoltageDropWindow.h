// Voltage drop along a copper or aluminium circuit of a wire gauge, length and current.
#pragma once

#include "framework/ToolWindow.h"

#include <memory>

namespace vantrel::voltage_drop {
struct ConductorTable;
}

namespace vantrel {

class VoltageDropWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "voltage_drop";
    static constexpr int kHelpTopic = 1364;
    explicit VoltageDropWindow(const OpenArgs& args);

private:
    void gaugeUpdate();
    void calculate();

    // The wire tables of copper and aluminium (nothing: the file could not be read).
    std::shared_ptr<const voltage_drop::ConductorTable> copper_;
    std::shared_ptr<const voltage_drop::ConductorTable> aluminium_;
};

}  // namespace vantrel
