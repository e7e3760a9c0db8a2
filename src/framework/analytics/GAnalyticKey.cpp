/*
 * Builds the event names of the rewarded-video funnel and finds attribution tokens. RewardedLog
 * joins a prefix from the placement table to a suffix from the step table, and adjustDic checks
 * the name against kAttributedEvents before it asks the settings. Neither keeps any state, and
 * input outside the tables gives an empty result.
 */
#include "framework/analytics/GAnalyticKey.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Settings.h"

namespace kestrine {
namespace {

struct Placement {
  RewardedVideoType type;
  std::string_view prefix;
  bool namesAppear = true;  // false where the offering screen reports its own event
};

// The search goes by type, so the rows may stand in any order.
constexpr Placement kPlacements[] = {
    {RewardedVideoType::None, "None"},
    {RewardedVideoType::Normal, "Normal"},
    {RewardedVideoType::Fail, "Ad_level_fail"},
    {RewardedVideoType::PopImage_ImageChange, "Ad_level_change_image"},
    {RewardedVideoType::PopProp_Coin, "Ad_level_hint_no_gem"},
    {RewardedVideoType::PopImage_Unlock_FromHome, "Ad_home_image_set"},
    {RewardedVideoType::PopImage_Unlock_FromGame, "Ad_level_image_set"},
    {RewardedVideoType::Complete, "Ad_level_clear"},
    {RewardedVideoType::Shop, "Ad_shop"},
    {RewardedVideoType::LuckyDraw, "Ad_lucky_draw"},
    {.type = RewardedVideoType::Bg, .prefix = "Ad_BG", .namesAppear = false},
    {.type = RewardedVideoType::Album, .prefix = "Ad_album", .namesAppear = false},
    {RewardedVideoType::ThemeChange, "Ad_change_album"},
    {RewardedVideoType::Endless_Fail, "Ad_dailychallenge_revive"},
    {RewardedVideoType::Endless_Bomb, "Ad_dailychallenge_bobm_revive"},
    {RewardedVideoType::Ad_free_hint, "Ad_free_hint"},
    {RewardedVideoType::Ad_free_shuffle, "Ad_free_shuffle"},
    {RewardedVideoType::Ad_free_defuser, "Ad_free_defuser"},
};

// In the order of RewardedVideoStatus.
constexpr std::string_view kStepSuffixes[] = {
    "_show", "_video_ready", "_video_click", "_video_show", "_video_showing", "_video_end",
};

}  // namespace

// An empty string means that there is no event to report. Shop with a status whose value is 2
// gives Ad_shop_video_click.
std::string GAnalyticKey::RewardedLog(RewardedVideoType type, RewardedVideoStatus status) {
  const auto step = static_cast<size_t>(status);
  const Placement* placement = std::ranges::find(kPlacements, type, &Placement::type);
  // Both checks come before the table entries are used, since an unlisted type leaves the pointer
  // at the end.
  if (step >= std::size(kStepSuffixes) || placement == std::end(kPlacements)) return {};
  if (status == RewardedVideoStatus::Appear && !placement->namesAppear) return {};
  return fmt::format("{}{}", placement->prefix, kStepSuffixes[step]);
}

// The name becomes part of the settings key: Level_clear_5 is looked up as
// attribution.eventTokens.Level_clear_5.
std::optional<std::string> GAnalyticKey::adjustDic(std::string_view eventName) {
  if (std::ranges::find(kAttributedEvents, eventName) == kAttributedEvents.end()) return std::nullopt;
  return Settings::String(fmt::format("attribution.eventTokens.{}", eventName));
}

}  // namespace kestrine
