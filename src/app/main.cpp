// Vantrel: a desktop engineering handbook.
#include "automation/ScriptRunner.h"
#include "framework/Batch.h"
#include "framework/AppIcon.h"
#include "framework/AppState.h"
#include "printing/PageSetup.h"
#include "printing/Report.h"
#include "shell/MainWindow.h"
#include "shell/Splash.h"
#include "app/registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct Options {
    const char* script = nullptr;
    const char* settings = nullptr;
};

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--script") == 0)
            o.script = argv[++i];
        else if (std::strcmp(argv[i], "--settings") == 0)
            o.settings = argv[++i];
    }
    return o;
}

bool readScript(const char* path, QStringList& lines)
{
    QFile file;
    const bool ok = std::strcmp(path, "-") == 0 ? file.open(stdin, QIODevice::ReadOnly)
                                                 : (file.setFileName(QString::fromLocal8Bit(path)),
                                                    file.open(QIODevice::ReadOnly));
    if (!ok)
        return false;
    const QString text = QString::fromUtf8(file.readAll());
    lines = text.split(QLatin1Char('\n'));
    return true;
}

// A batch run: one calculator window, unseen, computing a table of cases.
int runBatch(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString error;
    const auto request = vantrel::batch::parseArguments(arguments, &error);
    if (!request) {
        std::fprintf(stderr, "vantrel: %s\n%s", qPrintable(error), qPrintable(vantrel::batch::usage()));
        return 2;
    }
    // Nothing is shown: no screen is needed, and the screenless platform's notes on what it
    // cannot do are no news on standard error, which carries the run's own messages.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtDebugMsg || text.startsWith(QLatin1String("This plugin does not support"))
            || text.startsWith(QLatin1String("QStandardPaths:")))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    // A settings store of its own, thrown away at the end: a run changes no setting.
    QTemporaryDir scratch;
    vantrel::app().useSettingsFile(scratch.filePath(QStringLiteral("batch.ini")));
    vantrel::app().scriptMode = true;
    vantrel::registerToolWindows();
    return vantrel::batch::run(*request);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--batch") == 0)
            return runBatch(argc, argv);
    const Options options = parseOptions(argc, argv);
    if (options.script && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationDisplayName(QString());
    // The desktop entry's name, so that the desktop shows the program's icon for its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vantrel.Vantrel"));
    QApplication::setWindowIcon(vantrel::appIcon());

    vantrel::AppState& state = vantrel::app();
    state.scriptMode = options.script != nullptr;
    if (options.settings)
        state.useSettingsFile(QString::fromLocal8Bit(options.settings));

    QStringList lines;
    if (options.script && !readScript(options.script, lines)) {
        std::fprintf(stderr, "vantrel: cannot read the script %s\n", options.script);
        return 2;
    }

    vantrel::registerToolWindows();
    vantrel::installPrinting();
    vantrel::report::installReports();
    auto* mainWindow = new vantrel::MainWindow;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    mainWindow->startUp();
    if (!state.scriptMode) {
        vantrel::Splash splash(false);
        splash.exec();
    }
    mainWindow->show();

    std::unique_ptr<vantrel::ScriptRunner> runner;
    if (options.script) {
        runner = std::make_unique<vantrel::ScriptRunner>(lines, mainWindow);
        runner->start();
    }
    const int status = QApplication::exec();
    state.syncSettings();
    return status;
}
