/*
 * Runs the real ad manager over HouseAds and checks what the player sees, what answer the game
 * gets and which events are reported. Start prepares the settings and player state, puts the
 * services in place and sets the start-up events aside in startEvents. PlayVideo then asks for a
 * rewarded video whose outcome is added to `answers`, and OnScreen lists the overlays from the
 * bottom up. Time moves on only through Wait and Frames, so the seconds in each test are exact
 * steps of the scene.
 */
#include <gmock/gmock.h>

#include "engine/core/EventBus.h"
#include "engine/motion/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/core/GEvent.h"
#include "platform/ads/HouseAds.h"
#include "services/AdScene.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Returns each key as its text, so that no translation table is needed.
class KeysAsTexts final : public Translator {
  std::string Translate(std::string_view key) override { return std::string(key); }
};

/// The whole ad stack, from the policy down to what is on screen.
class HouseAd : public AdScene {
 protected:
  AdManager& Start(std::string_view config = R"({"ads": {"units": {"mrec": ""}}})") {
    Prepare(config);
    StatusManager::HighestLevel.Set(4);
    // Comes back as the "level" parameter of Reward_video_end_status.
    StatusManager::PlayingLevel.Set(3);
    Translator::Provide<KeysAsTexts>();
    AdMediation::Provide<HouseAds>();
    AdManager& ads = Ads::Provide<AdManager>();
    // Two frames are enough for the first load to be answered: with no fill, its failure is
    // already among the events taken next.
    Frames(2);
    startEvents = analytics.TakeNames();
    return ads;
  }

  void PlayVideo() {
    AdManager::Instance().ShowRewardedVideo(RewardedVideoType::Fail,
                                            {canvas, [this](bool earned) { answers.push_back(earned); }});
  }
  void Close() {
    scene.Overlays().Get<Button>("Close").onClick.Send();
    Frames();
  }
  std::vector<std::string> OnScreen() {
    std::vector<std::string> names;
    for (const Node* overlay : scene.Overlays().Children()) names.push_back(overlay->Name());
    return names;
  }

  std::vector<std::string> startEvents;
  std::vector<bool> answers;
};

TEST_F(HouseAd, AVideoWatchedToTheEndRewardsAndTheNextOneLoads) {
  AdManager& ads = Start();
  int loads = 0;
  // Registered after the first load, so the count covers the reload that follows the video.
  EventBus::Global().Register(canvas, GEvent::AD_RewardedVideoLoaded, [&](const EventMessage&) { ++loads; });
  PlayVideo();
  EXPECT_THAT(analytics.TakeNames(),
              ElementsAre("Ad_rewarded_video_click", "Ad_rewarded_video_show", "Ad_level_fail_video_show"));

  // The video ends between 4.9 and 5.2 seconds. At 4.9 a fraction of a second is left, which the
  // countdown rounds up to 1.
  Wait(4.9);
  EXPECT_THAT(OnScreen(), ElementsAre("rewarded"));
  EXPECT_EQ(scene.Overlays().Get<Text>("TextSeconds").GetText(), "1");
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(analytics.TakeNames(),
              ElementsAre("Ad_rewarded_video_showing", "Ad_level_fail_video_showing", "Ad_impression_unit",
                          "attribution: revenue", "Ad_Impression_Revenue"));

  Wait(0.3);
  EXPECT_THAT(OnScreen(), IsEmpty());
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(analytics.TakeNames(),
              ElementsAre("Ad_rewarded_video_end", "Ad_level_fail_video_end", "Reward_video_end_status"));
  EXPECT_EQ(analytics.params["Reward_video_end_status"],
            (EventParams{{"level", 3}, {"shuffle", "2"}, {"hint", "4"}, {"screen", "reward"}}));
  EXPECT_TRUE(ads.RewardedVideoLoaded());
  EXPECT_EQ(loads, 1);
}

TEST_F(HouseAd, AVideoClosedEarlyForfeitsTheReward) {
  Start();
  PlayVideo();
  Wait(4.9);
  // Drops the events of the showing, so that the check below covers what closing early reports,
  // which is nothing.
  analytics.TakeNames();
  Close();
  // Runs past the moment when the video would have ended, to show that no second answer follows.
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
  EXPECT_FALSE(scene.Paused());
}

