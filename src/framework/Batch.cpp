#include "framework/Batch.h"

#include "core/mnemonics.h"
#include "core/numbers.h"
#include "core/startup_file.h"
#include "framework/AppState.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSignalBlocker>
#include <charconv>
#include <cstdio>

namespace vantrel::batch {

namespace {

QString displayed(const QString& caption)
{
    return QString::fromStdString(mnemonics::Displayed(caption.toStdString())).simplified();
}

bool isNamed(const QObject* o)
{
    return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_"));
}

// A check box or option cell: 1/0, yes/no, true/false, on/off, x/blank.
std::optional<bool> truth(const QString& cell)
{
    const QString t = cell.trimmed().toLower();
    for (const char* yes : {"1", "yes", "y", "true", "on", "x", "checked"})
        if (t == QLatin1String(yes))
            return true;
    for (const char* no : {"0", "no", "n", "false", "off", "unchecked"})
        if (t == QLatin1String(no))
            return false;
    return std::nullopt;
}

// The shortest text that reads back as the value; a value that a float holds exactly (the
// single-precision arithmetic of many steps) by the float's shortest text.
QString fullText(double value)
{
    char buffer[64];
    const float single = static_cast<float>(value);
    const auto end = static_cast<double>(single) == value ? std::to_chars(buffer, buffer + sizeof buffer, single).ptr
                                                          : std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, static_cast<qsizetype>(end - buffer));
}

void writeOut(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

QString fromStd(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// A click as a person's, then the state itself where a click cannot give it (a disabled
// control, an option button that a click cannot clear).
void setChecked(QAbstractButton* b, bool want)
{
    if (b->isChecked() == want)
        return;
    b->click();
    if (b->isChecked() == want)
        return;
    if (!want && b->autoExclusive()) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    } else {
        b->setChecked(want);
    }
}

// A person's pick of a list entry, the entry already chosen included.
void pick(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

}  // namespace

QString usage()
{
    return QStringLiteral("usage: vantrel --batch WINDOW IN.csv [-o OUT.csv] [--units US|SI] [--raw]\n"
                          "       vantrel --batch WINDOW --columns [--units US|SI]\n"
                          "       vantrel --batch --list\n");
}

std::optional<Request> parseArguments(const QStringList& args, QString* error)
{
    const qsizetype at = args.indexOf(QStringLiteral("--batch"));
    if (at < 0) {
        *error = QStringLiteral("no --batch");
        return std::nullopt;
    }
    Request r;
    QStringList plain;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const auto next = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (i == at) {
            continue;
        } else if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            const auto v = next();
            if (!v) {
                *error = QStringLiteral("%1 takes a file name").arg(a);
                return std::nullopt;
            }
            r.output = *v;
        } else if (a == QLatin1String("--units")) {
            const auto v = next();
            if (!v || (*v != QLatin1String("US") && *v != QLatin1String("SI"))) {
                *error = QStringLiteral("--units takes US or SI");
                return std::nullopt;
            }
            r.units = *v == QLatin1String("SI") ? Units::SI : Units::US;
        } else if (a == QLatin1String("--raw")) {
            r.raw = true;
        } else if (a == QLatin1String("--columns")) {
            r.columns = true;
        } else if (a == QLatin1String("--list")) {
            r.list = true;
        } else if (a.startsWith(QLatin1String("--")) || (a.startsWith(QLatin1Char('-')) && a != QLatin1String("-"))) {
            *error = QStringLiteral("unknown option %1").arg(a);
            return std::nullopt;
        } else {
            plain << a;
        }
    }
    if (r.list && plain.isEmpty())
        return r;
    if (plain.isEmpty()) {
        *error = QStringLiteral("--batch takes a window name");
        return std::nullopt;
    }
    r.window = plain.takeFirst();
    if (!r.columns && plain.isEmpty()) {
        *error = QStringLiteral("--batch takes a CSV file of cases (or --columns)");
        return std::nullopt;
    }
    if (!plain.isEmpty())
        r.input = plain.takeFirst();
    if (!plain.isEmpty()) {
        *error = QStringLiteral("unexpected %1").arg(plain.join(QLatin1Char(' ')));
        return std::nullopt;
    }
    return r;
}

// ---- the window -------------------------------------------------------------------------------

