/*
 * Registers the album screens: the shelves, the pictures of one album and the popups that offer or
 * award an album. Most exhibits open a route directly through Show, after changing theme data in
 * the shared ThemeManager where a look needs it. Such changes come before the panel opens, so that
 * it is built from them.
 */
#include "engine/layout/Layouts.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/themes/ThemeManager.h"
#include "gallery/Gallery.h"
#include "home/albums/CellBackGround.h"
#include "home/albums/PanelThemeAlbum.h"

namespace kestrine {
namespace {

// These are theme ids, not counts: each is passed to Album to pick the one album that gives the
// wanted look.
constexpr int kLevelAlbum = 10;
constexpr int kVideoAlbum = 22;
constexpr int kLongestName = 28;

// The id must exist in the theme table, since the result of the lookup is dereferenced at once.
ThemeData& Album(int id) { return *ThemeManager::Instance().FindTheme(id); }

// Changes the shared album itself and not a copy, so a panel that looks the album up by id sees
// the new video count too.
ThemeData& WithVideos(int id, int count) {
  Album(id).rewardVideoCount = count;
  return Album(id);
}

// The type_identity_t keeps data out of template deduction. Data comes from the route alone, which
// lets callers pass a braced list such as {.haveNewThemeUnlock = true} or nothing.
template <class Data>
void Show(Game& game, Route<Data> route, std::type_identity_t<Data> data = {}) {
  UIManager::Instance().OpenUI(route, UILevel::PopUI, std::move(data));
  game.Wait(1.2s);
}

void ShowLastShelves(Game& game) {
  WithVideos(kVideoAlbum, 2);
  WithVideos(kVideoAlbum + 1, 4);
  Show(game, Routes::PanelThemeAlbum);
  // The panel must be open before it can be scrolled, so this follows Show. Position 1 is the end
  // of the shelves, where the albums changed above come into view.
  PanelThemeAlbum::IfOpen()->Get<ScrollView>("ScrollPanelThemeBg").SetPosition(1);
}

void ShowAllOwned(Game& game) {
  // Unlocks the albums before the panel opens, so the shelves are built as owned from the start.
  for (ThemeData* album : ThemeManager::Instance().ThemeDataList()) album->unlock = true;
  Show(game, Routes::PanelThemeAlbum);
}

void ShowBackgrounds(Game& game) {
  Show(game, Routes::PanelThemeAlbum);
  Node& shelves = PanelThemeAlbum::IfOpen()->Get("ContentTheme");
  // Empties the real shelves and fills them with background cells, which borrows the album panel
  // as a frame for them. The wait lets the new cells be laid out.
  shelves.DestroyChildren();
  for (BackGroundData* background : ThemeManager::Instance().BgDataList()) {
    Layouts::Instantiate<CellBackGround>("cellbackground", shelves).InitCell(*background);
  }
  game.Wait(0.1s);
}

const Gallery kAlbums({
    {"AlbumsLocked", {.level = 15}, [](Game& game) { Show(game, Routes::PanelThemeAlbum); }},
    {"AlbumsLastShelves", {.level = 15}, ShowLastShelves},
    {"AlbumsOwned",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelThemeAlbum, {.haveNewThemeUnlock = true}); }},
    {"AlbumsAllOwned", {.level = 15}, ShowAllOwned},
    {"AlbumsBackgrounds", {.level = 15}, ShowBackgrounds},
    {"AlbumPictures",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelThemeImg, {.themeData = &WithVideos(kVideoAlbum, 2)}); }},
    {"AlbumPicturesOfAnEvent",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelThemeImg, {.themeData = &Album(kLongestName)}); }},
    {"AlbumForGems",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelPopReward, {.themeData = &Album(kLevelAlbum)}); }},
    {"AlbumEarned",
     {.level = 15},
     [](Game& game) {
       // The reward type turns the popup used for the gem offer into the one for an album already
       // earned.
       Show(game, Routes::PanelPopReward,
            {.rewardType = PopRewardType::AlbumUnLock, .themeData = &Album(kLongestName)});
     }},
    {"AlbumForVideos",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelPopRewardTheme, {.themeData = &WithVideos(kVideoAlbum, 2)}); }},
    {"AlbumForOneVideo",
     {.level = 15},
     [](Game& game) { Show(game, Routes::PanelPopImage, {.themeData = &Album(kVideoAlbum)}); }},
});

}  // namespace
}  // namespace kestrine
