/*
 * Checks when advertisements are shown, hidden, requested and reported. A scripted mediation layer
 * stands in for the advertising SDK: tests set what is loaded, send its events by hand, and read
 * back the calls it received and the names that reached analytics. Taking either list starts a new
 * one, so each expectation covers only what happened since the last. The manager is created by
 * Start, which has to come before any event is sent.
 */
#include <gmock/gmock.h>

#include "engine/layout/Layouts.h"
#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/TypedEvents.h"
#include "framework/panels/UIManager.h"
#include "sdk/native/OstraManager.h"
#include "services/AdScene.h"
#include "services/ads/AdManager.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarePanel : public Panel<> {
  bool UseAnimAtion() const override { return false; }
};

class AdPolicy : public AdScene {
 protected:
  // The layouts are written and bound before a test opens a panel by name, so a test that opens
  // another panel has to add its name here.
  AdPolicy() {
    for (const std::string name : {"PanelPreload", "PanelHome", "PanelPopShop", "PanelPopPause"}) {
      resources.Write("layouts/" + name + ".xml", "<Node><UIBase/></Node>");
      Layouts::Bind<BarePanel>(name);
    }
  }

  // The configuration is prepared before the manager is created, and the calls made while the SDK
  // becomes ready are discarded, so a test sees only what it causes itself.
  AdManager& Start(std::string_view config = "{}") {
    Prepare(config);
    AdManager& ads = Ads::Provide<AdManager>();
    sdk.BecomeReady();
    sdk.TakeCalls();
    return ads;
  }

  // Initialised before the constructor's body and long before Start, so the manager finds the
  // scripted SDK already in place.
  ScriptedMediation& sdk = AdMediation::Provide<ScriptedMediation>();
};

TEST_F(AdPolicy, TheBannerFollowsTheScreenOnTopAlsoWhenItHasJustLoaded) {
  Start();
  // Each case states the expected call twice: once for opening the panel and once for a banner
  // that finishes loading while the panel is on top. On the home screen, a highest level of 0 or a
  // subscription turns showing into hiding.
  const struct {
    std::string top;
    int highestLevel;
    bool subscribed;
    std::string onOpen;
    std::string onLoad;
  } cases[] = {
      {"PanelHome", 1, false, "show banner", "show banner"},
      {"PanelHome", 0, false, "hide banner", "hide banner"},
      {"PanelHome", 1, true, "hide banner", "hide banner"},
      {"PanelPreload", 5, false, "hide banner", "hide banner"},
      {"PanelPopShop", 5, false, "hide banner", "hide banner"},
      {"PanelPopPause", 5, false, "show banner", "hide banner"},  // the popup hides it itself as it shows
  };
  for (const auto& [top, highestLevel, subscribed, onOpen, onLoad] : cases) {
    SCOPED_TRACE(top);
    StatusManager::HighestLevel.Set(highestLevel);
    StatusManager::OnSubscription.Set(subscribed);
    UIManager::Instance().OpenUIByName(top, UILevel::Common);
    EXPECT_EQ(sdk.TakeCalls(), onOpen);
    sdk.onBannerLoaded.Send("banner", 50);
    EXPECT_EQ(sdk.TakeCalls(), onLoad);
    UIManager::Instance().CloseUI(top);
    EXPECT_EQ(sdk.TakeCalls(), "hide banner");
    Frames();
  }
}

TEST_F(AdPolicy, TheNativeAdSparesOnlyTheFirstLevelOfTheFirstLaunch) {
  AdManager& ads = Start();
  sdk.loaded = {"native"};
  // Both values are set anew on each call, so the three checks do not depend on each other. Only
  // launch 1 together with highest level 0 holds the ad back; changing either one lets it show.
  const auto showsAt = [&](int launch, int highestLevel) {
    StatusManager::LaunchTime.Set(launch);
    StatusManager::HighestLevel.Set(highestLevel);
    ads.ShowNative();
    return sdk.TakeCalls() == "show native";
  };
  EXPECT_FALSE(showsAt(1, 0));
  EXPECT_TRUE(showsAt(1, 1));
  EXPECT_TRUE(showsAt(2, 0));
}

