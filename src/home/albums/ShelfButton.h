#pragma once

#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// Dresses the button under an album or a background; an empty `icon` hides the one it has.
inline void StyleShelfButton(BtnIcon& button, BtnColor color, std::string_view icon, std::string_view title) {
  button.SetBtnColor(color);
  button.ImgIcon->SetActive(!icon.empty());
  if (!icon.empty()) button.ImgIcon->SetSprite(icon);
  button.SetTitle(title);
}

}  // namespace kestrine
