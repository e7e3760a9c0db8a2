/*
 * Holds the fallback of each remote value in a variant, whose held type is the type the value is
 * read as. Lookups go through a list that is built anew on each call, and `ToText` turns any held
 * type into a string.
 */
#include "framework/remote/FirebaseConfig.h"

#include "engine/scene/Scene.h"
#include "framework/config/GameConfig.h"
#include "framework/remote/GFirebaseKey.h"

namespace kestrine {

FirebaseConfig::Defaults FirebaseConfig::RemoteConfigDefaultDic() {
  const std::string& version = Scene::Current().Options().appVersion;
  // The literal's type picks the alternative: 60 is held as int, 0.4f as float. Doubled braces are
  // escapes, so version 1.2.3 gives {"upgdate_to_version":"1.2.3"}.
  return {
      {GFirebaseKey::interstitial_ad_scene, GameConfig::AD_Interstitial_Show_Level},
      {GFirebaseKey::interstitial_ad_interval, 60},
      {GFirebaseKey::luck_wheel_times, 5},
      {GFirebaseKey::UPDATE_WINDOW, fmt::format(R"({{"upgdate_to_version":"{}"}})", version)},
      {GFirebaseKey::GDPR_POPUP, false},
      {GFirebaseKey::use_amazon_logic, false},
      {GFirebaseKey::Boolean_Back_Main_Interstitial, true},
      {GFirebaseKey::Level_Group, std::string("None")},
      {GFirebaseKey::Ad_Value_Remote_Config_TOP10, 0.4f},
      {GFirebaseKey::Ad_Value_Remote_Config_TOP20, 0.3f},
      {GFirebaseKey::Ad_Value_Remote_Config_TOP30, 0.2f},
      {GFirebaseKey::Ad_Value_Remote_Config_TOP40, 0.1f},
  };
}

FirebaseConfig::Value FirebaseConfig::DefaultOf(std::string_view key) {
  for (const auto& [name, value] : RemoteConfigDefaultDic()) {
    // Returned as a copy, since the list ends with this call.
    if (name == key) return value;
  }
  throw std::logic_error(fmt::format("the remote value {} has no default", key));
}

std::string FirebaseConfig::ToText(const Value& value) {
  return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

}  // namespace kestrine
