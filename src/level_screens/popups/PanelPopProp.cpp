/*
 * The popup has two uses, and the type it was opened with picks one: OnOpen shows the nodes of
 * that use, hides the others and wires the shared BtnPopVideo to suit. For PropType::Gem the
 * button plays a rewarded video, and OnBtnVideoClick pays out the gems once, guarded by
 * collected_. For other types it is a plain yes button, and Quits() decides between quitting the
 * app and going to the home panel.
 */
#include "level_screens/popups/PanelPopProp.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/UIExtension.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

constexpr int kGems = GameConfig::Game_Video_Coin_Reward;

constexpr std::pair<NeedCoinType, std::string_view> kCostWords[] = {
    {NeedCoinType::Hint, GLanguage::COMMON_HINT},
    {NeedCoinType::Shuffle, GLanguage::COMMON_SHUFFLE},
    {NeedCoinType::Cleaner, GLanguage::COMMON_CLEANER},
    {NeedCoinType::Revive, GLanguage::GAME_FAIL_REVIVE},
    {NeedCoinType::ChallengeLevel, GLanguage::COMMON_LEVEL},
    {NeedCoinType::Theme, GLanguage::THEME_ALBUM_THEME},
};

// Searches the table from the top and translates the key it finds; Revive, for instance, gives the
// text of GAME_FAIL_REVIVE. A type without an entry gives an empty word, so a new cost needs a
// line in kCostWords.
std::string CostWord(NeedCoinType costType) {
  for (const auto& [type, key] : kCostWords) {
    if (type == costType) return std::string(LanguageManager::GetText(key));
  }
  return {};
}

}  // namespace

void PanelPopProp::OnOpen() {
  OnClick(Get<Button>("BtnPopClose"), [this] {
    PlayClick();
    CloseSelf();
  });
  const bool offersGems = mData().type == PropType::Gem;
  ImgPropBg->SetActive(offersGems);
  TextCostInfo->SetActive(offersGems);
  ImgQuitBg->SetActive(!offersGems);
  TextContent->SetActive(!offersGems);
  offersGems ? OfferGems() : AskToLeave();
}

// The event is not checked by mode because only OfferGems registers for it; the question about
// leaving does not subscribe.
void PanelPopProp::ProcessMsg(GEvent event, const EventMessage&) {
  if (event == GEvent::UI_CoinHeartCall) CloseSelf();
}

void PanelPopProp::OfferGems() {
  if (collected_) return;
  Analytics::Report(GAnalyticKey::Ad_level_hint_no_gem_show);
  UIExtension::LocalizationText(TextTitle, GLanguage::Prop_Title);
  TextPropCount->SetText(fmt::format("x{0}", kGems));
  BtnPopVideo->LocalizationText(GLanguage::COMMON_COLLECT);
  // The colour tag is put around the translated word before the sentence is formatted, so
  // translators place a single argument and need not know of the markup.
  const std::string word = fmt::format("<color=\"red\">{}</color>", CostWord(mData().costType));
  TextCostInfo->SetText(LanguageManager::Format(GLanguage::Prop_Coin_Content, word));
  RegisterEvent({GEvent::UI_CoinHeartCall});
  BtnPopVideo->AddRewardedVideoListener(RewardedVideoType::PopProp_Coin,
                                        {this, [this](bool getReward) { OnBtnVideoClick(getReward); }});
}

void PanelPopProp::OnBtnVideoClick(bool getReward) {
  // The order of the two tests matters. A video without a reward returns before collected_ is
  // touched, so the offer stays open for another try; the first rewarded call sets the flag, and a
  // second one stops here.
  if (!getReward || std::exchange(collected_, true)) return;
  // The count goes down only while it is above zero, so 1 becomes 0 and 0 stays 0. The date is
  // stamped together with the count, so it marks the last time one was used up.
  if (StatusManager::ADGemLeft() > 0) {
    StatusManager::ADGemLeft.Add(-1);
    StatusManager::LastADGemDate.Set(Clock::Now());
  }
  // Left armed, the button would wake again with the next video, while the gems still fly.
  BtnPopVideo->RemoveRewardedVideoListener();
  BtnPopVideo->Interactable(false);
  const auto landed = [this] {
    CloseSelf();
    SendEvent(GEvent::Home_HideInterstitiasl);
  };
  // The popup stays open until the callback, because the gems set out from the place of ImgProp.
  CoinManager::Instance().AddCoin(
      kGems, {.numberAni = true, .flyAni = true, .fromPoint = ImgProp->WorldPosition(), .callback = {this, landed}});
}

void PanelPopProp::AskToLeave() {
  Analytics::Report(Quits() ? GAnalyticKey::Quit_game_pop : GAnalyticKey::Quit_back_home_pop);
  UIExtension::LocalizationText(TextTitle, GLanguage::COMMON_QUIT);
  UIExtension::LocalizationText(TextContent, Quits() ? GLanguage::Prop_Android_Quit : GLanguage::Prop_Android_Back);
  // The video button becomes the yes button: without its icon and with an ordinary click handler,
  // it starts no video.
  BtnPopVideo->ImgIcon->SetActive(false);
  BtnPopVideo->LocalizationText(GLanguage::COMMON_YES);
  BtnPopVideo->SetBtnColor(BtnColor::Yellow);
  OnClick(BtnPopVideo, &PanelPopProp::OnBtnOKClick);
}

void PanelPopProp::OnBtnOKClick() {
  if (Quits()) {
    Analytics::Report(GAnalyticKey::Quit_game_yes);
    Scene::Current().RequestQuit();
    return;
  }
  Analytics::Report(GAnalyticKey::Quit_back_home_yes);
  UIManager& ui = UIManager::Instance();
  // Closing comes first; opened before it, the home panel would be among the panels that are
  // closed.
  ui.CloseAllPanel();
  ui.OpenUI(Routes::PanelHome, UILevel::Common, {.status = PanelHomeData::Status::Home});
}

}  // namespace kestrine