TEST_F(AdPolicy, WithAdsOffOnlyVideosPlay) {
  AdManager& ads = Start();
  // Everything is loaded, so an ad that stays away does so because of the removal flag and not for
  // lack of content.
  sdk.loaded = {"native", "interstitial", "video"};
  StatusManager::HighestLevel.Set(5);
  StatusManager::RemoveADS.Set(true);
  ads.ShowBanner();
  ads.ShowNative();
  ads.ShowInterstitial();
  // Calls that hide an ad are allowed here, so the check looks for the word "show" instead of an
  // empty list.
  EXPECT_THAT(sdk.TakeCalls(), testing::Not(testing::HasSubstr("show")));
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
  ads.ShowRewardedVideo(RewardedVideoType::Shop, {});
  EXPECT_EQ(sdk.TakeCalls(), "show video");
}

TEST_F(AdPolicy, AnInterstitialIsReportedUnderItsPlacementAndTheNextUnderNone) {
  AdManager& ads = Start();
  sdk.loaded = {"interstitial"};
  // Plays one full cycle of shown, clicked and dismissed. The final request in each list belongs
  // to the dismissal, which asks for the next ad.
  const auto showClickAndClose = [&](std::string_view placement) {
    ads.ShowInterstitial(placement);
    sdk.onInterstitialShown.Send("interstitial");
    sdk.onInterstitialClicked.Send("interstitial");
    sdk.onInterstitialDismissed.Send("interstitial");
    return analytics.TakeNames();
  };
  EXPECT_THAT(showClickAndClose(GAnalyticKey::Ad_pause_resume_interstitial),
              ElementsAre("Ad_pause_resume_interstitial_showing", "Ad_total_interstitial_show",
                          "Ad_total_interstitial_request_show", "Ad_total_interstitial_click",
                          "Ad_pause_resume_interstitial_click", "Ad_total_interstitial_request"));
  // With no placement given, the named events are gone and the totals remain, so the first
  // placement was not carried over.
  EXPECT_THAT(showClickAndClose({}), ElementsAre("Ad_total_interstitial_show", "Ad_total_interstitial_request_show",
                                                 "Ad_total_interstitial_click", "Ad_total_interstitial_request"));
  // The flag outlasts the dismissal by about three seconds: it still holds after 2.9 and is
  // cleared by 3.1.
  Wait(2.9);
  EXPECT_TRUE(ads.ShowingAd());
  Wait(0.2);
  EXPECT_FALSE(ads.ShowingAd());
}

TEST_F(AdPolicy, AMissedInterstitialIsRequestedAgainAfterOneFailureOnly) {
  Start().ShowInterstitial();
  sdk.onInterstitialFailed.Send("interstitial", "no");
  sdk.onInterstitialFailed.Send("interstitial", "no");
  // Two failures follow the missed show, yet only two requests are reported in all, so requests do
  // not continue with each failure.
  EXPECT_THAT(analytics.TakeNames(), ElementsAre("Ad_total_interstitial_failed", "Ad_total_interstitial_request",
                                                 "Ad_total_interstitial_request"));
}

TEST_F(AdPolicy, AnImpressionIsReportedAsFarAsItsRecordGoes) {
  Start();
  ImpressionData impression;
  // Captures the record by reference, so each call sends the fields filled in so far. The id alone
  // reports nothing, the format adds the unit event, and the JSON with a currency adds the revenue
  // events.
  const auto report = [&] {
    sdk.onImpressionTracked.Send("video", impression);
    return analytics.TakeNames();
  };
  impression.adUnitId = "video";
  EXPECT_THAT(report(), IsEmpty());
  impression.adUnitFormat = "Rewarded";
  EXPECT_THAT(report(), ElementsAre("Ad_impression_unit"));
  impression.json = "{}";
  impression.currency = "USD";
  EXPECT_THAT(report(), ElementsAre("Ad_impression_unit", "attribution: revenue", "Ad_Impression_Revenue"));
  EXPECT_EQ(analytics.params["Ad_Impression_Revenue"], (EventParams{{"ad_platform", "MoPub"},
                                                                    {"adunit_format", "Rewarded"},
                                                                    {"adunit_id", "video"},
                                                                    {"value", 0.0},
                                                                    {"currency", "USD"}}));
}

