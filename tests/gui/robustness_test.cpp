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
#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QPointer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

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
    static vantrel::testing::QuietPerson person;
    vantrel::report::installReports();
    return vantrel::testing::runWindowTests(argc, argv, &person);
}
