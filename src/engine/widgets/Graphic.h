#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// A node that draws something in a colour. Attributes: color, alpha, hit.
class Graphic : public Node {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { Change(color_, color); }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

  /// An image catches the pointer, however transparent, unless this is switched off; other graphics do not.
  void SetCatchesPointer(bool catches) { catchesPointer_ = catches; }
  bool CatchesPointer() const override { return catchesPointer_; }

  bool SetAttribute(const Attribute& attribute) override;

 private:
  Color color_;
  bool catchesPointer_ = false;
};

}  // namespace kestrine
