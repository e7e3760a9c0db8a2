/*
 * Registers the event screens: the chooser, the help pages, the maps and the previews of single
 * days. MapOf, PreviewOf and HelpPage each build a function that the gallery runs later, once for
 * every visit, in a fresh game. Opening the chooser and the maps is left to the shared event
 * helpers.
 */
#include "daily/EventPlay.h"
#include "gallery/Gallery.h"

namespace kestrine {
namespace {

// Captures by value because the function runs long after these parameters are gone.
std::function<void(Game&)> MapOf(int listIndex, int daysWon) {
  return [=](Game& game) { OpenEventMap(game, listIndex, daysWon); };
}

// The days before the wanted one are won first, so that it is the next to play: for day 7, six
// days are won and then BtnDay7 is tapped.
std::function<void(Game&)> PreviewOf(int listIndex, int dayNumber) {
  return [=](Game& game) {
    OpenEventMap(game, listIndex, dayNumber - 1).Tap(fmt::format("BtnDay{}", dayNumber)).Wait(1s);
  };
}

// Pages count from 0, so HelpPage(2) turns twice. The pause after each tap lets the page finish
// turning before the next.
std::function<void(Game&)> HelpPage(int page) {
  return [=](Game& game) {
    game.Open("PanelPopDaliyChallengeGuide").Wait(1s);
    for (int turned = 0; turned < page; ++turned) game.Tap("BtnRight").Wait(0.3s);
  };
}

const Gallery kEvents({
    {"EventChooser", {.level = 40}, [](Game& game) { OpenChooser(game); }},
    {"EventChooserLocked", {.level = 5}, [](Game& game) { OpenChooser(game).Tap("CellEvent4").Wait(0.5s); }},
    {"EventChooserComplete",
     {.level = kAllEventsOpen},
     [](Game& game) {
       // Marked before the chooser opens, so that it shows the event as complete when built.
       EventAt(kHalloween).isComplete = true;
       OpenChooser(game).Tap("CellEvent1").Wait(0.5s);
     }},
    {"EventHelpDays", {}, HelpPage(0)},
    {"EventHelpRising", {}, HelpPage(1)},
    {"EventHelpAlbum", {}, HelpPage(2)},
    {"EventIntroduction",
     {},
     [](Game& game) {
       // Opened by route, since this look needs the Guide type passed in as data.
       UIManager::Instance().OpenUI(Routes::PanelPopDaliyChallengeGuide, UILevel::PopUI,
                                    {.type = DailyGuideType::Guide});
       game.Wait(1s);
     }},
    {"EventsUnlocked", {}, [](Game& game) { game.Open("PanelPopChallengeUnlock").Wait(1s); }},
    {"EventMapBeach", {.level = kAllEventsOpen}, MapOf(kBeach, 0)},
    {"EventMapHalloween", {.level = kAllEventsOpen}, MapOf(kHalloween, 2)},
    {"EventMapGourmet", {.level = kAllEventsOpen}, MapOf(kGourmet, 6)},
    {"EventMapThanksgiving", {.level = kAllEventsOpen}, MapOf(kThanksgiving, 4)},
    {"EventMapChristmas", {.level = kAllEventsOpen}, MapOf(kChristmas, 3)},
    {"EventPreviewRising", {.level = kAllEventsOpen}, PreviewOf(kThanksgiving, 7)},
    {"EventPreviewTimed", {.level = kAllEventsOpen}, PreviewOf(kGourmet, 2)},
});

}  // namespace
}  // namespace kestrine
