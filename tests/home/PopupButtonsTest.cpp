/*
 * Opens each listed popup, presses one of its buttons and expects a single click sound and a
 * closed popup. The rows share one Game, so a popup that failed to close would still be there for
 * the rows after it.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/audio/AudioKit.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kSpace = 8;

void OpenNewAlbum(Game&) {
  UIManager::Instance().OpenUI(
      Routes::PanelPopReward, UILevel::PopUI,
      {.rewardType = PopRewardType::AlbumUnLock, .themeData = ThemeManager::Instance().FindTheme(kSpace)});
}

struct Press {
  std::string_view panel;
  std::string_view button;
  // Null when the popup can be opened by its name alone. The reward popup needs a reward type and
  // a theme, so its row brings its own opener.
  void (*open)(Game&) = nullptr;
};

constexpr Press kPresses[] = {
    {"PanelPopFBLoginError", "BtnOk"}, {"PanelPopReward", "BtnBgClose", OpenNewAlbum},
    {"PanelPopIDFA", "BtnPopClose"},   {"PanelPopIDFA", "BtnLater"},
    {"PanelPopIDFA", "BtnAllow"},      {"PanelPopTips", "BtnPopClose"},
};

TEST(PopupButtons, EachClicksAsItClosesItsPopup) {
  Game game;
  std::vector<std::string> sounds;
  AudioKit::Instance().onSound.Add(AudioKit::Instance(), [&](std::string_view clip) { sounds.emplace_back(clip); });
  for (const auto& [panel, button, open] : kPresses) {
    SCOPED_TRACE(fmt::format("{} {}", panel, button));
    if (open) {
      open(game);
    } else {
      game.Open(panel);
    }
    game.Wait(1s);
    // Drops whatever was heard while the popup opened, so that the count of one covers the press
    // alone.
    sounds.clear();
    game.Tap(fmt::format("{}/{}", panel, button)).Wait(1s);
    EXPECT_THAT(sounds, Contains(SoundConfig::Eff_Click).Times(1));
    EXPECT_THAT(game.Panels(), Not(Contains(panel)));
  }
}

}  // namespace
}  // namespace kestrine
