/*
 * Keeps the calls an ad client makes as plain text, so that a test can compare them with an
 * expected line, and lets the test decide what has loaded and when the SDK is ready. Nothing
 * happens by itself: initializing and requesting only add to the list of calls, and the test then
 * calls BecomeReady or fills `loaded`. Some of the overrides do nothing and leave no trace in that
 * list.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "platform/ads/AdMediation.h"

namespace kestrine {

/// Settings that give every ad unit a readable id.
inline constexpr std::string_view kNamedAdUnits = R"({"ads": {"units": {
    "banner": "banner", "bannerBackup": "banner2", "mrec": "mrec", "native": "native",
    "interstitial": "interstitial", "rewarded": "video", "rewardedBackup": "video2"}}})";

/// An ad provider that notes what it is asked and answers nothing: the test sends the events.
class ScriptedMediation final : public AdMediation {
 public:
  // Sets the flag before sending the event, so that a handler which asks IsInitialized at once
  // gets true.
  void BecomeReady() {
    ready_ = true;
    onSdkInitialized.Send("app");
  }
  /// The calls since the last look, as "request banner, show banner".
  std::string TakeCalls() { return fmt::to_string(fmt::join(std::exchange(calls_, {}), ", ")); }

  void Initialize(const AdSdkConfiguration&) override { calls_.emplace_back("initialize"); }
  bool IsInitialized() const override { return ready_; }
  void Register(AdFormat, const std::vector<std::string>& ids) override {
    // Ids add up over several calls, and none is ever taken out again.
    registered_.insert(ids.begin(), ids.end());
    calls_.push_back(fmt::format("register {}", fmt::join(ids, "+")));
  }
  bool IsRegistered(Id id) const override { return registered_.contains(id); }
  void Request(const AdRequest& request) override {
    // Says only that there is a backup, not which: "request banner with backup".
    calls_.push_back("request " + request.adUnitId + (request.backupAdUnitId.empty() ? "" : " with backup"));
  }
  // A request does not put its id in here, so an ad counts as loaded only once the test has
  // inserted it. Showing or destroying the ad does not remove it either.
  bool IsLoaded(Id id) const override { return loaded.contains(id); }
  void Show(Id id) override { calls_.push_back("show " + id); }
  void Hide(Id id) override { calls_.push_back("hide " + id); }
  void Destroy(Id id) override { calls_.push_back("destroy " + id); }
  void RefreshBanner(Id) override {}
  void SetAutoRefresh(Id, bool) override {}
  void SetRefreshTime(Id, int) override {}
  bool ShouldShowConsentDialog() const override { return false; }
  void GrantConsent() override {}
  void RevokeConsent() override {}
  void SetAdValueThresholds(const std::array<double, 4>& values) override { thresholds = values; }
  void SetAdValueTokens(const std::array<std::string, 4>& values) override { tokens = values; }

  std::set<std::string> loaded;
  std::array<double, 4> thresholds{};
  std::array<std::string, 4> tokens;

 private:
  bool ready_ = false;
  std::set<std::string> registered_;
  // Emptied by TakeCalls, so each look sees only what came after the one before.
  std::vector<std::string> calls_;
};

}  // namespace kestrine
