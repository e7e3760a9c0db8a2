#pragma once

#include "engine/widgets/Image.h"

namespace kestrine {

struct ThemeData;

/// What an album's popups show it on: its cover and three of its cards, in turning rays.
class AlbumShowcase : public Node {
 public:
  void Show(const ThemeData& album);

 private:
  void OnStart() override;

  Child<Image> ImgRays{this, "ImgRays"};
  Child<Image> ImgThemePreviewIcon{this, "ImgThemePreviewIcon"};
};

}  // namespace kestrine
