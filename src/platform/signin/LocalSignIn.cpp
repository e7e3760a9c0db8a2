/*
 * Runs the sign-in as a sheet over the paused game. LogIn stores its callback and shows the sheet,
 * Confirm writes the profile id to the preferences, and both buttons end in CloseSheet, which
 * resumes the game and answers everyone who waits. The stored id is the whole sign-in state, and
 * an empty one means signed out. The callback carries no result, so a caller learns from
 * IsLoggedIn whether the player confirmed or cancelled.
 */
#include "platform/signin/LocalSignIn.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Settings.h"
#include "engine/layout/Layouts.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "platform/native/Identifiers.h"

namespace kestrine {
namespace {

constexpr std::string_view kUserIdKey = "SignIn_User_Id";
constexpr float kSlideSeconds = 0.2f;
constexpr float kSlideDistance = 90;

std::string ProfileId() {
  if (const std::string& named = Settings::String("signIn.profileId"); !named.empty()) return named;
  // The same id in a new install is what lets the account server hand the progress back.
  if (const auto user = LocalUserId()) return *user;
  return InstallId("SignIn_Profile_Id");
}

}  // namespace

void LocalSignIn::LogIn(const std::vector<std::string>& /*readPermissions*/, Callback<> answered) {
  if (IsLoggedIn()) {
    Dispatcher::Instance().QueueOnMainThread(this, answered);
    return;
  }
  waiting_.push_back(std::move(answered));
  // A call made while the sheet is open only joins the waiting list; one press of a button answers
  // them all.
  if (!sheet_) ShowSheet();
}

void LocalSignIn::LogOut() { Preferences::Instance().Set(kUserIdKey, std::string()); }

std::string LocalSignIn::UserId() const { return Preferences::Instance().Get<std::string>(kUserIdKey); }

void LocalSignIn::OnFrame(Phase phase) {
  if (phase == Phase::Outside && sheet_) SlideSheetIn(Clock::OutsideDeltaTime());
}

void LocalSignIn::ShowSheet() {
  sheet_ = Layouts::Instantiate("SignInSheet", Scene::Current().Overlays());
  sheet_->Get<Button>("Cancel").onClick.Add(*sheet_, [this] { CloseSheet(); });
  sheet_->Get<Button>("Confirm").onClick.Add(*sheet_, [this] {
    Preferences::Instance().Set(kUserIdKey, ProfileId());
    CloseSheet();
  });
  secondsShown_ = 0;
  // Puts the sheet at its transparent starting point now, rather than leaving it as laid out until
  // the next Outside phase.
  SlideSheetIn(0);
  Scene::Current().SetPaused(PauseReason::Overlay, true);
}

// By hand, because tweens stand still while the game is paused.
void LocalSignIn::SlideSheetIn(float seconds) {
  secondsShown_ += seconds;
  // Falls from 1 to 0 and is squared below, so the motion slows towards its end. After 0.1 s it is
  // 0.5, which gives an alpha of 0.75 and an offset of -22.5; from 0.2 s on it stays 0.
  const float left = std::max(1 - secondsShown_ / kSlideSeconds, 0.f);
  sheet_->SetGroupAlpha(1 - left * left);
  sheet_->Get("Slider").SetAnchoredPosition({0, -kSlideDistance * left * left});
}

void LocalSignIn::CloseSheet() {
  // Clears sheet_ along with destroying the node, so OnFrame stops sliding it and a later LogIn
  // shows a new one.
  std::exchange(sheet_, nullptr)->Destroy();
  Scene::Current().SetPaused(PauseReason::Overlay, false);
  for (const Callback<>& answered : std::exchange(waiting_, {}))
    Dispatcher::Instance().QueueOnMainThread(this, answered);
}

}  // namespace kestrine
