/*
 * Wires the settings row from a table that ties each button to its off mark and to the functions
 * that read and write its setting. A tap reports itself, plays the click, flips the setting and
 * then redraws the marks from the settings themselves, so the view holds no state of its own. The
 * social page's button is wired apart, as it has nothing to switch.
 */
#include "framework/widgets/SettingSwitches.h"

#include "engine/audio/AudioKit.h"
#include "engine/widgets/Button.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/config/GameConfig.h"
#include "framework/config/SoundConfig.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "platform/native/Browser.h"

namespace kestrine {
namespace {

struct Switch {
  std::string_view button, offMark;
  /// Empty for a switch that is not reported.
  std::string_view event;
  bool (*isOn)();
  void (*setOn)(bool);
};

constexpr Switch kSwitches[] = {
    {"BtnPopMusic", "ImgMusicBand", GAnalyticKey::Setting_music, &AudioKit::IsMusicOn, &AudioKit::SetMusicOn},
    {"BtnPopSound", "ImgSoundBand", GAnalyticKey::Setting_sound, &AudioKit::IsSoundOn, &AudioKit::SetSoundOn},
    {"BtnPopVibration", "ImgVibrationBand", "", [] { return StatusManager::Vibrate(); },
     [](bool on) { StatusManager::Vibrate.Set(on); }},
};

void Acknowledge(std::string_view event) {
  if (!event.empty()) Analytics::Report(event);
  AudioKit::PlaySound(SoundConfig::Eff_Click);
}

}  // namespace

void SettingSwitches::OnCreate() {
  for (const Switch& setting : kSwitches) {
    // The handler may hold a reference to the row because the table outlives every button.
    Get<Button>(setting.button).onClick.Add(this, [this, &setting] {
      // Comes before the flip, so the click is asked for under the old setting.
      Acknowledge(setting.event);
      setting.setOn(!setting.isOn());
      ShowOffMarks();
    });
  }
  ShowOffMarks();

  auto& socialPage = Get<Button>("BtnPopFaceBookLike");
  // Without an address the button is hidden.
  socialPage.SetActive(!GameConfig::URL_FB_Main_Page().empty());
  socialPage.onClick.Add(this, [] {
    Acknowledge(GAnalyticKey::Setting_FB_like_click);
    Browser::Instance().Open(GameConfig::URL_FB_Main_Page());
  });
}

void SettingSwitches::ShowOffMarks() {
  for (const Switch& setting : kSwitches) Get(setting.offMark).SetActive(!setting.isOn());
}

}  // namespace kestrine
