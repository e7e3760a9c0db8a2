/*
 * Fills one card with a notice chosen by the type in the panel's data: an update, a request to
 * switch reminders on, or an offer to sign in. OnOpen picks the case, Present puts its picture,
 * texts and button action in place, and the card is then fitted to its content. What the main
 * button does afterwards lies in the method given as the notice's done action.
 */
#include "home/notices/PanelPopNotification.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/text/LanguageManager.h"
#include "home/signin/SignInReward.h"
#include "sdk/native/AndroidUtils.h"
#include "services/account/LoginUtil.h"
#include "services/native/HelperUtil.h"
#include "services/notifications/NotificationTool.h"

namespace kestrine {
namespace {

constexpr std::string_view kNewsPicture = "notice_megaphone";
constexpr std::string_view kSignInPicture = "signin_card";

}  // namespace

void PanelPopNotification::OnHrefClick(const std::string& url) { HelperUtil::OpenURL(url); }

void PanelPopNotification::OnOpen() {
  OnClick(card_->BtnPopClose, [this] {
    PlayClick();
    CloseSelf();
  });
  switch (mData().type) {
    case NotificationType::Update:
      PresentUpdate();
      break;
    case NotificationType::Notification:
      Analytics::Report(GAnalyticKey::Push_pop_show);
      Present({.picture = kNewsPicture,
               .titleKey = GLanguage::Notification_Title,
               .doneKey = GLanguage::COMMON_OK,
               .content = LanguageManager::GetText(GLanguage::Notification_Content),
               .done = &PanelPopNotification::SwitchRemindersOn});
      break;
    case NotificationType::FBLogin:
      Present({.picture = kSignInPicture,
               .titleKey = GLanguage::Notification_FBLogin_Title,
               .doneKey = GLanguage::COMMON_CONNECT,
               .content = LanguageManager::GetText(GLanguage::Notification_FBLogin_Content),
               .done = &PanelPopNotification::OfferSignIn});
      break;
  }
  // Fitting comes last, since the size depends on the text that the cases above have set.
  card_->FitToContent();
}

// The done action is a member function, so one button serves all the notices and each brings its
// own handler.
void PanelPopNotification::Present(const Look& look) {
  ImgContent->SetSprite(look.picture);
  card_->TextTitle->SetText(LanguageManager::GetText(look.titleKey));
  card_->TextContent->SetText(look.content);
  BtnPopDone->LocalizationText(look.doneKey);
  OnClick(BtnPopDone, look.done);
}

void PanelPopNotification::PresentUpdate() {
  Analytics::Report(GAnalyticKey::Update_pop_show);
  const std::string& text = mData().content;
  Present({.picture = kNewsPicture,
           .titleKey = GLanguage::COMMON_UPDATE,
           .doneKey = GLanguage::COMMON_UPDATE,
           .content = LanguageManager::HasText(text) ? LanguageManager::GetText(text) : text,
           .done = &PanelPopNotification::OpenStorePage});
  // A forced update hides the close button. OpenStorePage does not close the card either, so it
  // stays up after the store was opened.
  card_->BtnPopClose->SetActive(!mData().force);
}

void PanelPopNotification::OpenStorePage() {
  Analytics::Report(GAnalyticKey::Update_pop_click);
  AndroidUtils::openPackage(Settings::String("packageId"));
}

// The button works in two steps, told apart by clickCount. The first tap asks for permission and
// turns into a green close button; a later tap sets up the notifications and closes the card.
void PanelPopNotification::SwitchRemindersOn() {
  Analytics::Report(GAnalyticKey::Push_pop_ok);
  PlayClick();
  if (clickCount > 0) {
    NotificationTool::Init();
    return CloseSelf();
  }
  NotificationTool::AskNotificatoinLimits();
  // The status is set right after asking, without looking at an answer.
  StatusManager::Notifaction.Set(true);
  BtnPopDone->SetBtnColor(BtnColor::Green);
  BtnPopDone->LocalizationText(GLanguage::COMMON_CLOSE);
  ++clickCount;
}

void PanelPopNotification::OfferSignIn() {
  const auto onAnswer = [this](bool signedIn) {
    if (signedIn) {
      // Pays nothing if the reward was claimed before, but the card closes all the same.
      ClaimSignInReward({.numberAni = true, .flyAni = true});
      CloseSelf();
    } else {
      // The error popup opens while this card stays, so signing in can be tried again.
      UIManager::Instance().OpenUI(Routes::PanelPopFBLoginError, UILevel::PopUI);
    }
  };
  LoginUtil::FacebookLogin({this, onAnswer});
}

}  // namespace kestrine
