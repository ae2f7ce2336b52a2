// Belt conveyors: a flat belt conveyor driven at its head shaft, directly or through a roller
// chain from a gearbox.  Belt length and expansion, belt pull, torques, speeds and the chain's
// overhung load, then the head shaft's combined stress for a diameter, or the smallest
// diameter for an allowable combined stress, with its twist and mid-span deflection.
#pragma once

#include "core/shaft.h"
#include "framework/ToolWindow.h"

#include <QPalette>
#include <memory>
#include <optional>

class QComboBox;

namespace vantrel {


class ConveyorWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr const char* kWindowName = "CONVEYOR";
    static constexpr int kHelpTopic = 1580;
    explicit ConveyorWindow(const OpenArgs& args);
    ~ConveyorWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void calculate();
    void headShaft(std::optional<double> headTorque);
    void showOptional(const char* name, std::optional<double> value);
    void chooseStressMode();
    void chooseDiameterMode(bool resetStress);
    void showDriveType();
    void colourModeBoxes();
    shaft::LoadType loadType() const;
    double teeth(QComboBox* list);

    QComboBox* chain_ = nullptr;
    QComboBox* headTeeth_ = nullptr;
    QComboBox* gearboxTeeth_ = nullptr;
    std::vector<QWidget*> chainOnly_;
    QPalette inputPalette_;
    double allowable_ = 0;  // the allowable combined stress, in the box's unit
    bool showingStress_ = false;  // a calculation is writing its combined stress into the box
    QString givenStress_;         // the allowable stress as given, for a save
    void takeAllowable();
    void keepGivenStress();
};

}  // namespace vantrel
