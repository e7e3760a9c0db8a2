#include <algorithm>
#include <array>

#include "board/GameManager.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

constexpr std::string_view kQuestionKey = "Back";

/// From these the key offers to quit; from any other, to go home.
constexpr std::array kQuitScreens{Routes::PanelHome.name, Routes::PanelPopGDPR.name, Routes::PanelTutorial.name,
                                  Routes::PanelPopGuide.name};

bool OffersToQuit(const UIPanel& top) {
  const auto* notice = top.DataAs(Routes::PanelPopNotification);
  if (notice && notice->force) return true;  // going home would get past an update that may not be put off
  return std::ranges::any_of(kQuitScreens, [&top](std::string_view name) { return top.Is(name); });
}

bool IsCelebrating(const UIPanel* panel) {
  const auto* screen = dynamic_cast<const BoardScreen*>(panel);
  return screen && screen->Celebrating();
}

}  // namespace

void GameManager::AndroidBackButtton() {
  UIManager& ui = UIManager::Instance();
  // The next question depends on the screen beneath the one that is fading.
  if (UIPanel* last = ui.GetUI(kQuestionKey); last && last->IsClosing()) ui.CloseUI(*last);
  const UIPanel* top = ui.TopPanel();
  if (!top || top->Is(Routes::PanelPopGift) || top->Is(Routes::PanelPreload)) return;
  if (std::ranges::any_of(ui.Panels(), IsCelebrating)) return;

  const bool quits = OffersToQuit(*top);
  AdManager::Instance().HideNative();
  ui.OpenUI(kQuestionKey, Routes::PanelPopProp, UILevel::PopUI,
            {.type = quits ? PropType::AndroidQuit : PropType::AndroidBack});
}

}  // namespace kestrine
