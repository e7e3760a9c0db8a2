#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/DailyRoutes.h"

namespace kestrine {

void BindDailyScreens() {}

}  // namespace kestrine
