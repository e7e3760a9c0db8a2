/*
 * Registers the guides and notices that teach the game. Most are reached by setting a saved flag
 * before the game starts and then entering a level, others by sending the event of a failed link
 * or by opening a panel directly. The waits let each animation come to rest before the look is
 * checked.
 */
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/screens/LevelRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "gallery/Gallery.h"
#include "support/TutorialPlay.h"

namespace kestrine {
namespace {

/// A player at that level who has yet to see the guide that the flag stands for.
GameSetup Awaiting(int level, std::string_view flag) {
  // The flag is captured as a view, not as a copied string, so it must refer to text that outlives
  // the exhibit, as a constant does.
  return {.level = level, .prepare = [flag] { StatusManager::SetBool(flag, true); }};
}

void StartLevel(Game& game) {
  game.Play();
  game.Wait(0.7s);
}

void ShowNotice(Game& game, GEvent failure) {
  // The level has to be open before the event is sent, so that its screen is there to hear it.
  game.Play();
  SendEvent(failure);
  game.Wait(0.6s);
}

void ShowFirstPage(Game& game) {
  // Opened by route because firstPop has to be passed as data; this is what sets it apart from
  // GuidePageOne.
  UIManager::Instance().OpenUI(Routes::PanelPopGuide, UILevel::PopUI, {.firstPop = true});
  game.Wait(1.5s);
}

void ShowStep(Game& game) {
  // Cleared before the panel opens, since the panel would otherwise start from the old value.
  StatusManager::SetBool("CardCollect1", false);
  UIManager::Instance().OpenUI(Routes::PanelThemeImg, UILevel::PopUI,
                               {.themeData = ThemeManager::Instance().FindTheme(0)});
  game.Wait(1.6s);
}

// The flags run in opposite senses: TimeGuide is set to false to make its guide appear, while the
// flags given to Awaiting are set to true.
const Gallery kGuides({
    {"GuideFirstLaunch", {}, ShowFirstPage},
    {"GuidePageOne", {}, [](Game& game) { game.Open("PanelPopGuide").Wait(1.5s); }},
    {"GuidePageTwo", {}, [](Game& game) { game.Open("PanelPopGuide").Tap("BtnGameDone").Wait(1s); }},
    {"GuideTime", {.level = 2, .prepare = [] { StatusManager::TimeGuide.Set(false); }}, StartLevel},
    {"GuideHint", Awaiting(GameConfig::Guide_Hint, GameConfig::Guide_Hint_Key), StartLevel},
    {"GuideShuffle", Awaiting(GameConfig::Guide_Shuffle, GameConfig::Guide_Shuffle_Key), StartLevel},
    {"GuideBomb", Awaiting(GameConfig::Guide_Boom, GameConfig::Guide_Boom_Key), StartLevel},
    {"GuideCleaner", Awaiting(GameConfig::Guide_Clear, GameConfig::Guide_Clear_Key), StartLevel},
    {"GuideTooManyTurns", {}, [](Game& game) { ShowNotice(game, GEvent::Game_Guide_MoreLink); }},
    {"GuideNoWayThrough", {}, [](Game& game) { ShowNotice(game, GEvent::Game_Guide_ErrorLink); }},
    {"GuideStep", {}, ShowStep},
    {"GuideTutorialHand", {}, [](Game& game) { game.Open("PanelTutorial").Wait(1.1s); }},
    {"GuideTutorialSkip", {}, [](Game& game) { FollowTutorial(game.Open("PanelTutorial"), 5); }},
});

}  // namespace
}  // namespace kestrine
