// The base of every tool window: styling, icon, centred fixed window, help topic, the focus
// and Enter rules of input and result boxes, the standard buttons and the number boxes.
//
// A window keeps the unit system it was opened with, for its captions, defaults, conversions
// and formulas, until it closes.  Its controls are described by a field table (FieldRows.h)
// and reached by name; Clear, Save and Load follow from the same rows.
#pragma once

#include "core/units.h"
#include "framework/Dialogs.h"
#include "framework/FieldRows.h"
#include "framework/Windows.h"

#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QColor;
class QPalette;
class QComboBox;
class QAction;
class QBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;

namespace vantrel {

class SavedInputs;

enum class StdButton { Help, Print, Exit, Calculate, Clear, Save, Load };

// Applies the common window colours: the window background on the window and on its labels,
// frames, check boxes and option buttons; edit boxes, lists, pictures and buttons keep theirs.
void styleToolWindow(QWidget* window);

// The colour of warnings and alerts in a window of this palette: a red that reads at better
// than 4.5:1 on the window background, light or dark.
QColor warningColour(const QPalette& palette);

// Text chosen by a unit system: the SI text in SI units, the U.S. text otherwise.
QString byUnits(Units units, const QString& us, const QString& si);
// A text of a row: the SI one (or the U.S. one when the row has none) in SI units.
const char* byUnits(Units units, const char* us, const char* si);

// A caption for a label with a buddy, a button or a frame: a '&' in it is shown as it stands,
// not taken as a keyboard mnemonic.
QString literalCaption(const char* caption);

// Reading and writing numbers in boxes; always through the program's number rules.
float readNumber(const QLineEdit* box);
void writeNumber(QLineEdit* box, double value, std::string_view pattern);
void writeGeneral(QLineEdit* box, float value);
// The value a number box shows, before the display rounded it: nothing when its text was not
// written by writeNumber or writeGeneral (typed, or written as text).
std::optional<double> fullValue(const QLineEdit* box);

// The handler that prints a window; installed by the printing module.  While none is
// installed, Print buttons are disabled.
using PrintHandler = std::function<void(QWidget*)>;
void setPrintHandler(PrintHandler handler);
bool printAvailable();
void printToolWindow(QWidget* window);

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // The window takes its unit system and help topic from the opening arguments.
    ToolWindow(const QString& name, const QString& caption, const OpenArgs& args, QWidget* parent = nullptr);
    ~ToolWindow() override;

    int helpTopic() const { return helpTopic_; }
    void setHelpTopic(int topic) { helpTopic_ = topic; }

    // The unit system the window was opened with.
    Units units() const { return units_; }
    bool metric() const { return units_ == Units::SI; }
    QString byUnits(const QString& us, const QString& si) const { return vantrel::byUnits(units_, us, si); }
    // Any other value chosen by the unit system (a list of sizes, a constant in the window's units).
    template <typename T>
        requires(!std::is_convertible_v<const T&, QString>)
    T byUnits(const T& us, const T& si) const
    {
        return units_ == Units::SI ? si : us;
    }

    // ---- the field table ----------------------------------------------------------------
    // Registers a row and makes its caption and box (Form places them).
    QLineEdit* addField(const Field& row, QLabel** caption = nullptr);
    // Registers a group of option buttons or a check box for Clear, Save and Load.
    void addOptions(const OptionsRow& row, const std::vector<QAbstractButton*>& buttons);
    void addCheck(const CheckRow& row, QAbstractButton* box);
    void addList(const ListRow& row, QComboBox* list);
    // A list beside the box of a row that picks the unit of its value: Copy Results shows the
    // value with the unit chosen rather than the list on a line of its own.
    void setUnitList(const char* name, QComboBox* list);
    // A list of a registered row, by its name; a name that has no row ends the program.
    QComboBox* list(const char* name) const;

