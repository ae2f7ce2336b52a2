#include "printing/Report.h"

#include "core/helpfile.h"
#include "core/page_layout.h"
#include "framework/Dialogs.h"
#include "framework/HelpViewer.h"
#include "framework/Printer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QStyle>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextTable>
#include <QTextDocument>
#include <QUrl>
#include <cmath>
#include <memory>

namespace vantrel::report {

namespace {

// The resolution the sheet is laid out and printed at; text and lines stay vectors whatever it
// is, and the pictures keep their own pixels.
constexpr int kDotsPerInch = 300;
// CSS pixels per inch: the sizes of pictures in the HTML.
constexpr double kCssPixelsPerInch = 96.0;
// A picture smaller than this, in the window's pixels, is a sketch beside a choice (the edge of
// an orifice), not the window's picture.
constexpr int kLeastPictureArea = 10000;
// Pictures are drawn at twice the window's pixels, for print.
constexpr qreal kPictureScale = 2.0;
// A value longer than this is shown cut, with its length.
constexpr qsizetype kLongestValue = 60;

// Font sizes and picture heights tried in turn until the sheet takes at most two pages.
struct Fit {
    double fontPoints, pictureInches;
};
constexpr Fit kFits[] = {{10.0, 3.2}, {9.0, 2.8}, {8.5, 2.4}, {8.0, 2.0}, {7.5, 1.7}};
constexpr int kMostPages = 2;

QString unitSystemText(Units units)
{
    return units == Units::SI ? QStringLiteral("SI metric units") : QStringLiteral("U.S. customary units");
}

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

QString shownValue(const QString& value)
{
    if (value.size() <= kLongestValue)
        return value;
    return value.left(kLongestValue - 10) + QStringLiteral("\u2026 (%1 characters)").arg(value.size());
}

bool isPicture(const QWidget* w)
{
    const QString kind = w->property("vantrelKind").toString();
    return kind == QLatin1String("picture") || kind == QLatin1String("chart");
}

// The window's pictures and charts that show, outermost only, in the order of the window's
// children; drawn on white in the palette the window has now.
std::vector<QImage> drawPictures(ToolWindow& window)
{
    std::vector<QImage> images;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!isPicture(w) || !w->isVisibleTo(&window) || w->width() * w->height() < kLeastPictureArea)
            continue;
        bool nested = false;
        for (QWidget* up = w->parentWidget(); up && up != &window; up = up->parentWidget())
            nested = nested || isPicture(up);
        if (nested)
            continue;
        QImage image(w->size() * kPictureScale, QImage::Format_RGB32);
        image.setDevicePixelRatio(kPictureScale);
        image.fill(Qt::white);
        w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        images.push_back(image);
    }
    return images;
}

// Gives the window a palette and tells it once more when its controls have it too (a window
// hears of its own change before its children, and a chart that takes its colours from its own
// palette would keep the old ones); then lets its charts lay out their new axes and labels,
// which they do at the next turn of the event loop.
void setPaletteAndTell(QWidget& window, const QPalette& palette)
{
    window.setPalette(palette);
    QEvent changed(QEvent::PaletteChange);
    QCoreApplication::sendEvent(&window, &changed);
    QCoreApplication::processEvents();
}

QPageLayout pageLayout(Units units)
{
    const double m = page::kReportMarginInches;
    return QPageLayout(printer::paper(units), QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Inch);
}

// The width of the text on the page, in inches.
double textWidthInches(Units units)
{
    return pageLayout(units).paintRect(QPageLayout::Inch).width();
}

QString valueTable(const std::vector<ToolWindow::ShownValue>& values)
{
    QString t = QStringLiteral("<table class=\"values\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                               "<tr><th width=\"56%\" align=\"left\">Quantity</th><th width=\"26%\" align=\"right\">Value</th>"
                               "<th width=\"18%\" align=\"left\">Unit</th></tr>\n");
    for (const ToolWindow::ShownValue& v : values)
        t += QStringLiteral("<tr><td>%1</td><td align=\"right\">%2</td><td>%3</td></tr>\n")
                 .arg(escaped(v.caption), escaped(shownValue(v.value)), escaped(shownValue(v.unit)));
    return t + QStringLiteral("</table>\n");
}

