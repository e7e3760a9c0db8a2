/*
 * Makes a toast from its layout, grows it from nothing, and later shrinks it and destroys it.
 */
#include "framework/widgets/ImgToast.h"

#include "engine/core/Log.h"
#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Text.h"

namespace kestrine {
namespace {

constexpr float kZoomSeconds = 0.3f;

}  // namespace

void ImgToast::ShowToast(Node& parent, std::string_view title, float time) {
  Layouts::Instantiate<ImgToast>("imgtoast", parent).Show(title, time);
}

void ImgToast::Show(std::string_view title, float time) {
  Text& text = Get<Text>("TextToast");
  text.SetText(title);
  SetWorldPosition(Vec2(0));
  SetScale(0);
  Log::Info("{}", text.Size().x);
  tween::Scale(*this, 1, kZoomSeconds);
  // The wait includes the growth: with a time of 1.5 the toast is full size at 0.3, starts to
  // shrink at 1.5 and is destroyed at 1.8.
  Delay(this, time, [this] { tween::Scale(*this, 0, kZoomSeconds).OnComplete(this, [this] { Destroy(); }); });
}

}  // namespace kestrine
