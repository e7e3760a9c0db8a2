#pragma once

#include "engine/widgets/Button.h"

namespace kestrine {

/// A button's colour preset. `Grey` and `Custom` leave the plate in the colour that it has.
enum class BtnColor { Grey, Yellow, Yellow_Green, Blue, Blue_Green, Green, Custom };

/// What the standard buttons share: a glossy plate of any size with an icon, on a face that shrinks while pressed.
/// Attributes: color (a preset's name or #rrggbb), icon, doScale.
class PlateButton : public Button {
 public:
  BtnColor GetBtnColor() const { return _btnColor; }
  void SetBtnColor(BtnColor color);
  void RefreshBtnType();

  bool SetAttribute(const Attribute& attribute) override;
  void OnLayout() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  /// The face.
  Child<Image> ImgBtnBg{this, "ImgBtnBg"};
  /// The plate.
  Child<Image> ImgIconBg{this, "ImgIconBg"};
  Child<Image> ImgIcon{this, "ImgIcon"};

 protected:
  /// How large the plate's corners and lip are drawn at the button's size.
  float CornerScale() const;

 private:
  void ScaleFace(float scale);

  BtnColor _btnColor = BtnColor::Grey;
  bool _doScale = true;
  bool faceDown_ = false;
  Tween faceTween_;
};

}  // namespace kestrine
