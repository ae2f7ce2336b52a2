#include "framework/Windows.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace vantrel::windows {

namespace {
QHash<QString, Factory>& factories()
{
    static QHash<QString, Factory> table;
    return table;
}
std::function<void(QWidget*)>& observer()
{
    static std::function<void(QWidget*)> fn;
    return fn;
}

QWidget* activated(QWidget* w)
{
    if (observer())
        observer()(w);
    return w;
}
}  // namespace

std::function<void()>& quitHandler()
{
    static std::function<void()> fn;
    return fn;
}

void setQuitHandler(std::function<void()> handler) { quitHandler() = std::move(handler); }

void quitProgram()
{
    if (quitHandler()) {
        quitHandler()();
        return;
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

void setActivationObserver(std::function<void(QWidget*)> fn) { observer() = std::move(fn); }

void add(const QString& name, Factory factory) { factories().insert(name, std::move(factory)); }

bool has(const QString& name) { return factories().contains(name); }

QStringList names()
{
    QStringList list = factories().keys();
    list.sort();
    return list;
}

QWidget* find(const QString& name)
{
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        if (w->objectName() == name && w->isVisible() && !w->testAttribute(Qt::WA_WState_Hidden))
            return w;
    }
    return nullptr;
}

QWidget* open(const QString& name)
{
    if (QWidget* w = find(name)) {
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
        return activated(w);
    }
    const auto it = factories().constFind(name);
    if (it == factories().constEnd())
        return nullptr;
    QWidget* w = (*it)();
    if (!w)
        return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return activated(w);
}

void close(const QString& name)
{
    if (QWidget* w = find(name))
        w->close();
}

}  // namespace vantrel::windows
