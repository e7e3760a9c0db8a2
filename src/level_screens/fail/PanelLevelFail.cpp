/*
 * Presents a lost level, reports it, and lets the player restart or go home. The texts, the
 * picture and the cause's own events come from GetCause, so the methods here need few cases of
 * their own. Reviving is left to the base class, whose video button and offer are set up in
 * OnOpen.
 */
#include "level_screens/fail/PanelLevelFail.h"

#include "board/GameManager.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/text/UIExtension.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

/// The rising board has no level number, and reports nothing here.
void ReportWithLevel(std::string_view event) {
  if (!UIManager::Instance().GetUI(Routes::PanelGame)) return;
  Analytics::Report(event, {{"level", std::to_string(GameManager::Instance().PlayingLevelData().totalLevelIndex)}});
}

}  // namespace

void PanelLevelFail::OnOpen() {
  OnClick(Get<Button>("BtnRestart"), &PanelLevelFail::Restart);
  OnClick(Get<Button>("BtnPopClose"), &PanelLevelFail::GoHome);
  ArmVideoButton();
  ReportFailure();
  ShowCause();
  OfferVideoOrGems();
}

void PanelLevelFail::ShowCause() {
  const Cause& cause = GetCause();
  UIExtension::LocalizationText(TextTitle, cause.title);
  UIExtension::LocalizationText(TextContent, cause.content);

  // A dead end has a picture of its own in the layout; other causes share one image and set its
  // sprite.
  const bool deadEnd = mData().failType == GEnum_Fail::Dead;
  Get("ImgEndless").SetActive(deadEnd);
  Get("ImgFailed").SetActive(!deadEnd);
  if (!deadEnd) Get<Image>("ImgFailed").SetSprite(cause.picture);
}

void PanelLevelFail::ReportFailure() const {
  Analytics::Report(GAnalyticKey::Ad_failed_show);
  ReportWithLevel(GAnalyticKey::Level_failed);
  ReportIfAny(GetCause().failedEvent);
  // A bomb gets this report on top of the one its cause may bring.
  if (mData().failType == GEnum_Fail::Bomb) ReportWithLevel(GAnalyticKey::Bomb_exploded);
}

void PanelLevelFail::Restart() {
  Analytics::Report(GAnalyticKey::Ad_failed_restart_click);
  ReportIfAny(GetCause().restartedEvent);
  PlayClick();
  // The replay is announced before the ad is requested, while GoHome requests its ad before
  // announcing the exit.
  SendEvent(GEvent::Game_Replay);
  AdManager::Instance().ShowInterstitial(GAnalyticKey::Ad_failed_interstitial);
  CloseSelf();
}

void PanelLevelFail::GoHome() {
  AdManager::Instance().ShowInterstitial();
  PlayClick();
  SendEvent(GEvent::Game_QuitWithOutSave);
  CloseSelf();
}

}  // namespace kestrine
