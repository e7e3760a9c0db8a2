/*
 * Registers four panel types with Layouts under their route constants, and TierCarousel and
 * WheelDial under literal names, so those two strings must match the names they are looked up by.
 */
#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "home/gifts/PanelPopGift.h"
#include "home/shop/PanelPopShop.h"
#include "home/wheel/PanelPopLuckyDraw.h"
#include "home/wheel/PanelPopUpGrade.h"

namespace kestrine {

void BindRewardScreens() {
  Layouts::Bind<PanelPopGift>(Routes::PanelPopGift);
  Layouts::Bind<PanelPopLuckyDraw>(Routes::PanelPopLuckyDraw);
  Layouts::Bind<PanelPopShop>(Routes::PanelPopShop);
  Layouts::Bind<PanelPopUpGrade>(Routes::PanelPopUpGrade);
  Layouts::Bind<TierCarousel>("TierCarousel");
  Layouts::Bind<WheelDial>("WheelDial");
}

}  // namespace kestrine
