/*
 * Shows a button's title either as a badge in its corner or as a caption below it, using the same
 * title group for both. Whether _imgTitleBg is active decides which: the refresh methods set it,
 * and OnLayout reads it to choose the arrangement. ShowTitle requests the layout, so the icon and
 * background should be set before it is called. Booster buttons add a level notice and a tag for
 * free uses or the price.
 */
#include "framework/widgets/BtnBase.h"

#include <algorithm>

#include "engine/motion/Tweens.h"
#include "framework/config/GameConfig.h"
#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

constexpr float kBreathScale = 0.9f;

// The badge is centred this far inside the button's top right corner, and widens to hold its text.
constexpr Vec2 kBadgeInset{20, -2};
constexpr float kBadgeHeight = 64;
constexpr float kBadgePadding = 18;
constexpr float kWidestBadgeText = 130;
constexpr float kCaptionHeight = 76;
constexpr float kCaptionOverhang = 40;

// Leaves room for the gem on a free tag.
constexpr std::string_view kPriceIndent = "     ";

struct Booster {
  GEnum_Money type;
  int introductionLevel;
  int price;
  // A reference, so each call reads the current number of free uses.
  const Preference<int>& freeUses;
};

const Booster kBoosters[] = {
    {GEnum_Money::Hint, GameConfig::Guide_Hint, GameConfig::Game_Hint_Price, StatusManager::FreeHint},
    {GEnum_Money::Shuffle, GameConfig::Guide_Shuffle, GameConfig::Game_Shuffle_Price, StatusManager::FreeShuffle},
    {GEnum_Money::Cleaner, GameConfig::Guide_Clear, GameConfig::Game_Cleaner_Price, StatusManager::FreeCleaner},
};

const Booster* FindBooster(GEnum_Money type) {
  const Booster* found = std::ranges::find(kBoosters, type, &Booster::type);
  return found == std::end(kBoosters) ? nullptr : found;
}

// The tag needs a text somewhere inside it and a first child that has a child of its own; that
// inner node is the gem, shown only beside a price.
void FillFreeTag(Node& tag, const Booster& booster) {
  const bool free = booster.freeUses() > 0;
  Text& text = *tag.FindAll<Text>(Node::Include::Inactive).at(0);
  text.SetText(free ? LanguageManager::GetText(GLanguage::COMMON_FREE)
                    : fmt::format("{}{}", kPriceIndent, booster.price));
  tag.ChildAt(0).ChildAt(0).SetActive(!free);
}

}  // namespace

void BtnBase::RefreshTitle(std::string_view title, int count, int price) {
  if (title.empty()) {
    _imgTitleBg->SetActive(false);
    _textTitle->SetActive(false);
  } else {
    ShowTitle(title);
  }
  // Stored before RefreshCount, which prints the price when the count is 0.
  _price = price;
  RefreshCount(count);
}

void BtnBase::RefreshLocalizationTitle(std::string_view GlanguageKey, int count) {
  RefreshTitle(LanguageManager::GetText(GlanguageKey), count);
}

// A count of 3 shows "x3", and 0 shows the icon with the price. A negative count hides the badge
// background and leaves the title text alone.
void BtnBase::RefreshCount(int count) {
  _imgTitleBg->SetActive(count >= 0);
  if (count < 0) return;
  _imgTitleIcon->SetActive(count == 0);
  ShowTitle(count > 0 ? fmt::format("x{}", count) : std::to_string(_price));
}

void BtnBase::RefreshCount(int count, GEnum_Money type, Node& freeObj) {
  const Booster* booster = FindBooster(type);
  // PlayingIndex counts from 0. For a booster introduced at level 6, index 4 is level 5 and shows
  // "Lv6", while index 5 goes on to the count.
  if (booster && LevelManager::PlayingIndex() + 1 < booster->introductionLevel) {
    return ShowTitle(fmt::format("Lv{}", booster->introductionLevel));
  }
  freeObj.SetActive(count == 0);
  if (count != 0) return RefreshCount(count);

  titleGroup_->SetActive(false);  // it still holds the last count
  if (!booster) return;
  FillFreeTag(freeObj, *booster);
  if (booster->freeUses() <= 0) _imgTitleIcon->SetActive(true);
}

// Switches the group and the text on again, since an empty title or a count of 0 may have hidden
// them.
void BtnBase::ShowTitle(std::string_view title) {
  titleGroup_->SetActive(true);
  _textTitle->SetActive(true);
  _textTitle->SetText(title);
  Relayout();
}

// Keeps the two masks in step with the state; calling SetInteractable directly would leave them
// behind.
void BtnBase::Interactable(bool enable) {
  if (IsInteractable() == enable) return;
  SetInteractable(enable);
  _imgTitleEnableMask->SetActive(!enable);
  _imgIconEnableMask->SetActive(!enable);
}

void BtnBase::AniScale(float second) {
  // The loop is built once, so while it exists a later call only resumes it and a different
  // duration has no effect. A duration of 1 gives half a second down to 0.9 and half a second
  // back.
  if (!_scaleQuence.Exists()) {
    _scaleQuence = Sequence(this)
                       .Append(tween::Scale(*this, kBreathScale, second / 2))
                       .Append(tween::Scale(*this, 1, second / 2))
                       .SetLoops(kForever);
  }
  _scaleQuence.Play();
}

bool BtnBase::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "key" || attribute.name == "text") {
    _textTitle->SetAttribute(attribute);
  } else if (attribute.name == "badge") {
    _imgTitleBg->SetActive(attribute.AsBool());
  } else if (attribute.name == "interactable") {
    Interactable(attribute.AsBool());
  } else {
    return PlateButton::SetAttribute(attribute);
  }
  return true;
}

void BtnBase::OnLayout() {
  PlateButton::OnLayout();
  _imgIconEnableMask->SetBorderScale(CornerScale());
  // Hidden through its alpha because Interactable owns the active flag; the two conditions stay
  // independent.
  _imgTitleEnableMask->SetGroupAlpha(_imgTitleBg->Active() ? 1 : 0);
  if (_imgTitleBg->Active()) {
    ArrangeBadge();
  } else {
    ArrangeCaption();
  }
}

void BtnBase::ArrangeBadge() {
  const float icon = _imgTitleIcon->Active() ? _imgTitleIcon->Size().x : 0;
  const float text = std::min(_textTitle->NaturalWidth(), kWidestBadgeText);
  // An icon of 40 and a text of 50 give 40 + 50 + 36 = 126. A text of 10 without an icon gives 46,
  // which is raised to 64 so that the badge is never narrower than it is high.
  titleGroup_->SetSize({std::max(icon + text + 2 * kBadgePadding, kBadgeHeight), kBadgeHeight});
  // Half the size is the top right corner; taking off the inset moves the centre 20 to the left
  // and 2 up.
  titleGroup_->SetAnchoredPosition(Size() * 0.5f - kBadgeInset);
  _textTitle->SetSize({text, kBadgeHeight});
  // Half the icon's width to the right, which leaves the icon its room on the left.
  _textTitle->SetAnchoredPosition({icon / 2, 0});
}

void BtnBase::ArrangeCaption() {
  const Vec2 size(Size().x + 2 * kCaptionOverhang, kCaptionHeight);
  titleGroup_->SetSize(size);
  // Puts the caption's top edge on the button's bottom edge: for a button 200 high the centre is
  // at -(200 + 76) / 2 = -138.
  titleGroup_->SetAnchoredPosition({0, -(Size().y + size.y) / 2});
  _textTitle->SetSize(size);
  _textTitle->SetAnchoredPosition(Vec2(0));
}

}  // namespace kestrine
