// Every window of the program, one row each: its object name, its help topic and how it is
// made.  The main window enables a menu command exactly when its window has a row here.
#include "app/registry.h"

#include "framework/Windows.h"
#include "tables/ConversionFactorsWindow.h"
#include "tables/ListedShapeWindow.h"
#include "tables/PeriodicChartWindow.h"
#include "tables/PipeDataWindow.h"
#include "tables/Sched40Window.h"
#include "tables/ScrewThreadsWindow.h"
#include "tables/SheetMetalWindow.h"
#include "tables/SteelAngWindow.h"
#include "tables/TableViewer.h"
// Electrical calculators.
#include "tools/electrical/AcPowerWindow.h"
#include "tools/electrical/CircuitWindows.h"
#include "tools/electrical/InductorWindow.h"
#include "tools/electrical/OhmsLawWindow.h"
#include "tools/electrical/ReferenceWindows.h"
#include "tools/electrical/ResistorWindow.h"
#include "tools/electrical/VoltageDropWindow.h"
// (end of electrical calculators)
#include "tools/fluids/BlowerWindow.h"
#include "tools/fluids/FanLawWindow.h"
#include "tools/fluids/FluidFlowWindow.h"
#include "tools/fluids/CylinderWindow.h"
#include "tools/fluids/OrificeWindow.h"
#include "tools/fluids/PipePressureWindow.h"
#include "tools/fluids/Psychro2Window.h"
#include "tools/fluids/PsychroWindow.h"
#include "tools/fluids/RodBucklingWindow.h"
#include "tools/mechanical/ConveyorWindow.h"
#include "tools/mechanical/CriticalSpeedWindow.h"
#include "tools/mechanical/FastenerWindow.h"
#include "tools/mechanical/GearWindow.h"
#include "tools/mechanical/LineshaftWindow.h"
#include "tools/mechanical/PowerTorqueWindow.h"
#include "tools/mechanical/ShearKeyWindow.h"
#include "tools/mechanical/SprocketWindow.h"
#include "tools/mechanical/TorsionWindow.h"
#include "tools/mechanical/VBeltWindow.h"
#include "tools/structural/AreasWindow.h"
#include "tools/structural/BeamCalcWindow.h"
#include "tools/structural/BeamsWindow.h"
#include "tools/structural/ColumnsWindow.h"
#include "tools/structural/MomentWindow.h"
#include "tools/structural/PlateWindow.h"
#include "tools/structural/SectionPropertiesWindow.h"
#include "tools/structural/TriangleWindow.h"
#include "tools/structural/TubingWindow.h"
#include "tools/structural/VolumesWindow.h"
// HVAC: ducts, safety ventilation, standard atmosphere, heat transfer.
#include "tools/hvac/AtmosphereWindows.h"
#include "tools/hvac/DuctSizeWindow.h"
#include "tools/hvac/SafetyVentWindow.h"
#include "tools/thermal/InsulatedPipesWindow.h"
#include "tools/thermal/SurfaceWindows.h"
// Piping, comfort, enclosure and mathematics windows.
#include "tools/fluids/ComfortWindows.h"
#include "tools/fluids/EnclosureWindow.h"
#include "tools/fluids/PurgeHammerWindows.h"
#include "tools/fluids/TempConvWindow.h"
#include "tools/fluids/ValveSteamWindows.h"
#include "tools/math/MathWindows.h"

namespace vantrel {

namespace {
constexpr int kShapesTopic = 1900;
}  // namespace

void registerToolWindows()
{
    using windows::entry;
    using windows::make;
    const windows::Registration rows[] = {
        // Table viewers: the file and the topic come from the table command.
        {"DISPLAY", 0, [](const OpenArgs& a) { return TableViewer::create(a, false); }, true},
        {"DISPLAY2", 0, [](const OpenArgs& a) { return TableViewer::create(a, true); }, true},
        // Data browsers.
        entry<ScrewThreadsWindow>(),
        entry<PeriodicChartWindow>(),
        entry<ConversionFactorsWindow>(),
        entry<SheetMetalWindow>(),
        entry<PipeDataWindow>(),
        entry<Sched40Window>(),
        // Structural shapes: the section, caption and material come from the shape command.
        {"SteelAng", kShapesTopic, make<SteelAngWindow>(), true},
        {"Wbeams", kShapesTopic, makeBeamWindow, true},
        {"stl_chan", kShapesTopic, makeChannelWindow, true},
        // Calculators.
        {"Structural_Tubing", kShapesTopic, make<TubingWindow>()},
        entry<PowerTorqueWindow>(),
        entry<CriticalSpeedWindow>(),
        entry<BeamsWindow>(),
        entry<TorsionWindow>(),
        entry<LineshaftWindow>(),
        entry<ConveyorWindow>(),
        entry<VBeltWindow>(),
        entry<SprocketWindow>(),
        entry<ShearKeyWindow>(),
        entry<FastenerWindow>(),
        entry<ColumnsWindow>(),
        entry<PlateWindow>(),
        entry<GearWindow>(),
        entry<FanLawWindow>(),
        entry<FluidFlowWindow>(),
        entry<BlowerWindow>(),
        entry<HydraulicCylinderWindow>(),
        entry<PneumaticCylinderWindow>(),
        entry<RodBucklingWindow>(),
        entry<PipePressureWindow>(),
        entry<OrificeWindow>(),
        entry<MomentWindow>(),
        entry<SectionPropertiesWindow>(),
        entry<ShapeGeneratorWindow>(),
        entry<AreasWindow>(),
        entry<TriangleWindow>(),
        entry<VolumesWindow>(),
        entry<BeamCalcWindow>(),
        // HVAC: ducts, safety ventilation, standard atmosphere, heat transfer.
        entry<InsulatedPipesWindow>(),
        entry<DuctSizeWindow>(),
        entry<StdAtmosphereWindow>(),
        entry<BoilingPointWindow>(),
        entry<SafetyVentWindow>(),
        entry<PerforatedPlateWindow>(),
        entry<ConvectionWindow>(),
        // Psychrometrics.
        entry<PsychroWindow>(),
        entry<Psychro2Window>(),
        // Piping, comfort, enclosure and mathematics windows.
        entry<TempConvWindow>(),
        entry<HeatIndexWindow>(),
        entry<WindChillWindow>(),
        entry<DecFractWindow>(),
        entry<OrderOfMagnitudeWindow>(),
        entry<FreeFallWindow>(),
        entry<PurgeRateWindow>(),
        entry<WaterHammerWindow>(),
        entry<EnclosureWindow>(),
        entry<ValveCvWindow>(),
        entry<SteamPipeWindow>(),
        // Electrical calculators.
        entry<OhmsLawWindow>(),
        entry<AcPowerWindow>(),
        entry<CapacitorWindow>(),
        entry<InductorCircuitWindow>(),
        entry<TankWindow>(),
        entry<PlateCapacitorWindow>(),
        entry<ResistorWindow>(),
        entry<IpCodesWindow>(),
        entry<NemaTypesWindow>(),
        entry<HazardClassWindow>(),
        entry<VoltageDropWindow>(),
        entry<InductorWindow>(),
        // (end of electrical calculators)
    };
    for (const windows::Registration& row : rows)
        windows::add(row);
}

}  // namespace vantrel
