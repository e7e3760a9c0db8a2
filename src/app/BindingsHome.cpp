#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/HomeRoutes.h"
#include "home/hub/PanelHome.h"

namespace kestrine {

void BindHomeScreens() { Layouts::Bind<PanelHome>(Routes::PanelHome); }

}  // namespace kestrine
