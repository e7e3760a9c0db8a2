/*
 * Runs the how-to-play popup in two modes, chosen by firstPop. In the first launch the done button
 * closes the popup and may start the game; otherwise it turns to the second page, and closes the
 * popup from there. The page number kept here decides what the button says and does, while
 * ScrollPage does the sliding.
 */
#include "level_screens/guides/how_to_play/PanelPopGuide.h"

#include "framework/analytics/GAnalyticKey.h"
#include "framework/core/Utils.h"
#include "framework/ports/Analytics.h"
#include "framework/state/StatusManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

constexpr int kPoints = 5;
/// Their links have 0, 1, 2 and 3 turns.
constexpr int kExamples = 4;
constexpr float kButtonRest = 0.5f;

}  // namespace

void PanelPopGuide::OnOpen() {
  OnClick(BtnNavBack, [this] { CloseSelf(); });
  OnClick(BtnGameDone, &PanelPopGuide::OnBtnDoneClick);
  Analytics::Report(GAnalyticKey::first_guidepop_show);
  StatusManager::PopTutorialShow.Set(true);

  // With dragging off, the button is the one way to turn the page, so _page cannot fall out of
  // step with what ScrollPage shows.
  ScrollPage->_scrollRect->SetDraggable(false);
  BtnNavBack->SetActive(!mData().firstPop);
  ImgGamePageBg->SetActive(!mData().firstPop);
  FillTexts();
}

void PanelPopGuide::OnClose() { Analytics::Report(GAnalyticKey::first_guidepop_click); }

void PanelPopGuide::FillTexts() {
  const bool lastPage = mData().firstPop || _page == 1;
  BtnGameDone->LocalizationText(lastPage ? GLanguage::GUIDE_BTN_TITLE : GLanguage::COMMON_NEXT);
  UIExtension::LocalizationText(TextPanelTitle, GLanguage::SETTING_GUIDE);
  for (int i = 0; i < kPoints; ++i) {
    UIExtension::LocalizationText(Get<Text>(fmt::format("TextPoint{}", i)),
                                  fmt::format("{}{}", GLanguage::GUIDE_POINT, i));
  }
  for (int turns = 0; turns < kExamples; ++turns) {
    // Only 1 takes the singular. The widgets count from 1, so TextLine1 holds the example with 0
    // turns.
    const std::string unit = LanguageManager::GetText(turns == 1 ? GLanguage::COMMON_LINE : GLanguage::COMMON_LINES);
    Get<Text>(fmt::format("TextLine{}", turns + 1)).SetText(fmt::format("{} {}", turns, unit));
  }
}

void PanelPopGuide::OnBtnDoneClick() {
  if (mData().firstPop) return BeginGame();
  if (_page == 1) return CloseSelf();
  TurnPage();
}

// GuideShow is set once the game has been told to begin, so a later first-launch popup closes
// without sending the event again.
void PanelPopGuide::BeginGame() {
  CloseSelf();
  if (StatusManager::GuideShow()) return;
  SendEvent(GEvent::Home_GameBegin);
  StatusManager::GuideShow.Set(true);
}

void PanelPopGuide::TurnPage() {
  // The button rests for as long as the slide in ScrollPage lasts, 0.5 seconds. _page becomes 1
  // only when the slide is over, and a tap before that would start the turn anew instead of
  // closing the popup.
  Utils::DisableCountDown(BtnGameDone, kButtonRest);
  ScrollPage->ChangePage({this, [this] {
                            _page = 1;
                            BtnGameDone->LocalizationText(GLanguage::GUIDE_BTN_TITLE);
                          }});
}

}  // namespace kestrine
