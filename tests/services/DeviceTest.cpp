/*
 * Checks what the game asks of the device around it: reminders, push tokens, web pages and an
 * identifier that outlasts a run. Each test drives a whole Game through launches and quits, then
 * looks at what is left behind, such as the schedule file, the saved user info or the list of
 * opened pages. A device without notification permission is made by providing a plain NativeBridge
 * before the game starts.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/Game.h"
#include "engine/storage/Files.h"
#include "framework/state/StatusManager.h"
#include "platform/notifications/NotificationSchedule.h"
#include "platform/remote/MobileBackend.h"
#include "sdk/native/AndroidUtils.h"
#include "sdk/native/MobleInfoTool.h"
#include "services/native/HelperUtil.h"

namespace kestrine {
namespace {

using namespace testing;

/// Each reminder as "id, first trigger, interval, type".
std::vector<std::string> Scheduled(const Game& game) {
  const auto file = files::Read(game.DataFolder() / NotificationSchedule::kFile);
  // No file counts as no reminders, so an empty result covers both a missing schedule and an empty
  // one.
  if (!file) return {};
  std::vector<std::string> reminders;
  const auto schedule = nlohmann::json::parse(*file);
  for (const auto& entry : schedule["notifications"]) {
    reminders.push_back(fmt::format("{}, {}, {}, {}", entry["id"].dump(), entry["trigger"].get<std::string>(),
                                    entry["intervalSeconds"].dump(), entry["userData"]["type"].get<std::string>()));
  }
  return reminders;
}

TEST(Reminders, QuittingSchedulesTwoForTomorrowAndLaunchingCancelsThem) {
  // Half an hour before midnight on the last day of a month, so "tomorrow" must roll over to 1
  // April.
  Game game({.now = MakeDate(2026, 3, 31) + 23h + 30min});
  EXPECT_THAT(Scheduled(game.Quit()), IsEmpty()) << "the player has not switched them on";

  game.Launch();
  StatusManager::Notifaction.Set(true);
  EXPECT_THAT(Scheduled(game.Quit()),
              ElementsAre("1, 2026-04-01 11:00:00, 89280, daily", "2, 2026-04-01 19:00:00, 89280, daily"));
  EXPECT_THAT(Scheduled(game.Launch()), IsEmpty());
}

TEST(Reminders, NoneOnADeviceThatDoesNotPermitThem) {
  Game game({.prepare = [] { NativeBridge::Provide(); }});
  StatusManager::Notifaction.Set(true);
  EXPECT_THAT(Scheduled(game.Quit()), IsEmpty());
}

TEST(PushMessages, AreHeardOnlyOnADeviceThatPermitsNotifications) {
  for (const bool permitted : {true, false}) {
    SCOPED_TRACE(permitted);
    Game game({.prepare = [permitted] {
      if (!permitted) NativeBridge::Provide();
    }});
    // The token is sent in both cases; what differs is whether anything listens and saves it.
    MobileBackend::Instance().onTokenReceived.Send("push");
    EXPECT_EQ(StatusManager::userInfo()->Get().firebasetoken, permitted ? "push" : "");
  }
}

TEST(OutsidePages, OnlyConfiguredWebAddressesOpen) {
  Game game({.config = R"({"links": {"storePrefix": "https://store.invalid/?id=", "rating": "http://rate.invalid/",
                                     "privacyPolicy": "file:///etc/passwd"}})"});
  // Each of these is refused for its own flaw: no address, another scheme, the look of a
  // command-line option, a missing slash, or a space or line break before or inside the address.
  for (const char* url : {"", "javascript:alert(1)", "--help", "https:/a", " https://a.invalid", "https://a.invalid/ b",
                          "https://a.invalid/\nb"}) {
    HelperUtil::OpenURL(url);
  }
  // The configured policy address is a file, so it opens nothing. RateUs opens its address as it
  // stands, and openPackage appends the package name to the store prefix.
  HelperUtil::PrivacyPolocy();
  HelperUtil::ShareGame();
  HelperUtil::RateUs();
  AndroidUtils::openPackage("game.kestrine");
  EXPECT_THAT(game.TakePages(), ElementsAre("http://rate.invalid/", "https://store.invalid/?id=game.kestrine"));
}

TEST(DeviceIdentifiers, TheUuidLastsAsLongAsTheInstallWhateverTheSeed) {
  std::string first;
  {
    Game game({.seed = 7});
    first = MobleInfoTool::Instance().UUID();
    game.Relaunch();
    EXPECT_EQ(MobleInfoTool::Instance().UUID(), first);
  }
  // The first game has ended by now and this one starts with the same seed, so a different
  // identifier shows that it is not drawn from the seeded random numbers.
  const Game other({.seed = 7});
  EXPECT_THAT(MobleInfoTool::Instance().UUID(), AllOf(SizeIs(36), Ne(first)));
}

}  // namespace
}  // namespace kestrine
