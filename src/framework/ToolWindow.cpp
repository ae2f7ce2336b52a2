#include "framework/ToolWindow.h"

#include "core/contrast.h"

#include "core/mnemonics.h"
#include "core/numbers.h"
#include "framework/AppState.h"
#include "framework/SavedInputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace vantrel {

namespace {
PrintHandler& printHandler()
{
    static PrintHandler handler;
    return handler;
}

ToolWindow::ReportHandler& reportHandler()
{
    static ToolWindow::ReportHandler handler;
    return handler;
}

const char* kResultBox = "vantrelResult";
const char* kTypedSinceFocus = "vantrelTyped";
const char* kLastSelection = "vantrelSelection";
const char* kUnread = "vantrelUnread";
const char* kWarningNote = "vantrelWarningNote";
const char* kUnitListOf = "vantrelUnitListOf";  // on a list that picks the unit of a box: the box
const char* kFullValue = "vantrelFullValue";
}  // namespace

void styleToolWindow(QWidget* window)
{
    window->setBackgroundRole(QPalette::Window);
    window->setAutoFillBackground(true);
    const auto children = window->findChildren<QWidget*>();
    for (QWidget* w : children) {
        if (qobject_cast<QLabel*>(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w)
            || qobject_cast<QRadioButton*>(w))
            w->setBackgroundRole(QPalette::Window);
    }
}

QColor warningColour(const QPalette& palette)
{
    // A dark red on a light window, a light one on a dark window, made lighter or darker where
    // the palette's window or box colour would leave it under 4.5:1.
    const QColor window = palette.color(QPalette::Window), base = palette.color(QPalette::Base);
    const QColor wanted = window.lightness() < 128 ? QColor(255, 150, 130) : QColor(160, 0, 0);
    const auto rgb = [](const QColor& c) { return colour::Rgb{c.red(), c.green(), c.blue()}; };
    colour::Rgb readable = colour::Readable(rgb(wanted), rgb(window));
    if ((base.lightness() < 128) == (window.lightness() < 128))
        readable = colour::Readable(readable, rgb(base));
    return {readable.r, readable.g, readable.b};
}

QString byUnits(Units units, const QString& us, const QString& si) { return units == Units::SI ? si : us; }

QString literalCaption(const char* caption)
{
    return QString::fromUtf8(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}

const char* byUnits(Units units, const char* us, const char* si)
{
    return units == Units::SI && si ? si : us;
}

float readNumber(const QLineEdit* box)
{
    return ToNumber(box->text().toStdString());
}

// The value behind a shown number, kept with the text it was shown as (fullValue).
static void keepFullValue(QLineEdit* box, double value, const QString& text)
{
    box->setProperty(kFullValue, QVariant::fromValue(std::pair<double, QString>{value, text}));
}

void writeNumber(QLineEdit* box, double value, std::string_view pattern)
{
    const QString text = QString::fromStdString(FormatNumber(value, pattern));
    keepFullValue(box, value, text);
    box->setText(text);
}

void writeGeneral(QLineEdit* box, float value)
{
    const QString text = QString::fromStdString(GeneralText(value));
    keepFullValue(box, value, text);
    box->setText(text);
}

std::optional<double> fullValue(const QLineEdit* box)
{
    const QVariant kept = box->property(kFullValue);
    if (!kept.isValid())
        return std::nullopt;
    const auto [value, text] = kept.value<std::pair<double, QString>>();
    if (text != box->text())
        return std::nullopt;  // written since by other means, or typed
    return value;
}

void setPrintHandler(PrintHandler handler) { printHandler() = std::move(handler); }
bool printAvailable() { return static_cast<bool>(printHandler()); }
void printToolWindow(QWidget* window)
{
    if (printHandler())
        printHandler()(window);
}

ToolWindow::ToolWindow(const QString& name, const QString& caption, const OpenArgs& args, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      units_(args.units),
      helpTopic_(args.helpTopic)
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    styleToolWindow(this);

    // The window's keyboard commands; on a calculator they also make its context menu.
    const auto command = [this](const QString& text, QKeySequence key, void (ToolWindow::*step)()) {
        auto* action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, step);
        addAction(action);
        return action;
    };
    copyResultsAction_ = command(tr("Copy Results"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &ToolWindow::copyResults);
    copyResultsAction_->setEnabled(false);  // until the window has fields
    // The calculation report, wherever Copy Results is offered and a handler writes reports.
    QAction* reportAction = command(tr("Report..."), QKeySequence(Qt::CTRL | Qt::Key_R), &ToolWindow::report);
    reportAction->setEnabled(false);
    connect(copyResultsAction_, &QAction::enabledChanged, reportAction,
            [reportAction](bool on) { reportAction->setEnabled(on && reportHandler()); });
    command(tr("Print..."), QKeySequence(Qt::CTRL | Qt::Key_P), &ToolWindow::print);
    command(tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), &ToolWindow::exit)
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
}

