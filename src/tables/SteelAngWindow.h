// SteelAng: equal and unequal angles in steel or aluminium.  Each record of the section gives
// the five dimensions of an angle; the window computes its section properties and weight.
#pragma once

#include "framework/AppState.h"
#include "tables/ShapeTableWindow.h"

#include <vector>

class QLineEdit;

namespace vantrel {

class SteelAngWindow : public ShapeTableWindow {
    Q_OBJECT
public:
    SteelAngWindow();

protected:
    void showEntry(int index) override;

private:
    // What the window keeps per entry: the dimensions as read and the computed properties.
    struct Entry {
        float leg1, leg2, thickness;
        float weight, area, xBar, yBar, z, ixx, iyy, izz;
    };
    void loadEntries();

    bool metric_ = app().isMetric();  // the unit system of the file read
    std::vector<Entry> entries_;
    QLineEdit* leg1_ = nullptr;
    QLineEdit* leg2_ = nullptr;
    QLineEdit* thickness_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* ixx_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* iyy_ = nullptr;
    QLineEdit* z_ = nullptr;
    QLineEdit* izz_ = nullptr;
};

}  // namespace vantrel
