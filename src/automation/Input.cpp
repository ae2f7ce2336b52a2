#include "automation/Input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace vantrel::input {

namespace {
QString keyText(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return QStringLiteral("\r");
    if (key == Qt::Key_Tab)
        return QStringLiteral("\t");
    if (key == Qt::Key_Backspace)
        return QStringLiteral("\b");
    if (key == Qt::Key_Escape)
        return QStringLiteral("\x1b");
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar c(static_cast<char16_t>(key));
        return (modifiers & Qt::ShiftModifier) ? QString(c.toUpper()) : QString(c.toLower());
    }
    return {};
}

void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

QPointF where(QWidget* target, QPoint pos)
{
    return pos == QPoint(-1, -1) ? QPointF(target->rect().center()) : QPointF(pos);
}

void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button, QPointF local)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}
}  // namespace

void keyClick(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    sendKey(target, key, modifiers, keyText(key, modifiers));
}

void keyClicks(QWidget* target, const QString& text)
{
    QPointer<QWidget> guard(target);
    for (const QChar c : text) {
        if (!guard)
            return;
        const Qt::Key key = c.isLetter() ? static_cast<Qt::Key>(c.toUpper().unicode())
                            : c.unicode() < 0x7f ? static_cast<Qt::Key>(c.unicode())
                                                 : Qt::Key_unknown;
        sendKey(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
    }
}

// A press gives the focus as the window system's own click does.
void focusByClick(QWidget* target)
{
    if (target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
        target->setFocus(Qt::MouseFocusReason);
}

// Mouse input of a scrolled view goes to its viewport, as the window system delivers it.
QWidget* mouseTarget(QWidget* target)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(target))
        return area->viewport();
    return target;
}

void mouseClick(QWidget* target, Qt::MouseButton button, QPoint pos)
{
    focusByClick(target);
    target = mouseTarget(target);
    QPointer<QWidget> guard(target);
    const QPointF local = where(target, pos);
    sendMouse(target, QEvent::MouseButtonPress, button, local);
    if (guard)
        sendMouse(target, QEvent::MouseButtonRelease, button, local);
}

void mouseDoubleClick(QWidget* target, QPoint pos)
{
    focusByClick(target);
    target = mouseTarget(target);
    QPointer<QWidget> guard(target);
    const QPointF local = where(target, pos);
    sendMouse(target, QEvent::MouseButtonPress, Qt::LeftButton, local);
    if (guard)
        sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, local);
    if (guard)
        sendMouse(target, QEvent::MouseButtonDblClick, Qt::LeftButton, local);
    if (guard)
        sendMouse(target, QEvent::MouseButtonRelease, Qt::LeftButton, local);
}

}  // namespace vantrel::input
