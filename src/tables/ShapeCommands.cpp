#include "tables/ShapeCommands.h"

#include "framework/AppState.h"

#include <QCoreApplication>

namespace vantrel {

namespace {

struct ShapeCommand {
    const char* menu;     // the menu object's name
    const char* section;  // TableSection, or nullptr for tubing
    const char* title;    // TableTitle
    const char* material; // ShapeMaterial (angles) or TubeMaterial (tubing); nullptr: unchanged
    const char* tubeShape;
};

// The sections and titles are the same in both unit systems; only the file differs.
constexpr ShapeCommand kCommands[] = {
    {"AlumAngles", "[ALUMINUM EQUAL ANGLES]", "Aluminum Equal Angles", "Aluminum", nullptr},
    {"AlumUnequalAngles", "[ALUMINUM UNEQUAL ANGLES]", "Aluminum Unequal Angles", "Aluminum", nullptr},
    {"AlumChannels", "[ALUMINUM ASSOCIATION CHANNELS]", "Aluminum Association Channels", nullptr, nullptr},
    {"AlumStandardChannels", "[ALUMINUM STANDARD CHANNELS]", "Aluminum Standard Channels", nullptr, nullptr},
    {"AlumAssocBeams", "[ALUMINUM ASSOCIATION I-BEAMS]", "Aluminum Association I-Beams", nullptr, nullptr},
    {"AlumStandardBeams", "[ALUMINUM STANDARD W-BEAMS]", "Aluminum Standard W-Beams", nullptr, nullptr},
    {"AlumTubing", nullptr, nullptr, "Aluminum", "Rectangular"},
    {"alum_square_tubing", nullptr, nullptr, "Aluminum", "Square"},
    {"SteelAngles", "[STEEL EQUAL ANGLES]", "Steel Equal Angles", "Steel", nullptr},
    {"SteelUnequalAngles", "[STEEL UNEQUAL ANGLES]", "Steel Unequal Angles", "Steel", nullptr},
    {"SteelChannels", "[STEEL CHANNELS]", "Steel Channels", nullptr, nullptr},
    {"SteelS", "[STEEL S-BEAMS]", "Steel S-Beams", nullptr, nullptr},
    {"SteelW", "[STEEL W-BEAMS]", "Steel W-Beams", nullptr, nullptr},
    {"SteelTubing", nullptr, nullptr, "Steel", "Rectangular"},
    {"steel_square_tubing", nullptr, nullptr, "Steel", "Square"},
};

}  // namespace

void prepareShapeCommand(const QString& menuObjectName)
{
    for (const ShapeCommand& c : kCommands) {
        if (menuObjectName != QLatin1String(c.menu))
            continue;
        if (c.section) {
            app().tableSection = QString::fromLatin1(c.section);
            app().tableTitle = QString::fromLatin1(c.title);
            if (c.material)
                app().shapeMaterial = QString::fromLatin1(c.material);
        } else {
            // Pending window events run before the tubing values are set.
            QCoreApplication::processEvents();
            app().tubeMaterial = QString::fromLatin1(c.material);
            app().tubeShape = QString::fromLatin1(c.tubeShape);
        }
        return;
    }
}

}  // namespace vantrel
