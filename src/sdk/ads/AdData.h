#pragma once

#include <string>

#include "platform/ads/AdMediation.h"
#include "sdk/ads/AdType.h"

namespace kestrine::Tarn_ADS {

enum class Mediation { Mopub, Admob };
using BannerPosition = AdPosition;
using NativePosition = AdPosition;
using BannerSize = AdSize;

/// Anything that configures an ad.
struct IAdData {
  virtual ~IAdData() = default;
};

/// The configuration of one ad unit. Its class, not its kind, decides how `AdHandler` treats it.
struct AdData : IAdData {
  /// This record as a `Record`, or null when it is of another class.
  template <class Record>
  const Record* As() const {
    return dynamic_cast<const Record*>(this);
  }

  const Tarn_ADS::AdType* AdType = nullptr;
  std::string Id;
  Tarn_ADS::Mediation Mediation = Tarn_ADS::Mediation::Mopub;
  /// Loaded when the SDK is ready, and again after each close.
  bool AutoLoad = true;
  /// The backup unit, or empty.
  std::string BkId;
};

struct BannerData : AdData {
  Tarn_ADS::BannerPosition BannerPosition = AdPosition::BottomCenter;
  int RefreshSecond = 20;
};

struct MrecData : AdData {
  BannerPosition MrecPosition = AdPosition::Centered;
};

struct NativeData : AdData {
  Tarn_ADS::NativePosition NativePosition = AdPosition::BottomCenter;
};

struct InterstitialData : AdData {};
struct RewardedVideoData : AdData {};

}  // namespace kestrine::Tarn_ADS
