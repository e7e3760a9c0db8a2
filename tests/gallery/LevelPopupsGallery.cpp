/*
 * Registers the popups that open over a level. OverLevel does the common work of starting a level,
 * opening a route with its data and waiting 1.5 s, and a few looks call its result and then tap
 * further. State that a popup reads as it opens is set earlier, through the prepare step.
 */
#include "framework/panels/UIManager.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

constexpr const char* kWithLinks = R"({"promotedPackageId": "game.other",
  "links": {"socialPage": "https://example.org/page", "storePrefix": "https://example.org/store/"}})";

// Data is deduced from the route, because a braced argument takes no part in deduction. The
// function copies data into OpenUI and does not move it, since the gallery calls the same function
// once for every language and size.
template <class Data>
auto OverLevel(Route<Data> route, Data data = {}) {
  return [=](Game& game) {
    game.Play();
    UIManager::Instance().OpenUI(route, UILevel::PopUI, data);
    game.Wait(1.5s);
  };
}

void PauseWithSwitchesOff(Game& game) {
  // OverLevel only returns a function, so the second pair of brackets is what runs it.
  OverLevel(Routes::PanelPopPause, {.caller = PauseCaller::EndlessGame})(game);
  game.Tap("BtnPopMusic").Tap("BtnPopVibration").Wait(0.5s);
}

void ChooseAlbum(Game& game) {
  OverLevel(Routes::PanelPopTheme)(game);
  // Looks up the name of the first child at run time, so no album name is fixed here. The section
  // must be showing and have at least one child.
  game.Tap(game.Showing("ThemeSection0")->ChildAt(0).Name()).Wait(0.2s);
}

// Runs before the level starts. The use is dated now as well as the stock being emptied, so both
// saved values agree when the popup reads them.
void UseUpFreeShuffles() {
  StatusManager::FreeShuffle.Set(0);
  StatusManager::LastFreeItmeUseTime.Set(Clock::Now());
}

const Gallery kLevelPopups({
    {"PopupPause", {.level = 12}, OverLevel(Routes::PanelPopPause)},
    {"PopupPausePlain", {.level = 12, .config = kWithLinks}, PauseWithSwitchesOff},
    {"PopupPictureSet", {.level = 12}, ChooseAlbum},
    {"PopupGemOffer", {.level = 12}, OverLevel(Routes::PanelPopProp, {.costType = NeedCoinType::Cleaner})},
    {"PopupBackHome", {.level = 12}, OverLevel(Routes::PanelPopProp, {.type = PropType::AndroidBack})},
    {"PopupQuit", {.level = 12}, [](Game& game) { game.Back().Wait(1s); }},
    {"PopupAllCleared", {.level = 12, .config = kWithLinks}, OverLevel(Routes::PanelPopResult)},
    {"PopupFreeHint", {.level = 12}, OverLevel(Routes::PanelPopFreeItem)},
    {"PopupFreeCleaner", {.level = 12}, OverLevel(Routes::PanelPopFreeItem, {.itemType = GEnum_Money::Cleaner})},
    {"PopupFreeShuffleUsedUp",
     {.level = 12, .prepare = UseUpFreeShuffles},
     OverLevel(Routes::PanelPopFreeItem, {.itemType = GEnum_Money::Shuffle})},
});

}  // namespace
}  // namespace kestrine
