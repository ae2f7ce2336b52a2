#include "tools/registry.h"

#include "framework/Windows.h"
#include "tools/mechanical/PowerTorqueWindow.h"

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
    add<PowerTorqueWindow>("HP_TORQUE");
}

}  // namespace vantrel
