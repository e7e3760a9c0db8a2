#pragma once

namespace kestrine {

/// The places where a rewarded video is offered.
enum class RewardedVideoType {
  None = 0,
  Normal = 1,
  Fail = 2,
  PopImage_ImageChange = 3,
  PopProp_Coin = 4,
  PopImage_Unlock_FromHome = 5,
  PopImage_Unlock_FromGame = 6,
  Complete = 7,
  Shop = 8,
  LuckyDraw = 9,
  Bg = 10,
  Album = 11,
  ThemeChange = 12,
  Endless_Fail = 13,
  Endless_Bomb = 14,
  Ad_free_hint = 15,
  Ad_free_shuffle = 16,
  Ad_free_defuser = 17,
};

/// The steps of a rewarded video's funnel, from the offer to the reward.
enum class RewardedVideoStatus { Appear = 0, Ready = 1, Click = 2, Show = 3, Showing = 4, End = 5 };

}  // namespace kestrine