ToolWindow::~ToolWindow()
{
    // The window's own part is gone by now and its rows go next; the controls are deleted after
    // them, and a control that changes as it goes (a list losing its entries, the focus moving)
    // must not reach a step of the window.
    for (QObject* child : findChildren<QObject*>()) {
        child->blockSignals(true);
        child->removeEventFilter(this);
    }
    enterSteps_.clear();
}

// ---- the field table ------------------------------------------------------------------------

QLineEdit* ToolWindow::addField(const Field& row, QLabel** captionOut)
{
    auto* label = new QLabel(literalCaption(vantrel::byUnits(units_, row.us, row.si)), this);
    label->setObjectName(QString::fromLatin1(row.label));
    QLineEdit* edit = row.role == Role::Result ? makeResult(QString::fromLatin1(row.box))
                                               : makeInput(QString::fromLatin1(row.box));
    edit->setText(QString::fromUtf8(vantrel::byUnits(units_, row.usDefault, row.siDefault)));
    label->setBuddy(edit);
    fields_.push_back({row, label, edit});
    if (row.save)
        saved().box(row.save, edit, &row.quantity);
    if (captionOut)
        *captionOut = label;
    return edit;
}

void ToolWindow::addOptions(const OptionsRow& row, const std::vector<QAbstractButton*>& buttons)
{
    choices_.push_back({row.save, row.clearTo, buttons});
    if (row.save) {
        std::vector<std::pair<const char*, QAbstractButton*>> words;
        for (std::size_t i = 0; i < buttons.size() && i < row.choices.size(); ++i)
            words.emplace_back(row.choices[i].word ? row.choices[i].word : row.choices[i].caption, buttons[i]);
        saved().choice(row.save, words);
    }
}

void ToolWindow::addCheck(const CheckRow& row, QAbstractButton* check)
{
    choices_.push_back({row.save, row.clearTo, {check}});
    if (row.save)
        saved().check(row.save, check, row.onWord, row.offWord);
}

void ToolWindow::addList(const ListRow& row, QComboBox* list)
{
    lists_.push_back({row, list});
    list->installEventFilter(this);  // Enter given to the list itself
    if (row.save) {
        const bool index = row.saveIndex;
        saved().value(
            row.save,
            [list, index] { return index ? QString::number(list->currentIndex()) : list->currentText(); },
            [list, index](const QString& v) {
                const int i = index ? static_cast<int>(ToNumber(v.toStdString())) : list->findText(v);
                if (i >= 0 && i < list->count())
                    list->setCurrentIndex(i);
                else if (!index && list->isEditable())
                    list->setCurrentText(v);
            });
    }
}

QComboBox* ToolWindow::list(const char* name) const
{
    for (const BoundList& l : lists_) {
        if (std::strcmp(l.row.box, name) == 0)
            return l.list;
    }
    qFatal("%s: no list named %s", qPrintable(objectName()), name);
}

const ToolWindow::BoundField& ToolWindow::field(const char* name) const
{
    for (const BoundField& f : fields_) {
        if (std::strcmp(f.row.box, name) == 0)
            return f;
    }
    qFatal("%s: no field named %s", qPrintable(objectName()), name);
}

