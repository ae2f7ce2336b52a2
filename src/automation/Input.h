// Synthetic key and mouse input for script mode, delivered as the window system would.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace vantrel::input {

void keyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void keyClicks(QWidget* target, const QString& text);
void mouseClick(QWidget* target, Qt::MouseButton button, QPoint pos = QPoint(-1, -1));
void mouseDoubleClick(QWidget* target, QPoint pos = QPoint(-1, -1));

}  // namespace vantrel::input
