// Every tool window takes hostile text in every box and every button press without crashing,
// hanging or showing garbage: each box ends either empty or with text the number rules accept
// or the person typed.  A calculator window then writes its calculation report of what it
// shows, hostile text and all: a PDF of one or two pages.
#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "app/registry.h"
#include "printing/Report.h"
#include "automation/Input.h"
#include "gui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>
#include <cmath>

namespace {

vantrel::testing::QuietPerson& quiet()
{
    static vantrel::testing::QuietPerson person;
    return person;
}

const QStringList kHostile = {QString(), QStringLiteral("-"), QStringLiteral("."),
                              QStringLiteral("1e39"), QStringLiteral("-1"), QStringLiteral("0"),
                              QStringLiteral("abc"), QStringLiteral("1e-45"),
                              QStringLiteral("-3.4e38"), QString(5000, QLatin1Char('9'))};

bool isGarbage(const QString& text)
{
    for (const char* bad : {"nan", "inf", "NaN", "INF", "1.#"})
        if (text.contains(QLatin1String(bad)))
            return true;
    return false;
}

// The report of a window that offers one (Report... enabled), written to memory.
void writeReport(QWidget* window)
{
    auto* tool = qobject_cast<vantrel::ToolWindow*>(window);
    if (!tool)
        return;
    const auto actions = tool->actions();
    const bool offered = std::any_of(actions.begin(), actions.end(), [](const QAction* a) {
        return a->text() == QLatin1String("Report...") && a->isEnabled();
    });
    if (!offered)
        return;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    int pages = 0;
    EXPECT_TRUE(vantrel::report::writePdf(pdf, vantrel::report::gather(*tool), &pages)) << window->objectName().toStdString();
    EXPECT_TRUE(pdf.data().startsWith("%PDF")) << window->objectName().toStdString();
    EXPECT_GE(pages, 1) << window->objectName().toStdString();
    EXPECT_LE(pages, 2) << window->objectName().toStdString() << ": a report of one or two pages";
}

struct Case {
    QString window, units;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.window.toStdString() << " " << c.units.toStdString(); }

class Robustness : public ::testing::TestWithParam<Case> {};

TEST_P(Robustness, HostileTextInEveryBoxAndEveryButton)
{
    const QString& window = GetParam().window;
    const QString& units = GetParam().units;
    vantrel::app().setUnitSystem(units);
    for (const QString& hostile : kHostile) {
        // The table viewers open with a table of their kind, as their commands give them.
        vantrel::OpenArgs args;
        if (window == QLatin1String("DISPLAY"))
            args.file = QStringLiteral("Frac_Dec.dat");
        else if (window == QLatin1String("DISPLAY2"))
            args.file = QStringLiteral("ACMOTORS.dat");
        QPointer<QWidget> w = vantrel::windows::open(window, args);
        if (!w)
            GTEST_SKIP() << window.toStdString() << " opens only with a table named by its caller";
        const auto boxes = w->findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes) {
            if (!box->isReadOnly() && box->isEnabled())
                box->setText(hostile);
        }
        for (QLineEdit* box : boxes) {
            if (!w)
                break;
            box->setFocus();
            vantrel::input::keyClick(box, Qt::Key_Return);
            QApplication::processEvents();
        }
        if (!w)
            continue;
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!w)
                break;
            if (button->property("vantrelRole").toString() == QLatin1String("Exit") || button->text() == QLatin1String("Exit"))
                continue;  // the button that closes the window, found by its role
            if (button->isEnabled())
                vantrel::input::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
        }
        if (!w)
            continue;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            EXPECT_FALSE(isGarbage(box->text()))
                << window.toStdString() << " " << box->objectName().toStdString() << " shows "
                << box->text().toStdString() << " after " << hostile.left(12).toStdString();
        if (hostile == kHostile.back())
            writeReport(w);
        w->close();
        QApplication::processEvents();
    }
}

