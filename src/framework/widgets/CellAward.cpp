/*
 * Dresses a reward tile either from a table row found by its kind or from a custom sprite, which
 * takes precedence. Both ways of filling a cell set the look first and then the text, and the
 * layout attributes go through the same setters. The setters keep the state, and one method turns
 * kind and sprite into colours and icon.
 */
#include "framework/widgets/CellAward.h"

#include <algorithm>

#include "engine/resources/ResourceLoader.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

constexpr float kZoom = 1.2f;
constexpr Color kCustomFrame = Color::Rgb(0x1BAF96);

struct Look {
  GEnum_Money type;
  std::string_view name;
  Color plate;
  std::string_view icon;
  // Left empty, the icon's scale is not touched.
  std::optional<float> iconScale;
};

constexpr Look kLooks[] = {
    {GEnum_Money::Coin, "Coin", Color::Rgb(0x1BAF96), "ic_gem", 0.9f},
    {GEnum_Money::Hint, "Hint", Color::Rgb(0xFD7221), "btn_hint_img", std::nullopt},
    {GEnum_Money::Shuffle, "Shuffle", Color::Rgb(0xD34E5C), "btn_shuffle_img", 0.9f},
    {GEnum_Money::Bonus, "Bonus", Color::Rgb(0xD34E5C), "icon_vip_daily", 1.4f},
    {GEnum_Money::Cleaner, "Cleaner", Color::Rgb(0xFD7221), "btn_pliers_img", std::nullopt},
};

// Null for a kind without a row, such as None. The row lives as long as the program, so the
// pointer may be kept.
const Look* LookOf(GEnum_Money type) {
  const Look* found = std::ranges::find(kLooks, type, &Look::type);
  return found == std::end(kLooks) ? nullptr : found;
}

}  // namespace

Sprite CellAward::IconOf(GEnum_Money type) {
  const Look* look = LookOf(type);
  return look ? ResourceLoader::LoadSprite(look->icon) : nullptr;
}

void CellAward::InitCell(GEnum_Money awardType, int count, CellAwardOptions options) {
  Dress(awardType, options);
  SetCount(count);
}

void CellAward::InitCell(GEnum_Money awardType, std::string_view name, CellAwardOptions options) {
  Dress(awardType, options);
  // The stored count stays as it was, so it says nothing about a tile that shows a name.
  UIExtension::LocalizationText(TextCount, name);
}

void CellAward::Dress(GEnum_Money awardType, const CellAwardOptions& options) {
  SetAwardType(awardType);
  SetZoom(options.isZoom);
  _customSprite = options.customSprite;
  // Needed although setting the type has restyled already: that pass still saw the earlier custom
  // sprite. A null sprite here returns the tile to its kind's look.
  Restyle();
}

void CellAward::SetAwardType(GEnum_Money type) {
  _awardType = type;
  Restyle();
}

void CellAward::SetCount(int count) {
  _count = count;
  TextCount->SetText(fmt::format("x{}", count));
}

void CellAward::SetZoom(bool zoom) {
  _isZoom = zoom;
  frame_->SetScale(zoom ? kZoom : 1);
}

// With no custom sprite and a kind that has no row, the tile keeps whatever look it had.
void CellAward::Restyle() {
  if (_customSprite) {
    frame_->SetColor(kCustomFrame);
    ImgBg->SetAlpha(0);
    ImgBg->SetGroupAlpha(0);  // takes the gloss along, and outlasts a panel's fade
    ImgIcon->SetSprite(_customSprite);
  } else if (const Look* look = LookOf(_awardType)) {
    ImgBg->SetColor(look->plate);
    // Undoes the group alpha of 0 that a custom sprite leaves behind.
    ImgBg->SetGroupAlpha(1);
    ImgIcon->SetSprite(look->icon);
    if (_awardType == GEnum_Money::Coin) ImgIcon->SetShadow(true);
    if (look->iconScale) ImgIcon->SetScale(*look->iconScale);
  }
}

bool CellAward::SetAttribute(const Attribute& attribute) {
  if (attribute.name == "type") {
    const Look* look = std::ranges::find(kLooks, attribute.value, &Look::name);
    // Reject must not return here, because the row is read next.
    if (look == std::end(kLooks)) attribute.Reject();
    SetAwardType(look->type);
  } else if (attribute.name == "count") {
    SetCount(attribute.AsInt());
  } else {
    return Node::SetAttribute(attribute);
  }
  return true;
}

}  // namespace kestrine