QLineEdit* ToolWindow::box(const char* name) const { return field(name).box; }
QLabel* ToolWindow::caption(const char* name) const { return field(name).caption; }

QAbstractButton* ToolWindow::button(const char* name) const
{
    for (const BoundChoice& c : choices_) {
        for (QAbstractButton* b : c.buttons) {
            if (b->objectName() == QLatin1String(name))
                return b;
        }
    }
    qFatal("%s: no option or check box named %s", qPrintable(objectName()), name);
}

bool ToolWindow::isChecked(const char* name) const { return button(name)->isChecked(); }

double ToolWindow::value(const char* name) const
{
    const BoundField& f = field(name);
    return units::ToFormula(f.row.quantity, units_, readNumber(f.box));
}

void ToolWindow::setValue(const char* name, double value) const
{
    const BoundField& f = field(name);
    const char* pattern = vantrel::byUnits(units_, f.row.usPattern, f.row.siPattern);
    if (pattern)
        setValue(name, value, pattern);
    else
        writeGeneral(f.box, static_cast<float>(units::ToShown(f.row.quantity, units_, value)));
}

void ToolWindow::setValue(const char* name, double value, std::string_view pattern) const
{
    const BoundField& f = field(name);
    const double shown = units::ToShown(f.row.quantity, units_, value);
    // Beyond the range of the boxes' numbers is an overflow: an empty box.
    if (std::fabs(shown) > std::numeric_limits<float>::max())
        f.box->clear();
    else
        writeNumber(f.box, shown, pattern);
}

void ToolWindow::setValueAs(const char* name, double value, const units::Dimension& shownAs) const
{
    const BoundField& f = field(name);
    // Back to the row's formula unit, so that the row's own conversion shows it as shownAs does.
    setValue(name, units::ToFormula(f.row.quantity, units_, units::ToShown(shownAs, units_, value)));
}

void ToolWindow::showResult(const char* name, std::optional<double> value) const
{
    if (value)
        setValue(name, *value);
    else
        field(name).box->clear();
}

void ToolWindow::onEnter(const char* name, std::function<void()> step)
{
    for (const BoundList& l : lists_) {
        if (std::strcmp(l.row.box, name) == 0) {
            if (QLineEdit* typed = l.list->lineEdit())
                onEnter(typed, l.row.enter, step);
            enterSteps_[l.list] = EnterStep{l.row.enter, std::move(step)};
            return;
        }
    }
    const BoundField& f = field(name);
    onEnter(f.box, f.row.enter, std::move(step));
}

void ToolWindow::clearFields()
{
    for (const BoundList& l : lists_) {
        if (l.row.clearTo >= 0 && l.row.clearTo < l.list->count()) {
            const QSignalBlocker quiet(l.list);
            l.list->setCurrentIndex(l.row.clearTo);
        }
    }
    for (const BoundField& f : fields_) {
        switch (f.row.clear) {
        case ClearTo::Empty: f.box->clear(); break;
        case ClearTo::Text:
            f.box->setText(QString::fromUtf8(vantrel::byUnits(units_, f.row.usClear, f.row.siClear)));
            break;
        case ClearTo::Keep: break;
        }
    }
    // A cleared window computes nothing until the next entry: option groups and check boxes
    // change quietly.
    for (const BoundChoice& c : choices_) {
        if (c.clearTo < 0)
            continue;
        if (c.buttons.size() == 1) {
            const QSignalBlocker quiet(c.buttons[0]);
            c.buttons[0]->setChecked(c.clearTo == 1);
        } else if (c.clearTo < static_cast<int>(c.buttons.size())) {
            QAbstractButton* b = c.buttons[static_cast<std::size_t>(c.clearTo)];
            const QSignalBlocker quiet(b);
            b->setChecked(true);
        }
    }
}

