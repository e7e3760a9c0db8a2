#pragma once

#include "engine/scene/Node.h"
#include "platform/signin/SignIn.h"

namespace kestrine {

/// Signs the player in to a profile of this computer's user, after a sheet that covers and pauses the game. The
/// setting `signIn.profileId` names another profile instead. The player stays signed in across launches.
class LocalSignIn final : public SignIn {
 public:
  void LogIn(const std::vector<std::string>& readPermissions, Callback<> answered) override;
  void LogOut() override;
  bool IsLoggedIn() const override { return !UserId().empty(); }
  std::string UserId() const override;

  void OnFrame(Phase phase) override;

 private:
  void ShowSheet();
  void SlideSheetIn(float seconds);
  void CloseSheet();

  Ref<Node> sheet_;
  float secondsShown_ = 0;
  std::vector<Callback<>> waiting_;
};

}  // namespace kestrine
