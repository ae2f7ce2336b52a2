#include "tables/ChannelWindow.h"

#include "core/numbers.h"
#include "core/shapes.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace vantrel {

ChannelWindow::ChannelWindow() : ShapeTableWindow(QStringLiteral("stl_chan"))
{
    QGridLayout* top = makeList("Label1", QStringLiteral("Designation"), "lblsize", QStringLiteral("Channel Section"));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setColumnMinimumWidth(2, 12);
    height_ = addResultRow(this, grid, 0, 0, "txtwsize", "lblwsize", "Channel Height (in)", "Channel Height (mm)");
    flange_ = addResultRow(this, grid, 1, 0, "txtwflange", "lblwflange", "Flange Width (in)", "Flange Width (mm)");
    flangeThickness_ = addResultRow(this, grid, 2, 0, "txtwflangethk", "lblwflangethk", "Flange Thickness (in)",
                                    "Flange Thickness (mm)");
    web_ = addResultRow(this, grid, 3, 0, "txtwweb", "lblwweb", "Web Thickness (in)", "Web Thickness (mm)");
    x_ = addResultRow(this, grid, 4, 0, "txtx", "lblx", "x (in)", "x (mm)");
    weight_ = addResultRow(this, grid, 0, 3, "txtwwt", "lblwwt", "Weight (lb/ft)", "Weight (kg/m)");
    area_ = addResultRow(this, grid, 1, 3, "txtwarea", "lblwarea", "Area (in2)", "Area (mm2)");
    ixx_ = addResultRow(this, grid, 2, 3, "TXTWIXX", "lblwixx", "I x-x (in4)", "I x-x (mm4)");
    iyy_ = addResultRow(this, grid, 3, 3, "TXTWIYY", "lblwiyy", "I y-y (in4)", "I y-y (mm4)");

    assemble(top, grid);

    loadEntries();
}

void ChannelWindow::loadEntries()
{
    QStringList names;
    for (const auto& r : readSection(shapes::kChannelFields)) {
        entries_.push_back(Entry{ToNumber(r[1]), ToNumber(r[2]), ToNumber(r[3]), ToNumber(r[4]), ToNumber(r[5]),
                                 ToNumber(r[6]), ToNumber(r[7]), ToNumber(r[8]), ToNumber(r[9])});
        names << QString::fromStdString(r[0]);
    }
    fillList(names);
}

void ChannelWindow::showEntry(int index)
{
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    writeGeneral(height_, e.height);
    writeGeneral(flange_, e.flange);
    writeGeneral(flangeThickness_, e.flangeThickness);
    writeGeneral(web_, e.web);
    writeGeneral(weight_, e.weight);
    writeGeneral(area_, e.area);
    writeGeneral(ixx_, e.ixx);
    writeGeneral(iyy_, e.iyy);
    writeGeneral(x_, e.x);
}

}  // namespace vantrel
