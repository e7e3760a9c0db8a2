#pragma once

#include <deque>
#include <map>
#include <optional>

#include "platform/ads/AdMediation.h"
#include "platform/ads/FullScreenAd.h"

namespace kestrine {

/// The desktop's ad provider: ads for the game's own features, drawn among the scene's overlays, with no network.
/// A banner has its strip at the bottom and a native ad its place just above, whatever position is asked for.
class HouseAds final : public AdMediation {
 public:
  /// A load that failed is tried again after this long.
  static constexpr float kRetrySeconds = 30;
  static constexpr float kRefreshSeconds = 20;

  void Initialize(const AdSdkConfiguration& configuration) override;
  bool IsInitialized() const override { return initialized_; }
  void Register(AdFormat format, const std::vector<std::string>& adUnitIds) override;
  bool IsRegistered(Id id) const override { return units_.contains(id); }

  void Request(const AdRequest& request) override;
  bool IsLoaded(Id id) const override;
  void Show(Id id) override;
  void Hide(Id id) override;
  void Destroy(Id id) override;

  void RefreshBanner(Id id) override;
  void SetAutoRefresh(Id id, bool refresh) override;
  void SetRefreshTime(Id id, int seconds) override;

  bool ShouldShowConsentDialog() const override;
  void GrantConsent() override;
  void RevokeConsent() override;

  void OnFrame(Phase phase) override;

 private:
  struct Unit {
    std::string id;
    AdFormat format = AdFormat::Banner;
    AdSize size = AdSize::Width320Height50;
    /// Seconds until the request under way is answered.
    std::optional<float> loadIn;
    const HouseCreative* creative = nullptr;  // null while nothing is loaded
    int turn = 0;

    // Banners and native ads only.
    bool wanted = false;
    Ref<Node> view;
    float secondsInView = 0;
    bool impressionTracked = false;
    bool autoRefresh = true;
    float refreshSeconds = kRefreshSeconds;
  };

  /// A full-screen ad that was asked for.
  struct Showing {
    std::string id;
    const HouseCreative* creative;
  };

  Unit* FindUnit(Id id);
  void AdvanceLoad(Unit& unit, float seconds);
  void ReportLoaded(const Unit& unit);
  void ReportFailed(const Unit& unit, Message error);
  void UpdateView(Unit& unit);
  void RemoveView(Unit& unit);
  void AdvanceView(Unit& unit, float seconds);
  void OpenFullScreen();
  void AdvanceFullScreen(float seconds);
  void TrackImpression(const Unit& unit, const HouseCreative& creative);

  std::optional<std::string> starting_;
  bool initialized_ = false;
  std::map<std::string, Unit> units_;
  /// The first is the one on screen.
  std::deque<Showing> showings_;
  std::optional<FullScreenAd> fullScreen_;
};

}  // namespace kestrine
