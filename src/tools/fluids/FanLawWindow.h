// Fan law calculator: a fan's initial operating point and one changed quantity of the adjusted
// point give the rest of the adjusted point by the affinity laws, with the air temperature
// entering through the absolute temperature ratio.
#pragma once

#include "framework/ToolWindow.h"

#include <optional>

namespace vantrel {

namespace fanlaws {
struct Fan;
}

class FanLawWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit FanLawWindow(const OpenArgs& args);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Changed { Speed, Flow, Pressure, Power, Frequency };
    fanlaws::Fan initial() const;
    // The initial box that must not be 0 for a change; false (with the message) when it is.
    bool guardInitial(const char* box, const char* what);
    bool positive(const char* box, const QString& text);
    void adjustedChanged(Changed changed);
    void showAdjusted(double ratio, double atr, const char* except);
    void temperatureChanged(bool adjusted, bool celsius);
    void initialFlowChanged();
    void clear();
};

}  // namespace vantrel
