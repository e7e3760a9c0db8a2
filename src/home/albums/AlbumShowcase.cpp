/*
 * Show swaps the cover sprite and passes the album to the nested AnimTheme, while OnStart sets the
 * rays turning whatever the album.
 */
#include "home/albums/AlbumShowcase.h"

#include "engine/motion/Tweens.h"
#include "framework/themes/ThemeManager.h"
#include "framework/widgets/AnimTheme.h"

namespace kestrine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTurnSeconds = 24;

}  // namespace

void AlbumShowcase::Show(const ThemeData& album) {
  ImgThemePreviewIcon->SetSprite(ThemeManager::GetThemeCover(album));
  Get<AnimTheme>("AnimTheme").ChangeTheme(album);
}

void AlbumShowcase::OnStart() {
  // Linear easing keeps an even 15 degrees a second from one loop into the next.
  tween::RotateBy(*ImgRays, -kFullTurn, kTurnSeconds).SetEase(Ease::Linear).SetLoops(kForever);
}

}  // namespace kestrine