CaseWindow::CaseWindow(const QString& name, Units units)
{
    if (!windows::has(name)) {
        refusal_ = QStringLiteral("no window is named %1").arg(name);
        return;
    }
    if (windows::byCommand(name)) {
        refusal_ = QStringLiteral("%1 shows the table or section that the menu command opening it hands it, and "
                                  "has no cases to compute")
                       .arg(name);
        return;
    }
    dialogs::setStandIn(this);
    QWidget* w = windows::create(name, OpenArgs{.units = units});
    window_ = qobject_cast<ToolWindow*>(w);
    if (!window_) {
        delete w;
        refusal_ = QStringLiteral("%1 could not open as a calculator window").arg(name);
        return;
    }
    // Shown as a person's window is (steps that ask whether it is shown or active behave as
    // with a person), but on no screen and never painted.
    window_->setAttribute(Qt::WA_DontShowOnScreen);
    window_->show();
    window_->setUpdatesEnabled(false);  // nothing is painted: no one sees it
    window_->activateWindow();
    QApplication::setActiveWindow(window_);
    QCoreApplication::processEvents();
    openingMessages_ = messages_;
    messages_.clear();
    survey();
    const bool takesInput = std::any_of(controls_.begin(), controls_.end(), [](const Control& c) {
        return c.kind != Kind::Box || !static_cast<QLineEdit*>(c.widget)->isReadOnly();
    });
    if (boxes_.empty() || !takesInput)
        refusal_ = QStringLiteral("%1 is a reference window: it has no %2 to compute cases with")
                       .arg(name, boxes_.empty() ? QStringLiteral("box") : QStringLiteral("input"));
}

CaseWindow::~CaseWindow()
{
    if (window_) {
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        delete window_.data();
    }
    dialogs::setStandIn(nullptr);
}

void CaseWindow::survey()
{
    const auto& settings = window_->caseSettings();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        controls_.push_back({Kind::Setting, settings[i].name, settings[i].caption, nullptr, {}, static_cast<int>(i)});
        opening_.settings << settings[i].value();
    }
    for (QWidget* w : window_->findChildren<QWidget*>()) {
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            if (!isNamed(box) || qobject_cast<QComboBox*>(box->parentWidget())
                || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
                continue;
            QString caption;
            for (const QLabel* label : window_->findChildren<QLabel*>())
                if (label->buddy() == box)
                    caption = displayed(label->text());
            boxes_.push_back(box);
            controls_.push_back({Kind::Box, box->objectName(), caption, box, {}});
            opening_.texts.emplace_back(box, box->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            std::vector<QAbstractButton*> buttons;
            for (QRadioButton* r : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                buttons.push_back(r);
            if (!buttons.empty() && (isNamed(group) || !group->title().isEmpty()))
                controls_.push_back({Kind::Options, group->objectName(), displayed(group->title()), group, buttons});
        } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
            opening_.checks.emplace_back(option, option->isChecked());
            if (isNamed(option))
                controls_.push_back({Kind::Option, option->objectName(), displayed(option->text()), option, {}});
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            opening_.checks.emplace_back(check, check->isChecked());
            if (isNamed(check))
                controls_.push_back({Kind::Check, check->objectName(), displayed(check->text()), check, {}});
        } else if (auto* list = qobject_cast<QComboBox*>(w)) {
            if (!isNamed(list))
                continue;
            QString caption;
            for (const QLabel* label : window_->findChildren<QLabel*>())
                if (label->buddy() == list)
                    caption = displayed(label->text());
            if (caption.isEmpty())
                caption = list->accessibleName();
            opening_.lists.emplace_back(list, list->currentIndex(), list->currentText());
            controls_.push_back({Kind::List, list->objectName(), caption, list, {}});
        }
    }
}

