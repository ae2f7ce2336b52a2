#include "framework/FlexGrid.h"

#include "core/tablefile.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>

namespace vantrel {

namespace {
constexpr double kTwipsPerPixel = 15.0;

bool looksNumeric(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d[\d,]*\.?\d*|\.\d+)([eE][-+]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}
}  // namespace

Qt::Alignment alignmentFor(int code, const QString& text)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    Qt::Alignment vertical = Qt::AlignVCenter;
    if (code >= 0 && code <= 8) {
        horizontal = code < 3 ? Qt::AlignLeft : code < 6 ? Qt::AlignHCenter : Qt::AlignRight;
        const int v = code % 3;
        vertical = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    } else {
        horizontal = looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    }
    return horizontal | vertical;
}

FlexGrid::FlexGrid(const QString& name, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(name);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0) {
            currentRow_ = row + fixedRows_;
            currentCol_ = col;
        }
    });
}

void FlexGrid::setTable(const TableData& t, bool alignCells)
{
    setUpdatesEnabled(false);
    clear();
    rows_ = t.rows;
    cols_ = t.cols;
    fixedRows_ = std::min(t.fixedRows, t.rows);
    fixedCols_ = std::min(t.fixedCols, t.cols);
    cells_.assign(t.cells.size(), QString());
    for (std::size_t i = 0; i < t.cells.size(); ++i)
        cells_[i] = QString::fromUtf8(t.cells[i].data(), static_cast<qsizetype>(t.cells[i].size()));

    setColumnCount(cols_);
    setRowCount(rows_ - fixedRows_);
    // Header rows: one label per column, the rows stacked.
    if (fixedRows_ > 0) {
        horizontalHeader()->show();
        for (int c = 0; c < cols_; ++c) {
            QStringList lines;
            for (int r = 0; r < fixedRows_; ++r)
                lines << cellText(r, c);
            while (!lines.isEmpty() && lines.constLast().isEmpty())
                lines.removeLast();
            auto* item = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
            const int code = c < static_cast<int>(t.alignments.size()) ? t.alignments[c] : 9;
            item->setTextAlignment(alignmentFor(code, item->text()));
            setHorizontalHeaderItem(c, item);
        }
    } else {
        horizontalHeader()->hide();
    }
    const QBrush headerBrush = palette().brush(QPalette::Button);
    QFont headerFont = font();
    headerFont.setBold(true);
    for (int r = fixedRows_; r < rows_; ++r) {
        for (int c = 0; c < cols_; ++c) {
            const QString text = cellText(r, c);
            auto* item = new QTableWidgetItem(text);
            const int code = c < static_cast<int>(t.alignments.size()) ? t.alignments[c] : 9;
            const bool header = c < fixedCols_;
            item->setTextAlignment(alignCells || header ? alignmentFor(code, text) : alignmentFor(9, text));
            if (header) {
                item->setBackground(headerBrush);
                item->setFont(headerFont);
            }
            setItem(r - fixedRows_, c, item);
        }
    }
    for (int c = 0; c < cols_; ++c) {
        const int twips = c < static_cast<int>(t.widths.size()) ? t.widths[c] : 1000;
        setColumnWidth(c, std::max(8, static_cast<int>(twips / kTwipsPerPixel)));
    }
    // Row 1, column 1 is current (the first cell below and beside the headers when there are
    // none), as the viewer opens.
    setCurrentTableCell(std::min(1, std::max(0, rows_ - 1)), std::min(1, std::max(0, cols_ - 1)));
    setUpdatesEnabled(true);
}

QString FlexGrid::cellText(int row, int col) const
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        return {};
    const std::size_t i = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
    return i < cells_.size() ? cells_[i] : QString();
}

void FlexGrid::setCurrentTableCell(int row, int col)
{
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_)
        return;
    if (row >= fixedRows_) {
        setCurrentCell(row - fixedRows_, col);
    } else {
        clearSelection();
        if (rowCount() > 0)
            scrollTo(model()->index(0, col));
    }
    currentRow_ = row;
    currentCol_ = col;
}

QSize FlexGrid::contentSize() const
{
    int w = 0;
    for (int c = 0; c < columnCount(); ++c)
        w += columnWidth(c);
    // Asked before the window is shown: the header is not visible yet but will be, unless hidden.
    int h = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    h += rowCount() * verticalHeader()->defaultSectionSize();
    return {w + 2 * frameWidth(), h + 2 * frameWidth()};
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(currentText());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit rightPressed();
        return;
    }
    QTableWidget::mousePressEvent(event);
}

}  // namespace vantrel
