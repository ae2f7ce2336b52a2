// The window kit as a person meets it: a result box's text selected with the mouse and copied
// from its context menu, and Copy Results as tab-separated values.
#include "app/registry.h"
#include "framework/Form.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "shell/DataPathDialog.h"
#include "shell/MainWindow.h"
#include "gui_test_support.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QFile>
#include <QPushButton>
#include <QMenuBar>
#include <QToolButton>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <QRegularExpression>

namespace {

vantrel::testing::QuietPerson thePerson;  // answers every message, records its text

void mouse(QWidget* w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Power and Torque with 1200 in-lb at 1750 rpm: 33.32 hp in the result.
QWidget* computedPowerWindow()
{
    QWidget* w = vantrel::windows::open(QStringLiteral("HP_TORQUE"));
    QApplication::setActiveWindow(w);
    w->findChild<QLineEdit*>(QStringLiteral("TORQUE"))->setText(QStringLiteral("1200"));
    auto* rpm = w->findChild<QLineEdit*>(QStringLiteral("RPM"));
    rpm->setText(QStringLiteral("1750"));
    rpm->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(rpm, &enter);
    return w;
}

// Right-clicks the box and chooses the context menu's first entry, Copy.
void copyFromContextMenu(QLineEdit* box)
{
    QApplication::clipboard()->clear();
    mouse(box, QEvent::MouseButtonPress, Qt::RightButton, QPoint(4, 4));
    QContextMenuEvent context(QContextMenuEvent::Mouse, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &context);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    menu->actions().first()->trigger();
    menu->close();
    QApplication::processEvents();
}

// A window of the kit with one editable list row and one box.
class ListWindow : public vantrel::ToolWindow {
public:
    ListWindow() : ToolWindow(QStringLiteral("list_window"), QStringLiteral("Lists"), {})
    {
        vantrel::Form form(this);
        form.add(vantrel::ListRow{.box = "cmb_teeth", .label = "lbl_teeth", .us = "Teeth", .editable = true,
                                  .initial = 1, .clearTo = 0, .save = "Teeth"},
                 {QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("18")});
        form.add({.box = "txt_n", .label = "lbl_n", .us = "N"});
        onEnter("cmb_teeth", [this] { ++steps; });
        finish({form.grid()}, {});
    }
    int steps = 0;
};

TEST(UnitColumn, CaptionBoxUnitAndCopyResultsKeepsTheUnit)
{
    class Window : public vantrel::ToolWindow {
    public:
        Window() : ToolWindow(QStringLiteral("unit_column"), QStringLiteral("Units"), {})
        {
            vantrel::Form form(this);
            form.setUnitColumn(true);
            form.add({.box = "txt_L", .label = "lbl_L", .us = "Shaft Length (in)", .usDefault = "30"});
            form.add({.box = "txt_n", .label = "lbl_n", .us = "Count", .usDefault = "4"});
            finish({form.grid()}, {});
        }
    } w;
    w.show();
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lbl_L"))->text(), QStringLiteral("Shaft Length"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lbl_L_unit"))->text(), QStringLiteral("in"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lbl_n"))->text(), QStringLiteral("Count"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lbl_n_unit")), nullptr);
    w.copyResults();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Units\nShaft Length = 30 in\nCount = 4\n"));
}

TEST(ListRow, EnterRunsTheStepClearChoosesItsEntry)
{
    ListWindow w;
    w.show();
    QComboBox* list = w.list("cmb_teeth");
    EXPECT_EQ(list->currentText(), QStringLiteral("12"));
    EXPECT_EQ(w.findChild<QComboBox*>(QStringLiteral("cmb_teeth")), list);
    // Enter in the typed text, and Enter given to the list itself.
    list->setCurrentText(QStringLiteral("40"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(list->lineEdit(), &enter);
    EXPECT_EQ(w.steps, 1);
    QApplication::sendEvent(list, &enter);
    EXPECT_EQ(w.steps, 2);
    w.clearFields();
    EXPECT_EQ(list->currentText(), QStringLiteral("9"));
}

TEST(ResultBox, TabbingThroughLeavesNoTextSelected)
{
    QWidget* w = computedPowerWindow();
    for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            continue;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_FALSE(box->hasFocus()) << box->objectName().toStdString();
        EXPECT_FALSE(box->hasSelectedText()) << box->objectName().toStdString();
    }
    w->close();
}

TEST(ResultBox, CopiesTheMouseSelectionOrTheWholeValue)
{
    // Torsion with a 2 in shaft: J = 1.571 in4 in a result box.
    QWidget* w = vantrel::windows::open(QStringLiteral("torsion"));
    QApplication::setActiveWindow(w);
    auto* d = w->findChild<QLineEdit*>(QStringLiteral("txt_d"));
    d->setText(QStringLiteral("2"));
    d->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d, &enter);
    auto* j = w->findChild<QLineEdit*>(QStringLiteral("txt_J"));
    ASSERT_EQ(j->text(), QStringLiteral("1.571"));
    // A plain click gives the focus on, and Copy takes the whole value.
    mouse(j, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(2, 2));
    mouse(j, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
    EXPECT_FALSE(j->hasFocus());
    copyFromContextMenu(j);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.571"));
    // A part selected with the mouse is what Copy takes, although the right button's press
    // passed the focus on again.
    j->setSelection(0, 3);
    mouse(j, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(2, 2));
    copyFromContextMenu(j);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("1.5"));
    w->close();
    QApplication::processEvents();
}