ToolWindow::CarriedInputs ToolWindow::carriedInputs() const
{
    CarriedInputs carried;
    for (const BoundField& f : fields_) {
        if (f.row.role != Role::Input)
            continue;
        const QString text = f.box->text();
        const bool unitFree = f.row.quantity.factor == 1.0 && f.row.quantity.offset == 0.0;
        const std::optional<float> number = ReadNumber(text.toStdString());
        if (unitFree && f.row.si && std::strcmp(f.row.us, f.row.si) != 0)
            carried.leftOut << QString::fromUtf8(vantrel::byUnits(units_, f.row.us, f.row.si));
        else if (!unitFree && number)
            carried.values.emplace_back(f.row.box, value(f.row.box));
        else
            carried.texts.emplace_back(f.row.box, text);  // blank, letters, or a number without unit
    }
    for (const BoundChoice& c : choices_) {
        for (const QAbstractButton* b : c.buttons)
            carried.checks.emplace_back(b->objectName(), b->isChecked());
    }
    return carried;
}

void ToolWindow::takeInputs(const CarriedInputs& inputs)
{
    for (const auto& [name, v] : inputs.values) {
        const QSignalBlocker quiet(box(name));
        setValue(name, v);
    }
    for (const auto& [name, text] : inputs.texts) {
        const QSignalBlocker quiet(box(name));
        box(name)->setText(text);
    }
    for (const auto& [name, on] : inputs.checks) {
        for (const BoundChoice& c : choices_) {
            for (QAbstractButton* b : c.buttons) {
                if (b->objectName() == name && on) {
                    const QSignalBlocker quiet(b);
                    b->setChecked(true);
                } else if (b->objectName() == name && c.buttons.size() == 1) {
                    const QSignalBlocker quiet(b);
                    b->setChecked(false);
                }
            }
        }
    }
}

SavedInputs& ToolWindow::saved()
{
    if (!saved_) {
        saved_ = std::make_unique<SavedInputs>(this, QString(), QString());
        saved_->setUnits(units_);
    }
    return *saved_;
}

void ToolWindow::enableSaveLoad(const QString& header, const QString& fileName, std::vector<const char*> fileOrder,
                                std::function<void()> afterLoad)
{
    saved().setFile(header, fileName);
    if (!fileOrder.empty() && !saved().reorder(fileOrder))
        qFatal("%s: the file order names a key that no row has, or leaves one out", qPrintable(objectName()));
    if (afterLoad)
        saved().afterLoad(std::move(afterLoad));
}

void ToolWindow::refuse(const char* name, const QString& text)
{
    message(text, MsgIcon::Warning);
    placeFocus(name);
}

void ToolWindow::placeFocus(const char* name)
{
    QLineEdit* b = box(name);
    b->setFocus();
    b->selectAll();
    focusPlaced_ = true;
}

void ToolWindow::setLoadTitle(const QString& title)
{
    saved().setLoadTitle(title);
}

// "Caption (unit)" as the quantity and its unit.
static std::pair<QString, QString> quantityAndUnit(const QString& caption)
{
    const QString text = caption.simplified();
    const qsizetype open = text.lastIndexOf(QLatin1Char('('));
    if (open > 0 && text.endsWith(QLatin1Char(')')))
        return {text.left(open).trimmed(), text.mid(open + 1, text.size() - open - 2)};
    return {text, QString()};
}

void ToolWindow::setUnitList(const char* name, QComboBox* list)
{
    list->setProperty(kUnitListOf, box(name)->objectName());
}

