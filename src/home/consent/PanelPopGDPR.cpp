/*
 * Runs a consent popup whose two pages share one pending choice, Target, and one record of the
 * current page, mData().type. OnInit picks the first page, OnOpen loads the stored choice and
 * wires the buttons, and the line button then switches between the pages. Whichever button ends
 * the popup, SaveAndClose stores Target and passes it on to the ad mediation, so Target must be
 * right before it runs.
 */
#include "home/consent/PanelPopGDPR.h"

#include <fmt/ranges.h>

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/AniUtil.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "platform/ads/AdMediation.h"
#include "services/native/HelperUtil.h"

namespace kestrine {
namespace {

// The address travels inside the tag, and FillPrivacyNotes connects the link event to OpenURL.
std::string Link(std::string_view address, std::string_view caption) {
  return fmt::format("<link={}>{}</link>", address, caption);
}

/// A line for each partner's privacy page that is set.
std::string PrivacyPolicys() {
  std::vector<std::string> lines;
  // Blank entries are skipped so that they leave no empty lines. If no address is set the result
  // is an empty string, which FillPrivacyNotes takes as the sign to hide the partner list.
  for (const std::string& address : Settings::List("links.adPartnerPolicies")) {
    if (!address.empty()) lines.push_back(Link(address, address));
  }
  return fmt::to_string(fmt::join(lines, "\n"));
}

/// What becomes of the player's data, which depends on the servers that this deployment has.
std::string DataStatement() {
  // One configured server is enough for the online wording; the other wording needs both settings
  // empty.
  const bool online = !Settings::String("account.url").empty() || !Settings::String("attribution.referrerHost").empty();
  std::string statement = LanguageManager::GetText(online ? GLanguage::Consent_Data_Online : GLanguage::Consent_Data);
  if (const std::string& policy = HelperUtil::PrivacyPolicyAddress(); !policy.empty()) {
    statement +=
        fmt::format("\n<color=#0a78b8>{}</color>", Link(policy, LanguageManager::GetText(GLanguage::COMMON_PRIVACY)));
  }
  return statement;
}

}  // namespace

void PanelPopGDPR::OnInit() {
  FillPrivacyNotes();
  if (mData().type == GDPRType::Accept) return ShowAcceptPage();

  ShowChoicePage();
  BtnLineButton->SetActive(false);  // there is no page to go back to
  Analytics::Report(GAnalyticKey::consent_gdpr_reprompt);
  Analytics::Report(GAnalyticKey::show_sdk_consent_privacy_count);
}

void PanelPopGDPR::OnOpen() {
  SetTarget(StatusManager::GDPR());
  OnClick(card_->BtnPopClose, &PanelPopGDPR::SaveAndClose);
  OnClick(BtnPopDone, &PanelPopGDPR::OnBtnDoneClick);
  OnClick(ImageChoseBg, &PanelPopGDPR::OnCheckBoxClick);
  // The page is read at click time, not when the handler is wired, because ShowPage changes it.
  OnClick(BtnLineButton, [this] { mData().type == GDPRType::Accept ? ShowChoicePage() : ShowAcceptPage(); });
}

// The titles and captions of both pages are the same in every language.
void PanelPopGDPR::ShowAcceptPage() {
  Analytics::Report(GAnalyticKey::show_sdk_consent_privacy);
  ShowPage(GDPRType::Accept);
  card_->TextTitle->SetText(GLanguage::WELCOME_TO_KESTRINE);
  BtnPopDone->SetTitle(GLanguage::COMMON_ACCEPT);
  TextBtnLine->SetText(GLanguage::LEARN_MORE);
}

void PanelPopGDPR::ShowChoicePage() {
  Analytics::Report(GAnalyticKey::show_sdk_consent_option);
  ShowPage(GDPRType::Change);
  // Reads the stored choice again, so a tick that was changed but not saved is dropped when the
  // player goes back and returns.
  SetTarget(StatusManager::GDPR());
  card_->TextTitle->SetText(GLanguage::PERSONALIZE_YOUR_EXPERIENCE);
  BtnPopDone->SetTitle(GLanguage::COMMON_SAVE);
  TextBtnLine->SetText(GLanguage::BACK);
}

void PanelPopGDPR::ShowPage(GDPRType page) {
  mData().type = page;
  AcceptGroup->SetActive(page == GDPRType::Accept);
  PersonalizeGroup->SetActive(page == GDPRType::Change);
}

void PanelPopGDPR::FillPrivacyNotes() {
  const std::string partners = PrivacyPolicys();
  TextContentButtom->SetText(DataStatement());
  TextLinkAmazon->SetText(partners);
  TextLinkAmazon->SetActive(!partners.empty());
  Get("TextPartners").SetActive(!partners.empty());
  // The shield stands in for the partner list, so one of the two is shown and the other hidden.
  Get("ImgShield").SetActive(partners.empty());
  TextContentButtom->onLink.Add(this, &HelperUtil::OpenURL);
  TextLinkAmazon->onLink.Add(this, &HelperUtil::OpenURL);
}

void PanelPopGDPR::SetTarget(bool allowed) {
  Target = allowed;
  ImageChose->SetActive(allowed);
}

void PanelPopGDPR::OnCheckBoxClick() {
  SetTarget(!Target);
  Analytics::Report(Target ? GAnalyticKey::click_sdk_consent_save_accept : GAnalyticKey::click_sdk_consent_save_reject);
  PlayClick();
}

void PanelPopGDPR::OnBtnDoneClick() {
  // Accepting means yes even if the stored choice was no. The close button skips this step and
  // saves Target as it stands.
  if (mData().type == GDPRType::Accept) Target = true;
  SaveAndClose();
}

void PanelPopGDPR::SaveAndClose() {
  StatusManager::GDPR.Set(Target);
  PlayClick();
  // CloseSelf is left to the callback of the hide animation; the consent calls below do not wait
  // for it.
  AniUtil::PopHide(*card_, {this, [this] { CloseSelf(); }}, 0);
  if (Target) {
    AdMediation::Instance().GrantConsent();
    Analytics::Report(GAnalyticKey::consent_gdpr_yes);
  } else {
    AdMediation::Instance().RevokeConsent();
    Analytics::Report(GAnalyticKey::consent_gdpr_no);
  }
}

}  // namespace kestrine
