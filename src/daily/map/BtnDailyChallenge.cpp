/*
 * Draws one day of the map from a Day value. InitBtn stores that value before Unlock reads it, and
 * two flags give three looks: unlocked but not playing is won, unlocked and playing is the current
 * day, and not unlocked is locked. A won day only switches images, while the others also fill an
 * award bubble, which for the last day is a separate one with several icons and an album.
 */
#include "daily/map/BtnDailyChallenge.h"

#include <fmt/format.h>

#include "daily/events/EventDays.h"
#include "engine/audio/AudioKit.h"
#include "framework/config/SoundConfig.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/widgets/CellAward.h"

namespace kestrine {
namespace {

constexpr float kPlayingBubbleScale = 1.4f;
constexpr float kCountMargin = 20;
constexpr float kCountCharacterWidth = 22;

void ShowAward(Image& icon, const Award& award) {
  const auto& [kind, amount] = award;
  const std::string count = fmt::format("x{}", amount);
  icon.SetSprite(CellAward::IconOf(kind));
  icon.Get<Text>("TextCount").SetText(count);
  Node& countBg = icon.Get("ImgCountBg");
  // The background widens with the text and keeps its height: "x15" has 3 characters, so 20 + 3 *
  // 22 = 86.
  countBg.SetSize({kCountMargin + kCountCharacterWidth * float(count.size()), countBg.Size().y});
}

/// A bubble that its skin has mirrored stays mirrored.
void Resize(Node& bubble, float scale) { bubble.SetScale(glm::sign(bubble.Scale()) * scale); }

}  // namespace

void BtnDailyChallenge::OnCreate() {
  BtnThemeBubble->onClick.Replace(this, [this] { OnBtnThemeBubbleClick(); });
}

void BtnDailyChallenge::InitBtn(Day day) {
  day_ = std::move(day);
  TextTitle->SetText(std::to_string(day_.index + 1));
  Unlock(day_.unlock);
}

void BtnDailyChallenge::Unlock(bool unlock) {
  const bool finished = unlock && !day_.playing;
  const bool last = day_.index == kLastEventDay;
  ImgOpenBg->SetActive(unlock);
  ImgLockBg->SetActive(!unlock);
  ImgPlayingGlow->SetActive(day_.playing);
  ImgFootBg->SetActive(finished);
  ImgFinishBubble->SetActive(finished);
  ImgAwardBubbleBg->SetActive(!finished && !last);
  ImgFinalAwardBubbleBg->SetActive(!finished && last);
  if (finished) return;

  if (last) {
    ShowFinalAwards();
  } else if (!day_.awards.empty()) {
    ShowAward(ImgAwardIcon, day_.awards.front());
  }
  // Only the sign of the old scale is kept, so showing the day again does not enlarge the bubble
  // further: -1.4 becomes -1.4, not -1.96.
  Resize(last ? *ImgFinalAwardBubbleBg : *ImgAwardBubbleBg, day_.playing ? kPlayingBubbleScale : 1);
}

void BtnDailyChallenge::ShowFinalAwards() {
  // Runs over the icons in the layout, not the awards: spare icons are hidden, and awards beyond
  // the last icon are not shown. A child that is not an Image makes the cast throw.
  for (int i = 0; i < FinalAwardIconList->ChildCount(); ++i) {
    auto& icon = dynamic_cast<Image&>(FinalAwardIconList->ChildAt(i));
    icon.SetActive(i < std::ssize(day_.awards));
    if (icon.Active()) ShowAward(icon, day_.awards[i]);
  }
  // Hidden without an album, as its click handler hands the album on to the next panel.
  BtnThemeBubble->SetActive(day_.awardThemeData != nullptr);
  if (day_.awardThemeData) ImgFinalThemeIcon->ChangeTheme(*day_.awardThemeData);
}

void BtnDailyChallenge::OnBtnThemeBubbleClick() {
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  UIManager::Instance().OpenUI(Routes::PanelThemeImg, UILevel::PopUI, {.themeData = day_.awardThemeData});
}

}  // namespace kestrine