TEST(CopyResults, TabSeparatedQuantityValueUnit)
{
    QWidget* w = computedPowerWindow();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::sendEvent(w->findChild<QLineEdit*>(QStringLiteral("TORQUE")), &copy);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(QString::fromUtf8(data->data(QStringLiteral("text/tab-separated-values"))),
              QStringLiteral("Quantity\tValue\tUnit\nTorque\t1200\tin-lb\nRPM\t1750\t\nPower\t33.32\thp\n"));
    w->close();
    QApplication::processEvents();
}

TEST(InputBox, TextThatIsNotANumberIsMarkedUntilCorrected)
{
    QWidget* w = vantrel::windows::open(QStringLiteral("linshaft"));
    auto* length = w->findChild<QLineEdit*>(QStringLiteral("txt_L"));
    const struct {
        const char* text;
        bool marked;
    } cases[] = {{"abc", true}, {"12", false}, {"1e39", true}, {"", false}, {"1,200.5", false}, {"-", true}};
    for (const auto& c : cases) {
        length->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(length->toolTip(), c.marked ? QStringLiteral("read as 0") : QString()) << c.text;
        EXPECT_EQ(!length->styleSheet().isEmpty(), c.marked) << c.text;
    }
    // Result boxes are never marked.
    auto* j = w->findChild<QLineEdit*>(QStringLiteral("txt_J"));
    j->setText(QStringLiteral("."));
    EXPECT_TRUE(j->toolTip().isEmpty());
    w->close();
    QApplication::processEvents();
}

// At a 14-point font the whole menu bar shows, with the tool finder; no menu hides behind the
// overflow button.
TEST(MainWindow, WholeMenuBarShowsAtALargeFont)
{
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(14);
    QApplication::setFont(large);
    {
        vantrel::MainWindow main;
        main.resetGeometry();
        main.show();
        QApplication::processEvents();
        auto* overflow = main.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        EXPECT_TRUE(!overflow || !overflow->isVisible());
        auto* finder = main.findChild<QLineEdit*>(QStringLiteral("txt_find_tool"));
        ASSERT_NE(finder, nullptr);
        EXPECT_TRUE(finder->isVisible());
        EXPECT_GE(main.width(), main.menuBar()->sizeHint().width());
    }
    QApplication::setFont(before);
}

// Every command of every menu has an access key, none shared with a sibling, unless its menu
// has more entries than its captions have letters and digits (then as many as there are).
TEST(MainWindow, EveryMenuEntryHasItsOwnAccessKey)
{
    vantrel::MainWindow main;
    main.show();
    QApplication::processEvents();
    std::function<void(QMenu*)> check = [&](QMenu* menu) {
        emit menu->aboutToShow();  // menus are filled when first opened
        std::map<QChar, QString> keys;
        std::set<QChar> letters;
        int entries = 0;
        QStringList missing;
        for (QAction* a : menu->actions()) {
            const QString text = a->text();
            if (a->isSeparator() || !a->isVisible() || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z0-9]"))))
                continue;
            ++entries;
            for (QChar c : text)
                if (c.isLetterOrNumber())
                    letters.insert(c.toLower());
            qsizetype at = -1;
            for (qsizetype i = 0; i + 1 < text.size(); ++i) {
                if (text[i] == QLatin1Char('&')) {
                    if (text[i + 1] == QLatin1Char('&')) {
                        ++i;
                        continue;
                    }
                    at = i + 1;
                    break;
                }
            }
            if (at < 0)
                missing << text;
            if (at >= 0) {
                const QChar key = text[at].toLower();
                EXPECT_FALSE(keys.count(key)) << menu->title().toStdString() << ": " << text.toStdString() << " and "
                                              << keys[key].toStdString() << " share " << QString(key).toStdString();
                keys[key] = text;
            }
            if (a->menu())
                check(a->menu());
        }
        EXPECT_EQ(static_cast<int>(keys.size()), std::min<int>(entries, static_cast<int>(letters.size())))
            << menu->title().toStdString() << ": no access key for " << missing.join(QStringLiteral(", ")).toStdString();
    };
    for (QAction* top : main.menuBar()->actions())
        if (top->menu())
            check(top->menu());
}

