/*
 * Runs the game through its test driver from the loading screen on, and checks settings files on
 * their own. The launch tests move game time by set amounts and compare the open panels, the
 * canvas size, the log and the ads seen. The settings tests need no running game: they overlay
 * small JSON texts and look at the complaint, or walk through the shipped values.
 */
#include <set>

#include <gmock/gmock.h>

#include "app/PanelPreload.h"
#include "app/SettingsFile.h"
#include "driver/Game.h"
#include "engine/core/FatalError.h"
#include "framework/core/TypedEvents.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Every ad that the player sees now, the banner and the native ad among them.
std::vector<std::string> AdsOnScreen(Game& game) {
  std::vector<std::string> ads;
  for (const Node* sheet : game.Drive().GetScene().Overlays().Children()) {
    // An overlay that is on its way out no longer counts, and the sign-in sheet is an overlay but
    // no ad.
    if (sheet->Active() && !sheet->IsEnding() && sheet->Name() != "sign-in") ads.push_back(sheet->Name());
  }
  return ads;
}

TEST(Launch, TheLoadingScreenHandsOverToHomeOnceAfterThreeSeconds) {
  Game game({.launch = false});
  game.Wait(1s);
  TypedEventBus::Send(GEventGameIDFAEnd{});
  // 1 s and 1.95 s make 2.95 s, just short of the three seconds; the next 0.1 s passes them. The
  // time therefore runs from the launch and not from the event sent after the first second.
  EXPECT_THAT(game.Wait(1.95s).Panels(), ElementsAre("PanelPreload"));
  EXPECT_THAT(game.Wait(0.1s).Panels(), ElementsAre("PanelHome"));

  // With every panel closed, a second hand-over would show up as a new `PanelHome`.
  UIManager::Instance().CloseAllPanel();
  EXPECT_THAT(game.Wait(3s).Panels(), ElementsAre());
}

TEST(Launch, TheLoadingScreensAccountButtonsStayHiddenAndLeadHome) {
  for (const bool signIn : {false, true}) {
    Game game({.launch = false});
    game.Wait(0.6s);
    EXPECT_FALSE(game.CanTap("BtnSign"));
    EXPECT_FALSE(game.CanTap("BtnGuest"));
    // Drops the events of the launch, so that the later check sees only what the click reports.
    game.TakeEventNames();

    auto* preload = dynamic_cast<PanelPreload*>(UIManager::Instance().GetUI("PanelPreload"));
    ASSERT_TRUE(preload);
    if (signIn) {
      // The handlers are called directly, since a hidden button cannot be tapped.
      preload->OnBtnSignClick();
      EXPECT_THAT(game.Wait(0.5s).Panels(), ElementsAre("PanelPreload", "PanelPopFBLogin"));
      // On this path it is the closing of the login popup that leads home, before any more time
      // passes.
      UIManager::Instance().CloseUI("PanelPopFBLogin");
    } else {
      preload->OnBtnGuestClick();
    }
    EXPECT_THAT(game.Panels(), ElementsAre("PanelHome"));
    EXPECT_THAT(game.TakeEventNames(), ElementsAre(signIn ? "click_sign_in_first_open" : "click_guest_first_open"));
    // Long enough for the loading screen's own three seconds to run out, which must change nothing
    // any more.
    EXPECT_THAT(game.Wait(3s).Panels(), ElementsAre("PanelHome"));
  }
}

