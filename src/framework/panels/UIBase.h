#pragma once

#include "engine/widgets/Image.h"

namespace kestrine {

/// The root of a full screen's content. From the top it stacks a filler for tall screens, the header, the board, the
/// footer, another such filler and the banner's strip; the board takes the height that the others leave.
/// Attributes: haveBannerPlaceHolder, haveFooterPlaceHolder.
class UIBase : public Node {
 public:
  bool SetAttribute(const Attribute& attribute) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLayout() override;

  bool haveBannerPlaceHolder = true;
  bool haveFooterPlaceHolder = true;

  Child<Image> ImgBaseHeaderLayoutBg{this, "ImgBaseHeaderLayoutBg"};
  Child<Image> ImgBaseHeaderBg{this, "ImgBaseHeaderBg"};
  Child<Image> ImgBaseBoardBg{this, "ImgBaseBoardBg"};
  Child<Image> ImgBaseFooterBg{this, "ImgBaseFooterBg"};
  Child<Image> ImgBaseFooterLayoutBg{this, "ImgBaseFooterLayoutBg"};
  Child<Image> ImgBaseBannerBg{this, "ImgBaseBannerBg"};

 private:
  void ShowPlaceHolders();
};

}  // namespace kestrine
