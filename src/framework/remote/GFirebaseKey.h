/*
 * Names the remote configuration entries as compile-time string views over literals, so using a
 * key allocates nothing and needs no set-up at start-up.
 */
#pragma once

#include <string_view>

namespace kestrine {

/// The keys of the remote configuration.
struct GFirebaseKey {
  using Key = std::string_view;

  static constexpr Key interstitial_ad_scene = "interstitial_ad_scene";
  static constexpr Key interstitial_ad_interval = "interstitial_ad_interval";
  // The literal is what identifies the entry, and it can differ from the constant's name, so
  // renaming the constant is harmless while editing the text asks for another entry.
  static constexpr Key UPDATE_WINDOW = "update_popup";
  static constexpr Key GDPR_POPUP = "boolean_gdpr_show";
  static constexpr Key luck_wheel_times = "luck_wheel_times";
  static constexpr Key use_amazon_logic = "use_amazon_logic_119";
  static constexpr Key Boolean_Back_Main_Interstitial = "Boolean_Back_Main_Interstitial";
  static constexpr Key Level_Group = "Level_Group_9991";
  static constexpr Key Ad_Value_Remote_Config_TOP10 = "Ad_Value_Remote_Config_TOP10";
  static constexpr Key Ad_Value_Remote_Config_TOP20 = "Ad_Value_Remote_Config_TOP20";
  static constexpr Key Ad_Value_Remote_Config_TOP30 = "Ad_Value_Remote_Config_TOP30";
  static constexpr Key Ad_Value_Remote_Config_TOP40 = "Ad_Value_Remote_Config_TOP40";
};

}  // namespace kestrine
