/*
 * Shows one guide, chosen by looking up the type in a table of kinds. Booster and card guides lift
 * their target above the mask and add a bubble and halo, while link guides show a notice. Timers
 * and hooks hang on `showing_`, and closing resets it and puts the target back.
 */
#include "level_screens/guides/PanelFunGuide.h"

#include <algorithm>
#include <array>

#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/panels/UIManager.h"
#include "framework/text/GLanguage.h"
#include "framework/text/UIExtension.h"
#include "framework/widgets/BtnBase.h"
#include "level_screens/guides/GuideBubble.h"
#include "level_screens/guides/GuideManager.h"

namespace kestrine {

struct PanelFunGuide::Kind {
  enum class Subject { Booster, Card, Link };

  FunGuideType type;
  Subject subject;
  /// Its bubble, or its picture on the strip.
  std::string_view node;
  std::string_view textKey;

  /// Null for `none`.
  static const Kind* Of(FunGuideType type) {
    // Static storage keeps the returned pointer valid, which the delayed callbacks in OnShow rely
    // on.
    static constexpr std::array<Kind, 6> kKinds{{
        {FunGuideType::clear, Subject::Booster, "guideClear", GLanguage::GUIDE_CLEAR},
        {FunGuideType::hint, Subject::Booster, "guideHint", GLanguage::GUIDE_HINT},
        {FunGuideType::shuffle, Subject::Booster, "guideShuffle", GLanguage::GUIDE_SHUFFLE},
        {FunGuideType::boom, Subject::Card, "guideBoom", GLanguage::GUIDE_BOOM},
        {FunGuideType::moreLink, Subject::Link, "ImgMoreLink", GLanguage::GUIDE_LINK_MORE},
        {FunGuideType::missLink, Subject::Link, "ImgMissLink", GLanguage::GUIDE_LINK_ERROR},
    }};
    const auto found = std::ranges::find(kKinds, type, &Kind::type);
    return found == kKinds.end() ? nullptr : &*found;
  }
};

namespace {

constexpr int kAboveMask = 300;
constexpr float kBoosterBubbleDelay = 0.2f;
/// Until the card has flown in.
constexpr float kCardBubbleDelay = 0.5f;
constexpr float kPopSeconds = 0.3f;

void PopIn(Node& node) {
  node.SetActive(true);
  node.SetScale(0);
  tween::Scale(node, 1, kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace

void PanelFunGuide::OnShow() {
  // Set before the lookup, so it holds even for a type without a kind. OnClose clears it.
  GuideManager::Instance().SetInGuide(true);
  const Kind* kind = Kind::Of(mData().type);
  if (!kind) return;

  switch (kind->subject) {
    case Kind::Subject::Booster:
      HookButton();
      Lift();
      Delay(showing_, kBoosterBubbleDelay, [this, kind] { ShowBubble(*kind); });
      break;
    case Kind::Subject::Card:
      // The card is lifted only with its bubble, after the half second; a booster's button is
      // lifted at once.
      Delay(showing_, kCardBubbleDelay, [this, kind] {
        Lift();
        ShowBubble(*kind);
      });
      break;
    case Kind::Subject::Link:
      ShowNotice(*kind);
      break;
  }
}

void PanelFunGuide::OnClose() {
  // Repeats the clean-up of Dismiss for a close that does not come through it. A second run finds
  // nothing left to undo.
  showing_.Reset();
  SetLifted(false);
  GuideManager::Instance().SetInGuide(false);
}

void PanelFunGuide::OnPointerDown(const PointerEvent&) {
  const Kind* kind = Kind::Of(mData().type);
  // If the booster's target is missing there is no button to wait for, so a touch anywhere closes
  // the guide.
  const bool waitsForButton = kind && kind->subject == Kind::Subject::Booster && mData().target;
  if (!waitsForButton) Dismiss();
}

void PanelFunGuide::HookButton() {
  auto* button = dynamic_cast<BtnBase*>(mData().target.Get());
  if (!button) return;
  // It is the only way on, even if the level has no bomb for the cleaner.
  button->Interactable(true);
  button->onClick.Replace(showing_, [this] {
    GuideManager::Instance().SetInGuide(false);
    Dismiss();
  });
}

void PanelFunGuide::ShowBubble(const Kind& kind) {
  // The target may have gone during the delay before this call.
  if (!mData().target) return;
  auto& bubble = Get<GuideBubble>(kind.node);
  bubble.Say(kind.textKey);
  bubble.PointAt(*mData().target);
  PopIn(bubble);

  const Rect target = mData().target->CanvasBounds();
  Node& halo = Get("Halo");
  halo.SetSize(target.Size());
  halo.SetCanvasPosition(target.Center());
  PopIn(halo);
}

void PanelFunGuide::ShowNotice(const Kind& kind) {
  // The notice needs no dark screen. A fade still running on the mask would raise the alpha again,
  // so it is killed first.
  tween::KillOn(*ImgBgMask);
  ImgBgMask->SetAlpha(0);
  Get(kind.node).SetActive(true);
  UIExtension::LocalizationText(Get<Text>("TextGuide"), kind.textKey);
  PopIn(ImgBgToast);
}

void PanelFunGuide::Lift() {
  // A lifted widget would shine through a popup, such as the back key's.
  const auto followTop = [this] { SetLifted(UIManager::Instance().TopPanel() == this); };
  // The target stays lifted only while this panel is on top: a popup above lowers it, and the
  // popup's closing lifts it again. The direct call below sets the first state, since the hook
  // acts only on later updates.
  UIManager::Instance().onPanelUpdate.Replace(showing_, followTop);
  followTop();
}

void PanelFunGuide::SetLifted(bool lifted) {
  Node* target = mData().target.Get();
  if (!target) return;
  // An empty value takes back the raised order and leaves the widget to its usual place.
  target->SetSortingOrder(lifted ? std::optional(kAboveMask) : std::nullopt);
  // A touch on the bomb is a touch like any other.
  if (mData().type == FunGuideType::boom) target->SetInputMode(lifted ? InputMode::PassThrough : InputMode::Normal);
}

void PanelFunGuide::Dismiss() {
  // The scope goes first, or a panel update could lift the target again after it was lowered.
  showing_.Reset();
  SetLifted(false);
  CloseSelf();
}

}  // namespace kestrine
