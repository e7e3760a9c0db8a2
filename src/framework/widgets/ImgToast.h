#pragma once

#include "engine/widgets/Image.h"

namespace kestrine {

/// A short message in the middle of the screen, which goes away by itself.
class ImgToast : public Image {
 public:
  /// `title` is the final text. It starts to shrink away `time` seconds after the call.
  static void ShowToast(Node& parent, std::string_view title, float time);

 private:
  void Show(std::string_view title, float time);
};

}  // namespace kestrine
