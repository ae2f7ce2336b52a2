// A picture box that shows a figure from a figure file: pen-command figures (beam cases,
// solids) scaled to fit within a margin, opcode figures (plane figures) at 1.5 twips a unit.
#pragma once

#include "core/figurefile.h"

#include <QWidget>

namespace vantrel {

class FigureBox : public QWidget {
    Q_OBJECT
public:
    FigureBox(const QString& name, QSize size, QWidget* parent);

    // Draws the pen-command figure `section` of `file`.  A file or section that cannot be
    // found leaves the box blank and shows `notFound` (the program's title, OK only).
    bool drawPenFigure(const QString& file, const QString& section, double marginTwips,
                       bool leftOffsetIncludesMargin, const figure::PenTable& pens, const QString& notFound);
    // Draws the opcode figure `section` of `file`; a missing section draws nothing, silently.
    bool drawOpcodeFigure(const QString& file, const QString& section);
    void clearFigure();

    const std::vector<figure::Mark>& marks() const { return marks_; }  // twips, y downwards

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QByteArray readFile(const QString& file) const;

    std::vector<figure::Mark> marks_;
};

}  // namespace vantrel
