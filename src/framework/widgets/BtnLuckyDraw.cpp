/*
 * Opens the lucky wheel from a button and keeps its dot in step with the spins used today. The dot
 * is set at the start and again when a wheel opened from here closes, since spins may have been
 * used in between.
 */
#include "framework/widgets/BtnLuckyDraw.h"

#include "engine/motion/Tweens.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/ports/RemoteConfig.h"
#include "framework/remote/GFirebaseKey.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr float kTurnSeconds = 5;

}  // namespace

void BtnLuckyDraw::OnStart() {
  onClick.Add(this, [this] { OnClick(); });
  RefreshPoint();
}

void BtnLuckyDraw::OnClick() {
  UIManager& ui = UIManager::Instance();
  // Asked before the wheel opens, to tell which screen the tap came from.
  Analytics::Report(ui.GetUI(Routes::PanelLevelComplete) ? GAnalyticKey::Ad_lucky_draw_level_clear
                                                         : GAnalyticKey::Ad_lucky_draw_main);
  if (UIPanel* wheel = ui.OpenUI(Routes::PanelPopLuckyDraw, UILevel::PopUI)) {
    wheel->OnClosed(this, [this] { RefreshPoint(); });
  }
}

Tween BtnLuckyDraw::IconRotate() {
  return tween::RotateBy(*ImgIcon, 360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
}

void BtnLuckyDraw::RefreshPoint() {
  const int spinsPerDay = RemoteConfig::Instance().GetIntRemoteConfig(GFirebaseKey::luck_wheel_times);
  // With 3 spins a day the dot shows at 0, 1 and 2 used, and goes at 3.
  ImgPoint->SetActive(StatusManager::LuckyDailyTime() < spinsPerDay);
}

}  // namespace kestrine
