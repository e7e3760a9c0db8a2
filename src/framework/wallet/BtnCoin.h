#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// The parts of the gem counter, which `CoinManager` drives.
class BtnCoin : public Node {
 public:
  /// The gem that the flying ones make for, and their parent. Its first child is the way to the shop, `ImgAdd`.
  Child<Image> ImgCoin{this, "ImgCoin"};
  Child<Text> TextCoin{this, "TextCoin"};
  Child<Image> ImgAdd{this, "ImgAdd"};
  Child<Button> BtnIcon{this, "BtnIcon"};
  /// Shown while gems fly.
  Child<Image> ImgMask{this, "ImgMask"};
};

}  // namespace kestrine
