/*
 * Shows a wanted picture with its remaining count, and plays a short greeting on it. The first
 * greeting builds a sequence and keeps it; later ones restart that sequence.
 */
#include "daily/events/CellTarget.h"

#include <fmt/format.h>

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/config/SoundConfig.h"

namespace kestrine {
namespace {

constexpr float kPunchScale = -0.2f;
constexpr float kPunchSeconds = 0.4f;
constexpr float kRestSeconds = 0.4f;
constexpr float kJumpPower = 10;
constexpr int kJumps = 2;
constexpr float kJumpSeconds = 1.2f;

}  // namespace

void CellTarget::InitCell(Sprite picture, int cards) {
  ImgIcon->SetSprite(picture);
  ShowRemaining(cards);
}

void CellTarget::ShowRemaining(int cards) {
  TextCount->SetText(fmt::format("x{}", cards));
  TextCount->SetActive(cards > 0);
  ImgRight->SetActive(cards <= 0);
}

void CellTarget::TargetAniShow() {
  // Building a second sequence here would leave two of them moving ImgIcon at once.
  if (_sequence.Exists()) return _sequence.Restart();
  // Sparkle is a step of the sequence, so a restart repeats light and sound too. The jump's target
  // is the icon's own position, read at building time.
  _sequence = Sequence(this)
                  .Call([this] { Sparkle(); })
                  .Append(tween::PunchScale(ImgIcon, kPunchScale, kPunchSeconds, {.vibrato = 3, .elasticity = 1}))
                  .Wait(kRestSeconds)
                  .Append(tween::LocalJump(ImgIcon, ImgIcon->LocalPosition(), kJumpPower, kJumps, kJumpSeconds)
                              .SetEase(Ease::Linear))
                  .Keep();
}

void CellTarget::Sparkle() {
  EfxLight->SetActive(true);
  EfxLight->Play();
  AudioKit::PlaySound(SoundConfig::Eff_TargetGet);
}

}  // namespace kestrine
