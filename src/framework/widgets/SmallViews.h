#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/widgets/BtnIcon.h"

// Views with little or no behaviour, for layouts to use.
namespace kestrine {

/// A bulb on the lucky wheel's rim.
class ImgLight : public Image {
 public:
  void SetOn(bool on) { ImgLightOn->SetActive(on); }
  void On() { SetOn(true); }
  void Off() { SetOn(false); }

  Child<Image> ImgLightOn{this, "ImgLightOn"};
};

/// A star that is lit or dark.
class ImgGameStar : public Node {
 public:
  bool Light() const { return _imgStar->Active(); }
  void SetLight(bool light) { _imgStar->SetActive(light); }

 private:
  Child<Image> _imgStar{this, "ImgStar"};
};

class BtnGame : public Node {};

class BtnHeart : public Node {
 public:
  Child<Image> ImgHeartBg{this, "ImgHeartBg"};
  Child<Image> ImgHeart{this, "ImgHeart"};
  Child<Text> TextHeart{this, "TextHeart"};
  Child<Image> ImgUnlimited{this, "ImgUnlimited"};
  Child<Text> TextHeartCountDown{this, "TextHeartCountDown"};
  Child<Image> ImgAdd{this, "ImgAdd"};
  Child<Button> BtnIcon{this, "BtnIcon"};
};

class BtnHome : public Node {
 public:
  Child<Text> TextTitle{this, "TextTitle"};
  Child<Image> ImgICon{this, "ImgICon"};
};

/// The card of a message popup: a title and a done button, which the popup fills and wires.
class MailPopBase : public Node {
 public:
  Child<Text> TextPopTitle{this, "TextPopTitle"};
  Child<BtnIcon> BtnPopDone{this, "BtnPopDone"};
};

}  // namespace kestrine
