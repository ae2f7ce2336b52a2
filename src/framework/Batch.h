// Batch runs: a table of cases (one CSV row each) computed in one calculator window, each row's
// inputs put in the window's controls and its calculation run as a person starts it, the
// window's boxes written after it.
//
//     vantrel --batch WINDOW IN.csv [-o OUT.csv] [--units US|SI] [--raw]
//     vantrel --batch WINDOW --columns
//
// The window is opened once, unseen; before each row its inputs return to their state as
// opened, so that rows do not depend on one another.  docs/BATCH.md states the rules.
//
// A box's cell must read as a number, unless the box carries the property
// "vantrelTakesText" (a fraction such as 1-3/8, which the window reads itself).
#pragma once

#include "core/csv.h"
#include "core/units.h"
#include "framework/Dialogs.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QWidget;

namespace vantrel {

class ToolWindow;

namespace batch {

struct Request {
    QString window;
    QString input;   // a CSV file; "-" for standard input
    QString output;  // empty: standard output
    Units units = Units::US;
    bool raw = false;
    bool columns = false;  // list the window's columns instead of running
    bool list = false;     // list the windows that compute cases
};

// The request on a command line that holds --batch; nothing (and the reason in error) when
// the line is not one.
std::optional<Request> parseArguments(const QStringList& arguments, QString* error);
QString usage();

// A request run to its end: 0 when every row computed, 1 when some row failed, 2 for a usage,
// file or column error (said on standard error).  Needs a QApplication and the registered
// windows.
int run(const Request& request);

// One window opened for cases.  The window computes each row in turn; it stands in for the
// person at every message box (the text becomes the row's error) and file dialog (cancelled).
class CaseWindow : public DialogStandIn {
public:
    CaseWindow(const QString& window, Units units);
    ~CaseWindow() override;

    // Why the window cannot compute cases (unknown, not a calculator); empty when it can.
    QString refusal() const { return refusal_; }
    // The messages the window raised as it opened (a data file it could not read).
    QStringList openingMessages() const { return openingMessages_; }

    // Binds the columns of a table's first row to the window's controls.  False, with the
    // reason (the column and the valid names), when a column names no input control.
    bool bind(const csv::Record& header, QString* error);
    // The columns written after the file's own: every box the file leaves out, as the
    // calculation left it, then (raw) the same boxes at full precision, then "error".
    csv::Record resultHeader(bool raw) const;
    // Computes one row (cells in the order of the bound header); its result cells, the error
    // last (empty when the row computed).
    csv::Record compute(const csv::Record& row, bool raw);

    // The window's columns, one a line, tab-separated: role, name, caption, what it takes.
    QStringList describe() const;

    MsgAnswer message(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons) override;
    std::optional<QString> dialog(DialogKind kind, const QString& title, const QString& proposed,
                                  const QString& filter) override;
    void help(int topic) override;

private:
    enum class Kind { Setting, Box, Options, Option, Check, List };
    struct Control {
        Kind kind;
        QString name;
        QString caption;
        QWidget* widget = nullptr;                // the box, check box, option button or list
        std::vector<QAbstractButton*> buttons;    // an option group's buttons
        int setting = -1;                         // a case setting's index in the window's
    };
    struct Opening {  // the state of the inputs as the window opened
        std::vector<std::pair<QLineEdit*, QString>> texts;
        std::vector<std::pair<QAbstractButton*, bool>> checks;
        std::vector<std::tuple<QComboBox*, int, QString>> lists;
        QStringList settings;
    };
    struct Column {
        const Control* control = nullptr;  // nullptr: a column the run ignores ("error")
    };

    void survey();
    const Control* find(const QString& column) const;
    // Returns the inputs to their opening state; a case setting that the row gives is left
    // for the row to set (its own step takes the window from any case to it).
    void restoreOpening(const csv::Record& row);
    // Puts a cell's choice in a control; false with the reason when it names no choice.
    bool choose(const Control& c, const QString& cell, bool apply, QString* why);

    QPointer<ToolWindow> window_;
    QString refusal_;
    std::vector<Control> controls_;
    std::vector<QLineEdit*> boxes_;       // every box, in the window's order
    std::vector<QLineEdit*> written_;     // the boxes written after each row
    QWidget* entered_ = nullptr;          // where Enter is pressed
    std::vector<Column> columns_;
    Opening opening_;
    QStringList messages_;
    QStringList openingMessages_;
};

}  // namespace batch
}  // namespace vantrel
