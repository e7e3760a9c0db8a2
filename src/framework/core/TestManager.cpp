/*
 * Reads the switches from the settings once, at construction, and passes the log switch on to
 * `Log`.
 */
#include "framework/core/TestManager.h"

#include "engine/core/FatalError.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace kestrine {
namespace {

// An unknown name stops construction with an error instead of falling back to English, so a
// mistyped setting shows at once.
SystemLanguage ConfiguredLanguage() {
  const std::string& name = Settings::String("language");
  const auto language = LanguageNamed(name);
  if (!language) throw FatalError(fmt::format("the setting language cannot be \"{}\"", name));
  return *language;
}

}  // namespace

// This only stores `showLog`; the log itself does not change until `ShowLogCheck` or `SetShowLog`
// is called.
TestManager::TestManager()
    : product(Settings::Flag("product")),
      useTestConfig(Settings::Flag("useTestConfig")),
      totalLevelIndex(Settings::Integer("totalLevelIndex")),
      language(ConfiguredLanguage()),
      useGreenScreenConfig(Settings::Flag("useGreenScreenConfig")),
      useTestAdId(Settings::Flag("useTestAdId")),
      interstitialID(Settings::List("interstitialID")),
      bannerID(Settings::List("bannerID")),
      rewardedVideoID(Settings::List("rewardedVideoID")),
      ApsTesting(Settings::Flag("ApsTesting")),
      testTime(Settings::Integer("testTime")),
      showLog_(Settings::Flag("showLog")) {}

void TestManager::SetShowLog(bool show) {
  showLog_ = show;
  ShowLogCheck();
}

void TestManager::ShowLogCheck() const { Log::SetEnabled(showLog_); }

}  // namespace kestrine
