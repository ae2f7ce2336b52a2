// A grid of text cells with header (fixed) rows and columns, as the table files describe them.
// The person cannot edit it; a window may change cells and rows (the section properties grid
// does, key by key).  Header rows stay in view while the rows below scroll; cells are addressed
// in table coordinates, header rows and columns counted.  The cells are served from one model,
// so a large table opens without an object per cell.
#pragma once

#include <QTableView>
#include <vector>

class QPagedPaintDevice;

namespace vantrel {

struct TableData;

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(const QString& name, QWidget* parent);
    ~FlexGrid() override;

    // Fills the grid.  Alignment codes apply to the header cells, and to the other cells too
    // when alignCells is set.  Every column is at least as wide as the file asks and as its
    // widest cell and header need in the grid's font.
    void setTable(const TableData& table, bool alignCells);

    // Editing by the program: one cell's text, and the number of rows (rows added are empty).
    void setCellText(int row, int col, const QString& text);
    void setRowCount(int rows);

    int tableRows() const { return rows_; }
    int tableCols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    QString cellText(int row, int col) const;
    // How a cell's text is aligned, on screen and on paper.
    Qt::Alignment cellAlignment(int row, int col) const;
    // The current cell, in table coordinates; a header cell can be current too.
    void setCurrentTableCell(int row, int col);
    int currentTableRow() const { return currentRow_; }
    int currentTableCol() const { return currentCol_; }
    QString currentText() const { return cellText(currentRow_, currentCol_); }
    // Width of all columns and height of all rows, headers included, in pixels.
    QSize contentSize() const;

    // What Ctrl+C copies: a range of cells as lines of tab-separated cells, the header rows of
    // its columns first; a single cell (or a current header cell) as its text.
    QString selectionText() const;
    // The whole table, header rows first, as comma-separated lines (CR LF); a cell that holds a
    // comma, a double quote or a line break is written in double quotes, its quotes doubled.
    QString csvText() const;
    // Prints every row on pages of the device: the title and the source line above the table
    // on the first page, the header rows on every page, the page number at the foot.  A table
    // wider than the page is scaled down to its width.  False when the painter cannot start.
    bool printTable(QPagedPaintDevice& device, const QString& title, const QString& source) const;

signals:
    void rightPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    class Model;
    void fitColumns(const TableData& table);

    Model* model_ = nullptr;
    std::vector<QString> cells_;
    std::vector<int> alignments_;
    bool alignCells_ = false;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    int currentRow_ = 0, currentCol_ = 0;
};

// Qt alignment flags for an alignment code of the table files (0 left-top ... 8 right-bottom;
// 9 general: text left, numbers right).
Qt::Alignment alignmentFor(int code, const QString& text);

}  // namespace vantrel
