/*
 * Shows a video album's four steps and adds one to its count for each rewarded video. The count
 * lives on the album, and RefreshToggles redraws the steps from it after every change. Once
 * AwaitsCollection holds, the popup hands over to PanelPopReward and closes.
 */
#include "home/albums/PanelPopRewardTheme.h"

#include "engine/widgets/Toggle.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/ports/Analytics.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"
#include "home/albums/AlbumRules.h"
#include "home/albums/PanelPopReward.h"

namespace kestrine {
namespace {

struct Step {
  std::string_view toggle;
  std::string_view adIcon;
  std::string_view label;
  std::string_view gain;
  std::string_view key;
};

// Rows follow the order of watching, and the names must match the popup's child nodes. Raising
// kVideosPerAlbum alone would leave rows with empty names. The gains are fixed wording, not worked
// out from the album.
constexpr Step kSteps[kVideosPerAlbum] = {
    {"ToggleA", "AdIconA", "TextCardCountA", "+2 ", GLanguage::RvTheme_Card},
    {"ToggleB", "AdIconB", "TextCardCountB", "+6 ", GLanguage::RvTheme_Card},
    {"ToggleC", "AdIconC", "TextCardCountC", "+10 ", GLanguage::RvTheme_Card},
    {"ToggleD", "AdIconD", "TextCardCountD", "", GLanguage::RVTheme_All_Card},
};

struct StepLook {
  Color lettering;
  std::optional<Text::Outline> outline;
  std::string_view adIcon;
};

constexpr StepLook kWatched{Color::Rgb(0x22997e), Text::Outline{3, Color()}, "img_ad_green"};
constexpr StepLook kUnwatched{Color::Rgb(0xfb720d), std::nullopt, "img_ad_orange"};

}  // namespace

void PanelPopRewardTheme::InitUI() {
  album_ = &AlbumToShow(mData().themeData);
  Showcase->Show(*album_);
  for (const Step& step : kSteps) {
    Get<Text>(step.label).SetText(std::string(step.gain) + LanguageManager::GetText(step.key));
  }
  BtnPopDone->AddRewardedVideoListener(RewardedVideoType::Album,
                                       {this, [this](bool getReward) { OnBtnRewardVideoClick(getReward); }});
  OnClick(BtnPopClose, &PanelPopRewardTheme::OnBtnCloseClick);
  RefreshToggles();
}

void PanelPopRewardTheme::OnShow() { Analytics::Report(GAnalyticKey::Ad_album_show); }

void PanelPopRewardTheme::RefreshToggles() {
  for (int index = 0; index < kVideosPerAlbum; ++index) {
    const Step& step = kSteps[index];
    // With a count of 2, steps A and B show as watched and C and D do not.
    const bool watched = index < album_->rewardVideoCount;
    const StepLook& look = watched ? kWatched : kUnwatched;
    Get<Toggle>(step.toggle).SetOn(watched);
    Get<Image>(step.adIcon).SetSprite(look.adIcon);
    Text& label = Get<Text>(step.label);
    label.SetColor(look.lettering);
    label.SetOutline(look.outline);
  }
}

void PanelPopRewardTheme::OnBtnRewardVideoClick(bool getReward) {
  PlayClick();
  if (!getReward) return;
  // Sent before the count goes up, so an album's first video reports 0 and its fourth reports 3.
  Analytics::Report(GAnalyticKey::Ad_album_video_reward, {{"rv_cound", std::to_string(album_->rewardVideoCount)}});
  ThemeManager::Instance().AddVideoCount(*album_, 1);
  // Must follow AddVideoCount, or the step just earned would still look unwatched.
  RefreshToggles();
  if (AwaitsCollection(*album_)) {
    PanelPopReward::OfferEarned(*album_);
    CloseSelf();
  }
}

void PanelPopRewardTheme::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
