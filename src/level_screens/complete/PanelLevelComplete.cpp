// Opening the screen, its buttons, and closing it.

#include "level_screens/complete/PanelLevelComplete.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TestManager.h"
#include "framework/core/TypedEvents.h"
#include "framework/core/Utils.h"
#include "framework/levels/LevelManager.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/DailyRoutes.h"
#include "framework/state/OwedReward.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "framework/wallet/CoinManager.h"

namespace kestrine {
namespace {

// A watched video turns 20 owed gems into 100.
constexpr int kVideoFactor = 5;
constexpr float kNextButtonRests = 1.5f;
constexpr float kBetweenAlbumPopups = 0.5f;

// Adds up the Coin awards alone; other kinds do not enter the number shown or paid.
int GemsIn(const Reward& reward) {
  int gems = 0;
  for (const Award& award : reward.awards) gems += award.type == GEnum_Money::Coin ? award.count : 0;
  return gems;
}

}  // namespace

int PanelLevelComplete::LevelsWon() { return LevelManager::PlayingIndex(); }

// The clock is borrowed before PlayShow builds the timeline that runs it down. The owed gems are
// only read here, and stay owed until GetAward takes them or OnClose grants them.
void PanelLevelComplete::OnInit() {
  ThemeManager& themes = ThemeManager::Instance();
  clock_.Borrow();
  CoinManager::Instance().BtnAnim(false, 0);
  themes.SetBGTryId(0);

  Get<Image>("ImgBaseBg").SetSprite(themes.GetUseBg());
  Get("ImgGreenScreen").SetActive(TestManager::Instance().useGreenScreenConfig);
  Get<Text>("TextPassLevel").SetText(fmt::format("Lv {}", LevelsWon()));
  ShowGems(GemsIn(OwedReward::LevelComplete.Read()));
  Starbg->Show(mData());
  ImgCenterHolder->UpdateThemeUI(LevelsWon());
  themes.CheckThemeStatus();  // only now, or the bar would skip the album that this level has earned

  PlayShow();
}

void PanelLevelComplete::RegisterUIEvent() {
  OnClick(BtnNextLevel, &PanelLevelComplete::OnBtnNextClick);
  OnClick(BtnReward, &PanelLevelComplete::OnBtnNextClick);
  OnClick(ImgCenterHolder->BtnTheme, &PanelLevelComplete::OnBtnThemeClick);
  OnClick(Get<Button>("BtnGo"), &PanelLevelComplete::OnBtnChallengeClick);
}

// Runs when the button has finished popping in, by which time the reward may already be claimed;
// then there is nothing left to arm.
void PanelLevelComplete::ArmVideoButton() {
  if (addedReward) return;
  BtnAdReward->AddRewardedVideoListener(RewardedVideoType::Complete,
                                        {this, [this](bool getReward) { OnBtnVideoClick(getReward); }});
  // Armed as it settles, it still waits for its fade before it takes a tap.
  if (!videoTakesTaps_) BtnAdReward->Interactable(false);
}

// Serves both ways on, and also the closing of an earned album's popup. Hence the loop: only a
// button that is showing and takes taps is put to rest.
void PanelLevelComplete::OnBtnNextClick() {
  for (Button* next : {&*BtnNextLevel, &*BtnReward}) {
    if (next->Active() && next->IsInteractable()) Utils::DisableCountDown(*next, kNextButtonRests);
  }
  Analytics::Report(GAnalyticKey::Level_finish_next);
  PlayClick();
  GetAward(1);
}

// The first use is reported once and remembered, even if the video brought no reward. Without a
// reward the gems stay owed, and the player can still go on by the other button.
void PanelLevelComplete::OnBtnVideoClick(bool getReward) {
  if (!StatusManager::FirstDoubleAward()) {
    Analytics::Report(GAnalyticKey::level_clear_video_click_first);
    StatusManager::FirstDoubleAward.Set(true);
  }
  if (!getReward) return;
  PlayClick();
  GetAward(kVideoFactor);
}

void PanelLevelComplete::OnBtnThemeClick() {
  if (!ImgCenterHolder->IsOnOffer()) return;
  Analytics::Report(GAnalyticKey::click_done_album);
  UIPanel* offer = OpenAlbumPopup(PopRewardType::AlbumLock);
  if (!offer) return;
  // If the player took the album in the offer, a second popup presents it after a short pause.
  // Nothing opens while all panels are being closed.
  offer->OnClosed(this, [this] {
    UIManager& ui = UIManager::Instance();
    if (ui.ClosingAll() || !ImgCenterHolder->Album()->onUse) return;
    ui.ClosePointEnable(kBetweenAlbumPopups, {this, [this] { OpenAlbumPopup(PopRewardType::AlbumUnLock); }});
  });
}

void PanelLevelComplete::OnBtnChallengeClick() {
  UIManager::Instance().OpenUI(Routes::PanelPopDailyChallengeLogin);
  Analytics::Report(GAnalyticKey::click_done_challenge);
}

// The show can call this twice, from PopRewardButtons and again at the end of RewardPath. The flag
// lets one call through, and is set only once an album is earned. Closing the popup counts as a
// tap on the next button.
void PanelLevelComplete::CheckAlbumUnluck() {
  if (!ImgCenterHolder->IsEarned() || std::exchange(albumAwarded_, true)) return;
  ImgCenterHolder->Award();
  UIPanel* award = OpenAlbumPopup(PopRewardType::AlbumUnLock);
  if (!award) return;
  award->OnClosed(this, [this] {
    if (!UIManager::Instance().ClosingAll()) OnBtnNextClick();
  });
}

UIPanel* PanelLevelComplete::OpenAlbumPopup(PopRewardType rewardType) {
  return UIManager::Instance().OpenUI(Routes::PanelPopReward, UILevel::PopUI,
                                      {.rewardType = rewardType, .themeData = ImgCenterHolder->Album()});
}

// Every claim ends up here: the next buttons, the video and the album popup. The flag makes the
// first one count, so a late video cannot pay a second time.
void PanelLevelComplete::GetAward(int factor) {
  if (std::exchange(addedReward, true)) return;
  BtnAdReward->RemoveRewardedVideoListener();  // a video would earn nothing from here on
  // Taking the reward, not just reading it, keeps OnClose from granting the same gems again.
  const int gems = GemsIn(OwedReward::LevelComplete.Take()) * factor;
  ShowPayout(gems);
  CoinManager::Instance().AddCoin(gems, {.numberAni = true,
                                         .flyAni = true,
                                         .fromPoint = ImgRewardBg->WorldPosition(),
                                         .callback = {this, [this] { StartRoutine(this, GoOnToNextLevel()); }}});
}

// Starts when the gems have been added, and holds the closing back for as long as a reward popup
// is open.
Routine PanelLevelComplete::GoOnToNextLevel() {
  // An album may have been awarded while the gems flew, and the next level should be dealt from it.
  const Until albumCollected([] { return !UIManager::Instance().GetUI(Routes::PanelPopReward); });
  co_await albumCollected;
  // Built before the closing begins and captured by value, so the callback needs nothing from the
  // panel.
  const GEventGameComplete message{.replay = false, .completeType = mData().completeType};
  AniClose({this, [message] { TypedEventBus::Send(message); }});
}

// Parks the callback until CloseAnimAtionEvent takes it out and runs it, so the next level is
// announced after the closing and not before.
void PanelLevelComplete::AniClose(Callback<> callback) {
  EventCallBack = std::move(callback);
  CloseSelf();
}

// Pays what is still owed if the screen closes without a claim, then brings back the gem counter
// and the clock that OnInit took away.
void PanelLevelComplete::OnClose() {
  OwedReward::LevelComplete.Grant();
  CoinManager::Instance().BtnAnim(true, 0);
  clock_.GiveBack();
}

}  // namespace kestrine
