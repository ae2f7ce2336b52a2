// Printing a grid's table on pages: every row, the header rows repeated on each page.
#include "framework/FlexGrid.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {
// Lengths on paper, in inches.
constexpr double kMargin = 0.5;       // inches of paper left round the table, at the least
constexpr double kCellPadding = 0.05;  // either side of a cell's text
constexpr double kGap = 0.15;          // below the title block and above the page number

// The rows of the table body that go on each page: the first page has less room, below the
// title block.  Every page takes at least one row.
std::vector<std::pair<int, int>> paginate(int bodyRows, double firstRoom, double otherRoom, double rowHeight)
{
    std::vector<std::pair<int, int>> pages;  // first row, row count
    int next = 0;
    do {
        const double room = pages.empty() ? firstRoom : otherRoom;
        const int fit = std::max(1, static_cast<int>(std::floor(room / rowHeight)));
        const int count = std::min(fit, bodyRows - next);
        pages.emplace_back(next, count);
        next += count;
    } while (next < bodyRows);
    return pages;
}
}  // namespace

bool FlexGrid::printTable(QPagedPaintDevice& device, const QString& title, const QString& source) const
{
    QPainter p;
    if (!p.begin(&device))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double dpi = device.logicalDpiX();
    const QPageLayout layout = device.pageLayout();
    // The table keeps at least kMargin from the paper's edge on every side, whatever margins the
    // printer's page layout holds (none on a full page, or a PDF printer's own).
    const QRectF paint = layout.paintRectPixels(static_cast<int>(dpi));
    const QRectF full = layout.fullRectPixels(static_cast<int>(dpi));
    const double least = kMargin * dpi;
    const QRectF inside = full.adjusted(least, least, -least, -least).intersected(paint);
    const QRectF area = inside.translated(-paint.topLeft());  // the painter starts at the paint rectangle

    const QFont plainFont(font(), &device);
    QFont boldFont = plainFont;
    boldFont.setBold(true);
    QFont titleFont = boldFont;
    titleFont.setPointSizeF(plainFont.pointSizeF() * 1.4);
    QFont sourceFont = plainFont;
    sourceFont.setItalic(true);
    sourceFont.setPointSizeF(plainFont.pointSizeF() * 0.85);
    QFont footFont = plainFont;
    footFont.setPointSizeF(plainFont.pointSizeF() * 0.85);
    const QFontMetricsF plain(plainFont, &device);
    const QFontMetricsF bold(boldFont, &device);

    // Column widths from the widest cell of each column, header rows included.
    const double padding = kCellPadding * dpi;
    std::vector<double> widths(static_cast<std::size_t>(cols_), 0.0);
    for (int c = 0; c < cols_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const bool header = r < fixedRows_ || c < fixedCols_;
            widths[c] = std::max(widths[c], (header ? bold : plain).horizontalAdvance(cellText(r, c)));
        }
        widths[c] += 2 * padding;
    }
    double tableWidth = 0;
    for (double w : widths)
        tableWidth += w;
    // A table wider than the page is drawn smaller, to the page's width.
    const double scale = tableWidth > area.width() ? area.width() / tableWidth : 1.0;
    p.translate(area.topLeft());
    p.scale(scale, scale);
    const QSizeF room = area.size() / scale;

    const double rowHeight = std::max(plain.height(), bold.height()) + 2 * padding * 0.6;
    const QRectF titleRect = QFontMetricsF(titleFont, &device).boundingRect(QRectF(0, 0, room.width(), room.height()),
                                                                             Qt::TextWordWrap, title);
    const QRectF sourceRect = QFontMetricsF(sourceFont, &device).boundingRect(
        QRectF(0, 0, room.width(), room.height()), Qt::TextWordWrap, source);
    const double titleBlock = titleRect.height() + sourceRect.height() + kGap * dpi / scale;
    const double footHeight = QFontMetricsF(footFont, &device).height() + kGap * dpi / scale;
    const double headerHeight = fixedRows_ * rowHeight;
    const double bodyRoom = room.height() - footHeight - headerHeight;
    const auto pages = paginate(rows_ - fixedRows_, bodyRoom - titleBlock, bodyRoom, rowHeight);

    const QPen gridPen(QColor(0x60, 0x60, 0x60), std::max(1.0, dpi / 144.0) / scale);
    const QColor headerShade(0xe4, 0xe4, 0xe4);
    const auto drawRow = [&](int r, double y) {
        double x = 0;
        for (int c = 0; c < cols_; ++c) {
            const QRectF cell(x, y, widths[c], rowHeight);
            const bool header = r < fixedRows_ || c < fixedCols_;
            if (header)
                p.fillRect(cell, headerShade);
            p.setPen(gridPen);
            p.drawRect(cell);
            p.setPen(Qt::black);
            p.setFont(header ? boldFont : plainFont);
            // On paper the body reads as a printed table does: text to the left, numbers to the
            // right; the header rows keep the table's own alignment.
            const Qt::Alignment align = header ? cellAlignment(r, c) : alignmentFor(9, cellText(r, c));
            p.drawText(cell.adjusted(padding, 0, -padding, 0),
                       static_cast<int>((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), cellText(r, c));
            x += widths[c];
        }
    };

    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !device.newPage())
            return false;
        double y = 0;
        if (page == 0) {
            p.setPen(Qt::black);
            p.setFont(titleFont);
            p.drawText(QRectF(0, y, room.width(), titleRect.height()), Qt::TextWordWrap, title);
            y += titleRect.height();
            p.setFont(sourceFont);
            p.drawText(QRectF(0, y, room.width(), sourceRect.height()), Qt::TextWordWrap, source);
            y += sourceRect.height() + kGap * dpi / scale;
        }
        for (int r = 0; r < fixedRows_; ++r, y += rowHeight)
            drawRow(r, y);
        const auto [first, count] = pages[page];
        for (int i = 0; i < count; ++i, y += rowHeight)
            drawRow(fixedRows_ + first + i, y);
        p.setPen(Qt::black);
        p.setFont(footFont);
        p.drawText(QRectF(0, room.height() - footHeight, room.width(), footHeight), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
    }
    return p.end();
}

}  // namespace vantrel
