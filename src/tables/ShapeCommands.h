// The Structural menu's shape commands: the values each sets before its window opens.
#pragma once

#include <QString>

namespace vantrel {

// Sets TableSection, TableTitle and ShapeMaterial (angles, I-beams, channels) or TubeMaterial
// and TubeShape (tubing) for the menu command of that object name.  Other names change nothing.
void prepareShapeCommand(const QString& menuObjectName);

}  // namespace vantrel
