#pragma once

#include "framework/ports/Analytics.h"

namespace kestrine {

/// Where ad-value events go.
class AdEvent {
 public:
  virtual ~AdEvent() = default;
  virtual void logEvent(std::string_view eventName, const EventParams& dict) = 0;
};

/// Sends them the way of every other analytics event.
class MopubAdEvent final : public AdEvent {
 public:
  void logEvent(std::string_view eventName, const EventParams& dict) override { Analytics::Report(eventName, dict); }
};

}  // namespace kestrine
