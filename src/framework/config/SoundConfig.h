/*
 * Holds clip names as compile-time string views, so callers refer to a sound by constant and a
 * renamed clip changes in one place. All but the first are Chinese text, so the file must keep its
 * encoding when edited, or the bytes of the names change.
 */
#pragma once

#include <string_view>

namespace kestrine {

/// The names of the clips that `AudioKit` plays.
struct SoundConfig {
  static constexpr std::string_view BgMusic = "bgm";
  static constexpr std::string_view Eff_Click = "点击";
  static constexpr std::string_view Eff_ClickCard = "点击卡片";
  static constexpr std::string_view Eff_CompareSuccess = "消除成功";
  static constexpr std::string_view Eff_CompareFail = "消除失败";
  static constexpr std::string_view Eff_Bomb = "炸弹爆炸";
  static constexpr std::string_view Eff_Countdown = "十秒倒计时";
  static constexpr std::string_view Eff_TimesUp = "时间到";
  static constexpr std::string_view Eff_LevelSuccess = "过关";
  static constexpr std::string_view Eff_Fireworks = "礼花";
  static constexpr std::string_view Eff_Fill = "填充";
  static constexpr std::string_view Eff_TitleJump = "弹起";
  static constexpr std::string_view Eff_AddCoin = "宝石飞入";
  static constexpr std::string_view Eff_TargetGet = "挑战收集音效";
};

}  // namespace kestrine
