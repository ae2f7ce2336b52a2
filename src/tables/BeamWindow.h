// Wbeams: I-beams (W, S, Association and standard sections).  Values as the file gives them;
// in U.S. units a record whose I x-x is 0 gets both moments from its dimensions.
#pragma once

#include "tables/ShapeTableWindow.h"

#include <vector>

class QLineEdit;

namespace vantrel {

class BeamWindow : public ShapeTableWindow {
    Q_OBJECT
public:
    BeamWindow();

protected:
    void showEntry(int index) override;

private:
    struct Entry {
        float weight, depth, web, flange, flangeThickness, area, ixx, iyy;
    };
    void loadEntries();

    std::vector<Entry> entries_;
    QLineEdit* depth_ = nullptr;
    QLineEdit* flange_ = nullptr;
    QLineEdit* flangeThickness_ = nullptr;
    QLineEdit* web_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* ixx_ = nullptr;
    QLineEdit* iyy_ = nullptr;
};

}  // namespace vantrel