std::vector<ToolWindow::ShownValue> ToolWindow::shownValues() const
{
    std::vector<ShownValue> shown;
    const auto displayed = [](const QString& text) {
        return QString::fromStdString(mnemonics::Displayed(text.toStdString()));
    };
    const auto add = [&](const QString& caption, const QString& value, const QString& unit,
                         ShownValue::Kind kind = ShownValue::Kind::Input) {
        shown.push_back({caption, value, unit, kind});
    };
    // The case the window is set to, where a window of its own chooses it (the beam case).
    for (const CaseSetting& c : caseSettings_)
        add(c.caption, c.shown ? c.shown() : c.value(), QString());
    for (const BoundField& f : fields_) {
        if (!f.box->isVisibleTo(this) || f.box->text().trimmed().isEmpty())
            continue;
        const QString caption = displayed(f.caption->text());
        const QString unitColumn = f.caption->property("vantrelUnit").toString();  // "caption | box | unit"
        auto [quantity, unit] = unitColumn.isEmpty() ? quantityAndUnit(caption) : std::pair{caption, unitColumn};
        for (const QComboBox* list : findChildren<QComboBox*>())  // a list that picks the box's unit
            if (list->property(kUnitListOf).toString() == f.box->objectName())
                unit = list->currentText().trimmed();
        // A box locked while a choice of the window makes it a result is a result too.
        const bool result = f.box->property(kResultBox).toBool() || f.box->isReadOnly();
        add(quantity, f.box->text().trimmed(), unit, result ? ShownValue::Kind::Result : ShownValue::Kind::Input);
    }
    // Boxes a window makes itself, outside the field table (the figure solvers'), by the
    // caption whose buddy they are; and the option chosen in each frame of its own options.
    const auto registered = [this](const QObject* control) {
        return std::any_of(fields_.begin(), fields_.end(), [control](const BoundField& f) { return f.box == control; })
               || std::any_of(choices_.begin(), choices_.end(), [control](const BoundChoice& c) {
                      return std::find(c.buttons.begin(), c.buttons.end(), control) != c.buttons.end();
                  });
    };
    for (const QLabel* label : findChildren<QLabel*>()) {
        auto* box = qobject_cast<QLineEdit*>(label->buddy());
        if (!box || registered(box) || !label->isVisibleTo(this) || !box->isVisibleTo(this)
            || box->text().trimmed().isEmpty() || label->text().trimmed().isEmpty())
            continue;
        const auto [quantity, unit] = quantityAndUnit(displayed(label->text()));
        add(quantity, box->text().trimmed(), unit,
            box->isReadOnly() ? ShownValue::Kind::Result : ShownValue::Kind::Input);
    }
    for (const QRadioButton* option : findChildren<QRadioButton*>()) {
        auto* frame = qobject_cast<QGroupBox*>(option->parentWidget());
        if (option->isChecked() && frame && !registered(option) && option->isVisibleTo(this))
            add(displayed(frame->title()), displayed(option->text()), QString());
    }
    for (const BoundChoice& c : choices_) {
        for (QAbstractButton* b : c.buttons) {
            const QString text = displayed(b->text());
            if (c.buttons.size() == 1) {
                add(text, b->isChecked() ? tr("Yes") : tr("No"), QString());
            } else if (b->isChecked()) {
                auto* frame = qobject_cast<QGroupBox*>(b->parentWidget());
                add(frame ? displayed(frame->title()) : QString(), text, QString());
            }
        }
    }
    // Drop-down lists, as their caption (the label that names them) and the entry chosen.
    for (const QComboBox* list : findChildren<QComboBox*>()) {
        if (!list->isVisibleTo(this) || list->currentText().trimmed().isEmpty()
            || !list->property(kUnitListOf).toString().isEmpty())
            continue;
        QString caption;
        for (const QLabel* label : findChildren<QLabel*>())
            if (label->buddy() == list && label->isVisibleTo(this))
                caption = displayed(label->text());
        for (const BoundList& l : lists_)  // a list row without a label: its row's caption
            if (caption.isEmpty() && l.list == list)
                caption = vantrel::byUnits(units_, QString::fromUtf8(l.row.us),
                                           QString::fromUtf8(l.row.si ? l.row.si : l.row.us));
        if (caption.isEmpty())
            caption = list->accessibleName();
        if (caption.isEmpty())
            if (auto* frame = qobject_cast<QGroupBox*>(list->parentWidget()))
                caption = displayed(frame->title());
        if (caption.isEmpty())
            continue;
        const auto [quantity, unit] = quantityAndUnit(caption.trimmed());
        add(quantity, list->currentText().trimmed(), unit);
    }
    for (const auto& more : moreShown_)
        for (ShownValue& v : more())
            shown.push_back(std::move(v));
    for (const QLabel* note : findChildren<QLabel*>()) {
        if (note->property(kWarningNote).toBool() && note->isVisibleTo(this) && !note->text().isEmpty())
            add(tr("Note"), note->text(), QString(), ShownValue::Kind::Note);
    }
    return shown;
}

