/*
 * Binds the home screen and the popups for settings, notices, sign-in and consent. BindLayouts
 * calls it after the level screens and guides.
 */
#include "app/Bindings.h"
#include "engine/layout/Layouts.h"
#include "framework/screens/HomeRoutes.h"
#include "home/consent/PanelPopGDPR.h"
#include "home/consent/PanelPopIDFA.h"
#include "home/hub/PanelHome.h"
#include "home/notices/PanelPopNotification.h"
#include "home/notices/PanelPopTips.h"
#include "home/settings/PanelPopSetting.h"
#include "home/signin/PanelPopFBLogin.h"
#include "home/signin/PanelPopFBLoginError.h"

namespace kestrine {

// Every name here is a Routes constant, so code that uses the same constant cannot drift from the
// binding.
void BindHomeScreens() {
  Layouts::Bind<PanelHome>(Routes::PanelHome);
  Layouts::Bind<PanelPopSetting>(Routes::PanelPopSetting);
  Layouts::Bind<PanelPopNotification>(Routes::PanelPopNotification);
  Layouts::Bind<PanelPopTips>(Routes::PanelPopTips);
  Layouts::Bind<PanelPopFBLogin>(Routes::PanelPopFBLogin);
  Layouts::Bind<PanelPopFBLoginError>(Routes::PanelPopFBLoginError);
  Layouts::Bind<PanelPopGDPR>(Routes::PanelPopGDPR);
  Layouts::Bind<PanelPopIDFA>(Routes::PanelPopIDFA);
}

}  // namespace kestrine
