#include "tables/ShapeWindows.h"

#include "framework/Windows.h"
#include "tables/BeamWindow.h"
#include "tables/ChannelWindow.h"
#include "tables/SteelAngWindow.h"
#include "tables/TubingWindow.h"

namespace vantrel {

void registerShapeWindows()
{
    windows::add(QStringLiteral("SteelAng"), [] { return new SteelAngWindow; });
    windows::add(QStringLiteral("Wbeams"), [] { return new BeamWindow; });
    windows::add(QStringLiteral("stl_chan"), [] { return new ChannelWindow; });
    windows::add(QStringLiteral("Structural_Tubing"), [] { return new TubingWindow; });
}

}  // namespace vantrel
