#pragma once

#include "engine/motion/Tween.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace kestrine {

/// The two how-to-play pages side by side, with their caption and a dot for each.
class ScrollPage : public Node {
 public:
  /// Shows that page's dot and caption.
  void ChangePage(int page);
  /// Slides to the second page.
  void ChangePage(Callback<> callback);

  void OnCreate() override;

  Child<ScrollView> _scrollRect{this, "ScrollRect"};

 private:
  void OnPagesDragged();
  void SlideTo(int page, float seconds);

  Child<Text> TextContent{this, "TextContent"};
  float _beginPos = 0;
  /// Where the last drag settled.
  int _page = 0;
  Tween _ani;
};

}  // namespace kestrine
