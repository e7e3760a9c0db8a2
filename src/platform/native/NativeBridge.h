#pragma once

#include <string>

#include "engine/core/Manager.h"

namespace kestrine {

struct DeviceFacts {
  std::string model;
  std::string name;
  std::string operatingSystem;
  /// In English.
  std::string region;
};

/// What the game asks of the device it runs on. A provider overrides what its device can do; without one, nothing
/// happens and every answer is false or empty.
class NativeBridge : public Singleton<NativeBridge> {
 public:
  virtual DeviceFacts Facts() { return {}; }
  virtual std::string GetUUID() { return {}; }
  virtual int GetAndroidVersion() { return 0; }

  virtual void ShareGame() {}
  virtual void RateUs() {}
  /// Opens an app's store page.
  virtual void launchAppDetail(const std::string& /*packageId*/) {}
  virtual void Vibrate(int /*time*/) {}

  /// True when notifications are permitted.
  virtual bool HaveNotificatoinLimits() { return false; }
  virtual void ShowOption() {}
  virtual bool HaveWritePermission() { return false; }
  virtual void RequestWritePermission() {}
  virtual void ScanFile(const std::string& /*url*/) {}
  virtual void initSmaato(const std::string& /*id*/) {}
};

}  // namespace kestrine
