// A compact builder for the captioned boxes of a tool window: one row per field, with its
// U.S. and SI caption and default, so a window's caption table reads as a table in code.
#pragma once

#include <QString>
#include <initializer_list>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vantrel {

class ToolWindow;

enum class Role { Input, Result };

struct Field {
    const char* box;             // the box's object name
    const char* label;           // the caption label's object name
    const char* us;              // caption in U.S. units
    const char* si = nullptr;    // caption in SI units (nullptr: same as U.S.)
    Role role = Role::Input;
    const char* usDefault = "";  // default text in U.S. units
    const char* siDefault = nullptr;  // default text in SI units (nullptr: same as U.S.)
};

class Form {
public:
    // Rows go into a new grid owned by the caller's layout.
    explicit Form(ToolWindow* window);
    QGridLayout* grid() const { return grid_; }

    QLineEdit* add(const Field& field);
    std::vector<QLineEdit*> add(std::initializer_list<Field> fields);
    // A caption on a row of its own, spanning both columns.
    QLabel* addNote(const char* name, const QString& text);

private:
    ToolWindow* window_;
    QGridLayout* grid_;
    int row_ = 0;
};

// A label with an object name, for captions that are not beside a box.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text);

}  // namespace vantrel
