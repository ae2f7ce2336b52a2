#include "framework/FigureBox.h"

#include "framework/DataFiles.h"
#include "framework/Dialogs.h"

#include <QApplication>
#include <QPainter>

namespace vantrel {

namespace {
constexpr double kTwipsPerPixel = 15.0;

QColor colour(int index)
{
    const figure::Rgb c = figure::PaletteColour(index);
    return {c.r, c.g, c.b};
}

// The hourglass while a figure is read and laid out.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

FigureBox::FigureBox(const QString& name, QSize size, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setProperty("vantrelKind", QStringLiteral("picture"));
    setFixedSize(size);
    // The figures' pens are palette colours meant for white paper, in a dark palette too.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    QPalette paper = palette();
    paper.setColor(QPalette::Base, Qt::white);
    setPalette(paper);
}

QByteArray FigureBox::readFile(const QString& file) const
{
    // A figure file that cannot be read draws nothing; the caller says which figure is missing.
    const datafiles::Loaded loaded = datafiles::read(file);
    if (!loaded.ok())
        return {};
    return QByteArray::fromStdString(loaded.text);
}

void FigureBox::clearFigure()
{
    marks_.clear();
    update();
}

bool FigureBox::drawPenFigure(const QString& file, const QString& section, double marginTwips,
                              bool leftOffsetIncludesMargin, const figure::PenTable& pens, const QString& notFound)
{
    const BusyPointer busy;
    clearFigure();
    const QByteArray text = readFile(file);
    const auto fig = figure::ReadPenFigure(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                                           section.toStdString(), pens);
    if (!fig) {
        dialogs::message(this, MsgIcon::None, notFound, MsgButtons::Ok, kAppTitle);
        return false;
    }
    const figure::PenBox box{width() * kTwipsPerPixel, height() * kTwipsPerPixel, marginTwips, leftOffsetIncludesMargin};
    marks_ = figure::LayOutPenFigure(*fig, box);
    update();
    return true;
}

bool FigureBox::drawOpcodeFigure(const QString& file, const QString& section)
{
    const BusyPointer busy;
    clearFigure();
    const QByteArray text = readFile(file);
    const auto fig = figure::ReadOpcodeFigure(std::string_view(text.constData(), static_cast<size_t>(text.size())),
                                              section.toStdString());
    if (!fig)
        return false;
    marks_ = figure::LayOutOpcodeFigure(*fig, width() * kTwipsPerPixel, height() * kTwipsPerPixel);
    update();
    return true;
}

void FigureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);  // the marks are in twips
    // Black lines stay black on a light box (paper) and take the text colour on a dark one, so a
    // figure is legible in any colour scheme.
    const QColor ink = palette().color(backgroundRole()).lightness() > 127 ? QColor(Qt::black)
                                                                           : palette().color(QPalette::Text);
    // Only lines are drawn: a move of the lifted pen leaves no mark on the paper.
    for (const figure::Mark& m : marks_) {
        if (m.kind != figure::Mark::Kind::Line)
            continue;
        QPen pen(m.colour == 0 ? ink : colour(m.colour), kTwipsPerPixel * 1.2);
        pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(m.from.x, m.from.y), QPointF(m.to.x, m.to.y));
    }
}

}  // namespace vantrel
