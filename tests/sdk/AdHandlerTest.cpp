/*
 * Drives the ad handler against a scripted mediation that records the calls it gets and lets a
 * test send the events an ad network would send. The handler keeps a load status for each unit;
 * requests, shows, hides and incoming events move it, and some of them ask for a reload after a
 * short delay. Settings and mediation have to be in place before the SDK is initialised, and units
 * are registered and loaded once it reports ready. Tests compare the recorded calls as one string,
 * and taking them empties the record.
 */
#include <gmock/gmock.h>

#include "app/SettingsFile.h"
#include "engine/TestScene.h"
#include "sdk/ads/AdConfig.h"
#include "sdk/ads/AdHandler.h"
#include "support/ScriptedMediation.h"

namespace kestrine::Tarn_ADS {
namespace {

using enum LoadAdStatus;
using testing::ElementsAre;

class AdUnits : public TestScene {
 protected:
  // The test's own settings are laid over the named units, so they can replace single values. Both
  // have to be provided before the handler is initialised.
  void Start(std::string_view config = "{}", bool enableAd = true) {
    SettingsFile settings;
    settings.OverlayText(kNamedAdUnits, "the units");
    settings.OverlayText(config, "the test");
    Settings::Provide(settings.Values());
    handler.InitSDK(enableAd, /*idfa=*/true);
  }
  // Drops the calls made by the registrations and first loads, so a test sees just what it causes
  // itself.
  void StartReady() {
    Start();
    sdk.BecomeReady();
    sdk.TakeCalls();
  }

