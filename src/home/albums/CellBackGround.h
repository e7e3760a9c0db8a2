#pragma once

#include "framework/themes/ThemeData.h"
#include "framework/widgets/BtnIcon.h"

namespace kestrine {

/// A board background, to be tried, unlocked or put in use. No screen lists the backgrounds at present.
class CellBackGround : public Node {
 public:
  void InitCell(BackGroundData& bgData);

 private:
  void OnCreate() override;

  void InitTrial();
  void InitButton();
  void OnTrialVideo(bool paid);
  void OnBtnClick();
  void Buy();
  void UnlockAndUse();
  bool IsShown() const;

  Child<Image> ImgBg{this, "ImgBg"};
  Child<kestrine::BtnIcon> BtnIcon{this, "BtnIcon"};
  Child<kestrine::BtnIcon> BtnTry{this, "BtnTry"};
  Child<> ImgPoint{this, "ImgPoint"};

  BackGroundData* _bgData = nullptr;
};

}  // namespace kestrine