    // The box of a row by its name; a name that has no row ends the program with its name
    // (a fault of the window's code that the first opening shows).
    QLineEdit* box(const char* name) const;
    QLabel* caption(const char* name) const;
    // An option button or check box of a registered row, by its name.
    QAbstractButton* button(const char* name) const;
    bool isChecked(const char* name) const;
    // The box's number in the formula's unit (converted from SI where the window shows SI).
    double value(const char* name) const;
    // Shows a value given in the formula's unit, with the row's pattern for the window's units.
    void setValue(const char* name, double value) const;
    // The same with a pattern of the caller's.
    void setValue(const char* name, double value, std::string_view pattern) const;
    // Shows a value in the formula's unit converted by another dimension than the row's (a
    // result that the window has always shown with a factor of its own).
    void setValueAs(const char* name, double value, const units::Dimension& shownAs) const;
    // A value of the formula's unit in the window's own units, by a dimension of the table.
    double toShown(const units::Dimension& d, double formulaValue) const { return units::ToShown(d, units_, formulaValue); }
    double toFormula(const units::Dimension& d, double shownValue) const { return units::ToFormula(d, units_, shownValue); }
    // Shows a result that may have no value: nothing empties the box.
    void showResult(const char* name, std::optional<double> value) const;
    // Enter in the row's box (or list) runs the step, in the row's Enter form.
    void onEnter(const char* name, std::function<void()> step);
    // Clear as the rows say; the window's own clear step adds what the rows cannot say.
    void clearFields();
    // Save and Load of the rows that have a save key.  fileOrder lists the keys as the file
    // holds them; empty, the order of the rows.  afterLoad runs after a complete load.
    void enableSaveLoad(const QString& header, const QString& fileName, std::vector<const char*> fileOrder = {},
                        std::function<void()> afterLoad = {});
    // A saved value that no row holds as it stands: how it is written and how it is restored.
    void saveValue(const char* key, std::function<QString()> text, std::function<void(const QString&)> restore);
    // The Save and Load dialogs propose the file last saved or loaded in the window.
    void rememberLastFile();
    // The open dialog's title of Load, for windows whose title is not "Load data...".
    void setLoadTitle(const QString& title);
    void save();
    void load();
    // Prints the window (Ctrl+P, the Print buttons); a window may print otherwise.
    virtual void print();
    void exit();
    // Every caption, value and unit of the window on the clipboard, as text lines and as
    // tab-separated values (Ctrl+Shift+C).
    void copyResults();

    // ---- what the window shows, for Copy Results and the calculation report ----------------
    // Every visible box that holds a text, of the field table or captioned by a label of the
    // window's own, with the quantity and unit of its caption, an input or a result as the box
    // is now (a read-only box is a result); the choice of each option group, each check box
    // (Yes or No) and each captioned drop-down list, as inputs; and each warning note showing.
    struct ShownValue {
        enum class Kind { Input, Result, Note };
        QString caption, value, unit;
        Kind kind = Kind::Input;
    };
    std::vector<ShownValue> shownValues() const;
    // Values a window shows outside its boxes and lists (a grid of points, a list of results),
    // for Copy Results and the report; they follow the boxes' values.
    void addShownValues(std::function<std::vector<ShownValue>()> more) { moreShown_.push_back(std::move(more)); }
    // The calculation report of the window (Ctrl+R and the context menu, wherever Copy Results
    // is offered): written by the handler that the printing module installs; nothing while none
    // is installed.
    using ReportHandler = std::function<void(ToolWindow&)>;
    static void setReportHandler(ReportHandler handler);
    void report();

    // ---- opening anew in the unit system in force ----------------------------------------
    // The inputs of the window as a window of its kind opened in the other unit system takes
    // them: a number of a row with a dimension converted through the unit table (held in the
    // formula's unit), a box whose caption is the same in both systems as it stands, option
    // buttons and check boxes as they are.  A box whose unit is the window's own (a row
    // without a dimension whose caption changes) cannot be carried: its caption is in leftOut.
    struct CarriedInputs {
        std::vector<std::pair<const char*, double>> values;  // box, value in the formula's unit
        std::vector<std::pair<const char*, QString>> texts;  // box, text as it stands
        std::vector<std::pair<QString, bool>> checks;        // option button or check box, state
        QStringList leftOut;
    };
    CarriedInputs carriedInputs() const;
    // Takes them into this window, quietly (no step runs).
    void takeInputs(const CarriedInputs& inputs);

