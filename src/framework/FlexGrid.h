// A read-only grid of text cells with header (fixed) rows and columns, as the table files
// describe them.  Header rows stay in view while the rows below scroll; cells are addressed in
// table coordinates, header rows and columns counted.
#pragma once

#include <QTableWidget>

namespace vantrel {

struct TableData;

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(const QString& name, QWidget* parent);

    // Fills the grid without a redraw per cell.  Alignment codes apply to the header cells, and
    // to the other cells too when alignCells is set.
    void setTable(const TableData& table, bool alignCells);

    int tableRows() const { return rows_; }
    int tableCols() const { return cols_; }
    QString cellText(int row, int col) const;
    // The current cell, in table coordinates; a header cell can be current too.
    void setCurrentTableCell(int row, int col);
    int currentTableRow() const { return currentRow_; }
    int currentTableCol() const { return currentCol_; }
    QString currentText() const { return cellText(currentRow_, currentCol_); }
    // Width of all columns and height of all rows, headers included, in pixels.
    QSize contentSize() const;

signals:
    void rightPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::vector<QString> cells_;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int currentRow_ = 0, currentCol_ = 0;
};

// Qt alignment flags for an alignment code of the table files (0 left-top ... 8 right-bottom;
// 9 general: text left, numbers right).
Qt::Alignment alignmentFor(int code, const QString& text);

}  // namespace vantrel
