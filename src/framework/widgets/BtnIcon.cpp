/*
 * Draws the button's content as one centred row of icon, title and figure, sized from the button's
 * height. A new title asks for a layout; that pass first lets the base scale the plate, then fits
 * the mask's corners, styles both texts and places the row. Styling has to come before placing,
 * because the row is built from the texts' natural widths, which follow the font size.
 */
#include "framework/widgets/BtnIcon.h"

#include <algorithm>

#include "framework/text/LanguageManager.h"

namespace kestrine {
namespace {

// Shares of the button's height.
constexpr float kFontSize = 0.4f;
constexpr float kIconSize = 0.56f;
constexpr float kGap = 0.1f;
constexpr float kSideMargin = 0.2f;
constexpr float kTextHeight = 0.76f;
constexpr float kAboveLip = 0.04f;
// A button higher than this is a card rather than a bar, and its lettering grows no further.
constexpr float kTallestBar = 200;
// Below this height the lettering keeps its size for as long as it fits.
constexpr float kLowestBar = 92;

// Shares of the font's size.
constexpr float kOutlineWidth = 0.075f;
constexpr float kShadowDrop = 0.06f;
constexpr Color kLetteringShade{0.68f, 0.62f, 0.64f, 1};

}  // namespace

void BtnIcon::SetTitle(std::string_view title) {
  TextTitle->SetText(title);
  Relayout();
}

void BtnIcon::LocalizationText(std::string_view GlanguageKey) { SetTitle(LanguageManager::GetText(GlanguageKey)); }

void BtnIcon::Interactable(bool enable) {
  SetInteractable(enable);
  ImgEnableMask->SetActive(!enable);
}

bool BtnIcon::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "key" || attribute.name == "text") {
    TextTitle->SetAttribute(attribute);
  } else if (attribute.name == "iconText") {
    TextIcon->SetText(attribute.value);
  } else if (attribute.name == "fontSize") {
    fontSize_ = attribute.AsFloat();
  } else if (attribute.name == "interactable") {
    Interactable(attribute.AsBool());
  } else {
    return PlateButton::SetAttribute(attribute);
  }
  return true;
}

void BtnIcon::OnLayout() {
  PlateButton::OnLayout();
  ImgEnableMask->SetBorderScale(CornerScale());
  StyleLettering(TextTitle);
  StyleLettering(TextIcon);
  ArrangeFace();
}

void BtnIcon::StyleLettering(Text& text) const {
  // A bar 150 high gets letters of 60, one 50 high is treated as 92 and gets 36.8, and one 300
  // high stops at 80. A fontSize attribute skips these limits.
  const float size = fontSize_.value_or(std::clamp(Size().y, kLowestBar, kTallestBar) * kFontSize);
  const Color shade = ImgIconBg->GetColor().WithAlpha(1) * kLetteringShade;
  text.SetFontSize(size);
  text.SetOutline(Text::Outline{size * kOutlineWidth, shade});
  text.SetShadow(Text::Shadow{{0, -size * kShadowDrop}, shade});
}

void BtnIcon::ArrangeFace() {
  const float unit = std::min(Size().y, kTallestBar);
  const float gap = unit * kGap;
  const auto widthOf = [&](Text& text) { return text.Active() && !text.GetText().empty() ? text.NaturalWidth() : 0; };
  const auto withGap = [&](float width) { return width > 0 ? width + gap : 0; };

  const float icon = ImgIcon->Active() && ImgIcon->GetSprite() ? unit * kIconSize : 0;
  const float figure = widthOf(TextIcon);
  // On a 400 by 100 button with an icon and no figure, the margins take 40 and the icon with its
  // gap 66, which leaves 294 for the title. Only the title gives way; the icon and figure keep
  // their widths.
  const float room = Size().x - 2 * unit * kSideMargin - withGap(icon) - withGap(figure);
  const float title = std::min(widthOf(TextTitle), std::max(room, 0.f));

  // Each part brings a gap along, one more than lies between them, so one is taken off. In the
  // example above, a title of 200 starts the row at -133.
  float left = -(withGap(title) + withGap(icon) + withGap(figure) - gap) / 2;
  const auto place = [&](Node& part, Vec2 size) {
    // An absent part takes neither room nor a gap.
    if (size.x <= 0) return;
    part.SetSize(size);
    part.SetAnchoredPosition({left + size.x / 2, unit * kAboveLip});
    left += withGap(size.x);
  };
  if (figure == 0) place(*ImgIcon, Vec2(icon));
  place(*TextTitle, {title, unit * kTextHeight});
  if (figure > 0) place(*ImgIcon, Vec2(icon));
  place(*TextIcon, {figure, unit * kTextHeight});
}

}  // namespace kestrine
