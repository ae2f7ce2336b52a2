#include "tools/registry.h"

#include "framework/Windows.h"
#include "tables/BrowserWindows.h"
#include "tables/ShapeWindows.h"
#include "tables/TableViewer.h"
#include "tools/mechanical/LineshaftWindow.h"
#include "tools/mechanical/PowerTorqueWindow.h"
#include "tools/mechanical/TorsionWindow.h"

namespace vantrel {

namespace {
template <typename W>
void add(const char* name)
{
    windows::add(QString::fromLatin1(name), [] { return new W; });
}
}  // namespace

void registerToolWindows()
{
    registerTableViewers();
    registerShapeWindows();
    registerBrowserWindows();
    add<LineshaftWindow>("linshaft");
    add<PowerTorqueWindow>("HP_TORQUE");
    add<TorsionWindow>("torsion");
}

}  // namespace vantrel