  // Members are set up in the order they are declared, so the scripted mediation is in place
  // before the handler is fetched.
  ScriptedMediation& sdk = AdMediation::Provide<ScriptedMediation>();
  AdHandler& handler = AdHandler::Instance();
};

// Holds a reference rather than a copy because an ad type is recognised by its identity, not by
// its two names.
struct Unit {
  std::string id;
  const AdType& type;
};

TEST_F(AdUnits, EveryTransition) {
  StartReady();
  const Unit banner{"banner", AdType::Banner::Default};
  const Unit mrec{"mrec", AdType::Mrec::Default};
  const Unit native{"native", AdType::Native::Default};
  const Unit interstitial{"interstitial", AdType::Interstitial::Default};
  const Unit video{"video", AdType::RewardedVideo::MainRewarded};

  using Step = std::function<void(const Unit&)>;
  const Step load = [&](const Unit& unit) { handler.LoadAd(unit.type); };
  const Step show = [&](const Unit& unit) { handler.ShowAd(unit.type); };
  const Step hide = [&](const Unit& unit) { handler.HideAd(unit.type); };
  const Step trigger = [&](const Unit& unit) { handler.TriggerAd(&unit.type); };
  // Makes the mediation report the unit as loaded before the step runs. Showing a native,
  // interstitial or video unit depends on that answer and not on the handler's own status.
  const auto held = [&](Step step) -> Step {
    return [this, step](const Unit& unit) {
      sdk.loaded = {unit.id};
      step(unit);
    };
  };
  // The event is captured by reference and its arguments by value, as the lambda that made the
  // step has returned by the time the step runs.
  const auto on = [](auto& event, auto... args) -> Step {
    return [&event, args...](const Unit& unit) { event.Send(unit.id, args...); };
  };

  using States = std::vector<LoadAdStatus>;
  // Named groups of starting states. A row is run once for each state in its group, so "any"
  // stands for six runs.
  const States any = {IDLE, LOADING, SUCCESS, SHOWING, SHOWN, FAILED};
  const States loadable = {IDLE, SHOWN, FAILED};
  const States busy = {LOADING, SUCCESS, SHOWING};
  const States notShowing = {IDLE, LOADING, SUCCESS, SHOWN, FAILED};
  const States notFailed = {IDLE, LOADING, SUCCESS, SHOWING, SHOWN};
  // Empty on purpose: a row that uses it expects the status it started from.
  const std::optional<LoadAdStatus> same;

  // A row gives the starting states, the step, the resulting status and the calls expected at once
  // and after the reload delay. For example, an interstitial that fails while SHOWING becomes
  // FAILED with no call at first, and its request follows shortly; failing in another state brings
  // no request. Loading a video on demand names its backup too, while reloads ask for the main
  // unit alone. The two values sent with onBannerLoaded, 249.9 and 250, lie on either side of a
  // boundary, and the mrec is hidden as it arrives.
  const struct {
    const Unit& unit;
    States from;
    Step step;
    std::optional<LoadAdStatus> to;
    std::string askedAtOnce = "";
    std::string askedSoon = "";
  } rows[] = {
      {banner, loadable, load, LOADING, "request banner with backup"},
      {banner, busy, load, same},
      {banner, any, show, same, "show banner"},
      {banner, any, hide, same, "hide banner"},
      {banner, any, on(sdk.onBannerLoaded, 249.9f), SUCCESS},
      {banner, any, on(sdk.onBannerFailed, 50.f, "no"), FAILED},
      {banner, {FAILED}, trigger, same, "destroy banner", "request banner with backup"},

      {mrec, loadable, load, LOADING, "request mrec"},
      {mrec, busy, load, same},
      {mrec, any, on(sdk.onBannerLoaded, 250.f), SUCCESS, "hide mrec"},
      {mrec, {SUCCESS}, show, SHOWING, "show mrec"},
      {mrec, {IDLE, LOADING, FAILED}, show, same},
      {mrec, {SHOWING}, hide, IDLE, "hide mrec, destroy mrec", "request mrec"},
      {mrec, loadable, hide, same, "", "request mrec"},

      {native, loadable, load, LOADING, "request native"},
      {native, busy, load, same},
      {native, any, show, same},
      {native, any, held(show), SHOWING, "show native"},
      {native, any, held(hide), LOADING, "hide native, destroy native, request native"},
      {native, {LOADING}, hide, same},
      {native, any, on(sdk.onNativeLoaded), SUCCESS},
      {native, any, on(sdk.onNativeFailed, "no"), FAILED},
      {native, {FAILED}, trigger, IDLE, "hide native, destroy native", "request native"},
      {native, notFailed, trigger, same},

      {interstitial, loadable, load, LOADING, "request interstitial"},
      {interstitial, loadable, held(load), LOADING},
      {interstitial, busy, load, same},
      {interstitial, any, show, same},
      {interstitial, any, held(show), SHOWING, "show interstitial"},
      {interstitial, any, on(sdk.onInterstitialLoaded), SUCCESS},
      {interstitial, {SHOWING}, on(sdk.onInterstitialFailed, "no"), FAILED, "", "request interstitial"},
      {interstitial, notShowing, on(sdk.onInterstitialFailed, "no"), FAILED},
      {interstitial, any, on(sdk.onInterstitialShown), SHOWN},
      {interstitial, any, on(sdk.onInterstitialClicked), same},
      {interstitial, any, on(sdk.onInterstitialDismissed), LOADING, "request interstitial"},
      {interstitial, any, on(sdk.onInterstitialExpired), IDLE, "", "request interstitial"},

      {video, loadable, load, LOADING, "request video with backup"},
      {video, loadable, held(load), LOADING},
      {video, busy, load, same},
      {video, any, show, same},
      {video, any, held(show), SHOWING, "show video"},
      {video, any, on(sdk.onRewardedVideoLoaded), SUCCESS},
      {video, {SHOWING}, on(sdk.onRewardedVideoFailed, "no"), FAILED, "", "request video"},
      {video, notShowing, on(sdk.onRewardedVideoFailed, "no"), FAILED},
      {video, {SHOWING}, on(sdk.onRewardedVideoFailedToPlay, "no"), FAILED, "", "request video"},
      {video, notShowing, on(sdk.onRewardedVideoFailedToPlay, "no"), FAILED},
      {video, any, on(sdk.onRewardedVideoShown), SHOWN},
      {video, any, on(sdk.onRewardedVideoClicked), same},
      {video, any, on(sdk.onRewardedVideoReceivedReward, "gems", 1.f), same},
      {video, any, on(sdk.onRewardedVideoClosed), LOADING, "request video"},
      {video, any, on(sdk.onRewardedVideoExpired), IDLE, "", "request video"},
      {video, {FAILED}, trigger, same, "", "request video"},
  };
  for (const auto& row : rows) {
    for (const LoadAdStatus from : row.from) {
      // The row is a reference into the array, so subtracting the array's start gives its index.
      SCOPED_TRACE(fmt::format("row {} ({}) from state {}", &row - rows, row.unit.id, int(from)));
      sdk.loaded.clear();
      // Forces the starting state directly, without going through the events that would normally
      // lead to it.
      handler.SetStatusBydId(row.unit.id, from);
      row.step(row.unit);
      // Shorter than the reload delay, so calls made at once can be told from delayed ones.
      Wait(0.15);
      // The status is read before a delayed reload runs, since that request would move it on to
      // LOADING.
      EXPECT_EQ(handler.GetStatus(row.unit.type), row.to.value_or(from));
      EXPECT_EQ(sdk.TakeCalls(), row.askedAtOnce);
      // Together the waits make 0.25 seconds, enough for the delayed request. Taking it here also
      // keeps it out of the next run.
      Wait(0.1);
      EXPECT_EQ(sdk.TakeCalls(), row.askedSoon);
    }
  }
}

TEST_F(AdUnits, NothingIsAskedUntilTheSdkIsReadyAndThenEveryUnitLoads) {
  Start();
  // The mediation already holds a video, but the handler must not report it before the SDK is
  // ready.
  sdk.loaded = {"video"};
  handler.ShowAd(AdType::Banner::Default);
  handler.HideAd(AdType::Native::Default);
  EXPECT_FALSE(handler.IsAdLoaded(AdType::RewardedVideo::MainRewarded));
  EXPECT_EQ(sdk.TakeCalls(), "initialize");

  sdk.loaded = {"interstitial"};  // its first load is forced
  sdk.BecomeReady();
  // All registrations come before the first request, so that no answer can arrive unheard.
  EXPECT_EQ(sdk.TakeCalls(),
            "register banner+mrec, register native, register interstitial, register video, "
            "request banner with backup, request mrec, request native, request interstitial, "
            "request video with backup");
}

TEST_F(AdUnits, WithoutAnAppIdTheSdkNeverStartsAndNoAdIsShownOrLoaded) {
  Start(R"({"ads": {"appAdId": ""}})");
  // The units are held as loaded, so a refusal below comes from the handler and not from a lack of
  // ads.
  sdk.loaded = {"banner", "native", "interstitial", "video"};
  for (const AdType* kind : {&AdType::Banner::Default, &AdType::Native::Default, &AdType::Interstitial::Default,
                             &AdType::RewardedVideo::MainRewarded}) {
    handler.LoadAd(*kind);
    handler.ShowAd(*kind);
    handler.HideAd(*kind);
    EXPECT_FALSE(handler.IsAdLoaded(*kind));
  }
  // Long enough for a delayed reload to show up in the calls if one had been started.
  Wait(1);
  EXPECT_FALSE(handler.Initialized());
  EXPECT_EQ(sdk.TakeCalls(), "");
}

TEST_F(AdUnits, WithAdsDisabledOnlyVideosAreLoadedAndHeard) {
  Start("{}", /*enableAd=*/false);
  sdk.BecomeReady();
  // Just the end of the record is compared; what matters is that the video is the one unit
  // requested after its registration.
  EXPECT_THAT(sdk.TakeCalls(), testing::EndsWith("register video, request video with backup"));
  // The banner event finds no listener and leaves the status at IDLE, while the video event is
  // heard.
  sdk.onBannerLoaded.Send("banner", 50);
  sdk.onRewardedVideoLoaded.Send("video");
  EXPECT_EQ(handler.GetStatusBydId("banner"), IDLE);
  EXPECT_EQ(handler.GetStatusBydId("video"), SUCCESS);
}

TEST_F(AdUnits, RemovingAdsTakesTheBannerAwayForGood) {
  StartReady();
  handler.updateRemoveAdStatus();
  EXPECT_EQ(sdk.TakeCalls(), "hide banner, destroy banner");
  // An answer that was already on its way must not bring the banner back.
  sdk.onBannerLoaded.Send("banner", 50);
  EXPECT_FALSE(handler.IsAdLoaded(AdType::Banner::Default));
}

TEST_F(AdUnits, OnlyTheLatestCallbackHearsOfItsVideoAndOnlyOnce) {
  StartReady();
  sdk.loaded = {"video"};
  std::vector<std::string> heard;
  // The callback notes who was playing and whether the reward was earned, so the list shows both
  // who was told and in what order.
  const auto play = [&](std::string who) {
    const auto note = [&heard, who](bool earned) { heard.push_back(who + (earned ? " earned" : " forfeited")); };
    handler.ShowAd(AdType::RewardedVideo::MainRewarded, {canvas, note});
  };
  const auto reward = [&] { sdk.onRewardedVideoReceivedReward.Send("video", "gems", 1); };
  const auto close = [&] { sdk.onRewardedVideoClosed.Send("video"); };

  // The second call replaces the callback of the first, which is therefore not told anything.
  play("first");
  play("second");
  reward();
  // The callback runs when the video closes, not when the reward arrives. The second close finds
  // no callback left.
  close();
  close();
  reward();  // too late for the second, and not the third's
  // The late reward must not be carried over, so closing without a new one counts as forfeited.
  play("third");
  close();
  EXPECT_THAT(heard, ElementsAre("second earned", "third forfeited"));
}

TEST_F(AdUnits, AnEarlyTrackingRefusalLoadsEachUnitOnce) {
  Start();
  // Before the SDK is ready this answer changes nothing, while the refusal below registers and
  // loads the units without waiting for it.
  handler.UpdateIdfaStatus(true);
  EXPECT_EQ(sdk.TakeCalls(), "initialize");
  handler.UpdateIdfaStatus(false);
  EXPECT_THAT(sdk.TakeCalls(), testing::StartsWith("register banner, request banner with backup, register mrec"));
  sdk.BecomeReady();
  // The units were requested on the refusal, so becoming ready must not request them a second
  // time.
  EXPECT_THAT(sdk.TakeCalls(), testing::Not(testing::HasSubstr("request")));
  // Once the SDK is ready, the same answer takes the banner and the mrec off the screen.
  handler.UpdateIdfaStatus(true);
  EXPECT_EQ(sdk.TakeCalls(), "hide banner, hide mrec");
}

TEST_F(AdUnits, OnlyTheFixedKindsFindTheirRecordsAndTheListsNameEachKindsUnits) {
  Start();
  // Has the same two names as the fixed banner type but is another object, and so finds no record.
  static constexpr AdType kLookalike{"Banner", "Default"};
  EXPECT_EQ(AdConfig::GetAdData(kLookalike), nullptr);
  EXPECT_EQ(AdConfig::GetAdData(AdType::RewardedVideo::BackupRewarded), nullptr);
  EXPECT_EQ(AdConfig::GetAdDataById("video2"), nullptr);  // a backup unit has no record of its own
  EXPECT_EQ(handler.GetAdTypeById("native"), &AdType::Native::Default);
  EXPECT_EQ(AdType::RewardedVideo::MainRewarded.ToString(), "RewardedVideo_MainRewarded");

  // The backup is listed beside the main video although it has no record of its own.
  EXPECT_THAT(AdConfig::RewardedVideoIdArray(), ElementsAre("video", "video2"));
  EXPECT_THAT(AdConfig::NativeIdArray(), ElementsAre("native"));
  EXPECT_THAT(AdConfig::InterstitialIdArray(), ElementsAre("interstitial"));
  // The mrec is left out of its list even though the unit itself is loaded like the others.
  EXPECT_THAT(AdConfig::MrecIdArray(), testing::IsEmpty());
}

TEST_F(AdUnits, AMinuteLongRetryReloadsOnlyAUnitThatIsStillFailing) {
  StartReady();
  const AdData& interstitial = *AdConfig::GetAdData(AdType::Interstitial::Default);
  // The unit was not showing, so this failure starts no quick reload, and any request below has to
  // come from the retry.
  sdk.onInterstitialFailed.Send("interstitial", "no fill");

  handler.CreateReloadAction(interstitial);
  // Stops just short of the minute to show that the retry has not run early.
  Wait(59.9);
  EXPECT_EQ(sdk.TakeCalls(), "");
  Wait(0.2);  // the retry then waits the short reload delay
  Wait(0.3);
  EXPECT_EQ(sdk.TakeCalls(), "request interstitial");

  // The unit has recovered by the time the second retry is due, so that retry must find nothing to
  // do.
  sdk.onInterstitialLoaded.Send("interstitial");
  handler.CreateReloadAction(interstitial);
  Wait(61);
  EXPECT_EQ(sdk.TakeCalls(), "");
}

TEST_F(AdUnits, AStoppedRetryNeverRuns) {
  StartReady();
  sdk.onInterstitialFailed.Send("interstitial", "no fill");
  // Stops the action that was returned. Left alone, the unit is still failing and would be
  // requested after a minute, as in the test before.
  handler.CreateReloadAction(*AdConfig::GetAdData(AdType::Interstitial::Default)).Stop();
  Wait(61);
  EXPECT_EQ(sdk.TakeCalls(), "");
}

}  // namespace
}  // namespace kestrine::Tarn_ADS
