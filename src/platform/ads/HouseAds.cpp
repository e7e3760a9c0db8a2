/*
 * Answers ad requests with HouseCreative pictures. Initialize, Request and a full-screen Show only
 * leave a note in starting_, loadIn or showings_; OnFrame picks it up later and sends the signals,
 * which keeps the interface's promise not to answer inside the call. Banners and native ads live
 * as a view in their Unit, while interstitials and videos queue in showings_ and play one at a
 * time through fullScreen_. An id has to be registered before it can be requested or shown;
 * otherwise the call does nothing.
 */
#include "platform/ads/HouseAds.h"

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"

namespace kestrine {
namespace {

constexpr std::string_view kConsentKey = "HouseAds_Consent";
constexpr char kNoFill[] = "No ads found.";
constexpr char kNotLoaded[] = "No ad is loaded.";
constexpr char kRewardLabel[] = "reward";
constexpr float kRewardAmount = 1;

// In the order of AdFormat and of AdSize.
constexpr std::string_view kFormatNames[] = {"Banner", "Native", "Fullscreen", "Rewarded Video"};
// Indexed by the enum's value, so a new AdSize needs its height at the same place:
// Width336Height280 is entry 3 and gives 280.
constexpr float kHeights[] = {50, 250, 50, 280, 60, 90, 90, 250, 50, 90, 250, 280};

bool IsFullScreen(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::RewardedVideo; }
float HeightOf(AdSize size) { return kHeights[size_t(size)]; }

}  // namespace

void HouseAds::Initialize(const AdSdkConfiguration& configuration) { starting_ = configuration.adUnitId; }

void HouseAds::Register(AdFormat format, const std::vector<std::string>& adUnitIds) {
  for (Id id : adUnitIds) {
    // Registering an id again leaves its unit alone, with the ad it has loaded and its place in
    // the turn.
    if (IsRegistered(id)) continue;
    Unit& unit = units_[id];
    unit.id = id;
    unit.format = format;
    unit.turn = int(format);  // so that ads seen together or in a row differ
  }
}

HouseAds::Unit* HouseAds::FindUnit(Id id) {
  const auto found = units_.find(id);
  // A unit with no id is one that the deployment does not use; it is never answered.
  return id.empty() || found == units_.end() ? nullptr : &found->second;
}

void HouseAds::Request(const AdRequest& request) {
  if (Unit* unit = FindUnit(request.adUnitId)) {
    unit->size = request.maxSize;
    // Zero means due now: the next frame that advances the units answers it. An empty loadIn means
    // that nothing is being loaded.
    unit->loadIn = 0;
  }
}

bool HouseAds::IsLoaded(Id id) const { return IsRegistered(id) && units_.at(id).creative; }

void HouseAds::Show(Id id) {
  Unit* unit = FindUnit(id);
  if (!unit) return;
  if (IsFullScreen(unit->format)) {
    // It opens with the next frame: the caller must finish its work before the application pauses.
    showings_.push_back({id, std::exchange(unit->creative, nullptr)});
  } else {
    // The wish outlasts this call. If no creative is there yet, AdvanceLoad puts up the view when
    // one arrives.
    unit->wanted = true;
    UpdateView(*unit);
  }
}

void HouseAds::Hide(Id id) {
  if (Unit* unit = FindUnit(id)) {
    unit->wanted = false;
    // The creative stays with the unit, so a later Show can put it up again without a new load.
    RemoveView(*unit);
  }
}

void HouseAds::Destroy(Id id) {
  // The view goes before the creative because AdvanceView relies on a view having one. The unit
  // itself stays registered, so it can be requested again.
  Hide(id);
  if (Unit* unit = FindUnit(id)) {
    unit->creative = nullptr;
    unit->loadIn.reset();
  }
}

void HouseAds::RefreshBanner(Id id) {
  if (Unit* unit = FindUnit(id)) unit->loadIn = 0;
}

void HouseAds::SetAutoRefresh(Id id, bool refresh) {
  if (Unit* unit = FindUnit(id)) unit->autoRefresh = refresh;
}

void HouseAds::SetRefreshTime(Id id, int seconds) {
  // At least one second, so that zero or a negative number does not replace the banner on every
  // frame.
  if (Unit* unit = FindUnit(id)) unit->refreshSeconds = float(std::max(seconds, 1));
}

bool HouseAds::ShouldShowConsentDialog() const {
  // The test is whether an answer is stored, not which one; a refusal also keeps the dialog from
  // coming back.
  return Settings::Flag("ads.askForConsent") && !Preferences::Instance().HasKey(kConsentKey);
}

void HouseAds::GrantConsent() { Preferences::Instance().Set(kConsentKey, true); }
void HouseAds::RevokeConsent() { Preferences::Instance().Set(kConsentKey, false); }

// Each frame does one kind of work, in order of priority: finish the start, move the open ad, open
// the next in the queue, or advance the units. Loads and refresh times therefore stand still while
// a full-screen ad is up.
void HouseAds::OnFrame(Phase phase) {
  if (phase != Phase::Outside) return;
  // The exchange empties starting_, so one Initialize is answered once.
  if (const std::optional<std::string> appAdUnitId = std::exchange(starting_, std::nullopt)) {
    initialized_ = true;
    onSdkInitialized.Send(*appAdUnitId);
    return;
  }
  if (!initialized_) return;

  const float seconds = Clock::OutsideDeltaTime();
  // Tested before the pause, because an open ad has paused the scene itself and would otherwise
  // never advance to its end.
  if (fullScreen_) {
    AdvanceFullScreen(seconds);
  } else if (Scene::Current().Paused()) {
    return;  // another overlay has the screen
  } else if (!showings_.empty()) {
    OpenFullScreen();
  } else {
    for (auto& [id, unit] : units_) {
      // Views go before loads, so a banner whose time is up sets loadIn and is replaced in the
      // same frame.
      AdvanceView(unit, seconds);
      AdvanceLoad(unit, seconds);
    }
  }
}

void HouseAds::AdvanceLoad(Unit& unit, float seconds) {
  if (!unit.loadIn) return;
  *unit.loadIn -= seconds;
  if (*unit.loadIn > 0) return;
  if (!Settings::Flag("ads.fill")) {
    // The failed unit tries again by itself after kRetrySeconds. The wait is set before the
    // report, so a handler that calls Request or Destroy has the last word. A banner already in
    // view stays there meanwhile.
    unit.loadIn = kRetrySeconds;
    ReportFailed(unit, kNoFill);
    return;
  }
  unit.loadIn.reset();
  unit.creative = &HouseCreative::InTurn(unit.turn++);
  unit.secondsInView = 0;
  unit.impressionTracked = false;
  // The old view must go first, since UpdateView does nothing while there is one. For full-screen
  // formats neither call has an effect: Show does not mark them as wanted.
  RemoveView(unit);
  UpdateView(unit);
  ReportLoaded(unit);
}

void HouseAds::ReportLoaded(const Unit& unit) {
  switch (unit.format) {
    case AdFormat::Banner:
      return onBannerLoaded.Send(unit.id, HeightOf(unit.size));
    case AdFormat::Native:
      return onNativeLoaded.Send(unit.id);
    case AdFormat::Interstitial:
      return onInterstitialLoaded.Send(unit.id);
    case AdFormat::RewardedVideo:
      return onRewardedVideoLoaded.Send(unit.id);
  }
}

void HouseAds::ReportFailed(const Unit& unit, Message error) {
  switch (unit.format) {
    case AdFormat::Banner:
      return onBannerFailed.Send(unit.id, HeightOf(unit.size), error);
    case AdFormat::Native:
      return onNativeFailed.Send(unit.id, error);
    case AdFormat::Interstitial:
      return onInterstitialFailed.Send(unit.id, error);
    case AdFormat::RewardedVideo:
      return onRewardedVideoFailed.Send(unit.id, error);
  }
}

// Puts up a view only if the unit is wanted, has a creative and shows nothing yet. Show and
// AdvanceLoad can thus both call it, in whichever order the wish and the ad arrive.
void HouseAds::UpdateView(Unit& unit) {
  if (!unit.wanted || !unit.creative || unit.view) return;
  unit.view = unit.creative->Show(unit.format == AdFormat::Banner ? "HouseAdBanner" : "HouseAdNative");
  unit.view->SetSiblingIndex(0);  // beneath anything that covers the screen
}

void HouseAds::RemoveView(Unit& unit) {
  // The exchange clears the unit's reference before the node is destroyed; with no view this does
  // nothing.
  if (const Ref<Node> view = std::exchange(unit.view, nullptr)) view->Destroy();
}

void HouseAds::AdvanceView(Unit& unit, float seconds) {
  if (!unit.view) return;
  unit.secondsInView += seconds;
  const bool refreshes = unit.format == AdFormat::Banner && unit.autoRefresh;
  // A load already under way is left alone; without that test an overdue banner would cut the wait
  // after a failure to zero on every frame.
  if (refreshes && !unit.loadIn && unit.secondsInView >= unit.refreshSeconds) unit.loadIn = 0;
  // Counted on the first frame in view, not on loading. The flag is reset only by a new load, so
  // hiding and showing the same creative counts once.
  if (!std::exchange(unit.impressionTracked, true)) TrackImpression(unit, *unit.creative);
}

void HouseAds::OpenFullScreen() {
  // The entry is copied, so id is still valid for the signal after pop_front.
  const auto [id, creative] = showings_.front();
  const Unit& unit = units_.at(id);
  const bool isVideo = unit.format == AdFormat::RewardedVideo;
  if (!creative) {
    showings_.pop_front();
    (isVideo ? onRewardedVideoFailedToPlay : onInterstitialFailed).Send(id, kNotLoaded);
    return;
  }
  // The entry stays at the front of the queue while the ad is up; AdvanceFullScreen reads its id
  // from there and removes it at the end.
  fullScreen_.emplace(unit.format, *creative);
  (isVideo ? onRewardedVideoShown : onInterstitialShown).Send(id);
  TrackImpression(unit, *creative);
}

void HouseAds::AdvanceFullScreen(float seconds) {
  if (!fullScreen_) return;
  fullScreen_->Advance(seconds);
  if (!fullScreen_->IsOver()) return;
  // The id and the result are saved first, because the queue entry and the ad are gone by the time
  // the signals are sent. With both cleared and the pause lifted, a handler can already ask for
  // the next ad. A video closed early sends only the closing signal; one watched to the end sends
  // the reward before it.
  const std::string id = showings_.front().id;
  const bool rewarded = fullScreen_->WatchedToTheEnd();
  showings_.pop_front();
  fullScreen_->Dismiss();
  fullScreen_.reset();

  // In this same frame, so that no countdown of the game can run out between the resume and the reward.
  if (rewarded) onRewardedVideoReceivedReward.Send(id, kRewardLabel, kRewardAmount);
  (units_.at(id).format == AdFormat::RewardedVideo ? onRewardedVideoClosed : onInterstitialDismissed).Send(id);
}

void HouseAds::TrackImpression(const Unit& unit, const HouseCreative& creative) {
  ImpressionData data;
  data.adGroupName = creative.name;
  data.adGroupType = "house";
  data.adUnitFormat = kFormatNames[size_t(unit.format)];
  data.adUnitId = unit.id;
  data.networkName = "house";
  // House ads earn nothing, but the zero is set explicitly: the record below reads the optional's
  // value.
  data.publisherRevenue = 0;
  data.currency = "USD";
  data.precision = "exact";
  // An ordered object keeps the fields in the order written here, where the plain json type would
  // sort them by name.
  const nlohmann::ordered_json record = {
      {"adgroup_name", data.adGroupName},   {"adgroup_type", data.adGroupType},
      {"adunit_format", data.adUnitFormat}, {"adunit_id", data.adUnitId},
      {"network_name", data.networkName},   {"publisher_revenue", *data.publisherRevenue},
      {"currency", data.currency},          {"precision", data.precision},
  };
  data.json = record.dump();
  onImpressionTracked.Send(unit.id, data);
}

}  // namespace kestrine
