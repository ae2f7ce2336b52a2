#include "framework/Windows.h"

#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/ToolWindow.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace vantrel::windows {

namespace {
QHash<QString, Registration>& registrations()
{
    static QHash<QString, Registration> table;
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

void add(Registration row) { registrations().insert(QString::fromLatin1(row.name), std::move(row)); }

bool has(const QString& name) { return registrations().contains(name); }

bool byCommand(const QString& name)
{
    const auto it = registrations().constFind(name);
    return it != registrations().constEnd() && it->byCommand;
}

QStringList names()
{
    QStringList list = registrations().keys();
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

QWidget* open(const QString& name) { return open(name, OpenArgs{}); }

QWidget* open(const QString& name, OpenArgs args)
{
    if (QWidget* w = find(name)) {
        if (w->isMinimized())
            w->showNormal();
        w->raise();
        w->activateWindow();
        return activated(w);
    }
    const auto it = registrations().constFind(name);
    if (it == registrations().constEnd())
        return nullptr;
    args.units = app().units();
    if (args.helpTopic == 0)
        args.helpTopic = it->helpTopic;
    QWidget* w = it->make(args);
    if (!w)
        return nullptr;
    w->show();
    w->raise();
    w->activateWindow();
    return activated(w);
}

QWidget* create(const QString& name, OpenArgs args)
{
    const auto it = registrations().constFind(name);
    if (it == registrations().constEnd())
        return nullptr;
    if (args.helpTopic == 0)
        args.helpTopic = it->helpTopic;
    return it->make(args);
}

QWidget* openInUnitsInForce(const QString& name)
{
    auto* old = qobject_cast<ToolWindow*>(find(name));
    const Units inForce = app().units();
    if (!old || old->units() == inForce)
        return open(name);
    const QString from = old->units() == Units::SI ? QStringLiteral("SI") : QStringLiteral("U.S.");
    const QString to = inForce == Units::SI ? QStringLiteral("SI") : QStringLiteral("U.S.");
    const ToolWindow::CarriedInputs inputs = old->carriedInputs();
    if (!inputs.leftOut.isEmpty()) {
        // Opening anew would lose what was typed: the window stays as it is, and says why.
        QWidget* w = open(name);
        dialogs::message(w, MsgIcon::Information,
                         QStringLiteral("This window is open in %1 units and stays so: these inputs are in its own "
                                        "units and cannot be carried into %2 units: %3. Close it and choose the "
                                        "command again to open it in %2 units.")
                             .arg(from, to, inputs.leftOut.join(QStringLiteral("; "))));
        return w;
    }
    const int helpTopic = old->helpTopic();
    if (!old->close())
        return open(name);
    auto* fresh = qobject_cast<ToolWindow*>(open(name, {.helpTopic = helpTopic}));
    if (fresh)
        fresh->takeInputs(inputs);
    return fresh;
}

void close(const QString& name)
{
    if (QWidget* w = find(name))
        w->close();
}

}  // namespace vantrel::windows
