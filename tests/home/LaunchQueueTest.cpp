
/*
 * Tests which popups greet the player at launch and in what order: an update notice, then the
 * consent request, or the offer of the daily challenge. The fixture writes a remote configuration
 * to a temporary folder and points the game's setup at it. Consent is checked in two places, the
 * game's own GDPR status and the value stored by the ad provider, because both must agree after
 * each answer. Relaunch shows whether a popup comes back.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/storage/Preferences.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;

class LaunchPopups : public testing::Test {
 protected:
  /// A fresh install whose remote configuration announces an update, and whose ad provider asks for consent.
  GameSetup WithUpdate(int forced) {
    // The flag goes into the JSON as a number, 0 for an update that can be closed and 1 for a
    // forced one.
    const auto values = remote.Write("values.json", fmt::format(R"({{"update_popup":
        {{"upgdate_to_version": "9.0.0", "update_text": "More levels", "force_to_receive": {}}}}})",
                                                                forced));
    return {.guides = true,
            .config = fmt::format(R"({{"remoteConfig": {{"source": "{}"}}, "ads": {{"askForConsent": true}},
                                      "links": {{"storePrefix": "https://store.example/"}}}})",
                                  values.string())};
  }

  // Reads the provider's stored value and not the game's status, so a test can tell whether the
  // answer was passed on.
  static bool ProviderHasConsent() { return Preferences::Instance().Get<bool>("HouseAds_Consent"); }

  // A member of the fixture, so the file outlives the Game that each test body creates.
  TempFolder remote;
};

TEST_F(LaunchPopups, AnUpdateNoticeIsFollowedByConsentAndByNothingElse) {
  Game game(WithUpdate(0));
  EXPECT_THAT(game.Wait(1s).Panels(), ElementsAre("PanelHome", "PanelPopNotification"));
  EXPECT_EQ(game.TextOf("TextContent"), "More levels");

  // Consent waits until the notice is closed and does not open on top of it.
  EXPECT_EQ(game.Tap("BtnPopClose").Wait(1s).Top(), "PanelPopGDPR");
  EXPECT_THAT(game.Tap("BtnPopDone").Wait(1s).Panels(), ElementsAre("PanelHome"));
  EXPECT_THAT(game.TakeEventNames(), Contains("consent_gdpr_yes"));
  EXPECT_TRUE(ProviderHasConsent());
}

TEST_F(LaunchPopups, AForcedUpdateOnlyLeadsToTheStore) {
  Game game(WithUpdate(1));
  EXPECT_FALSE(game.Wait(1s).CanTap("BtnPopClose"));
  // The button opens the store, but the notice stays, so the player cannot get past it.
  EXPECT_EQ(game.Tap("BtnPopDone").Wait(1s).Top(), "PanelPopNotification");
  // The address is the configured storePrefix followed by the game's identifier.
  EXPECT_THAT(game.TakePages(), ElementsAre("https://store.example/game.kestrine"));

  // The forced notice does not trap the player: going back and confirming still ends in a request
  // to quit.
  game.Back().Wait(1s).Back().Wait(1s).Tap("Back/BtnPopVideo").Wait(1s);
  EXPECT_TRUE(game.Drive().QuitRequested());
}

TEST_F(LaunchPopups, ARefusalOfConsentIsKeptAndCanBeTakenBackInTheSettings) {
  Game game({.guides = true, .config = R"({"ads": {"askForConsent": true}})"});
  // The first button turns to the page with the tick box, the second clears the tick, and the
  // third saves.
  game.Wait(1s).Tap("BtnLineButton").Tap("ImageChoseBg").Tap("BtnPopDone").Wait(1s);
  EXPECT_THAT(game.TakeEventNames(), Contains("consent_gdpr_no"));

  EXPECT_THAT(game.Relaunch().Wait(1s).Panels(), ElementsAre("PanelHome"));
  EXPECT_FALSE(StatusManager::GDPR());
  // A missing key could also read as false, so its presence shows that the refusal was really
  // passed on.
  EXPECT_TRUE(Preferences::Instance().HasKey("HouseAds_Consent"));
  EXPECT_FALSE(ProviderHasConsent());

  game.Tap("BtnGameSetting").Wait(1s).Tap("BtnPrivacy").Wait(1s);
  // From the settings the popup opens directly on the page with the tick box, so one tap on the
  // box restores consent.
  EXPECT_FALSE(game.CanTap("BtnLineButton"));
  game.Tap("ImageChoseBg").Tap("BtnPopDone").Wait(1s);
  EXPECT_TRUE(StatusManager::GDPR());
  EXPECT_TRUE(ProviderHasConsent());
}

TEST_F(LaunchPopups, ConsentStoresWhatThePageLeftAndTellsTheProviderEachTime) {
  struct Way {
    const char* name;
    std::vector<const char*> taps;
    bool allowed;
  };
  // BtnLineButton turns between the two pages and ImageChoseBg flips the tick. In the fourth way
  // the player unticks, turns back and accepts, which allows. In the last, turning away and back
  // drops the unsaved change, so saving then allows as well.
  const Way ways[] = {
      {"accepted at once", {"BtnPopDone"}, true},
      {"closed on its first page", {"BtnPopClose"}, true},
      {"unticked and saved", {"BtnLineButton", "ImageChoseBg", "BtnPopDone"}, false},
      {"unticked, then accepted after all", {"BtnLineButton", "ImageChoseBg", "BtnLineButton", "BtnPopDone"}, true},
      {"unticked, left unsaved, then saved",
       {"BtnLineButton", "ImageChoseBg", "BtnLineButton", "BtnLineButton", "BtnPopDone"},
       true},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Game game({.guides = true, .config = R"({"ads": {"askForConsent": true}})"});
    // Discards the events of the launch, so that Times(1) below counts only those of the answer.
    game.Wait(1s).TakeEvents();
    for (const char* button : way.taps) game.Tap(button);
    EXPECT_THAT(game.Wait(1s).Panels(), ElementsAre("PanelHome"));
    EXPECT_EQ(StatusManager::GDPR(), way.allowed);
    EXPECT_EQ(ProviderHasConsent(), way.allowed);
    EXPECT_THAT(game.TakeEventNames(), Contains(way.allowed ? "consent_gdpr_yes" : "consent_gdpr_no").Times(1));
  }
}

TEST_F(LaunchPopups, ConsentAskedAgainFromTheSettingsIsReportedAsSuch) {
  Game game({.guides = true, .config = R"({"ads": {"askForConsent": true}})"});
  // Consent is first given at launch and its events are dropped, so those checked below come from
  // the second request.
  game.Wait(1s).Tap("BtnPopDone").Wait(1s).Tap("BtnGameSetting").Wait(1s).TakeEvents();
  game.Tap("BtnPrivacy").Wait(1s);
  EXPECT_THAT(game.TakeEventNames(), testing::IsSupersetOf({"show_sdk_consent_option", "consent_gdpr_reprompt",
                                                            "show_sdk_consent_privacy_count"}));
  EXPECT_TRUE(game.Showing("ImageChose"));  // the choice made at launch
}

TEST_F(LaunchPopups, TheChallengeIsOfferedOnceOnANewDay) {
  // The prepared state has consent already dealt with and earlier launches counted, which leaves
  // the challenge as the popup to come.
  Game game({.level = 16, .prepare = [] {
               StatusManager::GDPRShowEnable.Set(true);
               StatusManager::LaunchTime.Set(5);
             }});
  EXPECT_EQ(game.Wait(1s).Top(), "PanelPopDailyChallengeLogin");
  game.Tap("BtnPopCancel").Wait(1s);
  // An hour later the offer has already been made; the further 24 hours below bring a new day and
  // a new offer.
  EXPECT_EQ(game.Relaunch(1h).Wait(1s).Top(), "PanelHome");
  EXPECT_EQ(game.Relaunch(24h).Wait(1s).Top(), "PanelPopDailyChallengeLogin");
}

}  // namespace
}  // namespace kestrine
