/*
 * Lays out the overlay of a step: it aims the darkening, puts a frame over the widget and shows
 * one of four bubbles. ShowBubbleView waits for a short tween before it aims at the widget and
 * calls PlaceBubble; EnergyUI places the frame at a fixed spot instead. Both let the bubble point
 * at RectView, so that has to be in position first. The events sent on start and destroy bracket
 * the overlay's life.
 */
#include "level_screens/guides/steps/PanelGuide.h"

#include <array>

#include "engine/motion/Tweens.h"
#include "framework/core/ManagerBase.h"

namespace kestrine {
namespace {

/// In the order of `GuidePopType`.
constexpr std::array BubbleImageList{"ImgTxtBgTopLeft", "ImgTxtBgTopRight", "ImgTxtBgButtomLeft",
                                     "ImgTxtBgButtomRight"};

constexpr float kFrameSeconds = 0.1f;
constexpr float kSpotlightSeconds = 0.5f;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kEnergyBubbleY = 650;

}  // namespace

void PanelGuide::OnStart() { SendEvent(GEvent::UI_Guide); }

void PanelGuide::OnDestroy() { SendEvent(GEvent::UI_ClosePanel); }

void PanelGuide::ShowBubbleView(GuidePopType guidePop, Node& pos, std::string txt, bool useCircle) {
  // Wide open until it is aimed, or the screen would flash dark.
  if (useCircle) controller->SetSpotlight(Image::Spotlight{.radius = glm::length(Size())});
  // The widget's bounds are read only after this tween of 0.1 seconds. The text is moved into the
  // callback, because the parameter is gone by then.
  tween::Scale(RectView, 1, kFrameSeconds).OnComplete(pos, [=, this, target = Ref(pos), txt = std::move(txt)] {
    // The true picks the even closing on unscaled time, which goes on while game time stands
    // still.
    if (useCircle) controller->SetTarget(*target, true, kSpotlightSeconds);
    if (!txt.empty()) PlaceBubble(guidePop, *target, txt);
  });
}

void PanelGuide::PlaceBubble(GuidePopType guidePop, Node& pos, std::string_view txt) {
  const Rect widget = pos.CanvasBounds();
  // The frame takes the widget's place and size before PointAt, which uses it as the target.
  RectView->SetCanvasPosition(widget.Center());
  RectView->SetSize(widget.Size());
  RectView->Get("ImgFrame").SetActive(true);

  GuideBubble& bubble = ShowOnly(guidePop);
  bubble.Say(txt);
  bubble.PointAt(RectView);
  bubble.Pulse(kPulseScale, kPulseSeconds);
  SendEvent(GEvent::UI_Guide);
}

void PanelGuide::EnergyUI(std::string_view txt) {
  // The text is set right away, as the view may not outlive this call. It goes to the first
  // bubble, the one that ShowOnly later picks for LeftTop.
  Get<GuideBubble>(BubbleImageList.front()).Say(txt);
  tween::Scale(RectView, 1, kFrameSeconds).OnComplete(this, [this] {
    RectView->SetLocalPosition({0, kEnergyBubbleY});
    ShowOnly(GuidePopType::LeftTop).PointAt(RectView);
  });
}

GuideBubble& PanelGuide::ShowOnly(GuidePopType guidePop) {
  for (const char* name : BubbleImageList) Get(name).SetActive(false);
  // The value of the enum is the index, so the list and GuidePopType must keep the same order;
  // at() throws for a value beyond the list.
  auto& bubble = Get<GuideBubble>(BubbleImageList.at(size_t(guidePop)));
  bubble.SetActive(true);
  return bubble;
}

}  // namespace kestrine
