/*
 * Registers gallery scenes of the settings, sign-in, notice, consent, tracking and tips popups.
 * Popup and Notice build scene functions that open a panel directly, while SettingsSignedIn and
 * ConsentFromSettings tap their way in from the home screen. Scenes that need web addresses take
 * their configuration from WithLinks.
 */
#include <fmt/ranges.h>

#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

/// Settings with every address that these popups know.
std::string WithLinks() {
  // One long address comes first, then the loop numbers the others by the current size, from
  // partner1 to partner18, which makes 19 in all.
  std::vector<std::string> partners{
      "https://ads.example/legal/privacy/notice-for-players-of-games-with-a-long-address"};
  while (partners.size() < 19) partners.push_back(fmt::format("https://partner{}.example/privacy", partners.size()));
  // Doubled braces are literal ones for fmt. The join separator closes one JSON string and opens
  // the next, and the template supplies the outermost quotes.
  return fmt::format(R"({{"attribution": {{"referrerHost": "localhost:1"}},
      "links": {{"socialPage": "https://social.example", "privacyPolicy": "https://game.example/privacy",
                 "storePrefix": "https://store.example/", "adPartnerPolicies": ["{}"]}}}})",
                     fmt::join(partners, R"(", ")"));
}

auto Popup(std::string_view panel) {
  // The scene keeps only a view of the name, so the characters must outlive the gallery, as string
  // literals do.
  return [panel](Game& game) { game.Open(panel).Wait(1s); };
}

auto Notice(PanelPopNotificationData data) {
  return [data](Game& game) {
    UIManager::Instance().OpenUI(Routes::PanelPopNotification, UILevel::PopUI, data);
    game.Wait(1s);
  };
}

void SettingsSignedIn(Game& game) {
  // Both flags are set before the settings popup opens, so it is built with them on.
  StatusManager::GameFBLoginAwardGet.Set(true);
  StatusManager::GDPRShowEnable.Set(true);
  game.Tap("BtnGameSetting").Wait(1s).Tap("BtnPopMusic").Wait(0.5s);
}

void ConsentFromSettings(Game& game) {
  game.Tap("BtnGameSetting").Wait(1s).Tap("BtnPrivacy").Wait(1s).Tap("ImageChoseBg").Wait(0.5s);
}

constexpr char kNews[] = "Twenty new levels and a new album are waiting for you!";

const Gallery kSettings({
    {"HomeSettings", {.level = 20}, Popup("PanelPopSetting")},
    {"HomeSettingsSignedIn", {.level = 20, .config = WithLinks()}, SettingsSignedIn},
    {"HomeSignIn", {.level = 20}, Popup("PanelPopFBLogin")},
    {"HomeSignInError", {.level = 20}, Popup("PanelPopFBLoginError")},
    {"HomeNoticeUpdate", {.config = WithLinks()}, Notice({.type = NotificationType::Update, .content = kNews})},
    {"HomeNoticeForced", {}, Notice({.type = NotificationType::Update, .content = kNews, .force = true})},
    {"HomeNoticeReminders", {}, Notice({.type = NotificationType::Notification})},
    {"HomeNoticeSignIn", {}, Notice({.type = NotificationType::FBLogin})},
    {"HomeConsentAccept", {}, Popup("PanelPopGDPR")},
    {"HomeConsentChoice", {}, [](Game& game) { game.Open("PanelPopGDPR").Wait(1s).Tap("BtnLineButton").Wait(0.5s); }},
    {"HomeConsentPartners", {.config = WithLinks()}, ConsentFromSettings},
    {"HomeTracking", {}, Popup("PanelPopIDFA")},
    {"HomeTips", {}, Popup("PanelPopTips")},
});

}  // namespace
}  // namespace kestrine
