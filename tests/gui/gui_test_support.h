// What the in-process window tests share: a person who answers every question quietly, and
// the start of a test program on the offscreen platform.
#pragma once

#include "framework/AppState.h"
#include "framework/Dialogs.h"

#include <QApplication>
#include <QList>
#include <QPalette>
#include <QStringList>
#include <gtest/gtest.h>

namespace vantrel::testing {

// Answers every message with OK (No to questions), cancels every dialog, records the texts.
class QuietPerson : public DialogStandIn {
public:
    MsgAnswer message(MsgIcon, const QString&, const QString& text, MsgButtons buttons) override
    {
        messages << text;
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No : MsgAnswer::Ok;
    }
    std::optional<QString> dialog(DialogKind, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    void help(int) override {}
    QStringList messages;
};

// Answers dialogs as a script does: with the outcomes queued, in order (cancel when none is
// left), and records every dialog asked for.
class ScriptedPerson : public QuietPerson {
public:
    struct Request {
        DialogKind kind;
        QString title, proposed;
    };
    std::optional<QString> dialog(DialogKind kind, const QString& title, const QString& proposed, const QString&) override
    {
        requests.push_back({kind, title, proposed});
        if (outcomes.isEmpty())
            return std::nullopt;
        return outcomes.takeFirst();
    }
    QList<Request> requests;
    QStringList outcomes;
};

// Runs the tests with the program folder (where the data files are) as data folder, or the
// folder given.
// A dark colour scheme, as a desktop's dark theme sets it.
inline QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x33));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    p.setColor(QPalette::ButtonText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xd8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

inline int runWindowTests(int argc, char** argv, QuietPerson* person, const QString& dataPath = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    app().scriptMode = true;
    app().setProgramPath(QCoreApplication::applicationDirPath());
    app().setDataPath(dataPath.isEmpty() ? QCoreApplication::applicationDirPath() : dataPath);
    if (person)
        dialogs::setStandIn(person);
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    dialogs::setStandIn(nullptr);
    return status;
}

// The tests of windows that only need every question answered quietly.
inline int runQuietly(int argc, char** argv)
{
    static QuietPerson person;
    return runWindowTests(argc, argv, &person);
}

}  // namespace vantrel::testing