const CaseWindow::Control* CaseWindow::find(const QString& column) const
{
    const QString wanted = column.simplified();
    for (const Control& c : controls_)
        if (!c.name.isEmpty() && c.name == wanted)
            return &c;
    for (const Control& c : controls_)
        if (!c.name.isEmpty() && c.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &c;
    for (const Control& c : controls_)
        if (!c.caption.isEmpty() && c.caption.compare(wanted, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool CaseWindow::bind(const csv::Record& header, QString* error)
{
    columns_.clear();
    written_.clear();
    entered_ = nullptr;
    QStringList unknown, results;
    for (const std::string& cell : header) {
        const QString name = fromStd(cell);
        if (name.trimmed().compare(QLatin1String("error"), Qt::CaseInsensitive) == 0) {
            columns_.push_back({});
            continue;
        }
        const Control* c = find(name);
        if (!c)
            unknown << name;
        else if (c->kind == Kind::Box && static_cast<QLineEdit*>(c->widget)->isReadOnly())
            results << name;
        columns_.push_back({c});
        if (c && window_->entersStep(c->widget))
            entered_ = c->widget;
    }
    if (!unknown.isEmpty() || !results.isEmpty()) {
        QStringList inputs;
        for (const Control& c : controls_) {
            if (c.kind == Kind::Box && static_cast<QLineEdit*>(c.widget)->isReadOnly())
                continue;
            if (!c.name.isEmpty())
                inputs << c.name + (c.caption.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(c.caption));
        }
        QStringList why;
        for (const QString& u : unknown)
            why << QStringLiteral("column \"%1\" names no control of %2").arg(u, window_->objectName());
        for (const QString& r : results)
            why << QStringLiteral("column \"%1\" names a result box, which the calculation writes").arg(r);
        *error = why.join(QLatin1Char('\n')) + QStringLiteral("\nthe input columns of %1 are: %2")
                                                   .arg(window_->objectName(), inputs.join(QStringLiteral(", ")));
        return false;
    }
    for (QLineEdit* box : boxes_) {
        const bool given = std::any_of(columns_.begin(), columns_.end(),
                                       [box](const Column& col) { return col.control && col.control->widget == box; });
        if (!given)
            written_.push_back(box);
    }
    return true;
}

csv::Record CaseWindow::resultHeader(bool raw) const
{
    csv::Record header;
    for (const QLineEdit* box : written_)
        header.push_back(box->objectName().toStdString());
    if (raw)
        for (const QLineEdit* box : written_)
            header.push_back(box->objectName().toStdString() + ".raw");
    header.emplace_back("error");
    return header;
}

void CaseWindow::restoreOpening(const csv::Record& row)
{
    // The case settings and choices first, as they were: their steps may rewrite boxes, which
    // follow.
    const auto& settings = window_->caseSettings();
    for (qsizetype i = 0; i < opening_.settings.size(); ++i) {
        const bool given = std::any_of(columns_.begin(), columns_.end(), [&](const Column& col) {
            const auto at = static_cast<std::size_t>(&col - columns_.data());
            return col.control && col.control->setting == i && at < row.size() && !row[at].empty();
        });
        if (!given && settings[static_cast<std::size_t>(i)].value() != opening_.settings[i])
            settings[static_cast<std::size_t>(i)].apply(opening_.settings[i]);
    }
    for (const auto& [button, on] : opening_.checks)
        if (on || !button->autoExclusive())
            setChecked(button, on);
    for (const auto& [button, on] : opening_.checks)
        if (!on && button->autoExclusive())
            setChecked(button, false);
    for (const auto& [list, index, text] : opening_.lists) {
        if (list->currentIndex() == index && list->currentText() == text)
            continue;
        if (index >= 0)
            pick(list, index);
        else
            list->setCurrentIndex(-1);
        if (list->isEditable() && list->currentText() != text)
            list->setEditText(text);
    }
    for (const auto& [box, text] : opening_.texts)
        if (box->text() != text)
            box->setText(text);
}

bool CaseWindow::choose(const Control& c, const QString& cell, bool apply, QString* why)
{
    const QString wanted = cell.simplified();
    switch (c.kind) {
    case Kind::Setting: {
        const ToolWindow::CaseSetting& setting = window_->caseSettings()[static_cast<std::size_t>(c.setting)];
        if (apply && !setting.apply(cell)) {
            *why = QStringLiteral("%1: \"%2\" is not %3").arg(c.name, cell, setting.takes);
            return false;
        }
        return true;
    }
    case Kind::Options: {
        for (QAbstractButton* b : c.buttons) {
            if (displayed(b->text()).compare(wanted, Qt::CaseInsensitive) == 0
                || b->objectName().compare(wanted, Qt::CaseInsensitive) == 0) {
                if (apply)
                    setChecked(b, true);
                return true;
            }
        }
        QStringList choices;
        for (QAbstractButton* b : c.buttons)
            choices << displayed(b->text());
        *why = QStringLiteral("%1: no choice \"%2\" (choices: %3)").arg(c.name, cell, choices.join(QStringLiteral(", ")));
        return false;
    }
    case Kind::Option:
    case Kind::Check: {
        const std::optional<bool> on = truth(cell);
        if (!on) {
            *why = QStringLiteral("%1: \"%2\" is neither 1 nor 0").arg(c.name, cell);
            return false;
        }
        if (apply && (*on || c.kind == Kind::Check))
            setChecked(static_cast<QAbstractButton*>(c.widget), *on);
        return true;
    }
    case Kind::List: {
        auto* list = static_cast<QComboBox*>(c.widget);
        int index = list->findText(cell, Qt::MatchExactly);
        if (index < 0) {
            for (int i = 0; i < list->count() && index < 0; ++i)
                if (list->itemText(i).simplified().compare(wanted, Qt::CaseInsensitive) == 0)
                    index = i;
        }
        if (index < 0 && wanted.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const int n = wanted.mid(1).toInt(&ok);
            if (ok && n >= 0 && n < list->count())
                index = n;
        }
        if (index < 0 && !list->isEditable()) {
            QStringList entries;
            for (int i = 0; i < list->count() && i < 12; ++i)
                entries << list->itemText(i);
            if (list->count() > 12)
                entries << QStringLiteral("...");
            *why = QStringLiteral("%1: no entry \"%2\" (entries: %3)").arg(c.name, cell, entries.join(QStringLiteral(", ")));
            return false;
        }
        if (apply) {
            if (index >= 0) {
                pick(list, index);
            } else {
                list->setFocus(Qt::OtherFocusReason);
                list->setEditText(cell);
            }
        }
        return true;
    }
    case Kind::Box: {
        auto* box = static_cast<QLineEdit*>(c.widget);
        if (!box->property("vantrelTakesText").toBool() && !ReadsInFull(cell.toStdString())) {
            *why = QStringLiteral("%1: \"%2\" is not a number").arg(c.name, cell);
            return false;
        }
        if (apply) {
            box->setFocus(Qt::OtherFocusReason);
            box->setText(cell);
        }
        return true;
    }
    }
    return false;
}

csv::Record CaseWindow::compute(const csv::Record& row, bool raw)
{
    restoreOpening(row);
    QCoreApplication::sendPostedEvents();
    messages_.clear();
    QStringList errors;
    for (std::size_t i = 0; i < columns_.size() && i < row.size(); ++i) {
        const Control* c = columns_[i].control;
        QString why;
        if (c && !row[i].empty() && !choose(*c, fromStd(row[i]), false, &why))
            errors << why;
    }
    if (errors.isEmpty()) {
        // The case settings and choices first, as a person sets up a case, then the numbers,
        // each in the file's order.
        for (const int stage : {0, 1, 2}) {
            for (std::size_t i = 0; i < columns_.size() && i < row.size(); ++i) {
                const Control* c = columns_[i].control;
                const int cStage = !c ? -1 : c->kind == Kind::Setting ? 0 : c->kind == Kind::Box ? 2 : 1;
                QString why;
                if (cStage == stage && !row[i].empty() && !choose(*c, fromStd(row[i]), true, &why))
                    errors << why;
            }
        }
        if (errors.isEmpty())
            window_->calculateCase(entered_);
        QCoreApplication::sendPostedEvents();
        errors << messages_;
        if (errors.isEmpty()) {
            bool anyResult = false, anyValue = false;
            for (const QLineEdit* box : boxes_) {
                if (box->property("vantrelResult").toBool() && box->isVisibleTo(window_)) {
                    anyResult = true;
                    anyValue = anyValue || !box->text().trimmed().isEmpty();
                }
            }
            if (anyResult && !anyValue)
                errors << QStringLiteral("no result");
        }
    }
    csv::Record out;
    out.reserve(written_.size() * (raw ? 2 : 1) + 1);
    for (const QLineEdit* box : written_)
        out.push_back(box->text().toStdString());
    if (raw) {
        for (const QLineEdit* box : written_) {
            const std::optional<double> v = fullValue(box);
            out.push_back(v ? fullText(*v).toStdString() : box->text().toStdString());
        }
    }
    out.push_back(errors.join(QStringLiteral(" | ")).simplified().toStdString());  // on one line
    return out;
}

QStringList CaseWindow::describe() const
{
    QStringList lines;
    const auto line = [&lines](const char* role, const QString& name, const QString& caption, const QString& takes,
                               const QString& opening) {
        lines << QStringLiteral("%1\t%2\t%3\t%4\t%5").arg(QLatin1String(role), name, caption, takes, opening);
    };
    const auto openedChecked = [this](const QAbstractButton* b) {
        for (const auto& [button, on] : opening_.checks)
            if (button == b)
                return on;
        return false;
    };
    for (const Control& c : controls_) {
        switch (c.kind) {
        case Kind::Setting:
            line("input", c.name, c.caption, window_->caseSettings()[static_cast<std::size_t>(c.setting)].takes,
                 opening_.settings[c.setting]);
            break;
        case Kind::Box: {
            auto* box = static_cast<QLineEdit*>(c.widget);
            QString opening;
            for (const auto& [b, text] : opening_.texts)
                if (b == box)
                    opening = text;
            const QString takes = box->property("vantrelTakesText").toBool() ? QStringLiteral("text") : QStringLiteral("number");
            if (box->isReadOnly())
                line("result", c.name, c.caption, QString(), opening);
            else
                line("input", c.name, c.caption,
                     window_->entersStep(box) ? takes + QStringLiteral("; Enter calculates") : takes, opening);
            break;
        }
        case Kind::Options: {
            QStringList choices;
            QString opening;
            for (QAbstractButton* b : c.buttons) {
                choices << QStringLiteral("%1 [%2]").arg(displayed(b->text()), b->objectName());
                if (openedChecked(b))
                    opening = displayed(b->text());
            }
            line("input", c.name, c.caption, QStringLiteral("one of: ") + choices.join(QStringLiteral(" | ")), opening);
            break;
        }
        case Kind::Option:
            line("input", c.name, c.caption, QStringLiteral("1 chooses it"),
                 openedChecked(static_cast<QAbstractButton*>(c.widget)) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::Check:
            line("input", c.name, c.caption, QStringLiteral("1 or 0"),
                 openedChecked(static_cast<QAbstractButton*>(c.widget)) ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case Kind::List: {
            auto* list = static_cast<QComboBox*>(c.widget);
            QStringList entries;
            for (int i = 0; i < list->count(); ++i)
                entries << list->itemText(i);
            QString opening;
            for (const auto& [l, index, text] : opening_.lists)
                if (l == list)
                    opening = text;
            line("input", c.name, c.caption,
                 (list->isEditable() ? QStringLiteral("a text or one of: ") : QStringLiteral("one of: "))
                     + entries.join(QStringLiteral(" | "))
                     + (window_->entersStep(list) ? QStringLiteral("; Enter calculates") : QString()),
                 opening);
            break;
        }
        }
    }
    if (const QPushButton* b = window_->calculateButton())
        line("calculate", b->objectName(), displayed(b->text()), QStringLiteral("clicked for each row"), QString());
    return lines;
}

MsgAnswer CaseWindow::message(MsgIcon, const QString&, const QString& text, MsgButtons buttons)
{
    messages_ << text.simplified();
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
}

std::optional<QString> CaseWindow::dialog(DialogKind, const QString&, const QString&, const QString&)
{
    return std::nullopt;
}

void CaseWindow::help(int) {}

// ---- the run ---------------------------------------------------------------------------------

int run(const Request& request)
{
    const auto fail = [](const QString& text) {
        writeOut(stderr, QStringLiteral("vantrel: ") + text + QLatin1Char('\n'));
        return 2;
    };
    // The data files beside the program, or in the folder its start-up file names.
    app().setProgramPath(QCoreApplication::applicationDirPath());
    QString dataPath = app().programPath();
    QFile startup(QDir(app().programPath()).filePath(QStringLiteral("vantrel.ini")));
    if (startup.open(QIODevice::ReadOnly)) {
        const QByteArray content = startup.readAll();
        if (const auto path = DataPathFromStartupFile(std::string_view(content.constData(), static_cast<size_t>(content.size()))))
            dataPath = QString::fromStdString(*path);
    }
    app().setDataPath(dataPath);
    app().setUnitSystem(request.units == Units::SI ? QStringLiteral("SI") : QStringLiteral("US"));

    if (request.list) {
        for (const QString& name : windows::names()) {
            const CaseWindow window(name, request.units);
            if (window.refusal().isEmpty())
                writeOut(stdout, name + QLatin1Char('\n'));
        }
        return 0;
    }
    CaseWindow window(request.window, request.units);
    if (!window.refusal().isEmpty())
        return fail(window.refusal());
    for (const QString& message : window.openingMessages())
        writeOut(stderr, QStringLiteral("vantrel: %1 as it opened: %2\n").arg(request.window, message));
    if (request.columns) {
        writeOut(stdout, QStringLiteral("role\tname\tcaption\ttakes\topens with\n") + window.describe().join(QLatin1Char('\n'))
                             + QLatin1Char('\n'));
        return 0;
    }

    QFile in;
    const bool opened = request.input == QLatin1String("-") ? in.open(stdin, QIODevice::ReadOnly)
                                                            : (in.setFileName(request.input), in.open(QIODevice::ReadOnly));
    if (!opened)
        return fail(QStringLiteral("cannot read %1: %2").arg(request.input, in.errorString()));
    const QByteArray text = in.readAll();
    const QString source = request.input == QLatin1String("-") ? QStringLiteral("standard input") : request.input;
    csv::ParseError parseError{};
    auto table = csv::Parse(std::string_view(text.constData(), static_cast<size_t>(text.size())), &parseError);
    if (!table)
        return fail(QStringLiteral("%1, line %2: %3").arg(source).arg(parseError.line).arg(fromStd(parseError.what)));
    if (table->records.empty())
        return fail(QStringLiteral("%1 is empty: its first line names the columns").arg(source));
    const csv::Record header = table->records.front();
    QString bindError;
    if (!window.bind(header, &bindError))
        return fail(bindError);

    QByteArray output;
    std::FILE* stream = request.output.isEmpty() ? stdout : nullptr;
    const auto put = [&](const csv::Record& record) {
        const std::string line = csv::Line(record);
        if (stream)
            std::fwrite(line.data(), 1, line.size(), stream);
        else
            output.append(line.data(), static_cast<qsizetype>(line.size()));
    };
    csv::Record fullHeader = header;
    for (std::string& h : window.resultHeader(request.raw))
        fullHeader.push_back(std::move(h));
    put(fullHeader);

    int status = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 lastReport = 0;
    const std::size_t rows = table->records.size() - 1;
    for (std::size_t r = 1; r < table->records.size(); ++r) {
        csv::Record row = table->records[r];
        if (table->blank[r])
            continue;  // a blank line (a line of "" is a record of one empty field)
        csv::Record out;
        if (row.size() == header.size()) {
            out = window.compute(row, request.raw);
        } else {
            out = window.resultHeader(request.raw);  // as many cells, emptied
            for (std::string& cell : out)
                cell.clear();
            out.back() = QStringLiteral("line %1 has %2 fields where the first line names %3")
                             .arg(table->lines[r])
                             .arg(row.size())
                             .arg(header.size())
                             .toStdString();
            row.resize(header.size());
        }
        if (!out.back().empty())
            status = 1;
        row.insert(row.end(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
        put(row);
        // A run longer than a few seconds says how far it is.
        const qint64 now = clock.elapsed();
        if (now > 3000 && now - lastReport >= 1000) {
            lastReport = now;
            writeOut(stderr, QStringLiteral("\r%1: row %2 of %3").arg(request.window).arg(r).arg(rows));
        }
    }
    if (lastReport > 0)
        writeOut(stderr, QStringLiteral("\r%1: %2 rows in %3 s\n").arg(request.window).arg(rows).arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    if (stream) {
        std::fflush(stream);
        return status;
    }
    QSaveFile file(request.output);
    if (!file.open(QIODevice::WriteOnly) || file.write(output) != output.size() || !file.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(request.output, file.errorString()));
    return status;
}

}  // namespace vantrel::batch
