// The one service for message boxes, file/folder/printer dialogs and help requests.
// Tools never call QMessageBox or QFileDialog themselves, so that a script can stand in for
// the person at every question.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QWidget;

namespace vantrel {

enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };
enum class DialogKind { Open, Save, Folder, Printer };

inline const QString kAppTitle = QStringLiteral("Vantrel");
// The program's version, as the About box and the calculation reports give it.
inline const QString kAppVersion = QStringLiteral("2.0.4");
inline const QString kDataFilter = QStringLiteral("Data files (*.dta)|*.dta|All Files (*.*)|*.*");
inline const QString kScriptFilter = QStringLiteral("Script Files (*.scr)|*.scr|All Files (*.*)|*.*");

struct FileRequest {
    QString title;     // "Save as...", "Load data..."
    QString proposed;  // proposed file name, such as "linshaft.dta"
    QString filter;    // description|pattern pairs separated by "|"
    QString folder;    // initial folder; DataPath when empty
};

// What a script does in place of the person.  Installed by script mode.
class DialogStandIn {
public:
    virtual ~DialogStandIn() = default;
    virtual MsgAnswer message(MsgIcon icon, const QString& title, const QString& text,
                              MsgButtons buttons) = 0;
    // The chosen path or printer, or nothing when cancelled.
    virtual std::optional<QString> dialog(DialogKind kind, const QString& title,
                                          const QString& proposed, const QString& filter) = 0;
    virtual void help(int topic) = 0;
};

namespace dialogs {

void setStandIn(DialogStandIn* standIn);

MsgAnswer message(QWidget* parent, MsgIcon icon, const QString& text,
                  MsgButtons buttons = MsgButtons::Ok, const QString& title = kAppTitle);

// The full path of the chosen file, or nothing when the person cancelled.
std::optional<QString> openFile(QWidget* parent, const FileRequest& request);
std::optional<QString> saveFile(QWidget* parent, const FileRequest& request);
std::optional<QString> pickFolder(QWidget* parent, const QString& title, const QString& start);
// Printer set-up: the choice becomes the program's printer.  False when cancelled.
bool pickPrinter(QWidget* parent, const QString& title);

// The preview of a printout on the program's printer, where the person may choose another
// printer; paint draws the pages on the device it is given.  True when the person chose to
// print (the caller prints, on the printer chosen).  In script mode it is a printer dialog.
bool printPreview(QWidget* parent, const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint);

// The person's documents folder joined with a file name: where written files are proposed.
QString inDocuments(const QString& fileName);

// Writes a file whole or not at all: write fills the file (false when it failed), and the file
// is replaced only when everything was written.  A failure is told, naming the file.
bool writeFile(QWidget* parent, const QString& path, const std::function<bool(QIODevice&)>& write);

// Opens the help viewer at a topic.
void showHelp(int topic);

// "Desc|*.a|All|*.*" -> "Desc (*.a);;All (*.*)" as Qt's dialogs take it.
QString toQtFilter(const QString& filter);

}  // namespace dialogs
}  // namespace vantrel
