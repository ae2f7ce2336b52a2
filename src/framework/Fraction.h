// Small drawing helpers shared by tool windows: a stacked fraction of two labels and a picture
// box that paints with a function.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QGridLayout;

namespace vantrel {

// "lhs  numerator / denominator" laid out as a stacked fraction in a grid row.
// Returns the layout; the labels keep the given object names.
QGridLayout* stackedFraction(QLabel* lhs, QLabel* numerator, QLabel* denominator);

// A picture box: a fixed-size area drawn by a painter function.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    // Draws on the box; the box gives its size and palette (follows the colour scheme).
    using Painter = std::function<void(QPainter&, const QWidget&)>;
    PictureBox(const QString& name, QSize size, Painter painter, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Painter painter_;
};

}  // namespace vantrel
