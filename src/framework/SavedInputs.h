// Save and Load of a calculator's inputs: the tool declares its header, file name and fields
// once; the dialogs, the file format and the messages are handled here.
#pragma once

#include "core/units.h"

#include <QString>
#include <optional>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vantrel {

struct CalcValue;

inline constexpr const char* kSavedTextProperty = "vantrelSavedText";

class SavedInputs {
public:
    SavedInputs(QWidget* window, QString header, QString fileName, QString loadTitle = QStringLiteral("Load data..."));

    // A text box, saved as it stands and loaded back (numbers in their general text).  A box of
    // a dimension is converted when the file was saved in the other unit system.  A box whose
    // kSavedTextProperty is set is saved with that text instead (a box that holds an input
    // until a calculation shows its result there).
    SavedInputs& box(const char* name, QLineEdit* box, const units::Dimension* dimension = nullptr);
    // The unit system of the window: saved files say it on a last line ("Units,SI"), which
    // readers of the fields alone never reach, and values of a file of the other system are
    // converted on loading.
    void setUnits(Units units) { units_ = units; }
    // A choice among option buttons (or check boxes), saved as the word of the checked one.
    SavedInputs& choice(const char* name, const std::vector<std::pair<const char*, QAbstractButton*>>& words);
    // A check box, saved as one of two words.
    SavedInputs& check(const char* name, QAbstractButton* box, const char* checked, const char* unchecked);
    // Any other value the window holds (a list's selected entry, a list's text): how it is
    // written and how a loaded value is restored.
    SavedInputs& value(const char* name, std::function<QString()> text, std::function<void(const QString&)> restore);
    // The file's header line and proposed name (for a list built before they are known).
    void setFile(QString header, QString fileName);
    // The title of the open dialog of Load ("Load data..." unless set).
    void setLoadTitle(QString title) { loadTitle_ = std::move(title); }
    // Puts the fields in the order of these names, the file's order.  False when a name has no
    // field or a field is left out; the order is then unchanged.
    bool reorder(const std::vector<const char*>& names);
    // The dialogs propose the name of the file last saved or loaded instead of the default.
    void rememberLastFile() { rememberLast_ = true; }
    // Runs after a load that read every field (the tool's recalculation).
    SavedInputs& afterLoad(std::function<void()> step);

    void save();
    void load();

private:
    struct Field {
        QString name;
        std::function<QString()> text;
        std::function<void(const CalcValue&)> restore;
        std::optional<units::Dimension> dimension = std::nullopt;
    };
    std::optional<Units> units_;
    QWidget* window_;
    QString header_, fileName_, loadTitle_;
    std::vector<Field> fields_;
    std::function<void()> afterLoad_;
    bool rememberLast_ = false;
};

}  // namespace vantrel
