// The table viewers: DISPLAY shows a table file in a read-only grid sized to the table;
// DISPLAY2 adds the outline of a foot-mounted motor with its dimension letters above it.
#pragma once

#include "framework/ToolWindow.h"

namespace vantrel {

class FlexGrid;
struct TableData;

class TableViewer : public ToolWindow {
    Q_OBJECT
public:
    // Opens the file named by TableFile with the topic in HelpContextId.  When the file cannot
    // be read, says so naming the file and gives nullptr.
    static QWidget* create(bool motorBand);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    TableViewer(const TableData& table, bool motorBand);
    void askToPrint();

    FlexGrid* grid_ = nullptr;
};

void registerTableViewers();

}  // namespace vantrel
