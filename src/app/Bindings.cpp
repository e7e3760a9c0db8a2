#include "app/Bindings.h"

#include "app/PanelPreload.h"
#include "engine/layout/Layouts.h"
#include "framework/panels/PopBase.h"
#include "framework/panels/UIBase.h"
#include "framework/screens/HomeRoutes.h"

namespace kestrine {
namespace {

void BindWidgets() {
  Layouts::Bind<PopBase>("PopBase");
  Layouts::Bind<UIBase>("UIBase");
}

}  // namespace

void BindLayouts() {
  BindWidgets();
  Layouts::Bind<PanelPreload>(Routes::PanelPreload);
  BindLevelScreens();
  BindHomeScreens();
  BindDailyScreens();
}

}  // namespace kestrine
