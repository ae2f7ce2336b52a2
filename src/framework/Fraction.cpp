#include "framework/Fraction.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace vantrel {

QGridLayout* stackedFraction(QLabel* lhs, QLabel* numerator, QLabel* denominator)
{
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(6);
    auto* bar = new QFrame(numerator->parentWidget());
    bar->setFrameShape(QFrame::HLine);
    bar->setFrameShadow(QFrame::Plain);
    bar->setLineWidth(1);
    numerator->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    denominator->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    grid->addWidget(lhs, 0, 0, 3, 1, Qt::AlignVCenter);
    grid->addWidget(numerator, 0, 1);
    grid->addWidget(bar, 1, 1);
    grid->addWidget(denominator, 2, 1);
    grid->setColumnStretch(2, 1);
    return grid;
}

PictureBox::PictureBox(const QString& name, QSize size, Painter painter, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter))
{
    setObjectName(name);
    setProperty("vantrelKind", QStringLiteral("picture"));
    setFixedSize(size);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (painter_)
        painter_(p, *this);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
    QWidget::mousePressEvent(event);
}

}  // namespace vantrel