QString embedded(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

// Moves a paragraph that a page break would cut to the next page, with the heading above it:
// each page then draws whole paragraphs, and the PDF's text holds each line once (a cut
// paragraph is drawn on both pages, each showing its own part).  Table rows are kept whole by
// the layout itself.
void keepParagraphsWhole(QTextDocument& doc, double pageHeight)
{
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    for (int moved = 0; moved < 100; ++moved) {
        QTextBlock cut;
        for (QTextBlock b = doc.begin(); b.isValid() && !cut.isValid(); b = b.next()) {
            if (QTextCursor(b).currentTable())
                continue;
            const QRectF r = layout->blockBoundingRect(b);
            const bool crosses = std::floor(r.top() / pageHeight) != std::floor((r.bottom() - 1) / pageHeight);
            if (crosses && r.height() < pageHeight)
                cut = b;
        }
        if (!cut.isValid())
            return;
        if (cut.previous().isValid() && cut.previous().blockFormat().headingLevel() > 0)
            cut = cut.previous();
        QTextBlockFormat format = cut.blockFormat();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            return;  // already at the top of a page: taller than the room a page leaves
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(cut).setBlockFormat(format);
        // Laid out anew from the top: the layout would otherwise catch up later, and the
        // places and the page count asked next would be those before the break.
        doc.markContentsDirty(0, doc.characterCount());
    }
}

// The sheet laid out on pages of the PDF writer, at the first fit that takes at most two pages
// (the smallest fit otherwise: nothing is left out).
std::unique_ptr<QTextDocument> layOut(const Sheet& sheet, QPdfWriter& writer, QSizeF pageSize)
{
    std::unique_ptr<QTextDocument> doc;
    for (const Fit& fit : kFits) {
        doc = std::make_unique<QTextDocument>();
        doc->documentLayout()->setPaintDevice(&writer);
        QFont font = QApplication::font();
        font.setPointSizeF(fit.fontPoints);
        // Letters as letters: a spacing that cannot be seen keeps the font from joining "ff" or
        // "fi" into one glyph, which would be copied and searched as a sign of its own.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
        doc->setDefaultFont(font);
        doc->setDocumentMargin(0);
        doc->setPageSize(pageSize);
        for (std::size_t i = 0; i < sheet.pictures.size(); ++i)
            doc->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture:%1").arg(i)),
                             QVariant(sheet.pictures[i]));
        doc->setHtml(html(sheet, Pictures::Resources, fit.fontPoints, fit.pictureInches));
        keepParagraphsWhole(*doc, pageSize.height());
        if (doc->pageCount() <= kMostPages)
            break;
    }
    return doc;
}

}  // namespace

Sheet gather(ToolWindow& window)
{
    Sheet s;
    s.title = window.windowTitle().simplified();
    s.window = window.objectName();
    s.date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    s.version = kAppVersion;
    s.units = window.units();
    for (const ToolWindow::ShownValue& v : window.shownValues()) {
        switch (v.kind) {
        case ToolWindow::ShownValue::Kind::Input: s.inputs.push_back(v); break;
        case ToolWindow::ShownValue::Kind::Result: s.results.push_back(v); break;
        case ToolWindow::ShownValue::Kind::Note: s.warnings << v.value; break;
        }
    }

    // The pictures as they read on paper: a window in a dark palette is drawn in the style's
    // light palette for them, then given its own palette back.
    const bool dark = window.palette().color(QPalette::Window).lightness() < 128;
    if (dark) {
        const bool own = window.testAttribute(Qt::WA_SetPalette);
        const QPalette before = window.palette();
        setPaletteAndTell(window, QApplication::style()->standardPalette());
        s.pictures = drawPictures(window);
        setPaletteAndTell(window, own ? before : QPalette());
    } else {
        s.pictures = drawPictures(window);
    }

    s.topic = window.helpTopic();
    const help::Topics topics = readHelpTopics();
    if (const auto it = topics.find(s.topic); it != topics.end()) {
        s.topicTitle = QString::fromStdString(it->second.title);
        std::vector<std::string> leftOut;
        for (const QString& heading : window.property(kHelpSectionsOfOthers).toStringList())
            leftOut.push_back(heading.toStdString());
        s.methodHtml = QString::fromStdString(help::MethodHtml(it->second, leftOut));
    }
    return s;
}

