// The catalogue of windows the menus and tools can open, by object name.  A window is created
// on first use and brought to the front when opened again while it is open.
//
// Each window is registered once, with one row: its object name, its help topic and its
// factory.  What a menu command hands to the window it opens (a table file, a section of the
// shapes file, a material ...) travels in OpenArgs, never through program-wide fields.
#pragma once

#include "core/units.h"

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace vantrel {

// What the command that opens a window passes in.  Empty texts: the command named nothing.
struct OpenArgs {
    Units units = Units::US;  // the unit system in force when the window opens
    QString file = {};             // a table or data file
    QString section = {};          // a section of that file
    QString title = {};            // the window's caption, where the command gives it
    QString material = {};         // "Steel", "Aluminum" ...
    QString shape = {};            // "Square", "Rectangular" ...
    int helpTopic = 0;        // the window's help topic (the registered one unless a command names it)
};

}  // namespace vantrel

namespace vantrel::windows {

using Factory = std::function<QWidget*(const OpenArgs&)>;

// One registration row.
struct Registration {
    const char* name;  // the window's object name
    int helpTopic;     // its help topic; 0 where the opening command gives it
    Factory make;      // builds the window (nullptr: it could not open; it has said why)
    // The window shows what its opening command hands it (a table file, a shape section) and
    // means nothing opened by its name alone.
    bool byCommand = false;
};

// A factory for a window class whose constructor takes the OpenArgs.
template <typename W>
Factory make()
{
    return [](const OpenArgs& args) -> QWidget* { return new W(args); };
}

// The row of a window class that names itself: its kWindowName and kHelpTopic are written once,
// in the class.
template <typename W>
Registration entry()
{
    return {W::kWindowName, W::kHelpTopic, make<W>()};
}

void add(Registration row);
bool has(const QString& name);
// True for a window that shows what its opening command hands it (Registration::byCommand).
bool byCommand(const QString& name);
// Every window name in the catalogue, sorted.
QStringList names();
// The open window of that name, or nullptr.
QWidget* find(const QString& name);
// Opens the window, or brings it to the front when it is open.  nullptr for an unknown name.
// The arguments take the unit system in force and the registered help topic where the caller
// left them unset.
QWidget* open(const QString& name, OpenArgs args);
QWidget* open(const QString& name);
// Makes a window of the catalogue, in the unit system the arguments give, without showing it
// or making it the current window (a window that computes cases unseen).  nullptr for an
// unknown name or a window that could not open.
QWidget* create(const QString& name, OpenArgs args);
// A menu command's opening: as open(), but a tool window open in the other unit system than
// the one in force is opened anew in the system in force, its inputs converted by their rows.
// When an input cannot be carried (a box in the window's own units), the window stays as it is
// and a message names those boxes and says how to open it in the system in force.
QWidget* openInUnitsInForce(const QString& name);
// Closes (unloads) the window when it is open.
void close(const QString& name);
// Ends the program at once, closing every window.
void quitProgram();
// Script mode ends the program its own way (it keeps the script's exit status).
void setQuitHandler(std::function<void()> handler);
// Called with every window that open() creates or brings to the front.
void setActivationObserver(std::function<void(QWidget*)> observer);

}  // namespace vantrel::windows