// A data folder chosen while the settings cannot be written is said to hold for this run only.
TEST(DataPath, AReadOnlySettingsStoreIsSaidOnce)
{
    vantrel::testing::QuietPerson* person = &thePerson;
    vantrel::app().useSettingsFile(QStringLiteral("/proc/vantrel-no-such-folder/settings.ini"));
    for (int i = 0; i < 2; ++i) {
        person->messages.clear();
        vantrel::DataPathDialog dialog(nullptr);
        QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
        EXPECT_EQ(person->messages.size(), i == 0 ? 1 : 0);
        if (i == 0 && !person->messages.isEmpty()) {
            EXPECT_TRUE(person->messages[0].startsWith(QStringLiteral("The settings cannot be saved")));
        }
    }
}

// The tool finder's list shows its entries whole; a search that finds nothing says so.
TEST(MainWindow, ToolFinderListIsAsWideAsItsEntries)
{
    vantrel::MainWindow main;
    main.show();
    QApplication::processEvents();
    auto* finder = main.findChild<QLineEdit*>(QStringLiteral("txt_find_tool"));
    ASSERT_NE(finder, nullptr);
    finder->setFocus();
    for (const QString& typed : {QStringLiteral("pipe")}) {
        finder->setText(typed);
        emit finder->textEdited(typed);
        QApplication::processEvents();
        QAbstractItemView* popup = finder->completer()->popup();
        ASSERT_TRUE(popup->isVisible());
        ASSERT_GT(popup->model()->rowCount(), 1);
        for (int r = 0; r < popup->model()->rowCount(); ++r) {
            const QString row = popup->model()->index(r, 0).data().toString();
            EXPECT_LE(popup->fontMetrics().horizontalAdvance(row), popup->viewport()->width()) << row.toStdString();
        }
        EXPECT_TRUE(finder->toolTip().isEmpty());
        popup->hide();
    }
    finder->setText(QStringLiteral("zzqx"));
    emit finder->textEdited(QStringLiteral("zzqx"));
    QApplication::processEvents();
    EXPECT_EQ(finder->toolTip(), QStringLiteral("No tool matches \"zzqx\""));
    EXPECT_FALSE(finder->completer()->popup()->isVisible());
}

// A menu is filled when first opened; a command of the other unit system leaves it and comes
// back in its place when the units change.
TEST(MainWindow, UnitCommandsLeaveTheirMenuAndComeBackInPlace)
{
    QTemporaryDir dir;
    vantrel::app().useSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
    vantrel::MainWindow main;
    main.switchUnits(QStringLiteral("US"));
    auto* structural = main.menuBar()->findChild<QMenu*>(QStringLiteral("Structural"));
    ASSERT_NE(structural, nullptr);
    emit structural->aboutToShow();
    auto* aluminum = main.findChild<QMenu*>(QStringLiteral("Aluminum"));
    ASSERT_NE(aluminum, nullptr);
    emit aluminum->aboutToShow();
    const auto names = [aluminum] {
        QStringList list;
        for (QAction* a : aluminum->actions())
            list << a->objectName();
        return list.join(QLatin1Char(' '));
    };
    const QString us = QStringLiteral("AlumAngles AlumUnequalAngles AlumChannels AlumStandardChannels AlumAssocBeams "
                                      "AlumTubing alum_square_tubing");
    EXPECT_EQ(names(), us);
    main.switchUnits(QStringLiteral("SI"));
    EXPECT_EQ(names(), QStringLiteral("AlumAngles AlumUnequalAngles AlumStandardChannels AlumStandardBeams "
                                      "AlumTubing alum_square_tubing"));
    main.switchUnits(QStringLiteral("US"));
    EXPECT_EQ(names(), us);
    for (QAction* a : aluminum->actions())
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    vantrel::registerToolWindows();
    return vantrel::testing::runWindowTests(argc, argv, &thePerson);
}

