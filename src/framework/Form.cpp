#include "framework/Form.h"

#include "framework/ToolWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace vantrel {

namespace {
QString text(const char* s) { return s ? QString::fromUtf8(s) : QString(); }
}  // namespace

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

Form::Form(ToolWindow* window) : window_(window), grid_(new QGridLayout)
{
    grid_->setColumnStretch(0, 1);
    grid_->setHorizontalSpacing(12);
}

QLineEdit* Form::add(const Field& f)
{
    QLabel* label = makeLabel(window_, f.label, byUnits(text(f.us), text(f.si ? f.si : f.us)));
    QLineEdit* box = f.role == Role::Result ? window_->makeResult(QString::fromLatin1(f.box))
                                            : window_->makeInput(QString::fromLatin1(f.box));
    box->setText(byUnits(text(f.usDefault), text(f.siDefault ? f.siDefault : f.usDefault)));
    label->setBuddy(box);
    grid_->addWidget(label, row_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    grid_->addWidget(box, row_, 1);
    ++row_;
    return box;
}

std::vector<QLineEdit*> Form::add(std::initializer_list<Field> fields)
{
    std::vector<QLineEdit*> boxes;
    boxes.reserve(fields.size());
    for (const Field& f : fields)
        boxes.push_back(add(f));
    return boxes;
}

QLabel* Form::addNote(const char* name, const QString& caption)
{
    QLabel* label = makeLabel(window_, name, caption);
    label->setWordWrap(true);
    grid_->addWidget(label, row_++, 0, 1, 2);
    return label;
}

}  // namespace vantrel
