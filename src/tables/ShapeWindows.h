// The structural shape windows: SteelAng, Wbeams, stl_chan and Structural_Tubing.
#pragma once

namespace vantrel {

void registerShapeWindows();

}  // namespace vantrel
