/*
 * Drives sign-in through LoginUtil and checks what its listeners hear. Two tests share a fixture
 * that plays a whole game and collects the answers in order of arrival, using the sign-in sheet as
 * a player would. The last test swaps SignIn for a fake whose answer changes from step to step,
 * and checks which user id ends up stored.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/state/StatusManager.h"
#include "services/account/LoginUtil.h"

namespace kestrine {
namespace {

using namespace testing;

class SigningIn : public Test {
 protected:
  Callback<bool> Listener() {
    return {owner, [this](bool signedIn) { answers.push_back(signedIn); }};
  }

  Game game;
  Object owner;
  std::vector<bool> answers;
};

TEST_F(SigningIn, TheSheetTakesEveryTapUntilItIsAnswered) {
  LoginUtil::FacebookLogin(Listener());
  LoginUtil::FacebookLogin(Listener());
  // Back must neither close the sheet nor count as an answer.
  game.Wait(1s).Back();
  EXPECT_EQ(game.Overlay(), "sign-in");
  EXPECT_THAT(game.Screen().buttons, SizeIs(2));
  EXPECT_THAT(answers, IsEmpty());

  // Two logins are waiting, so it takes one Cancel for each before the sheet goes and the scene
  // runs on.
  game.Tap("Cancel").Tap("Cancel");
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_FALSE(game.Overlay());
  EXPECT_FALSE(game.Drive().GetScene().Paused());
}

TEST_F(SigningIn, AConfirmedProfileStaysSignedInAcrossLaunches) {
  LoginUtil::FacebookLogin(Listener());
  game.WaitForButton("Confirm").Tap("Confirm");
  const std::string userId = SignIn::Instance().UserId();
  game.Kill().Launch();

  LoginUtil::FacebookLogin(Listener());
  LoginUtil::CheckAppleLogin(Listener());  // a desktop never answers this
  // No sheet comes up this time, as the second launch finds the confirmed profile.
  EXPECT_FALSE(game.Wait(0.1s).Overlay());
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(SignIn::Instance().UserId(), userId);
}

/// A device that has Sign in with Apple.
class AppleSignIn final : public SignIn {
 public:
  void LogIn(const std::vector<std::string>&, Callback<>) override {}
  void LogOut() override {}
  bool IsLoggedIn() const override { return false; }
  std::string UserId() const override { return {}; }
  void LogInWithApple(Callback<const AppleAnswer&> answered) override { answered(answer); }
  // Answers from inside the call, as LogInWithApple does, so a step can be checked without letting
  // frames pass.
  void AskAppleCredentialState(const std::string&, Callback<const AppleAnswer&> answered) override { answered(answer); }

  AppleAnswer answer;
};

TEST(SigningInWithApple, TheIdIsStoredOnlyOnSuccess) {
  Game game({.launch = false});
  auto& apple = SignIn::Provide<AppleSignIn>();
  game.Wait(1s);
  // The steps share one user info: the second fails and must still find "first", and the third
  // replaces it with "third".
  const struct {
    AppleAnswer answer;
    bool signedIn, offered;
    const char* stored;
  } steps[] = {
      {{CredentialState::Authorized, {"first"}, "late", 0}, true, true, "first"},
      {{CredentialState::NotFound, {"second"}, "", 0}, false, true, "first"},
      {{CredentialState::Revoked, {"third"}, "broken", 1}, true, false, "third"},
  };
  for (const auto& step : steps) {
    apple.answer = step.answer;
    std::vector<bool> answers;
    LoginUtil::AppleLogin({apple, [&](bool signedIn, const AppleAnswer&) { answers.push_back(signedIn); }});
    LoginUtil::CheckAppleLogin({apple, [&](bool offered) { answers.push_back(offered); }});
    EXPECT_THAT(answers, ElementsAre(step.signedIn, step.offered));
    EXPECT_EQ(StatusManager::userInfo()->Get().Apple_id, step.stored);
  }
}

}  // namespace
}  // namespace kestrine
