/*
 * Forwards the game's device requests to NativeBridge through one reference held for the object's
 * whole life, except for the Android version, which is answered here.
 */
#pragma once

#include "framework/ports/Device.h"
#include "platform/native/NativeBridge.h"

namespace kestrine {

/// The bridge to the device's support library, connected from its first use.
class AndroidNativeInterface final : public Device {
 public:
  static AndroidNativeInterface& Inst() { return Serving<AndroidNativeInterface>(); }

  // Fetches the complete set of facts for one field; call Facts() once when several are needed.
  std::string OperatingSystem() override { return Facts().operatingSystem; }
  DeviceFacts Facts() { return _plugin->Facts(); }

  void ShareGame() { _plugin->ShareGame(); }
  void RateUs() { _plugin->RateUs(); }
  bool HaveNotificatoinLimits() { return _plugin->HaveNotificatoinLimits(); }
  void Vibrate(int time) { _plugin->Vibrate(time); }
  void ShowOption() { _plugin->ShowOption(); }
  std::string GetUUID() { return _plugin->GetUUID(); }
  void RequestWritePermission() { _plugin->RequestWritePermission(); }
  bool HaveWritePermission() { return _plugin->HaveWritePermission(); }
  void ScanFile(const std::string& url) { _plugin->ScanFile(url); }
  void openPackage(const std::string& packageId) { _plugin->launchAppDetail(packageId); }
  void InitSmaato(const std::string& id) { _plugin->initSmaato(id); }
  // A constant, not a query: HelperUtil::EarlyAndnoidV4 compares this 0 with 20 and so answers
  // true.
  int GetAndroidVersion() const { return 0; }

 private:
  // Taken when the object is constructed, so every method can use it without connecting first.
  const Ref<NativeBridge> _plugin = NativeBridge::Instance();
};

}  // namespace kestrine
