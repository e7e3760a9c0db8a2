/*
 * Shows the star total and opens the albums on a tap. A change goes into the stored total first
 * and is then broadcast, so that each started counter reads the new value for itself.
 */
#include "framework/widgets/BtnStar.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

void OpenAlbums() {
  UIManager& ui = UIManager::Instance();
  // With either album panel present, a tap is neither reported nor acted on.
  if (ui.GetUI(Routes::PanelThemeAlbum) || ui.GetUI(Routes::PanelThemeImg)) return;
  Analytics::Report(GAnalyticKey::click_star_bar);
  ui.OpenUI(Routes::PanelThemeAlbum, UILevel::Common);
}

}  // namespace

void BtnStar::AddStar(int starCount) {
  StatusManager::Star.Add(starCount);
  if (starCount != 0) EventBus::Global().Send(GEvent::Game_StarBtbRefresh);
}

void BtnStar::OnStart() {
  ShowStars();
  onClick.Add(this, OpenAlbums);
  EventBus::Global().Register(this, GEvent::Game_StarBtbRefresh, [this](const EventMessage&) { ShowStars(); });
}

void BtnStar::ShowStars() { TextStar->SetText(std::to_string(StatusManager::Star())); }

}  // namespace kestrine
