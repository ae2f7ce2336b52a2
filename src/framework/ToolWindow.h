// The base of every tool window: styling, icon, centred fixed window, help topic, the focus
// and Enter rules of input and result boxes, the standard buttons and the number boxes.
#pragma once

#include "framework/Dialogs.h"

#include <QWidget>
#include <functional>
#include <string_view>
#include <unordered_map>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace vantrel {

// What Enter does in an input box.
enum class EnterForm {
    Calculate,         // run the step, the focus stays
    TabThenCalculate,  // move to the next control, then run the step
    TabOnly,           // move to the next control only
    CalculateThenTab,  // run the step, then move to the next control
};

enum class StdButton { Help, Print, Exit, Calculate, Clear };

// Applies the common window colours: the window background on the window and on its labels,
// frames, check boxes and option buttons; edit boxes, lists, pictures and buttons keep theirs.
void styleToolWindow(QWidget* window);

// Text chosen by the unit system in force: the SI text when metric, the U.S. text otherwise.
QString byUnits(const QString& us, const QString& si);

// Reading and writing numbers in boxes; always through the program's number rules.
float readNumber(const QLineEdit* box);
void writeNumber(QLineEdit* box, double value, std::string_view pattern);
void writeGeneral(QLineEdit* box, float value);

// Boxes of tools whose formulas work in U.S. units: in SI the box holds the SI value, and
// toUS is the factor from it to the U.S. unit (25.4 mm per inch gives 1 / 25.4).
double readUS(const QLineEdit* box, double toUS);
void writeUS(QLineEdit* box, double usValue, double toUS, std::string_view pattern);

// The handler that prints a window; installed by the printing module.  While none is
// installed, Print buttons are disabled.
using PrintHandler = std::function<void(QWidget*)>;
void setPrintHandler(PrintHandler handler);
bool printAvailable();
void printToolWindow(QWidget* window);

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    ToolWindow(const QString& name, const QString& caption, int helpTopic, QWidget* parent = nullptr);

    int helpTopic() const { return helpTopic_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }

    // An input box: selects all its text on focus.
    QLineEdit* makeInput(const QString& name);
    // A result box: read-only, tinted, and passes the focus on when it receives it.
    QLineEdit* makeResult(const QString& name);
    // What Enter does in a box (the Enter key itself is always consumed).
    void onEnter(QLineEdit* box, EnterForm form, std::function<void()> step);

    // A push button with the given object name; standard buttons get their standard action.
    QPushButton* makeButton(const QString& name, const QString& caption);
    QPushButton* makeButton(const QString& name, StdButton kind);
    // A right-aligned row of buttons, for the bottom of a window.
    QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

    void requestHelp();
    MsgAnswer message(const QString& text, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok, const QString& title = kAppTitle);

    // Moves the focus on as the Tab key does.
    void sendTab();

signals:
    void calculateRequested();
    void clearRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct EnterStep {
        EnterForm form;
        std::function<void()> step;
    };
    std::unordered_map<const QObject*, EnterStep> enterSteps_;
    int helpTopic_;
    bool centred_ = false;
};

}  // namespace vantrel