void ToolWindow::copyResults()
{
    QStringList lines{windowTitle().trimmed()}, table{QStringLiteral("Quantity\tValue\tUnit")};
    for (const ShownValue& v : shownValues()) {
        lines << (v.unit.isEmpty() ? v.caption + QStringLiteral(" = ") + v.value
                                   : v.caption + QStringLiteral(" = ") + v.value + QLatin1Char(' ') + v.unit);
        table << v.caption + QLatin1Char('\t') + v.value + QLatin1Char('\t') + v.unit;
    }
    auto* data = new QMimeData;
    data->setText(lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    data->setData(QStringLiteral("text/tab-separated-values"), (table.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

void ToolWindow::setReportHandler(ReportHandler handler) { reportHandler() = std::move(handler); }

void ToolWindow::report()
{
    if (reportHandler() && copyResultsAction_->isEnabled())
        reportHandler()(*this);
}

void ToolWindow::saveValue(const char* key, std::function<QString()> text, std::function<void(const QString&)> restore)
{
    saved().value(key, std::move(text), std::move(restore));
}

void ToolWindow::rememberLastFile() { saved().rememberLastFile(); }

void ToolWindow::save() { saved().save(); }
void ToolWindow::print() { printToolWindow(this); }
void ToolWindow::exit() { close(); }
void ToolWindow::load() { saved().load(); }

// ---- controls -------------------------------------------------------------------------------

// Marks an input box whose text the number rules read as 0 only because it is not a number.
static void markUnreadText(QLineEdit* box)
{
    const bool unread = !box->isReadOnly() && !ReadsInFull(box->text().toStdString());
    if (box->property(kUnread).toBool() == unread)
        return;
    box->setProperty(kUnread, unread);
    box->setToolTip(unread ? QCoreApplication::translate("vantrel::ToolWindow", "read as 0") : QString());
    box->setStyleSheet(unread ? QStringLiteral("QLineEdit { border: 2px solid #d03030; border-radius: 3px; }") : QString());
}

QLineEdit* ToolWindow::makeInput(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->installEventFilter(this);
    connect(box, &QLineEdit::textChanged, box, [box] { markUnreadText(box); });
    const int em = box->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    box->setMinimumWidth(12 * em);
    return box;
}

QLabel* ToolWindow::makeWarningNote(const QString& name)
{
    auto* note = new QLabel(this);
    note->setObjectName(name);
    note->setProperty(kWarningNote, true);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setMinimumHeight(3 * note->fontMetrics().lineSpacing() + 4);
    QPalette pal = note->palette();
    pal.setColor(QPalette::WindowText, warningColour(pal));
    note->setPalette(pal);
    return note;
}

QLineEdit* ToolWindow::makeResult(const QString& name)
{
    QLineEdit* box = makeInput(name);
    box->setReadOnly(true);
    box->setProperty(kResultBox, true);
    // The mouse selects its text; its context menu copies the selection (the whole value when
    // nothing is selected), although the focus has passed on and taken the selection away.
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QLineEdit::customContextMenuRequested, this, [this, box](const QPoint& at) {
        auto* menu = new QMenu(box);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(tr("Copy"), box, [box] {
            const QString selected = box->property(kLastSelection).toString();
            QGuiApplication::clipboard()->setText(selected.isEmpty() ? box->text() : selected);
        });
        menu->addAction(copyResultsAction_);
        menu->popup(box->mapToGlobal(at));
    });
    QPalette pal = box->palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor tint = pal.color(QPalette::Highlight);
    const auto mix = [](int a, int b) { return (a * 85 + b * 15) / 100; };
    pal.setColor(QPalette::Base,
                 QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                        mix(base.blue(), tint.blue())));
    box->setPalette(pal);
    return box;
}

void ToolWindow::setRole(const char* name, Role role)
{
    QLineEdit* b = box(name);
    const bool result = role == Role::Result;
    if (b->property(kResultBox).toBool() == result)
        return;
    b->setReadOnly(result);
    b->setProperty(kResultBox, result);
    b->setContextMenuPolicy(result ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
    // The tint of a result box, from a plain box of the window's palette.
    QPalette pal = palette();
    if (result) {
        const QColor base = pal.color(QPalette::Base);
        const QColor tint = pal.color(QPalette::Highlight);
        const auto mix = [](int a, int c) { return (a * 85 + c * 15) / 100; };
        pal.setColor(QPalette::Base, QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                                            mix(base.blue(), tint.blue())));
    }
    b->setPalette(pal);
}

void ToolWindow::onEnter(QLineEdit* box, EnterForm form, std::function<void()> step)
{
    enterSteps_[box] = EnterStep{form, std::move(step)};
    connect(box, &QObject::destroyed, this, [this, box] { enterSteps_.erase(box); });
}

QPushButton* ToolWindow::makeButton(const QString& name, const QString& caption)
{
    auto* button = new QPushButton(QString(caption).replace(QLatin1Char('&'), QLatin1String("&&")), this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

QPushButton* ToolWindow::makeButton(const QString& name, StdButton kind)
{
    struct Standard {
        const char* caption;
        void (ToolWindow::*action)();
    };
    static const Standard kStandard[] = {
        {QT_TR_NOOP("Help"), &ToolWindow::requestHelp},  {QT_TR_NOOP("Print"), &ToolWindow::print},
        {QT_TR_NOOP("Exit"), &ToolWindow::exit},         {QT_TR_NOOP("Calculate"), &ToolWindow::calculateRequested},
        {QT_TR_NOOP("Clear"), &ToolWindow::clearRequested}, {QT_TR_NOOP("Save"), &ToolWindow::save},
        {QT_TR_NOOP("Load"), &ToolWindow::load},
    };
    const Standard& standard = kStandard[static_cast<int>(kind)];
    QPushButton* b = makeButton(name, tr(standard.caption));
    // The button's role, for those who look for it by what it does (the tests' closing button).
    b->setProperty("vantrelRole", QString::fromLatin1(standard.caption));
    if (kind == StdButton::Print)
        b->setEnabled(printAvailable());
    connect(b, &QPushButton::clicked, this, standard.action);
    return b;
}

QBoxLayout* ToolWindow::buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    int width = 0;
    for (QPushButton* b : buttons)
        width = std::max(width, b->sizeHint().width());
    const int em = fontMetrics().horizontalAdvance(QLatin1Char('M'));
    for (QPushButton* b : buttons) {
        b->setMinimumWidth(std::max(width, 6 * em));
        row->addWidget(b);
    }
    return row;
}

void ToolWindow::finish(std::initializer_list<QObject*> parts, std::initializer_list<QPushButton*> buttons)
{
    // A window that shows values in captioned boxes, of its field table or its own, copies them
    // and reports them.
    const auto labels = findChildren<QLabel*>();
    const bool captionedBox = std::any_of(labels.begin(), labels.end(),
                                          [](const QLabel* l) { return qobject_cast<QLineEdit*>(l->buddy()); });
    if (!fields_.empty() || captionedBox) {
        copyResultsAction_->setEnabled(true);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    for (QObject* part : parts) {
        if (auto* layout = qobject_cast<QLayout*>(part))
            root->addLayout(layout);
        else if (auto* widget = qobject_cast<QWidget*>(part))
            root->addWidget(widget);
    }
    if (buttons.size() > 0)
        root->addLayout(buttonRow(buttons));
    styleToolWindow(this);
}

void ToolWindow::requestHelp() { dialogs::showHelp(helpTopic_); }

MsgAnswer ToolWindow::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                              const QString& title)
{
    return dialogs::message(this, icon, text, buttons, title);
}

void ToolWindow::sendTab() { focusNextChild(); }

// ---- a case computed without a person -------------------------------------------------------

bool ToolWindow::entersStep(const QObject* control) const
{
    const auto it = enterSteps_.find(control);
    return it != enterSteps_.end() && it->second.form != EnterForm::TabOnly && it->second.step;
}

QPushButton* ToolWindow::calculateButton() const
{
    const auto buttons = findChildren<QPushButton*>();
    const auto usable = [this](const QPushButton* b) { return b->isVisibleTo(this) && b->isEnabled(); };
    for (QPushButton* b : buttons)
        if (b->property("vantrelRole").toString() == QLatin1String("Calculate") && usable(b))
            return b;
    for (QPushButton* b : buttons) {
        const QString caption = QString::fromStdString(mnemonics::Displayed(b->text().toStdString())).simplified();
        if ((caption.compare(QLatin1String("Calculate"), Qt::CaseInsensitive) == 0
             || caption.compare(QLatin1String("Solve"), Qt::CaseInsensitive) == 0)
            && usable(b))
            return b;
    }
    return nullptr;
}

void ToolWindow::calculateCase(QWidget* entered)
{
    if (QPushButton* b = calculateButton()) {
        b->click();
        return;
    }
    if (entered && entersStep(entered)) {
        entered->setFocus(Qt::OtherFocusReason);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(entered, &press);
    }
}

// What Enter does where a step is bound: the step in its form, the key itself consumed.
void ToolWindow::runEnterStep(QObject* watched)
{
    const auto it = enterSteps_.find(watched);
    if (it == enterSteps_.end())
        return;
    const EnterForm form = it->second.form;
    const auto step = it->second.step;  // a copy: the step may change the boxes
    if (form == EnterForm::TabThenCalculate || form == EnterForm::TabOnly)
        sendTab();
    focusPlaced_ = false;
    if (form != EnterForm::TabOnly && step)
        step();
    if (form == EnterForm::CalculateThenTab && !focusPlaced_)
        sendTab();
}

bool ToolWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (qobject_cast<QComboBox*>(watched) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && enterSteps_.count(watched)) {
            runEnterStep(watched);
            return true;
        }
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QWidget::eventFilter(watched, event);
    if (box->property(kResultBox).toBool()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)) {
        // What the left button selected, for the context menu's Copy.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            box->setProperty(kLastSelection, box->selectedText());
    }
    if (event->type() == QEvent::FocusIn) {
        if (box->property(kResultBox).toBool()) {
            // Pass the focus on at once, as the Tab key would, leaving no text selected behind; a
            // window whose every focusable control is a result box stops after one round.
            QTimer::singleShot(0, box, [box] {
                if (!box->hasFocus())
                    box->deselect();
            });
            static int depth = 0;
            if (depth < 64) {
                ++depth;
                focusNextChild();
                --depth;
            }
        } else {
            // At once, so that typing replaces the text; and again after the click that gave
            // the focus has placed the cursor, unless something was typed meanwhile.
            const auto selectAll = [box] {
                box->setSelection(0, std::min<int>(65000, static_cast<int>(box->text().size())));
            };
            selectAll();
            box->setProperty(kTypedSinceFocus, false);
            QTimer::singleShot(0, box, [box, selectAll] {
                if (box->hasFocus() && !box->property(kTypedSinceFocus).toBool())
                    selectAll();
            });
        }
    } else if (event->type() == QEvent::KeyPress) {
        box->setProperty(kTypedSinceFocus, true);
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            runEnterStep(box);
            return true;  // Enter never reaches the box
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        requestHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(area.center());
        // A window larger than the screen keeps its title bar and left edge on it.
        frame.moveTop(std::max(frame.top(), area.top()));
        frame.moveLeft(std::max(frame.left(), area.left()));
        move(frame.topLeft());
    }
}

}  // namespace vantrel
