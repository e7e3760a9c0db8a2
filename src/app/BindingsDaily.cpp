#include "app/Bindings.h"
#include "daily/events/CellTarget.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/DailyRoutes.h"

namespace kestrine {

void BindDailyScreens() { Layouts::Bind<CellTarget>("celltarget"); }

}  // namespace kestrine
