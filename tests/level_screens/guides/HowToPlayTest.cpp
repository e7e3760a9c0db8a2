/*
 * Checks the pages that explain the rules, both at the first launch, where a single page leads
 * straight into the first level, and when opened from the home screen, where there are two. The
 * tests tap the one button, drag the pages or count the corners of the drawn links. A scroll
 * position of 0 is the first page and 1 the last.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/widgets/Line.h"
#include "framework/state/StatusManager.h"
#include "framework/widgets/BtnIcon.h"
#include "level_screens/guides/how_to_play/LinkExample.h"
#include "level_screens/guides/how_to_play/ScrollPage.h"

namespace kestrine {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

std::string DoneTitle(Game& game) { return dynamic_cast<BtnIcon&>(*game.Showing("BtnGameDone")).Title(); }

ScrollView& Pages(Game& game) { return dynamic_cast<ScrollView&>(*game.Showing("ScrollRect")); }

TEST(HowToPlay, TheFirstLaunchShowsOnePageAndThenStartsTheGame) {
  Game game({.guides = true});
  game.WaitForPanel("PanelPopGuide").Wait(1s);
  EXPECT_FALSE(game.CanTap("BtnNavBack"));
  EXPECT_EQ(DoneTitle(game), "Got it");

  // The second tap follows at once and must not start another game.
  game.Tap("BtnGameDone").Tap("BtnGameDone").Wait(2s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(game.TakeEventNames(), IsSupersetOf({"first_guidepop_show", "first_guidepop_click", "Level_start_1"}));
  EXPECT_TRUE(StatusManager::GuideShow() && StatusManager::PopTutorialShow());
  EXPECT_EQ(game.Relaunch().Wait(1s).Top(), "PanelHome");
}

TEST(HowToPlay, TwoQuickTapsTurnOnePageAndTheLastPageOnlyCloses) {
  Game game({.prepare = [] { StatusManager::GuideShow.Set(false); }});
  game.Open("PanelPopGuide").Wait(1s);
  EXPECT_EQ(DoneTitle(game), "Next");

  // Had the second tap counted, it would have hit the last page's button and closed the panel.
  game.Tap("BtnGameDone").Wait(0.3s).Tap("BtnGameDone").Wait(1s);
  EXPECT_EQ(game.TextOf("TextContent"), "Clear every card to win the level!");
  EXPECT_FLOAT_EQ(Pages(game).Position(), 1);
  EXPECT_EQ(DoneTitle(game), "Got it");

  EXPECT_THAT(game.Tap("BtnGameDone").Wait(1s).Panels(), ElementsAre("PanelHome"));
  EXPECT_FALSE(StatusManager::GuideShow());
}

TEST(HowToPlay, EachExampleHasTheTurnsThatItsCaptionSaysAndOnlyTheLastFails) {
  Game game;
  game.Open("PanelPopGuide").Wait(2s);
  std::vector<std::pair<size_t, bool>> examples;
  for (LinkExample* example : game.Showing("PageLinks")->FindAll<LinkExample>()) {
    // A line's two ends are not turns: two points make a straight link with 0 turns, five points
    // make 3. The node mlinklinecan is there only for a link that is allowed.
    examples.emplace_back(example->FindAll<Line>().at(0)->Points().size() - 2, example->Find("mlinklinecan"));
  }
  using testing::Pair;
  EXPECT_THAT(examples, ElementsAre(Pair(0, true), Pair(1, true), Pair(2, true), Pair(3, false)));
  EXPECT_EQ(game.TextOf("TextLine4"), "3 turns");
}

TEST(HowToPlay, PagesFollowALongDragOnlyOnceDraggingIsSwitchedOn) {
  Game game;
  game.Open("PanelPopGuide").Wait(1s);
  const auto positionAfterDrag = [&game](float pixels) {
    game.Drive().Drag({900, 700}, {900 - pixels, 700});
    // The wait lets the page come to rest, so the position read is where it settles and not where
    // the finger left it.
    return Pages(game.Wait(1s)).Position();
  };
  EXPECT_NEAR(positionAfterDrag(400), 0, 0.001);
  Pages(game).SetDraggable(true);
  // The short drag has to come before the long one, while the first page is still showing: 120
  // pixels spring back, 400 turn the page.
  EXPECT_NEAR(positionAfterDrag(120), 0, 0.001);
  EXPECT_NEAR(positionAfterDrag(400), 1, 0.001);
}

}  // namespace
}  // namespace kestrine
