#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

/// Receives the native side's messages about the tracking-consent prompt and app-open ads, and raises them as events.
class OstraManager : public Singleton<OstraManager> {
 public:
  static void InitManager();

  void EmitTrackingAgreeEvent(const std::string& state);
  void EmitGoogleOpenAdsShowEvent(const std::string& ignored = {});
  void EmitGoogleOpenAdsDismissEvent(const std::string& ignored = {});

  // The game has no app-open ad of its own to load or show.
  void Init() {}
  void openAdRequest() {}
  bool openAdIsReady() const { return false; }
  void openAdShow() { IsOpenAdsShowing = true; }

  /// Hears the prompt's state as it was sent: a JSON array such as ["show"] or [true].
  Signal<const std::string&> IdfaTrackStateCallBack;
  Signal<> GoogleOpenAdShowCallBack;
  Signal<> GoogleOpenAdDismissCallBack;
  bool IsOpenAdsShowing = false;
};

}  // namespace kestrine