QString html(const Sheet& sheet, Pictures pictures, double fontPoints, double pictureInches)
{
    const auto pt = [fontPoints](double factor) { return QString::number(fontPoints * factor, 'f', 1) + QStringLiteral("pt"); };
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>%1</title>\n")
             .arg(escaped(sheet.title));
    h += QStringLiteral("<style>\n"
                        "body { color: #000000; background-color: #ffffff; font-family: sans-serif; font-size: %1;"
                        " font-variant-ligatures: none; }\n"
                        "h1 { font-size: %2; margin-top: 0; margin-bottom: 4pt; }\n"
                        "h2 { font-size: %3; margin-top: 12pt; margin-bottom: 3pt; }\n"
                        "h3 { font-size: %4; margin-top: 6pt; margin-bottom: 2pt; }\n"
                        "p, li { margin-top: 0; margin-bottom: 3pt; }\n"
                        "table.values { border-collapse: collapse; border-color: #808080; }\n"
                        "th { background-color: #e6e6e6; }\n"
                        "td, th { border-color: #808080; }\n"
                        ".warning { color: #a00000; }\n"
                        "</style></head>\n<body>\n")
             .arg(pt(1), pt(1.8), pt(1.3), pt(1.08));
    h += QStringLiteral("<h1>%1</h1>\n").arg(escaped(sheet.title));
    const QString method = sheet.topicTitle.isEmpty()
                               ? QStringLiteral("help topic %1").arg(sheet.topic)
                               : QStringLiteral("help topic %1 (%2)").arg(sheet.topic).arg(escaped(sheet.topicTitle));
    const auto row = [](const QString& label, const QString& value) {
        return QStringLiteral("<tr><td><b>%1</b></td><td width=\"16\"></td><td>%2</td></tr>\n").arg(label, value);
    };
    h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">\n") + row(QStringLiteral("Date"), escaped(sheet.date))
         + row(QStringLiteral("Program"), escaped(kAppTitle + QLatin1Char(' ') + sheet.version))
         + row(QStringLiteral("Units"), unitSystemText(sheet.units)) + row(QStringLiteral("Window"), escaped(sheet.window))
         + row(QStringLiteral("Method"), method) + QStringLiteral("</table>\n");

    // A window whose boxes are inputs and results at once (it solves for the box entered) has
    // no result box: its values are one table.
    if (sheet.results.empty()) {
        h += QStringLiteral("<h2>Inputs and results</h2>\n") + valueTable(sheet.inputs);
    } else {
        h += QStringLiteral("<h2>Inputs</h2>\n");
        h += sheet.inputs.empty() ? QStringLiteral("<p>None.</p>\n") : valueTable(sheet.inputs);
        h += QStringLiteral("<h2>Results</h2>\n") + valueTable(sheet.results);
    }
    if (!sheet.warnings.isEmpty()) {
        h += QStringLiteral("<h2>Warnings</h2>\n");
        for (const QString& w : sheet.warnings)
            h += QStringLiteral("<p class=\"warning\">%1</p>\n").arg(escaped(w).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    }

    if (!sheet.pictures.empty()) {
        h += QStringLiteral("<h2>%1</h2>\n").arg(sheet.pictures.size() == 1 ? QStringLiteral("Figure") : QStringLiteral("Figures"));
        const double widest = textWidthInches(sheet.units) * kCssPixelsPerInch;
        const double highest = pictureInches * kCssPixelsPerInch;
        for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
            const QImage& image = sheet.pictures[i];
            const QSizeF natural = QSizeF(image.size()) / image.devicePixelRatio();
            const double scale = std::min({1.0, widest / natural.width(), highest / natural.height()});
            const QString source = pictures == Pictures::Embedded ? embedded(image) : QStringLiteral("picture:%1").arg(i);
            h += QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></p>\n")
                     .arg(source)
                     .arg(qRound(natural.width() * scale))
                     .arg(qRound(natural.height() * scale))
                     .arg(escaped(sheet.title));
        }
    }

    h += QStringLiteral("<h2>Method and sources</h2>\n");
    if (sheet.methodHtml.isEmpty())
        h += QStringLiteral("<p>The help file has no topic %1 for this window.</p>\n").arg(sheet.topic);
    else
        h += QStringLiteral("<p><i>From the program's %1:</i></p>\n").arg(method) + sheet.methodHtml;
    h += QStringLiteral("</body></html>\n");
    return h;
}

