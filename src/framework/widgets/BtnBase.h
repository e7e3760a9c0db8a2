#pragma once

#include "engine/widgets/Text.h"
#include "framework/core/GameEnums.h"
#include "framework/widgets/PlateButton.h"

namespace kestrine {

/// The booster and settings button: an icon on a plate, and a title that is a badge on its corner (a count, a price
/// or a lock) or, with the badge hidden, a caption beneath it.
/// Attributes: key, text, badge, interactable, and those of `PlateButton`.
class BtnBase : public PlateButton {
 public:
  /// As a count: no badge.
  static constexpr int kNoCount = -1;

  Sprite SpriteIcon() const { return ImgIcon->GetSprite(); }
  void SetSpriteIcon(Sprite sprite) { ImgIcon->SetSprite(sprite); }

  /// An empty title hides the text.
  void RefreshTitle(std::string_view title = {}, int count = kNoCount, int price = -1);
  void RefreshLocalizationTitle(std::string_view GlanguageKey, int count = kNoCount);
  /// The badge shows the count, or the price when that is 0.
  void RefreshCount(int count);
  /// A booster's badge: the level that introduces it, its count, or with none left `freeObj`, a FreeTag layout that
  /// says FREE or the price in the badge's stead.
  void RefreshCount(int count, GEnum_Money type, Node& freeObj);

  /// Dims the button while it is off. Asking for the state that it is in changes nothing.
  void Interactable(bool enable);

  /// Breathes in and out once every `second`.
  void AniScale(float second);
  void StopAniScale() { _scaleQuence.Rewind(); }

  bool SetAttribute(const Attribute& attribute) override;
  void OnLayout() override;

  Child<Image> _imgTitleBg{this, "ImgTitleBg"};
  Child<Image> _imgTitleIcon{this, "ImgTitleIcon"};
  Child<Image> _imgFront{this, "ImgFront"};
  Child<Text> _textTitle{this, "TextBadge"};
  Child<Image> _imgTitleEnableMask{this, "ImgTitleEnableMask"};
  Child<Image> _imgIconEnableMask{this, "ImgIconEnableMask"};

 private:
  void ShowTitle(std::string_view title);
  void ArrangeBadge();
  void ArrangeCaption();

  Child<> titleGroup_{this, "Title"};
  Tween _scaleQuence;
  int _price = 0;
};

}  // namespace kestrine
