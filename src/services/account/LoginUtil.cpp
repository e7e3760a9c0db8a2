/*
 * Starts Facebook and Apple sign-ins through `SignIn` and turns each outcome into one bool for the
 * caller. The callback is copied into a report lambda, because the answer may come after the
 * method has returned. A successful Apple sign-in also stores the user id, which is later used to
 * name the account on the server.
 */
#include "services/account/LoginUtil.h"

#include "engine/core/Log.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

void LogAnswer(const AppleAnswer& answer) {
  // Indexed by the enum's number, so the names have to keep the order of `CredentialState`.
  constexpr std::string_view kStateNames[] = {"Revoked", "Authorized", "NotFound"};
  Log::Info("LoginUtil调试————credentialState:{}", kStateNames[static_cast<int>(answer.credentialState)]);
  Log::Info("LoginUtil调试————userId:{}", answer.user.userId);
  Log::Info("LoginUtil调试————error:{}", answer.error);
}

}  // namespace

void LoginUtil::FacebookLogin(Callback<bool> callback) {
  const auto report = [callback] {
    // The report gets no result of its own, so the outcome is read from the current sign-in state.
    const bool signedIn = CheckFacebookLogin();
    if (signedIn) {
      Log::Info("LoginUtil调试————FB登陆成功UserId:{}", SignIn::Instance().UserId());
    } else {
      Log::Info("LoginUtil调试————FB登录失败");
    }
    callback(signedIn);
  };
  SignIn::Instance().LogIn({"public_profile", "email"}, {Instance(), report});
}

void LoginUtil::AppleLogin(Callback<bool, const AppleAnswer&> callback) {
  const auto report = [callback](const AppleAnswer& answer) {
    LogAnswer(answer);
    const bool signedIn = answer.result != 0 || answer.credentialState == CredentialState::Authorized;
    // Stored before the callback runs, so the caller already finds the id in the user info.
    if (signedIn) StatusManager::userInfo()->Update([&](UserInfo& info) { info.Apple_id = answer.user.userId; });
    callback(signedIn, answer);
  };
  SignIn::Instance().LogInWithApple({Instance(), report});
}

void LoginUtil::CheckAppleLogin(Callback<bool> callback) {
  const auto report = [callback](const AppleAnswer& answer) {
    LogAnswer(answer);
    // An empty error is enough: `NotFound` without an error gives true, `NotFound` with one gives
    // false.
    callback(answer.credentialState == CredentialState::Authorized || answer.error.empty());
  };
  // Nobody has this id: the question only finds out whether the service answers.
  SignIn::Instance().AskAppleCredentialState("<userid>", {Instance(), report});
}

}  // namespace kestrine
