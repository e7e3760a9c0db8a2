#pragma once

#include "engine/widgets/Text.h"
#include "framework/analytics/RewardedVideoType.h"
#include "framework/widgets/PlateButton.h"

namespace kestrine {

struct RewardedVideoOptions {
  /// The button breathes while a video is ready.
  bool haveAdAnimal = true;
};

/// The main button: a caption and an icon on a coloured plate. Armed, a tap on it shows a rewarded video.
/// Attributes: key, text, iconText, fontSize, interactable, and those of `PlateButton`.
class BtnIcon : public PlateButton {
 public:
  const std::string& Title() const { return TextTitle->GetText(); }
  void SetTitle(std::string_view title);
  void LocalizationText(std::string_view GlanguageKey);
  /// Dims the button while it is off, which `SetInteractable` alone does not.
  void Interactable(bool enable);

  /// Arms the button, in place of any earlier arming: it is enabled while a video is ready, and `callBack` hears
  /// whether the reward was earned.
  void AddRewardedVideoListener(RewardedVideoType type, Callback<bool> callBack, RewardedVideoOptions options = {});
  /// Leaves the button enabled or disabled as it is.
  void RemoveRewardedVideoListener();
  void ShowRewardedVideo();

  /// Starts or resumes the breathing; the other two pause it at its start, and where it is.
  void AddAdAnimation();
  void RestoreAnimation() { breath_.Rewind(); }
  void StopAnimation() { breath_.Pause(); }

  bool SetAttribute(const Attribute& attribute) override;
  void OnLayout() override;

  Child<Text> TextTitle{this, "TextTitle"};
  /// A figure that belongs to the icon, such as a price. With one, the button reads title, icon, figure.
  Child<Text> TextIcon{this, "TextIcon"};
  Child<Image> ImgEnableMask{this, "ImgEnableMask"};

 private:
  void RewardedVideoReady();
  void ReportStep(RewardedVideoStatus step) const;
  void StyleLettering(Text& text) const;
  void ArrangeFace();

  RewardedVideoType _videoType = RewardedVideoType::None;
  Callback<bool> _videoCallBack;
  bool _haveAdAnimal = false;
  /// Owns the tap handler and the subscription of the video mode.
  Scope armed_{this};
  Tween breath_;
  std::optional<float> fontSize_;
};

}  // namespace kestrine
