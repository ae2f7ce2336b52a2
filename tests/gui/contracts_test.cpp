// The names a window's code asks for are controls of that window: every box, caption, button
// and option that a window's source reaches by name (box("txt_L"), value(...), isChecked(...))
// exists once the window is open, in both unit systems.  A mistyped name would otherwise end the
// program on whichever branch first used it.
#include "app/registry.h"
#include "framework/AppState.h"
#include "framework/Windows.h"
#include "gui_test_support.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

struct Source {
    QString file;
    QStringList windows;  // a file may hold a window and the small windows it opens
    std::set<QString> names;
};

// The windows of src/tools and src/tables with the control names their code reaches by name.
std::vector<Source> windowSources()
{
    static const QRegularExpression windowName(
        QString::fromLatin1(R"re((?:ToolWindow\(\s*QStringLiteral\(\s*|kWindowName = )"([^"]+)")re"));
    static const QRegularExpression reached(QString::fromLatin1(
        R"re((?<![.\w>])(?:box|value|setValue|setValueAs|showResult|button|isChecked|caption|onEnter|refuse|placeFocus)\(\s*"([^"]+)")re"));
    std::vector<Source> out;
    for (const char* layer : {"tools", "tables"}) {
        QDirIterator it(QStringLiteral(VANTREL_SOURCE_DIR "/src/") + QLatin1String(layer), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            Source s{file.fileName(), {}, {}};
            // The window's name is written once, in its class (the header beside the source).
            QString named = text;
            QFile header(file.fileName().chopped(4) + QStringLiteral(".h"));
            if (header.open(QIODevice::ReadOnly))
                named += QString::fromUtf8(header.readAll());
            for (auto m = windowName.globalMatch(named); m.hasNext();)
                s.windows << m.next().captured(1);
            if (s.windows.isEmpty())
                continue;  // shared steps of several windows, helpers
            for (auto m = reached.globalMatch(text); m.hasNext();)
                s.names.insert(m.next().captured(1));
            out.push_back(std::move(s));
        }
    }
    return out;
}

TEST(Contracts, EveryNameAWindowReachesIsOneOfItsControls)
{
    const QStringList registered = vantrel::windows::names();
    const std::vector<Source> sources = windowSources();
    ASSERT_GT(sources.size(), 20u);
    int checked = 0;
    for (const Source& s : sources) {
        for (const char* units : {"US", "SI"}) {
            vantrel::app().setUnitSystem(QString::fromLatin1(units));
            QList<QPointer<QWidget>> open;
            for (const QString& window : s.windows)
                if (registered.contains(window))
                    if (QWidget* w = vantrel::windows::open(window))
                        open << w;
            if (open.isEmpty())
                continue;  // opens only from another window, or with a table named by its caller
            for (const QString& name : s.names) {
                bool found = false;
                for (const QPointer<QWidget>& w : open)
                    found = found || (w && w->findChild<QObject*>(name));
                EXPECT_TRUE(found) << s.windows.join(QLatin1Char('/')).toStdString() << " (" << units
                                   << ") has no control " << name.toStdString() << " that "
                                   << QDir(QStringLiteral(VANTREL_SOURCE_DIR)).relativeFilePath(s.file).toStdString()
                                   << " reaches";
            }
            ++checked;
            for (const QPointer<QWidget>& w : open)
                if (w)
                    w->close();
            QApplication::processEvents();
        }
    }
    EXPECT_GT(checked, 40);
}

const bool registered = (vantrel::registerToolWindows(), true);

}  // namespace

int main(int argc, char** argv)
{
    return vantrel::testing::runQuietly(argc, argv);
}
