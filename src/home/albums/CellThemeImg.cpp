/*
 * Draws one card picture and bounces it on a tap. ImgLock is left to whoever creates the cell, as
 * nothing here sets it.
 */
#include "home/albums/CellThemeImg.h"

#include "engine/audio/AudioKit.h"
#include "engine/motion/Tweens.h"
#include "framework/config/SoundConfig.h"
#include "framework/core/Utils.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

constexpr float kRestSeconds = 1.5f;
constexpr float kPunchScale = 0.5f;
constexpr float kPunchSeconds = 0.3f;
constexpr tween::Punch kPunch{.vibrato = 6};

}  // namespace

CellThemeImg& CellThemeImg::InitCell(int themeId, int imgId) {
  ImgUnlockIcon->SetSprite(ThemeManager::GetCardImg(themeId, imgId));
  onClick.Replace(this, [this] { OnCellClick(); });
  return *this;
}

void CellThemeImg::OnCellClick() {
  // The 1.5 second rest outlasts the 0.3 second punch, so bounces do not pile up on one another.
  Utils::DisableCountDown(*this, kRestSeconds);
  AudioKit::PlaySound(SoundConfig::Eff_Click);
  tween::PunchScale(*ImgUnlockIcon, kPunchScale, kPunchSeconds, kPunch);
}

}  // namespace kestrine
