/*
 * Lays a board's cells out within the view's area, fits the glass round the slots, and flies stars
 * from a link to a target. LayoutGrid remembers the board and the size it worked with; OnLayout
 * uses both to lay out again when the area changes, until Release lets go of the board.
 */
#include "board/BoardView.h"

#include <algorithm>
#include <optional>

#include "board/cards/CardBoard.h"
#include "engine/motion/Tweens.h"
#include "framework/effects/ParticleManager.h"

namespace kestrine {
namespace {

/// How thick the outer ring of cells is.
constexpr float kRing = 40;
constexpr float kStarDelay = 0.5f;
constexpr float kStarStagger = 0.1f;
constexpr float kStarFlight = 1;

struct Span {
  float center;
  float size;
};

/// A row's or a column's extent, measured from the middle of the board.
Span SpanOf(int index, int count, float cell) {
  // The first and last index are ring strips, so count - 2 full cells remain. With 6 columns and
  // cells of 100 the inner half is 200: index 0 centres on -220, index 1 on -150 and index 5 on
  // 220.
  const float halfInner = cell * float(count - 2) / 2;
  if (index == 0) return {-halfInner - kRing / 2, kRing};
  if (index == count - 1) return {halfInner + kRing / 2, kRing};
  return {cell * (float(index) - 0.5f) - halfInner, cell};
}

}  // namespace

void BoardView::LayoutGrid(const CardBoard& board) {
  board_ = &board;
  laidOutFor_ = Size();
  // At least 1 each way, so that a board with no inner cells does not divide by zero.
  const Vec2 inner = glm::max(Vec2(board.Columns() - 2, board.Rows() - 2), 1.f);
  const Vec2 room = (Size() - 2 * kRing) / inner;
  // The tighter direction decides, which keeps inner cells square and the whole board inside the
  // area.
  const float cell = std::min(room.x, room.y);

  std::optional<Rect> slots;
  for (CellGameCard* card : board.AllCards()) {
    const Span across = SpanOf(card->Column(), board.Columns(), cell);
    const Span down = SpanOf(card->Row(), board.Rows(), cell);
    // Rows count downwards while y grows upwards.
    const Vec2 place{across.center, -down.center};
    const Vec2 size{across.size, down.size};
    CellGameCardBg& bg = board.CardBgAt(card->Cell());
    bg.SetSize(size);
    bg.SetLocalPosition(place);
    card->SetSize(size);
    card->PlaceAt(place);

    // Cells without a background are placed all the same, but do not stretch the glass.
    if (bg.CardBg() == GEnum_CardBg::None) continue;
    const Rect slot{place - size / 2.f, place + size / 2.f};
    slots = slots ? Rect{glm::min(slots->min, slot.min), glm::max(slots->max, slot.max)} : slot;
  }
  FitGlass(slots.value_or(Rect()));
}

void BoardView::FitGlass(const Rect& slots) {
  ImgBoardGlass->SetActive(!slots.Empty());
  ImgBoardGlass->SetSize(slots.Size() + 2 * kRing);
  ImgBoardGlass->SetLocalPosition(slots.Center());
}

void BoardView::FadeIn(float seconds) {
  for (Node* pane : std::initializer_list<Node*>{&*ImgBoardGlass, &*ImgBoardCardBgBg}) {
    // A fade that is still running would go on writing the alpha.
    tween::KillOn(pane);
    pane->SetGroupAlpha(0);
    tween::FadeGroup(*pane, 1, seconds);
  }
}

void BoardView::Release() {
  board_ = nullptr;
  ImgBoardGlass->SetActive(false);
}

void BoardView::OnLayout() {
  if (board_ && !IsEnding() && Size() != laidOutFor_) LayoutGrid(*board_);
}

void FlyStars(const std::vector<Vec2>& points, Node& target, bool vibrate) {
  const Callback<> onArrival = vibrate ? Callback<>(target, VibrateIfWanted) : Callback<>();
  for (size_t i = 0; i < points.size(); ++i) {
    // Star i waits 0.5 + 0.1 * i seconds, so the third leaves after 0.7.
    ParticleManager::Instance().AddStar(points[i], target.WorldPosition(), kStarDelay + kStarStagger * float(i),
                                        kStarFlight, onArrival);
  }
}

}  // namespace kestrine
