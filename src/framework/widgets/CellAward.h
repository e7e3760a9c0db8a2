#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/core/GameEnums.h"

namespace kestrine {

struct CellAwardOptions {
  bool isZoom = false;
  /// Shown instead of the kind's icon and colours.
  Sprite customSprite = nullptr;
};

/// A tile that shows a reward and its amount. Attributes: type (Coin, Hint, Shuffle, Bonus or Cleaner), count.
class CellAward : public Node {
 public:
  /// The icon of a kind of reward; null for a kind that has none.
  static Sprite IconOf(GEnum_Money type);

  void InitCell(GEnum_Money awardType, int count, CellAwardOptions options = {});
  /// Shows the text of the key `name` where the amount would be.
  void InitCell(GEnum_Money awardType, std::string_view name, CellAwardOptions options = {});

  GEnum_Money AwardType() const { return _awardType; }
  void SetAwardType(GEnum_Money type);
  int Count() const { return _count; }
  void SetCount(int count);
  bool IsZoom() const { return _isZoom; }
  void SetZoom(bool zoom);

  bool SetAttribute(const Attribute& attribute) override;

  Child<Image> ImgBg{this, "ImgBg"};
  Child<Image> ImgIcon{this, "ImgIcon"};
  Child<Text> TextCount{this, "TextCount"};

 private:
  void Dress(GEnum_Money awardType, const CellAwardOptions& options);
  void Restyle();

  Child<Image> frame_{this, "ImgFrame"};
  GEnum_Money _awardType = GEnum_Money::None;
  int _count = 0;
  Sprite _customSprite = nullptr;
  bool _isZoom = false;
};

}  // namespace kestrine