TEST(Launch, TheCanvasHoldsTheWholeReferenceOnEveryShapeOfScreen) {
  // The canvas keeps the screen's shape and never falls below 1080x1920 on either side. At
  // 1536x2048 the height decides: 2048 becomes 1920, and the width becomes 1536 * 1920 / 2048 =
  // 1440. At 1080x2400 the width fits exactly and the height is left over.
  const std::pair<glm::ivec2, Vec2> cases[] = {
      {{540, 960}, {1080, 1920}},
      {{1080, 2400}, {1080, 2400}},
      {{1536, 2048}, {1440, 1920}},
      {{1080, 2100}, {1080, 2100}},  // narrower than the reference, yet not a tall screen
  };
  for (const auto& [screen, canvas] : cases) {
    Game game({.size = screen, .launch = false});
    const Vec2 size = game.Wait(0.1s).Drive().GetScene().Canvas().Size();
    EXPECT_LT(glm::distance(size, canvas), 0.01f) << screen.x << "x" << screen.y;
  }
}

TEST(Launch, NothingIsLoggedAsShipped) { EXPECT_THAT(Game().Wait(5s).LogLines(), ElementsAre()); }

TEST(Launch, WithoutAnAppAdIdOrAnyAdUnitTheGamePlaysOnWithoutAds) {
  const struct {
    std::string_view config;
    std::vector<std::string> ads;
    std::vector<std::string> log;
  } cases[] = {
      {"{}", {"banner", "interstitial"}, {}},
      {R"({"ads": {"appAdId": ""}})", {}, {"Error: Should config the AppAdId in AdConfig."}},
      {R"({"ads": {"units": {"banner": "", "bannerBackup": "", "mrec": "", "native": "", "interstitial": "",
                             "rewarded": "", "rewardedBackup": ""}, "bannerIdArray": []}})",
       {},
       {}},
  };
  for (const auto& [config, ads, log] : cases) {
    SCOPED_TRACE(config);
    Game game({.level = 6, .config = std::string(config)});  // from the fifth level on, a win ends with an interstitial
    EXPECT_EQ(game.Top(), "PanelHome");
    // Gathers names over the whole level, each once and in alphabetical order, so the expected
    // lists must be sorted too.
    std::set<std::string> seen;
    const auto look = [&] {
      for (std::string& ad : AdsOnScreen(game)) seen.insert(std::move(ad));
    };

    Player player = game.Play();
    look();
    while (player.TryMatch()) look();
    // A win may bring an ad first or go straight to the result, depending on the case, so either
    // one ends the wait.
    game.WaitUntil([&] {
      look();
      return game.Overlay() || game.IsOpen("PanelLevelComplete");
    });
    game.DismissAd().WaitForPanel("PanelLevelComplete").Wait(2s);
    look();
    EXPECT_THAT(seen, ElementsAreArray(ads));
    EXPECT_THAT(game.LogLines(), ElementsAreArray(log));
  }
}

// Each text holds one mistake, and the complaint must name the setting by its full path, as in
// `ads.fil`. 99999999999 is whole but too large for a 32-bit int, and gets the same answer as 1.5.
TEST(SettingsFile, AMistakeIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"prodcut": false})", "no setting prodcut"},
      {R"({"ads": {"fil": false}})", "no setting ads.fil"},
      {R"({"showLog": "yes"})", "showLog must be true or false"},
      {R"({"totalLevelIndex": 1.5})", "totalLevelIndex must be a whole number"},
      {R"({"totalLevelIndex": 99999999999})", "totalLevelIndex must be a whole number"},
      {R"({"interstitialID": [1]})", "interstitialID must be a list of texts"},
      {R"({"ads": false})", "ads must be an object"},
      {R"({"product": {}})", "product must be true or false"},
      {"{", "mine.json does not hold a JSON object"},
  };
  for (const auto& [json, complaint] : cases) {
    EXPECT_THAT([json = json] { SettingsFile().OverlayText(json, "mine.json"); },
                ThrowsMessage<FatalError>(HasSubstr(complaint)));
  }
}

TEST(SettingsFile, NoShippedSettingNamesAHost) {
  const SettingsFile shipped;
  for (const auto& [path, value] : shipped.Values()) {
    const auto* text = std::get_if<std::string>(&value);
    EXPECT_FALSE(text && text->find("://") != text->npos) << path;
  }
}

}  // namespace
}  // namespace kestrine
