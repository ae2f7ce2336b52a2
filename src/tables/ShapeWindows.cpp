#include "tables/ShapeWindows.h"

#include "framework/Windows.h"
#include "tables/ListedShapeWindow.h"
#include "tables/SteelAngWindow.h"
#include "tables/TubingWindow.h"

namespace vantrel {

void registerShapeWindows()
{
    windows::add(QStringLiteral("SteelAng"), [] { return new SteelAngWindow; });
    windows::add(QStringLiteral("Wbeams"), makeBeamWindow);
    windows::add(QStringLiteral("stl_chan"), makeChannelWindow);
    windows::add(QStringLiteral("Structural_Tubing"), [] { return new TubingWindow; });
}

}  // namespace vantrel
