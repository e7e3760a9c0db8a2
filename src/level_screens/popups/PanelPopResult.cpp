/*
 * Closes the run of levels with a choice of two buttons: one opens the promoted app and leaves the
 * popup up, the other closes it and sends GEventGameComplete with type All.
 */
#include "level_screens/popups/PanelPopResult.h"

#include "engine/core/Settings.h"
#include "engine/widgets/Button.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TypedEvents.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "sdk/native/AndroidUtils.h"

namespace kestrine {
namespace {

std::string PromotedApp() { return Settings::String("promotedPackageId"); }
// Both settings must be filled in. With either one empty OnOpen hides the try button, so
// TryPromotedApp cannot be reached with an empty package id.
bool HasPromotedStorePage() { return !PromotedApp().empty() && !Settings::String("links.storePrefix").empty(); }

}  // namespace

void PanelPopResult::OnOpen() {
  auto& tryButton = Get<Button>("BtnPopTry");
  tryButton.SetActive(HasPromotedStorePage());
  OnClick(tryButton, &PanelPopResult::TryPromotedApp);
  OnClick(Get<Button>("BtnPopHome"), &PanelPopResult::GoHome);
  ShowConfetti();
}

void PanelPopResult::ShowConfetti() {
  // One flag drives both effects in opposite directions, so exactly one of them is active.
  const bool subscriber = StatusManager::OnSubscription();
  Get("efx_level_face").SetActive(!subscriber);
  Get("efx_level_face_vip").SetActive(subscriber);
}

void PanelPopResult::TryPromotedApp() {
  AndroidUtils::openPackage(PromotedApp());
  Analytics::Report(GAnalyticKey::All_level_clear_word_install);
}

void PanelPopResult::GoHome() {
  CloseSelf();
  TypedEventBus::Send(GEventGameComplete{.completeType = GEnum_Complete::All});
  Analytics::Report(GAnalyticKey::All_level_clear_home);
}

}  // namespace kestrine