bool writePdf(QIODevice& out, const Sheet& sheet, int* pages)
{
    QPdfWriter writer(&out);
    writer.setCreator(kAppTitle + QLatin1Char(' ') + sheet.version);
    writer.setTitle(sheet.title);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(pageLayout(sheet.units));
    const QRect body = writer.pageLayout().paintRectPixels(kDotsPerInch);

    // A footer line on every page: program, window, date, page number.
    QFont footerFont = QApplication::font();
    footerFont.setPointSizeF(7.5);
    footerFont = QFont(footerFont, &writer);
    const int footerHeight = QFontMetrics(footerFont).height() * 2;
    const QSizeF pageSize(body.width(), body.height() - footerHeight);

    const std::unique_ptr<QTextDocument> doc = layOut(sheet, writer, pageSize);
    const int count = doc->pageCount();
    if (pages)
        *pages = count;

    QPalette paper = QApplication::style()->standardPalette();
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::WindowText, Qt::black);
    QPainter p;
    if (!p.begin(&writer))
        return false;
    p.setRenderHint(QPainter::LosslessImageRendering);  // pictures as drawn, not as JPEG
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            writer.newPage();
        p.save();
        const QRectF clip(0, page * pageSize.height(), pageSize.width(), pageSize.height());
        p.translate(0, -clip.top());
        p.setClipRect(clip);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette = paper;
        // The paragraphs within the page: one that starts where the page ends is the next one's.
        context.clip = clip.adjusted(0, 1, 0, -1);
        doc->documentLayout()->draw(&p, context);
        p.restore();

        const QRectF footer(0, body.height() - footerHeight * 0.75, body.width(), footerHeight * 0.75);
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), kDotsPerInch / 144.0));
        p.drawLine(footer.topLeft(), footer.topRight());
        p.setFont(footerFont);
        p.drawText(footer, Qt::AlignLeft | Qt::AlignBottom,
                   QStringLiteral("%1 %2 \u00b7 %3 \u00b7 %4 \u00b7 %5")
                       .arg(kAppTitle, sheet.version, sheet.window, sheet.date, unitSystemText(sheet.units)));
        p.drawText(footer, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Page %1 of %2").arg(page + 1).arg(count));
    }
    return p.end();
}

Files filesFor(const QString& chosen)
{
    const QFileInfo info(chosen);
    const QString suffix = info.suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return {info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf")), chosen};
    if (suffix.isEmpty())
        return {chosen + QStringLiteral(".pdf"), QString()};
    return {chosen, QString()};
}

bool write(ToolWindow& window)
{
    // The window as it stands when the report is asked for.
    const Sheet sheet = gather(window);
    const auto chosen = dialogs::saveFile(
        &window, {QStringLiteral("Save Report"), dialogs::inDocuments(window.objectName() + QStringLiteral(".pdf")),
                  QStringLiteral("PDF report (*.pdf)|*.pdf|PDF and HTML report (*.html)|*.html"),
                  dialogs::inDocuments(QString())});
    if (!chosen)
        return false;
    const Files files = filesFor(*chosen);
    if (!dialogs::writeFile(&window, files.pdf, [&sheet](QIODevice& out) { return writePdf(out, sheet); }))
        return false;
    if (files.html.isEmpty())
        return true;
    return dialogs::writeFile(&window, files.html, [&sheet](QIODevice& out) {
        const QByteArray text = html(sheet, Pictures::Embedded).toUtf8();
        return out.write(text) == text.size();
    });
}

void installReports()
{
    ToolWindow::setReportHandler([](ToolWindow& window) { write(window); });
}

}  // namespace vantrel::report
