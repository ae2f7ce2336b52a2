// stl_chan: steel and aluminium channels, values as the file gives them.
#pragma once

#include "tables/ShapeTableWindow.h"

#include <vector>

class QLineEdit;

namespace vantrel {

class ChannelWindow : public ShapeTableWindow {
    Q_OBJECT
public:
    ChannelWindow();

protected:
    void showEntry(int index) override;

private:
    struct Entry {
        float height, weight, web, flange, flangeThickness, area, ixx, iyy, x;
    };
    void loadEntries();

    std::vector<Entry> entries_;
    QLineEdit* height_ = nullptr;
    QLineEdit* flange_ = nullptr;
    QLineEdit* flangeThickness_ = nullptr;
    QLineEdit* web_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* area_ = nullptr;
    QLineEdit* ixx_ = nullptr;
    QLineEdit* iyy_ = nullptr;
    QLineEdit* x_ = nullptr;
};

}  // namespace vantrel
