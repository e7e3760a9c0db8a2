#pragma once

#include "platform/native/NativeBridge.h"

namespace kestrine {

/// The bridge to the running activity. Until `Init`, nothing happens and every answer is false or empty.
class AndroidUtils : public Singleton<AndroidUtils> {
 public:
  static void Init() { Instance()._plugin = NativeBridge::Instance(); }

  static std::string GetUUID() { return Plugin().GetUUID(); }
  /// Opens an app's store page. The game's own id is the setting `packageId`.
  static void openPackage(const std::string& packageId) { Plugin().launchAppDetail(packageId); }

  static int GetAndroidVersion() { return Plugin().GetAndroidVersion(); }
  static void ShareGame() { Plugin().ShareGame(); }
  static void RateUs() { Plugin().RateUs(); }
  static void Vibrate(int time) { Plugin().Vibrate(time); }
  static bool HaveNotificatoinLimits() { return Plugin().HaveNotificatoinLimits(); }
  static void ShowOption() { Plugin().ShowOption(); }
  static bool HaveWritePermission() { return Plugin().HaveWritePermission(); }
  static void RequestWritePermission() { Plugin().RequestWritePermission(); }
  static void ScanFile(const std::string& url) { Plugin().ScanFile(url); }
  static void InitSmaato(const std::string& id) { Plugin().initSmaato(id); }

 private:
  static NativeBridge& Plugin() { return *Instance()._plugin; }

  NativeBridge unconnected_;
  Ref<NativeBridge> _plugin = unconnected_;
};

}  // namespace kestrine
