// The catalogue of windows the menus and tools can open, by object name.  A window is created
// on first use and brought to the front when opened again while it is open.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vantrel::windows {

using Factory = std::function<QWidget*()>;

void add(const QString& name, Factory factory);
bool has(const QString& name);
// Every window name in the catalogue, sorted.
QStringList names();
// The open window of that name, or nullptr.
QWidget* find(const QString& name);
// Opens the window, or brings it to the front when it is open.  nullptr for an unknown name.
QWidget* open(const QString& name);
// Closes (unloads) the window when it is open.
void close(const QString& name);
// Ends the program at once, closing every window.
void quitProgram();
// Script mode ends the program its own way (it keeps the script's exit status).
void setQuitHandler(std::function<void()> handler);
// Called with every window that open() creates or brings to the front.
void setActivationObserver(std::function<void(QWidget*)> observer);

}  // namespace vantrel::windows
