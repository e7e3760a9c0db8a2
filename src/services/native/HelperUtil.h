#pragma once

#include "engine/core/Settings.h"
#include "platform/native/Browser.h"
#include "services/native/AndroidNativeInterface.h"

namespace kestrine {

/// What the screens ask of the device.
class HelperUtil {
 public:
  static bool IsNeedScreenFit() { return Device::IsNeedScreenFit(); }
  /// The caller looks at the player's vibration setting first.
  static void Vibrate(int value) { Bridge().Vibrate(value); }

  /// Opens an http or https address in the system browser; does nothing for any other, or an empty one.
  static void OpenURL(const std::string& url) { Browser::Instance().Open(url); }
  static const std::string& PrivacyPolicyAddress() { return Settings::String("links.privacyPolicy"); }
  static void PrivacyPolocy() { OpenURL(PrivacyPolicyAddress()); }
  static void TermOfUse() { OpenURL(Settings::String("links.termsOfUse")); }
  static void ShareGame() { Bridge().ShareGame(); }
  static void RateUs() { Bridge().RateUs(); }

  /// True when the device permits notifications.
  static bool HaveNotificatoinLimits() { return Bridge().HaveNotificatoinLimits(); }
  static void ShowOption() { Bridge().ShowOption(); }
  static void RefreshScreenShot(const std::string& url) { Bridge().ScanFile(url); }
  static void RequestPhotoPermission() { Bridge().RequestWritePermission(); }
  static bool HavePhotoWritePermission() { return Bridge().HaveWritePermission(); }
  static bool EarlyAndnoidV4() { return Bridge().GetAndroidVersion() <= kLastApiLevelOfV4; }

  // No platform of the game has a keychain, a vendor id or a tracking permission.
  static void GetUUIDInKeychain() {}
  static void GetIDFV() {}
  static void GetIDFA() {}
  static int GetIDFAState() { return 0; }

 protected:
  static AndroidNativeInterface& Bridge() { return AndroidNativeInterface::Inst(); }

 private:
  static constexpr int kLastApiLevelOfV4 = 20;
};

/// The same, but answering with the identifiers at once.
class PlatformUtil : public HelperUtil {
 public:
  static std::string GetUUIDInKeychain() { return Bridge().GetUUID(); }
  static std::string GetIDFV() { return {}; }
  static bool EarlyAndnoidV4() { return false; }
};

}  // namespace kestrine
