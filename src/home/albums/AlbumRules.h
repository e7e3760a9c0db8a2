#pragma once

#include <string>
#include <vector>

#include "framework/themes/ThemeData.h"

// What the album screens need to know of an album beyond its record.
namespace kestrine {

inline constexpr int kVideosPerAlbum = 4;

/// The album's name in the player's language.
std::string AlbumTitle(const ThemeData& album);
/// In gems: the table's price less the progress made by playing, and never below 0.
int AlbumPrice(const ThemeData& album);
/// A video album that has had its videos, and only waits for the player to take it.
bool AwaitsCollection(const ThemeData& album);
/// How many of the album's pictures, from the first, show without a lock.
int RevealedPictures(const ThemeData& album);
/// How far a locked album has come towards being earned, from 0 to 1; none for a kind that comes all at once.
std::optional<float> UnlockProgress(const ThemeData& album);

/// The locked albums in the table's `sort` order, then the owned ones from the oldest to the newest.
std::vector<ThemeData*> InDisplayOrder(std::vector<ThemeData*> albums);
/// A screen that was opened without an album shows the next one to be earned.
ThemeData& AlbumToShow(ThemeData* given);

}  // namespace kestrine
