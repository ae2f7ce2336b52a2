// Every table command of the menus, in both unit systems, opens its file in the viewer with
// exactly the cells the file counts.
#include "core/helpfile.h"
#include "core/tablefile.h"
#include "framework/AppState.h"
#include "framework/Dialogs.h"
#include "framework/FlexGrid.h"
#include "framework/ToolWindow.h"
#include "framework/Windows.h"
#include "shell/MenuCatalogue.h"
#include "app/registry.h"
#include "gui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <set>

namespace {

// Tables whose values could not be sourced yet: their commands say the file is missing.
const std::set<std::string> kNotYetSourced = {
    "Nails_Common_Ring.dat", "Nails_Roofing_Ring.dat"};

struct Command {
    std::string menu, file, window;
    bool metric;
};

std::vector<Command> tableCommands()
{
    std::vector<Command> list;
    for (const vantrel::MenuEntry& e : vantrel::menuCatalogue()) {
        if (e.kind != vantrel::MenuKind::Table && e.kind != vantrel::MenuKind::TwoTable)
            continue;
        list.push_back({e.name, e.usFile, e.window, false});
        list.push_back({e.name, e.siFile, e.window, true});
    }
    return list;
}

void PrintTo(const Command& c, std::ostream* out) { *out << c.menu << " " << c.file; }

class TableCommand : public ::testing::TestWithParam<Command> {};

TEST_P(TableCommand, OpensItsFileWithEveryCountedCell)
{
    const Command& c = GetParam();
    const QString name = QString::fromStdString(c.file);
    vantrel::AppState& state = vantrel::app();
    const QString path = state.findDataFile(name);
    if (kNotYetSourced.count(c.file)) {
        EXPECT_TRUE(path.isEmpty()) << c.file << " is shipped now: take it off the list";
        return;
    }
    ASSERT_FALSE(path.isEmpty()) << c.menu << ": " << c.file << " is not shipped";
    const vantrel::TableFileResult file = vantrel::LoadTableFile(QFile::encodeName(path).toStdString());
    ASSERT_TRUE(file.ok()) << c.file << " " << file.error;

    state.setUnitSystem(c.metric ? QStringLiteral("SI") : QStringLiteral("US"));
    vantrel::windows::close(QString::fromStdString(c.window));
    QCoreApplication::processEvents();
    QWidget* w = vantrel::windows::open(QString::fromStdString(c.window), {.file = name});
    ASSERT_NE(w, nullptr) << c.file;
    auto* grid = w->findChild<vantrel::FlexGrid*>(QStringLiteral("Grid1"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->tableRows(), file.table.rows);
    EXPECT_EQ(grid->tableCols(), file.table.cols);
    EXPECT_EQ(grid->cellText(file.table.rows - 1, file.table.cols - 1).toStdString(),
              file.table.Cell(file.table.rows - 1, file.table.cols - 1));
    EXPECT_EQ(w->windowTitle().toStdString(), file.table.title + " ");
    // A table that fits on the screen opens whole, without scroll bars.
    QCoreApplication::processEvents();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (w->height() < area.height() - 40 && w->width() < area.width() - 16) {
        EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << c.file << " opens cut short";
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << c.file << " opens cut short";
    }
    w->close();
    QCoreApplication::processEvents();
}

// Every help topic that a window or a table command opens is in the help file.
TEST(HelpTopics, EveryWindowAndTableHasItsTopic)
{
    QFile file(QDir(vantrel::app().programPath()).filePath(QStringLiteral("vantrel.hlp")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    const auto topics = vantrel::help::Parse(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    for (const vantrel::MenuEntry& e : vantrel::menuCatalogue()) {
        if (e.helpTopic > 0) {
            EXPECT_TRUE(topics.count(e.helpTopic)) << e.name << " opens topic " << e.helpTopic;
        }
    }
    for (const QString& name : vantrel::windows::names()) {
        if (name.startsWith(QLatin1String("DISPLAY")))
            continue;  // the table viewers take the table command's topic
        QWidget* w = vantrel::windows::open(name);
        auto* tool = qobject_cast<vantrel::ToolWindow*>(w);
        ASSERT_NE(tool, nullptr) << name.toStdString();
        EXPECT_TRUE(topics.count(tool->helpTopic())) << name.toStdString() << " opens topic " << tool->helpTopic();
        w->close();
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, TableCommand, ::testing::ValuesIn(tableCommands()), [](const auto& info) {
    std::string n = info.param.menu + (info.param.metric ? "_SI" : "_US");
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

}  // namespace

int main(int argc, char** argv)
{
    vantrel::registerToolWindows();
    return vantrel::testing::runQuietly(argc, argv);
}
