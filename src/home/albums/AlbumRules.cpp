/*
 * Works out what an album costs, shows and ranks as, from its saved state and its template row.
 * The functions keep nothing themselves, so their answers follow the current stars of progress,
 * discounts and videos at each call.
 */
#include "home/albums/AlbumRules.h"

#include <algorithm>

#include "framework/levels/LevelManager.h"
#include "framework/state/StatusManager.h"
#include "framework/text/LanguageManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

/// By the number of videos watched; the last video reveals the rest.
constexpr int kRevealedByVideos[kVideosPerAlbum] = {0, 2, 8, 18};

// The comparison also keeps a need of 0 away from the division. 3 of 4 gives 0.75.
float Share(int done, int needed) { return done >= needed ? 1 : float(done) / float(needed); }

}  // namespace

std::string AlbumTitle(const ThemeData& album) { return LanguageManager::GetText(fmt::format("THEME{}", album.id)); }

int AlbumPrice(const ThemeData& album) {
  // A negative price counts as 0, which also keeps the clamp's bounds in order. A price of 500
  // less 120 is 380, and less 800 it is 0.
  const int fullPrice = std::max(album.themeTemplete->unlockPrice, 0);
  return fullPrice - std::clamp(StatusManager::ThemeReduceCoin(), 0, fullPrice);
}

bool AwaitsCollection(const ThemeData& album) {
  return !album.unlock && album.themeTemplete->type == ThemeUnlock::Videos && album.rewardVideoCount >= kVideosPerAlbum;
}

int RevealedPictures(const ThemeData& album) {
  const ThemeTemplete& row = *album.themeTemplete;
  if (album.unlock || AwaitsCollection(album)) return row.imgCount;
  // The count is a valid index here, since a full one was caught above. Two videos reveal 8
  // pictures, or 5 if the album has only 5.
  return row.type == ThemeUnlock::Videos ? std::min(kRevealedByVideos[album.rewardVideoCount], row.imgCount) : 0;
}

std::optional<float> UnlockProgress(const ThemeData& album) {
  const ThemeTemplete& row = *album.themeTemplete;
  if (album.unlock) return std::nullopt;
  if (row.type == ThemeUnlock::LevelOrGems) return Share(LevelManager::HighestIndex(), row.unlockLevel);
  if (row.type == ThemeUnlock::Videos) return Share(album.rewardVideoCount, kVideosPerAlbum);
  return std::nullopt;
}

std::vector<ThemeData*> InDisplayOrder(std::vector<ThemeData*> albums) {
  std::ranges::stable_sort(albums, {}, [](const ThemeData* album) {
    // False sorts before true, so locked albums lead in their template order and unlocked ones
    // follow, earliest first.
    return std::pair(album->unlock, album->unlock ? album->unlockTime : album->themeTemplete->sort);
  });
  return albums;
}

// With null given, there has to be a next album to unlock.
ThemeData& AlbumToShow(ThemeData* given) { return given ? *given : *ThemeManager::Instance().GetNextUnLockTheme(); }

}  // namespace kestrine
