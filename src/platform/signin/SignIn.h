#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Manager.h"

namespace kestrine {

enum class CredentialState { Revoked, Authorized, NotFound };

struct AppleUser {
  std::string userId;
  std::string email;
  std::string displayName;
  std::string idToken;
  std::string error;
  int realUserStatus = 0;
};

struct AppleAnswer {
  CredentialState credentialState = CredentialState::Revoked;
  AppleUser user;
  std::string error;
  /// Not 0 on success.
  int result = 0;
};

/// The services that a player signs in with. They answer on the main thread, never inside the call.
class SignIn : public Singleton<SignIn> {
 public:
  // The social network.
  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<> answered) = 0;
  virtual void LogOut() = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;

  // Sign in with Apple, which never answers on a device that lacks it.
  virtual void LogInWithApple(Callback<const AppleAnswer&> /*answered*/) {}
  virtual void AskAppleCredentialState(const std::string& /*userId*/, Callback<const AppleAnswer&> /*answered*/) {}
};

}  // namespace kestrine
