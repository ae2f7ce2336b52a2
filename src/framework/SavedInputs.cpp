#include "framework/SavedInputs.h"

#include "core/calcfile.h"
#include "core/numbers.h"
#include "framework/Dialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QLocale>
#include <QFileInfo>
#include <QFile>
#include <QLineEdit>
#include <QVariant>
#include <QSignalBlocker>
#include <algorithm>

namespace vantrel {

namespace {
QString fromStd(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

SavedInputs::SavedInputs(QWidget* window, QString header, QString fileName, QString loadTitle)
    : window_(window), header_(std::move(header)), fileName_(std::move(fileName)), loadTitle_(std::move(loadTitle))
{
}

SavedInputs& SavedInputs::box(const char* name, QLineEdit* box, const units::Dimension* dimension)
{
    fields_.push_back({QString::fromLatin1(name),
                       [box] {
                           const QVariant kept = box->property(kSavedTextProperty);
                           return kept.isValid() ? kept.toString() : box->text();
                       },
                       [box](const CalcValue& v) { box->setText(QString::fromStdString(v.text)); },
                       dimension && dimension->factor != 1.0 ? std::optional<units::Dimension>(*dimension)
                                                             : std::nullopt});
    return *this;
}

SavedInputs& SavedInputs::choice(const char* name,
                                 const std::vector<std::pair<const char*, QAbstractButton*>>& words)
{
    std::vector<std::pair<QString, QAbstractButton*>> list;
    for (const auto& [word, button] : words)
        list.emplace_back(QString::fromLatin1(word), button);
    fields_.push_back({QString::fromLatin1(name),
                       [list] {
                           for (const auto& [word, button] : list)
                               if (button->isChecked())
                                   return word;
                           return QString();
                       },
                       [list](const CalcValue& v) {
                           const QString word = QString::fromStdString(v.text);
                           for (const auto& [w, button] : list) {
                               const QSignalBlocker quiet(button);
                               if (w == word)
                                   button->setChecked(true);
                           }
                       }});
    return *this;
}

SavedInputs& SavedInputs::check(const char* name, QAbstractButton* box, const char* checked,
                                const char* unchecked)
{
    const QString on = QString::fromLatin1(checked), off = QString::fromLatin1(unchecked);
    fields_.push_back({QString::fromLatin1(name), [box, on, off] { return box->isChecked() ? on : off; },
                       [box, on](const CalcValue& v) {
                           const QSignalBlocker quiet(box);
                           box->setChecked(QString::fromStdString(v.text) == on);
                       }});
    return *this;
}

SavedInputs& SavedInputs::value(const char* name, std::function<QString()> text,
                                std::function<void(const QString&)> restore)
{
    fields_.push_back({QString::fromLatin1(name), std::move(text),
                       [restore = std::move(restore)](const CalcValue& v) { restore(QString::fromStdString(v.text)); }});
    return *this;
}

void SavedInputs::setFile(QString header, QString fileName)
{
    header_ = std::move(header);
    fileName_ = std::move(fileName);
}

bool SavedInputs::reorder(const std::vector<const char*>& names)
{
    if (names.size() != fields_.size())
        return false;
    std::vector<Field> ordered;
    for (const char* name : names) {
        const QString key = QString::fromLatin1(name);
        const auto it = std::find_if(fields_.begin(), fields_.end(), [&](const Field& f) { return f.name == key; });
        if (it == fields_.end())
            return false;
        ordered.push_back(*it);
    }
    fields_ = std::move(ordered);
    return true;
}

SavedInputs& SavedInputs::afterLoad(std::function<void()> step)
{
    afterLoad_ = std::move(step);
    return *this;
}

void SavedInputs::save()
{
    const auto path = dialogs::saveFile(window_, {QStringLiteral("Save as..."), fileName_, kDataFilter, QString()});
    if (!path)
        return;
    if (rememberLast_)
        fileName_ = QFileInfo(*path).fileName();
    std::vector<CalcEntry> entries;
    for (const Field& f : fields_)
        entries.push_back({f.name.toStdString(), f.text().toStdString()});
    if (units_)
        entries.push_back({"Units", *units_ == Units::SI ? "SI" : "US"});
    const WriteOutcome written = SaveCalcFile(QFile::encodeName(*path).toStdString(), header_.toStdString(), entries);
    if (!written)
        dialogs::message(window_, MsgIcon::Warning,
                         fromStd(kCalcWriteErrorMessage)
                             + QStringLiteral("\n\"%1\" %2; it was left as it was.")
                                   .arg(QDir::toNativeSeparators(*path), QString::fromStdString(written.reason)));
}

void SavedInputs::load()
{
    const auto path = dialogs::openFile(window_, {loadTitle_, fileName_, kDataFilter, QString()});
    if (!path)
        return;
    if (rememberLast_)
        fileName_ = QFileInfo(*path).fileName();
    const CalcReadResult result =
        LoadCalcFile(QFile::encodeName(*path).toStdString(), header_.toStdString(), fields_.size());
    if (result.status == CalcReadStatus::InvalidFile) {
        dialogs::message(window_, MsgIcon::None, fromStd(kCalcInvalidFileMessage));
        return;
    }
    // All or nothing: a file that ends early fills no box, so that no window shows inputs of
    // two files side by side.
    if (result.status == CalcReadStatus::ReadError) {
        dialogs::message(window_, MsgIcon::Warning,
                         fromStd(kCalcReadErrorMessage)
                             + QStringLiteral("\n\"%1\" %2; nothing was loaded.")
                                   .arg(QDir::toNativeSeparators(*path), QString::fromStdString(result.detail)));
        return;
    }
    // A value longer than a box holds would be cut short without a word: the file is refused.
    constexpr std::size_t kLongestValue = 32767;  // what a text box holds
    for (std::size_t i = 0; i < result.fields.size() && i < fields_.size(); ++i)
        if (QString::fromStdString(result.fields[i].value.text).size() > static_cast<qsizetype>(kLongestValue)) {
            dialogs::message(window_, MsgIcon::Warning,
                             fromStd(kCalcReadErrorMessage)
                                 + QStringLiteral("\n\"%1\": the value of %2 is longer than the %3 characters a box "
                                                  "holds; nothing was loaded.")
                                       .arg(QDir::toNativeSeparators(*path), fields_[i].name,
                                            QLocale(QLocale::English).toString(static_cast<int>(kLongestValue))));
            return;
        }
    // A file of the other unit system: its numbers of a dimension are converted to this one's.
    const bool otherUnits = units_ && !result.units.empty() && result.units != (*units_ == Units::SI ? "SI" : "US");
    for (std::size_t i = 0; i < result.fields.size() && i < fields_.size(); ++i) {
        CalcValue value = result.fields[i].value;
        if (otherUnits && fields_[i].dimension && value.kind == CalcValue::Kind::Number) {
            const units::Dimension& d = *fields_[i].dimension;
            value.number = *units_ == Units::US ? units::ToUs(d, value.number) : units::ToSi(d, value.number);
            value.text = GeneralText(static_cast<float>(value.number));
        }
        fields_[i].restore(value);
    }
    if (afterLoad_)
        afterLoad_();
}

}  // namespace vantrel