// Every window with Save and Load gives back, through a real file, what it saved.  Every input
// is changed to a scribble before each Load; a Load of the first file and a Save, twice over,
// must write the same values both times (numbers equal to single precision), and no line may
// keep the scribble where the file held something else (a field the Load lost).  Results that a
// file holds may differ from the first file's once the window has calculated them anew.
TEST_P(Robustness, SaveThenLoadGivesBackTheInputs)
{
    const QString& window = GetParam().window;
    vantrel::app().setUnitSystem(GetParam().units);
    QPointer<QWidget> w = vantrel::windows::open(window, {});
    if (!w)
        GTEST_SKIP() << window.toStdString() << " opens only with a table named by its caller";
    QAbstractButton *save = nullptr, *load = nullptr;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->property("vantrelRole").toString() == QLatin1String("Save"))
            save = b;
        if (b->property("vantrelRole").toString() == QLatin1String("Load"))
            load = b;
    }
    if (!save || !load || !save->isEnabled() || !load->isEnabled())
        GTEST_SKIP() << window.toStdString() << " has no Save and Load";
    const auto inputs = [&w] {
        std::vector<QLineEdit*> boxes;
        for (QLineEdit* box : w->findChildren<QLineEdit*>())
            if (!box->isReadOnly() && box->isEnabled() && !qobject_cast<QComboBox*>(box->parentWidget()))
                boxes.push_back(box);
        return boxes;
    };
    // Inputs of its own: a tenth more than the defaults.
    for (QLineEdit* box : inputs()) {
        bool number = false;
        const double v = box->text().toDouble(&number);
        if (number && v != 0)
            box->setText(QString::number(v * 1.1, 'g', 6));
    }
    QApplication::processEvents();
    QTemporaryDir dir;
    vantrel::testing::ScriptedPerson person;
    vantrel::dialogs::setStandIn(&person);
    const QString scribble = QStringLiteral("7.125");
    const auto saveAs = [&](const QString& name) {
        person.outcomes = {dir.filePath(name)};
        vantrel::input::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"))
                                              : QStringList();
    };
    const auto scribbleAndLoad = [&](const QString& name) {
        for (QLineEdit* box : inputs())
            box->setText(scribble);
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (c->count() > 1 && c->isEnabled())
                c->setCurrentIndex((c->currentIndex() + 1) % c->count());
        person.outcomes = {dir.filePath(name)};
        vantrel::input::mouseClick(load, Qt::LeftButton);
        QApplication::processEvents();
    };
    const QStringList first = saveAs(QStringLiteral("first.dta"));
    ASSERT_FALSE(first.isEmpty()) << window.toStdString() << ": nothing saved";
    scribbleAndLoad(QStringLiteral("first.dta"));
    ASSERT_TRUE(w) << window.toStdString();
    const QStringList second = saveAs(QStringLiteral("second.dta"));
    scribbleAndLoad(QStringLiteral("second.dta"));
    ASSERT_TRUE(w) << window.toStdString();
    const QStringList third = saveAs(QStringLiteral("third.dta"));
    vantrel::dialogs::setStandIn(&quiet());
    const auto value = [](const QString& line) { return line.mid(line.lastIndexOf(QLatin1Char(',')) + 1).trimmed(); };
    ASSERT_EQ(first.size(), second.size()) << window.toStdString();
    ASSERT_EQ(second.size(), third.size()) << window.toStdString();
    for (qsizetype i = 0; i < first.size(); ++i) {
        EXPECT_FALSE(value(second[i]) == scribble && value(first[i]) != scribble)
            << window.toStdString() << ": <" << first[i].toStdString() << "> was not loaded";
        if (second[i] == third[i])
            continue;
        // The same number written another way ("1.4375e+07", "14375000") is the same value.
        bool n1 = false, n2 = false;
        const double v1 = value(second[i]).toDouble(&n1), v2 = value(third[i]).toDouble(&n2);
        EXPECT_TRUE(n1 && n2 && std::abs(v1 - v2) <= 1e-6 * std::max(std::abs(v1), std::abs(v2)))
            << window.toStdString() << ": saved <" << second[i].toStdString() << ">, after a load <"
            << third[i].toStdString() << ">; messages: " << person.messages.join(QLatin1String(" | ")).toStdString();
    }
    w->close();
    QApplication::processEvents();
}

// A window deleted while it is shown (as a closing program or a test does) gets no signal of its
// own controls once its fields are gone.
TEST(WindowLifetime, EveryWindowCanBeShownAndDeleted)
{
    for (const char* units : {"US", "SI"}) {
        vantrel::app().setUnitSystem(QString::fromLatin1(units));
        for (const QString& name : vantrel::windows::names()) {
            QPointer<QWidget> w = vantrel::windows::open(name);
            if (!w)
                continue;
            w->show();
            QApplication::processEvents();
            delete w.data();
            QApplication::processEvents();
            EXPECT_TRUE(w.isNull()) << name.toStdString();
        }
    }
}

std::vector<Case> allWindows()
{
    std::vector<Case> list;
    for (const QString& name : vantrel::windows::names())
        for (const char* units : {"US", "SI"})
            list.push_back({name, QString::fromLatin1(units)});
    return list;
}

// Registration must happen before the parameters are generated.
const bool registered = (vantrel::registerToolWindows(), true);

INSTANTIATE_TEST_SUITE_P(AllTools, Robustness, ::testing::ValuesIn(allWindows()),
                         [](const auto& info) {
                             return info.param.window.toStdString() + "_" + info.param.units.toStdString();
                         });

}  // namespace

int main(int argc, char** argv)
{
    vantrel::report::installReports();
    return vantrel::testing::runWindowTests(argc, argv, &quiet());
}