TEST_F(HouseAd, NoGameTimePassesBetweenTheTapAndTheReward) {
  Start();
  std::optional<size_t> answersWhenTimeRanOut;
  // Lasts 0.01 seconds of game time and is started before the video. It finds the answer already
  // there because the scene's clock stands still until the video is over.
  Delay(canvas, 0.01f, [&] { answersWhenTimeRanOut = answers.size(); });
  PlayVideo();
  Wait(6);
  EXPECT_EQ(answersWhenTimeRanOut, 1u);
}

TEST_F(HouseAd, AVideoDoesNotRunOnWhileThePlayerIsAway) {
  Start();
  PlayVideo();
  Wait(1);
  scene.SetPaused(PauseReason::Background, true);
  Wait(10);
  scene.SetPaused(PauseReason::Background, false);
  // Twelve seconds have gone by but just two of them count, so the video of about five seconds is
  // still on.
  Wait(1);
  EXPECT_THAT(OnScreen(), ElementsAre("rewarded"));
}

TEST_F(HouseAd, ASecondTapNeitherStartsAnotherVideoNorLosesTheFirstReward) {
  Start();
  PlayVideo();
  PlayVideo();
  Wait(6);
  EXPECT_THAT(answers, ElementsAre(true));
  EXPECT_THAT(OnScreen(), IsEmpty());
}

TEST_F(HouseAd, FullScreenAdsAskedForTogetherComeOneAfterTheOtherOverTheBanner) {
  AdManager& ads = Start();
  ads.ShowInterstitial();
  PlayVideo();
  Frames();
  // Shown last, yet it is listed first and so lies beneath the full-screen ad.
  ads.ShowBanner();
  EXPECT_THAT(OnScreen(), ElementsAre("banner", "interstitial"));
  EXPECT_TRUE(scene.Paused());
  Close();
  Frames();
  EXPECT_THAT(OnScreen(), ElementsAre("banner", "rewarded"));
}

TEST_F(HouseAd, OnlyABannerThatWasSeenCountsAsAnImpression) {
  AdManager& ads = Start();
  ads.ShowBanner();
  // Hidden again before a frame has passed, so the second of waiting finds no impression to
  // report.
  ads.HideBanner();
  Wait(1);
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
  ads.ShowBanner();
  Wait(1);
  EXPECT_THAT(analytics.TakeNames(), testing::Contains("Ad_impression_unit").Times(1));
}

TEST_F(HouseAd, AHiddenNativeAdIsReplacedByAFreshOne) {
  AdManager& ads = Start();
  const auto showAndHide = [&] {
    ads.ShowNative();
    // Read before hiding, because the overlay is then gone.
    const std::string title = scene.Overlays().Get<Text>("native/TextTitle").GetText();
    ads.HideNative();
    Frames();
    EXPECT_THAT(OnScreen(), IsEmpty());
    return title;
  };
  const std::string first = showAndHide();
  EXPECT_NE(showAndHide(), first);
}

TEST_F(HouseAd, WithNoFillEveryRequestFailsAndIsTriedAgain) {
  AdManager& ads = Start(R"({"ads": {"fill": false}})");
  EXPECT_THAT(startEvents, ElementsAre("Ad_rewarded_one_video_failed"));
  ads.ShowBanner();
  ads.ShowNative();
  PlayVideo();
  // Long enough for one retry, which fails too and gives the last event below. The callback is not
  // called for a video that was not ready, so `answers` stays empty.
  Wait(HouseAds::kRetrySeconds + 1);
  EXPECT_THAT(OnScreen(), IsEmpty());
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(analytics.TakeNames(),
              ElementsAre("Ad_rewarded_video_click", "Ad_rewarded_video_not_ready", "Ad_rewarded_one_video_failed"));
}

TEST_F(HouseAd, ConsentIsAskedForOnlyUntilItIsAnswered) {
  Start(R"({"ads": {"askForConsent": true}})");
  EXPECT_TRUE(AdMediation::Instance().ShouldShowConsentDialog());
  AdMediation::Instance().RevokeConsent();
  // Revoking counts as an answer. A new HouseAds object knows of it, so the answer is stored
  // outside the object.
  EXPECT_FALSE(HouseAds().ShouldShowConsentDialog());
}

}  // namespace
}  // namespace kestrine