// The V-belt combination list draws its speed and diameters under the heading's words: the
// second and third runs of ink of a line start where "Driver PD" and "Driven PD" start.
TEST(VBeltList, ColumnsStandUnderTheirHeading)
{
    QWidget* w = vantrel::windows::open(QStringLiteral("V_BELT"));
    ASSERT_TRUE(w);
    w->show();
    auto* rpm = w->findChild<QLineEdit*>(QStringLiteral("TXT_DRIVEN_RPM"));
    rpm->setText(QStringLiteral("900"));
    rpm->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(rpm, &enter);
    QApplication::processEvents();
    auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
    auto* heading = w->findChild<QLabel*>(QStringLiteral("Text1"));
    ASSERT_TRUE(list && heading);
    ASSERT_GT(list->count(), 1);
    // The window's picture on its own background (the grab leaves unpainted parts clear).
    const QImage grabbed = w->grab().toImage();
    QImage shot(grabbed.size(), QImage::Format_RGB32);
    shot.setDevicePixelRatio(grabbed.devicePixelRatio());
    shot.fill(w->palette().color(QPalette::Window));
    {
        QPainter painter(&shot);
        painter.drawImage(QPoint(0, 0), grabbed);
    }
    const qreal dpr = shot.devicePixelRatio();
    // The x (in window pixels) where each run of ink begins in a strip; a gap wider than two
    // blanks ends a run.
    const auto runs = [&](QRect strip) {
        strip = QRect(strip.topLeft() * dpr, strip.size() * dpr);
        const QRgb paper = shot.pixel(strip.right() - 2, strip.center().y());
        const int gap = static_cast<int>(2 * QFontMetrics(list->font()).horizontalAdvance(QLatin1Char(' ')) * dpr);
        std::vector<int> starts;
        int lastInk = -1000;
        for (int x = strip.left(); x < strip.right(); ++x) {
            bool ink = false;
            for (int y = strip.top(); y <= strip.bottom() && !ink; ++y)
                ink = qGray(shot.pixel(x, y)) < qGray(paper) - 80 || qGray(shot.pixel(x, y)) > qGray(paper) + 80;
            if (ink) {
                if (x - lastInk > gap)
                    starts.push_back(static_cast<int>(x / dpr));
                lastInk = x;
            }
        }
        return starts;
    };
    const QRect head(heading->mapTo(w, QPoint(0, 0)), heading->size());
    const QRect item = list->visualRect(list->indexAt(QPoint(2, 2)));  // the first line in view
    const QRect line(list->viewport()->mapTo(w, item.topLeft()), QSize(list->viewport()->width(), item.height()));
    const std::vector<int> h = runs(head), l = runs(line);
    ASSERT_EQ(h.size(), 3u);
    ASSERT_EQ(l.size(), 3u) << list->indexAt(QPoint(2, 2)).data().toString().toStdString();
    EXPECT_NEAR(l[1], h[1], 2);
    EXPECT_NEAR(l[2], h[2], 2);
    w->close();
}

// A saved value longer than a box holds (32,767 characters) is not cut short without a word: the
// load is refused with the file and the field named, and the boxes keep what they held.
TEST(SavedInputs, AValueLongerThanABoxHoldsRefusesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.dta"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ROD BUCKLING\r\nButton, 5 \r\nGeometry Factor,1.5\r\nRod Diameter," + QByteArray(40000, '7') +
                   "\r\nStroke Length,48\r\nElastic Modulus,29000000\r\nSafety Factor,4\r\n");
    }
    QWidget* w = vantrel::windows::open(QStringLiteral("Rod_Buckling_Calc"));
    ASSERT_TRUE(w);
    auto* dia = w->findChild<QLineEdit*>(QStringLiteral("txt_dia"));
    dia->setText(QStringLiteral("2"));
    vantrel::testing::ScriptedPerson person;
    person.outcomes = {path};
    vantrel::dialogs::setStandIn(&person);
    w->findChild<QPushButton*>(QStringLiteral("btn_load"))->click();
    vantrel::dialogs::setStandIn(&thePerson);
    EXPECT_EQ(dia->text(), QStringLiteral("2"));
    ASSERT_FALSE(person.messages.isEmpty());
    EXPECT_TRUE(person.messages.last().contains(QStringLiteral("longer than the 32,767 characters")))
        << person.messages.last().toStdString();
    EXPECT_TRUE(person.messages.last().contains(QStringLiteral("long.dta")));
    EXPECT_TRUE(person.messages.last().contains(QStringLiteral("Rod Diameter")));
    w->close();
}
