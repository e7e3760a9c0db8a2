#pragma once

namespace kestrine {

/// Binds the name of every screen and widget to its class.
void BindLayouts();

void BindLevelScreens();
void BindGuides();
void BindHomeScreens();
void BindAlbumScreens();
void BindRewardScreens();
void BindDailyScreens();

}  // namespace kestrine