TEST_F(AdPolicy, ARelayGoesToItsOwnBackEndUnlessItIsUnsound) {
  Start(R"({"attribution": {"eventTokens": {"Level_clear": "abc123"}}})");
  // A broken text, an array and a null: none is a JSON object, so none can supply named
  // parameters.
  for (const std::string unsound : {"{", "[1]", "null"}) {
    sdk.onAnalyticsRelay.Send("Level_clear", unsound);
    sdk.onAttributionRelay.Send("Level_clear", unsound);
  }
  sdk.onAnalyticsRelay.Send("", "{}");
  // This name has no entry among the event tokens, so it is dropped. "Level_clear" below has one
  // and goes out under "abc123", even with empty parameters.
  sdk.onAttributionRelay.Send("Level_clear_6", "{}");
  sdk.onAnalyticsRelay.Send("Worth", R"({"z": 1, "value": 0.5, "a": "x"})");
  sdk.onAttributionRelay.Send("Level_clear", "");
  EXPECT_THAT(analytics.TakeNames(), ElementsAre("backend: Worth", "attribution: abc123"));
  EXPECT_EQ(analytics.params["backend: Worth"], (EventParams{{"z", 1}, {"value", 0.5}, {"a", "x"}}));
}

TEST_F(AdPolicy, ATestBuildRelaysNothing) {
  Start(R"({"product": false})");
  sdk.onAnalyticsRelay.Send("Level_clear", "{}");
  sdk.onAttributionRelay.Send("Level_clear", "{}");
  EXPECT_THAT(analytics.TakeNames(), IsEmpty());
}

TEST_F(AdPolicy, OnlyTheAnswerEndsTheTrackingPrompt) {
  Start();
  int ended = 0;
  TypedEventBus::Register<GEventGameIDFAEnd>(canvas, [&](const GEventGameIDFAEnd&) { ++ended; });
  for (const std::string state : {R"(["show"])", R"(["step1"])", R"(["step2"])", R"(["step3"])", "[false]"}) {
    OstraManager::Instance().EmitTrackingAgreeEvent(state);
  }
  // Five states give four events, as "step3" has none of its own.
  EXPECT_THAT(analytics.TakeNames(), ElementsAre("ATT_start", "ATT_step1_click", "ATT_step2_click", "ATT_denied"));
  // Counted over the whole sequence: the intermediate steps do not end the prompt, and the final
  // answer does so once.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(sdk.TakeCalls(), "hide banner, hide mrec");
}

TEST_F(AdPolicy, TheSdkGetsTheDefaultThresholdsUntilAFetchBringsOthers) {
  // Set before the start but not used at first: the leading threshold is 0.4 until the fetch is
  // announced and 0.7 afterwards, while the other three keep their defaults.
  remote.values["Ad_Value_Remote_Config_TOP10"] = 0.7f;
  Start(R"({"attribution": {"eventTokens": {"AdLTV_OneDay_Top10Percent": "top010"}}})");
  EXPECT_THAT(sdk.thresholds, ElementsAre(0.4, 0.3, 0.2, 0.1));
  EXPECT_EQ(sdk.tokens.front(), "top010");
  remote.FireRemoteConfigFetchSuccessCallBack.Send();
  EXPECT_THAT(sdk.thresholds, ElementsAre(0.7, 0.3, 0.2, 0.1));
}

TEST(RewardedLog, NamesEachStepByItsPlacement) {
  using enum RewardedVideoType;
  using enum RewardedVideoStatus;
  EXPECT_EQ(GAnalyticKey::RewardedLog(Endless_Bomb, Appear), GAnalyticKey::Ad_dailychallenge_bobm_revive_show);
  EXPECT_EQ(GAnalyticKey::RewardedLog(Bg, Ready), GAnalyticKey::Ad_BG_video_ready);
  EXPECT_EQ(GAnalyticKey::RewardedLog(Normal, Click), "Normal_video_click");
  // A step without a name for its placement gives an empty string, so callers have to expect one.
  EXPECT_EQ(GAnalyticKey::RewardedLog(Bg, Appear), "");
  EXPECT_EQ(GAnalyticKey::RewardedLog(Album, Appear), "");
  EXPECT_EQ(GAnalyticKey::RewardedLog(Shop, RewardedVideoStatus(6)), "");
}

}  // namespace
}  // namespace kestrine
