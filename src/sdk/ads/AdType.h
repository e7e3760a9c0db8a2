/*
 * Names the kinds of ad as fixed compile-time objects, each made from a family and a name. Copying
 * is deleted, so a kind is handed around by reference and its address can serve as its identity.
 */
#pragma once

#include <string>
#include <string_view>

namespace kestrine::Tarn_ADS {

/// A kind of ad. Kinds are compared by identity, so only the fixed ones below have ad units.
class AdType {
 public:
  // Only declared here: a constexpr member of type `AdType` needs the class to be complete, so the
  // bodies follow it.
  struct Banner;
  struct Interstitial;
  struct RewardedVideo;
  struct Mrec;
  struct Native;

  constexpr AdType(std::string_view family, std::string_view name) : value(name), family_(family) {}
  AdType(const AdType&) = delete;
  AdType& operator=(const AdType&) = delete;

  // `RewardedVideo::MainRewarded` gives "RewardedVideo_MainRewarded".
  std::string ToString() const { return std::string(family_).append("_").append(value); }

  const std::string_view value;

 private:
  std::string_view family_;
};

struct AdType::Banner {
  static constexpr AdType Default{"Banner", "Default"};
};
struct AdType::Interstitial {
  static constexpr AdType Default{"Interstitial", "Default"};
};
struct AdType::RewardedVideo {
  static constexpr AdType MainRewarded{"RewardedVideo", "MainRewarded"};
  static constexpr AdType BackupRewarded{"RewardedVideo", "BackupRewarded"};
};
struct AdType::Mrec {
  static constexpr AdType Default{"Mrec", "Default"};
};
struct AdType::Native {
  static constexpr AdType Default{"Native", "Default"};
};

}  // namespace kestrine::Tarn_ADS
