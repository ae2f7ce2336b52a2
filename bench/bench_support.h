// What every benchmark program does before it measures: the offscreen platform, then the
// program as script mode sets it up (no questions asked), with the data files of the build's
// program folder and every window registered.
#pragma once

#include "app/registry.h"
#include "framework/AppState.h"

#include <QCoreApplication>
#include <QString>

namespace vantrel::bench {

// Before the QApplication is made.
inline void useOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

// After it is made.
inline void setUpProgram()
{
    app().scriptMode = true;
    app().setProgramPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    app().setDataPath(app().programPath());
    registerToolWindows();
}

}  // namespace vantrel::bench
