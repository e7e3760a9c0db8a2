#pragma once

#include "platform/signin/SignIn.h"

namespace kestrine {

/// Signs the player in, and tells the screen that asked how it went.
class LoginUtil : public Singleton<LoginUtil> {
 public:
  /// `callback` hears whether the player is signed in now; an earlier sign-in that still holds counts.
  static void FacebookLogin(Callback<bool> callback);
  static bool CheckFacebookLogin() { return SignIn::Instance().IsLoggedIn(); }
  static void FackbookLogout() { SignIn::Instance().LogOut(); }
  static void FacebookLike() {}

  /// On a device without Sign in with Apple, these two never call back.
  static void AppleLogin(Callback<bool, const AppleAnswer&> callback);
  /// `callback` hears whether Sign in with Apple can be offered.
  static void CheckAppleLogin(Callback<bool> callback);
};

}  // namespace kestrine