    // ---- controls -----------------------------------------------------------------------
    // An input box: selects all its text on focus.
    QLineEdit* makeInput(const QString& name);
    // A result box: read-only, tinted, and passes the focus on when it receives it.
    QLineEdit* makeResult(const QString& name);
    // Makes a row's box an input or a result while the window is open (a box whose role
    // follows a choice of the window): read-only, tint and focus rule as makeInput/makeResult.
    void setRole(const char* name, Role role);
    // What Enter does in a box (the Enter key itself is always consumed).
    void onEnter(QLineEdit* box, EnterForm form, std::function<void()> step);

    // A note that warns of a result to be taken with care (a formula used outside its range):
    // word-wrapped, in a warning colour that reads on the window's background, room for three
    // lines kept while it is empty, and copied with the results.  Set its text to show it.
    QLabel* makeWarningNote(const QString& name);

    // A push button with the given object name; standard buttons get their standard action.
    QPushButton* makeButton(const QString& name, const QString& caption);
    QPushButton* makeButton(const QString& name, StdButton kind);
    // A right-aligned row of buttons, for the bottom of a window.
    QBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons);

    // Finishes the window: the parts (layouts or widgets) one above the other, the row of
    // buttons below, a fixed size that fits the contents, and the window colours.
    void finish(std::initializer_list<QObject*> parts, std::initializer_list<QPushButton*> buttons);

    void requestHelp();
    MsgAnswer message(const QString& text, MsgIcon icon = MsgIcon::Information,
                      MsgButtons buttons = MsgButtons::Ok, const QString& title = kAppTitle);

    // Refuses the entry of a box: a warning, and the focus back in the box (an Enter that
    // would move the focus on leaves it there).
    void refuse(const char* name, const QString& text);
    // Puts the focus in a box with its text selected; an Enter that would move the focus on
    // leaves it there.
    void placeFocus(const char* name);

    // Moves the focus on as the Tab key does.
    void sendTab();

    // ---- a case computed without a person (batch runs) ----------------------------------
    // Runs the window's calculation on the inputs as they stand, as a person starts it: a
    // click on its calculate button where it has one, else Enter in `entered` (the last input
    // the case gave in which Enter runs a step; nullptr: none).  A window that computes as its
    // boxes change has computed already.  A window whose calculation starts otherwise
    // overrides this.
    virtual void calculateCase(QWidget* entered);
    // The button that calculates, shown and enabled: the standard Calculate button, else a
    // push button captioned Calculate or Solve; nullptr when there is none.
    QPushButton* calculateButton() const;
    // True when Enter in the control runs a step of the window (more than moving on).
    bool entersStep(const QObject* control) const;
    // A setting of the case that no control of the window holds (a case chosen in a window of
    // its own): a batch column of that name or caption sets it; apply refuses a text it does
    // not take, and value gives the setting as it stands (the batch restores it before a row).
    struct CaseSetting {
        QString name;
        QString caption;
        QString takes;  // what a cell may hold, in words
        std::function<QString()> value;
        std::function<bool(const QString&)> apply;
        // How Copy Results and the report show it (its value where this is unset).
        std::function<QString()> shown = {};
    };
    void addCaseSetting(CaseSetting setting) { caseSettings_.push_back(std::move(setting)); }
    const std::vector<CaseSetting>& caseSettings() const { return caseSettings_; }

private:
    std::vector<CaseSetting> caseSettings_;
    std::vector<std::function<std::vector<ShownValue>()>> moreShown_;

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
    struct BoundField {
        Field row;
        QLabel* caption = nullptr;
        QLineEdit* box = nullptr;
    };
    struct BoundChoice {
        const char* save;
        int clearTo;
        std::vector<QAbstractButton*> buttons;
    };
    const BoundField& field(const char* name) const;
    void runEnterStep(QObject* watched);
    SavedInputs& saved();

    std::unordered_map<const QObject*, EnterStep> enterSteps_;
    std::vector<BoundField> fields_;
    std::vector<BoundChoice> choices_;  // option groups and check boxes, for Clear
    struct BoundList {
        ListRow row;
        QComboBox* list = nullptr;
    };
    std::vector<BoundList> lists_;
    std::unique_ptr<SavedInputs> saved_;
    QAction* copyResultsAction_ = nullptr;
    Units units_;
    int helpTopic_;
    bool centred_ = false;
    bool focusPlaced_ = false;  // a step of Enter has put the focus where it belongs
};

}  // namespace vantrel
