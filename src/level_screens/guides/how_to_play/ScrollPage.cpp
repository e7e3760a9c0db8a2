/*
 * Slides between two pages, either on request or after a drag, and keeps the dot and the caption
 * in step. Both ways go through SlideTo, which switches the dot and caption at once and then moves
 * the scroll position to 0 or 1, the number of the page.
 */
#include "level_screens/guides/how_to_play/ScrollPage.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/Toggle.h"
#include "framework/text/GLanguage.h"
#include "framework/text/UIExtension.h"

namespace kestrine {
namespace {

constexpr float kTurnSeconds = 0.5f;
constexpr float kSettleSeconds = 0.75f;
/// The share of a page that a drag has to cover to turn it.
constexpr float kTurningDrag = 0.2f;

}  // namespace

void ScrollPage::OnCreate() {
  _scrollRect->onBeginDrag.Add(this, [this] { _beginPos = _scrollRect->Position(); });
  _scrollRect->onEndDrag.Add(this, [this] { OnPagesDragged(); });
  ChangePage(0);
}

void ScrollPage::ChangePage(int page) {
  // Inactive toggles are searched too, so that the index of a toggle stays equal to its page.
  FindAll<Toggle>(Include::Inactive).at(page)->SetOn(true);
  UIExtension::LocalizationText(TextContent, fmt::format("{}{}", GLanguage::GUIDE_CONTENT, page));
}

void ScrollPage::ChangePage(Callback<> callback) {
  SlideTo(1, kTurnSeconds);
  // This has to follow SlideTo, which puts a new tween into _ani.
  _ani.OnComplete(this, std::move(callback));
}

void ScrollPage::OnPagesDragged() {
  const float moved = _beginPos - _scrollRect->Position();
  Log::Info("Change:{}", moved);
  // Positions are in pages: a drag from 0 to 0.3 gives -0.3 and turns the page, while one to 0.1
  // slides back.
  if (std::abs(moved) > kTurningDrag) _page = 1 - _page;
  SlideTo(_page, kSettleSeconds);
}

void ScrollPage::SlideTo(int page, float seconds) {
  ChangePage(page);
  // An earlier slide must end first, or two tweens would set the position at once. The new one
  // starts from wherever the pages are now.
  _ani.Kill();
  _ani = tween::Value(this, _scrollRect->Position(), float(page), seconds,
                      [this](float position) { _scrollRect->SetPosition(position); });
}

}  // namespace kestrine
