// How a card moves about the board, and what its face does.

#include "board/cards/CardBoard.h"
#include "board/cards/CellGameCard.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "framework/effects/ParticleManager.h"

namespace kestrine {
namespace {

// Negative, so the punch squeezes the card by a twentieth instead of swelling it.
constexpr float kNudge = -0.05f;
constexpr float kNudgeSeconds = 0.5f;
constexpr tween::Punch kNudgePunch{.vibrato = 2, .elasticity = 0};
constexpr Vec2 kShake{20, 0};
constexpr float kHintScale = 0.7f;
constexpr float kHintDegrees = 10;
constexpr float kSqueeze = -0.6f;
constexpr float kSpinDegrees = 1440;

}  // namespace

// The card stands at its place, drawn towards the parent's origin by `gathered_`: 0 is on the
// place, 1 on the origin. A place of (200, 100) with `gathered_` at 0.25 gives (150, 75). Slides
// write only `place_` and gatherings only `gathered_`, so both can run at once without fighting
// over the position.
void CellGameCard::Reposition() { SetLocalPosition(place_ * (1 - gathered_)); }

void CellGameCard::PlaceAt(Vec2 place) {
  // A slide still running would overwrite the new place on its next step.
  slide_.Kill();
  place_ = place;
  Reposition();
}

void CellGameCard::SlideTo(Vec2 place, float seconds, Ease ease) {
  slide_.Kill();
  // `from` is the place at this moment, so a slide that replaces another goes on from where the
  // card is.
  slide_ = tween::Value(this, 0, 1, seconds, [this, from = place_, place](float progress) {
    place_ = glm::mix(from, place, progress);
    Reposition();
  });
  slide_.SetEase(ease);
}

Tween CellGameCard::TweenGathering(float from, float to, float seconds) {
  return tween::Value(this, from, to, seconds, [this](float gathered) {
    gathered_ = gathered;
    Reposition();
  });
}

void CellGameCard::FlyIn(float seconds) {
  gathering_.Kill();
  gathered_ = 1;
  Reposition();
  gathering_ = TweenGathering(1, 0, seconds);
}

void CellGameCard::Gather(float seconds) {
  gathering_.Kill();
  // The way in starts from the present `gathered_`, so a card caught while flying in turns back
  // without a jump.
  gathering_ = Sequence(this)
                   .Append(TweenGathering(gathered_, 1, seconds))
                   .Append(TweenGathering(1, 0, seconds).SetEase(Ease::InQuad));
}

void CellGameCard::CompleteMoves() {
  slide_.Complete();
  gathering_.Complete();
}

// Killing an animation leaves the face wherever it had got to, so all that the face animations
// change is put back here. The next one then starts from an upright card of full size.
void CellGameCard::RestFace() {
  face_.Kill();
  hinted_ = false;
  ImgCardBg->SetScale(1);
  ImgCardBg->SetRotation(0);
  ImgCardBg->SetAnchoredPosition({0, 0});
  ImgHintGlow->SetActive(false);
}

bool CellGameCard::CheckImgCardTweening() const { return face_.Playing(); }

void CellGameCard::HandOverTap() {
  if (!InPlay()) return;  // it was matched after the tap was queued
  // A face already in motion is left to finish, so a tap does not break off a hint; the board
  // hears of the tap either way.
  if (!CheckImgCardTweening()) face_ = tween::PunchScale(ImgCardBg, kNudge, kNudgeSeconds, kNudgePunch);
  board_->OnCardClick(*this);
}

void CellGameCard::AniDismiss(float second) {
  if (!InPlay()) return;
  vanishing_ = true;
  OnBombRemove(BombExit::Blasted);
  board_->OnCardVanishing(*this);
  RestFace();
  // RestFace has to come first, as it sets the scale to 1. This tween is not kept in `face_`, so a
  // later RestFace cannot kill it before the card is taken off the cell.
  tween::Scale(ImgCardBg, 0, second).OnComplete(this, [this] {
    SetCard(GEnum_Card::None);
    ParticleManager::Instance().CardDisappear(*this);
    _onBooster = false;
  });
}

void CellGameCard::AniWrong(float second) {
  if (!InPlay()) return;
  SetHighLight(false);
  RestFace();
  face_ = Sequence(this)
              .Append(tween::PunchScale(ImgCardBg, kNudge, second, kNudgePunch))
              .Join(tween::PunchPosition(ImgCardBg, kShake, second))
              .SetId("AniWrong" + Name());
}

void CellGameCard::AniHint(float second) {
  if (!InPlay()) return;
  // Set before the early return, so asking again lights a card whose wobble is already running and
  // leaves the wobble undisturbed.
  SetHighLight(true);
  if (hinted_) return;
  RestFace();
  hinted_ = true;
  ImgHintGlow->SetAlpha(0);
  ImgHintGlow->SetActive(true);

  // With `second` at 0.9, the shrinking takes 0.3 seconds, the three turns 0.1 each, the growing
  // 0.3 and the pause 0.3, so one round lasts 1.2 seconds.
  const float third = second / 3;
  Sequence wobble(this);
  wobble.Append(tween::Scale(ImgCardBg, kHintScale, third)).Join(tween::Fade(ImgHintGlow, 1, third));
  for (const float degrees : {-kHintDegrees, kHintDegrees, 0.f}) {
    wobble.Append(tween::Rotate(ImgCardBg, degrees, third / 3));
  }
  wobble.Append(tween::Scale(ImgCardBg, 1, third)).Join(tween::Fade(ImgHintGlow, 0, third)).Wait(third);
  face_ = wobble.SetLoops(kForever).SetId("AniHint" + Name());
}

void CellGameCard::CloseAniHint() {
  SetHighLight(false);
  // Only a hint is stopped; AniWrong or AniShow has cleared `hinted_` and plays on.
  if (hinted_) RestFace();
}

// The callback comes halfway through the punch: a delay of 0.2 and a `second` of 0.6 call it after
// 0.5 seconds, even when the card is not in play.
void CellGameCard::AniShow(Callback<> onComplete, float second, float delay, ShowType type) {
  // Apart from the animation, which another may cut short.
  if (onComplete) Delay(this, delay + second / 2, onComplete);
  if (!InPlay()) return;

  RestFace();
  const bool spin = type == ShowType::Spin;
  Sequence show(this);
  show.Wait(delay).Append(tween::PunchScale(ImgCardBg, kSqueeze, second, {.vibrato = spin ? 1 : 4, .elasticity = 0}));
  if (spin) show.Join(tween::PunchRotation(ImgCardBg, kSpinDegrees, second, {.vibrato = 1}));
  face_ = show.SetId("AniShow" + Name());
}

void CellGameCard::AniFlicker(float second) {
  // The flag outlasts the light: it stays set when the light goes out, until AniDismiss has
  // finished shrinking the card.
  _onBooster = true;
  ImgCardLight->SetActive(true);
  Delay(this, second, [this] { ImgCardLight->SetActive(false); });
}

}  // namespace kestrine
