/*
 * Serves two purposes with one layout, chosen by the panel's data when it is set up: help in three
 * pages, or a single introduction with the paging controls hidden. In the help, page changes go
 * through TurnTo, which limits the index and redraws. The introduction starts the first event as
 * it is shown, and its next button leads on to the chooser.
 */
#include "daily/guide/PanelPopDaliyChallengeGuide.h"

#include <algorithm>

#include "framework/analytics/GAnalyticKey.h"
#include "framework/panels/UIManager.h"
#include "framework/ports/Analytics.h"
#include "framework/text/UIExtension.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

struct Page {
  std::string_view picture;
  std::string_view textKey;
};

// In reading order. The dots in the layout are matched to these pages by sibling index, so a page
// added here needs a dot there.
constexpr Page kPages[] = {
    {"img_faq_one", GLanguage::DailyChallenge_Guid_Info_A},
    {"img_faq_two", GLanguage::DailyChallenge_Guid_Info_B},
    {"img_faq_three", GLanguage::DailyChallenge_Guid_Info_C},
};
constexpr int kLastPage = int(std::size(kPages)) - 1;
constexpr float kOtherDotAlpha = 0.5f;

constexpr Vec2 kIntroductionPictureShift{0, -100};
constexpr Vec2 kIntroductionTextShift{0, -80};

}  // namespace

void PanelPopDaliyChallengeGuide::OnInit() {
  OnClick(BtnPopClose, &PanelPopDaliyChallengeGuide::OnBtnCloseClick);
  OnClick(BtnBgClose, &PanelPopDaliyChallengeGuide::OnBtnCloseClick);
  OnClick(BtnPopNext, &PanelPopDaliyChallengeGuide::OnBtnNextClick);
  OnClick(BtnRight, &PanelPopDaliyChallengeGuide::OnBtnSwiftRClick);
  OnClick(BtnLeft, &PanelPopDaliyChallengeGuide::OnBtnSwiftLClick);
  if (mData().type == DailyGuideType::FAQ) {
    ShowHelp();
  } else {
    ShowIntroduction();
  }
}

void PanelPopDaliyChallengeGuide::ShowHelp() {
  UIExtension::LocalizationText(TextTitle, GLanguage::DailyChallenge_Guid_Title);
  TurnTo(0);
  // The help keeps BtnPopClose for leaving early; the introduction does the reverse, hiding that
  // button and leaving this one.
  BtnBgClose->SetActive(false);
  Analytics::Report(GAnalyticKey::challenge_guide_pop);
}

void PanelPopDaliyChallengeGuide::ShowIntroduction() {
  BtnRight->SetActive(false);
  BtnLeft->SetActive(false);
  ImgWhiteDotHolder->SetActive(false);
  BtnPopClose->SetActive(false);
  // The shifts are added to the current positions, so running this twice on one panel would move
  // picture and text twice as far.
  ImgContent->SetLocalPosition(ImgContent->LocalPosition() + kIntroductionPictureShift);
  TextContent->SetLocalPosition(TextContent->LocalPosition() + kIntroductionTextShift);
  UIExtension::LocalizationText(TextTitle, GLanguage::DailyChallenge_Guide_Title);
  UIExtension::LocalizationText(TextContent, GLanguage::DailyChallenge_Guide_Content);
  BtnPopNext->LocalizationText(GLanguage::DailyChallenge_Guide_Btn_Title);

  ThemeManager& themes = ThemeManager::Instance();
  // Needs at least one event in the list. The event starts here, before the player has pressed
  // anything.
  themes.StartEvet(*themes.DailyEventDataList().at(0));
}

void PanelPopDaliyChallengeGuide::TurnTo(int page) {
  // Callers may ask for one page too many: with three pages, 3 becomes 2 and -1 becomes 0, so
  // `kPages` is not read out of bounds.
  _nowIndex = std::clamp(page, 0, kLastPage);
  RefreshPanel();
}

void PanelPopDaliyChallengeGuide::RefreshPanel() {
  const bool last = _nowIndex == kLastPage;
  BtnLeft->SetActive(_nowIndex > 0);
  BtnRight->SetActive(!last);
  for (Node* dot : ImgWhiteDotHolder->Children()) {
    dot->SetGroupAlpha(dot->SiblingIndex() == _nowIndex ? 1 : kOtherDotAlpha);
  }
  ImgContent->SetSprite(kPages[_nowIndex].picture);
  UIExtension::LocalizationText(TextContent, kPages[_nowIndex].textKey);
  // On the last page the same button closes the panel, so its colour and label change with its
  // effect.
  BtnPopNext->SetBtnColor(last ? BtnColor::Yellow : BtnColor::Blue_Green);
  BtnPopNext->LocalizationText(last ? GLanguage::GUIDE_BTN_TITLE : GLanguage::DailyChallenge_Guid_Button_Next);
}

void PanelPopDaliyChallengeGuide::OnBtnNextClick() {
  PlayClick();
  // The introduction has no pages to turn, so the first press already moves on. In the help,
  // presses go from page 0 to 2 and the next one closes.
  if (mData().type == DailyGuideType::Guide) {
    UIManager::Instance().OpenUI(Routes::PanelPopDailyChallengeLogin, UILevel::PopUI);
    CloseSelf();
  } else if (_nowIndex < kLastPage) {
    TurnTo(_nowIndex + 1);
  } else {
    CloseSelf();
  }
}

void PanelPopDaliyChallengeGuide::OnBtnSwiftRClick() {
  PlayClick();
  TurnTo(_nowIndex + 1);
}

void PanelPopDaliyChallengeGuide::OnBtnSwiftLClick() {
  PlayClick();
  TurnTo(_nowIndex - 1);
}

void PanelPopDaliyChallengeGuide::OnBtnCloseClick() {
  PlayClick();
  CloseSelf();
}

}  // namespace kestrine
