#pragma once

#include <string>

#include "engine/core/Manager.h"
#include "platform/native/NativeBridge.h"

namespace kestrine::Tarn_ADS {

/// The header-bidding loader. The mediation SDK bids for every unit itself, so there is nothing for this to start.
class APSManager : public Singleton<APSManager> {
 public:
  void Start() {}
  void SetApsIds(const std::string& /*apsAppId*/, const std::string& /*apsBannerId*/, const std::string& /*apsMrecId*/,
                 const std::string& /*apsInterstitialId*/, const std::string& /*apsRewardedId*/) {}

  /// The loader on the device's side, which nothing connects.
  Ref<NativeBridge> loaderApsHelper;
};

}  // namespace kestrine::Tarn_ADS
