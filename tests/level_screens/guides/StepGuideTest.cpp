/*
 * Runs the step guides inside a whole game: an overlay lifts one or two widgets over a blocked
 * screen and moves on as they are tapped. A small step table replaces the guide data, and plain
 * buttons put on the top panel are handed to the shared guide manager, so a Game has to exist
 * before the first widget is added. Progress is kept in saved flags named by family and step
 * index, such as CardCollect0. A step shows when its level is passed, the step before it is
 * finished and no other guide is running.
 */
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "framework/panels/UIManager.h"
#include "framework/screens/HomeRoutes.h"
#include "framework/state/StatusManager.h"
#include "framework/themes/ThemeManager.h"
#include "level_screens/guides/GuideManager.h"
#include "level_screens/guides/steps/GuideView.h"
#include "level_screens/guides/steps/PanelGuide.h"

namespace kestrine {
namespace {

// The position in a list is the step index. A player at level 5 gets the first CardCollect step
// and a player at level 4 does not, so Level has to be exceeded, not just reached.
constexpr char kSteps[] = R"({
  "CardCollect": [{"Level": 4, "txt": "GUIDE_HINT"}, {"Level": 0, "txt": "GUIDE_SHUFFLE"}],
  "CardAward": [{"Level": 0, "txt": "GUIDE_HINT"}],
  "EnergyCollect": [{"Level": 0, "txt": "GUIDE_HINT"}, {"Level": 0, "txt": "GUIDE_BOOM"}]
})";

GameSetup WithSteps(int level, std::string steps = kSteps) {
  return {.level = level, .resources = {{"Data/TextData/guidedataassets.json", std::move(steps)}}};
}

GuideManager& Guides() { return GuideManager::Instance(); }

Button& AddWidget(std::string name, Vec2 place = Vec2(0)) {
  auto& widget = UIManager::Instance().TopPanel()->AddChild<Button>(std::move(name));
  widget.SetSize(Vec2(200));
  widget.SetCanvasPosition(place);
  return widget;
}

// The default is true, so a flag that was never written counts as unfinished.
bool Unfinished(std::string_view key) { return StatusManager::GetBool(key, true); }

TEST(StepGuide, TheSpotlightClosesOnAWidgetWhoseTapLeadsToTheNextStep) {
  Game game(WithSteps(5));
  Button& first = AddWidget("First", {-200, 300});
  int taps = 0;
  first.onClick.Add(first, [&taps] { ++taps; });
  // Step 1 is registered before step 0 on purpose: it is not due yet, so the spotlight still has
  // to open on the first widget.
  Guides().AddCardSelectView(AddWidget("Second", {200, -300}), 1, GuidePopType::RightBottom);
  Guides().AddCardSelectView(first, 0, GuidePopType::LeftTop);

  game.Wait(0.35s).Shot("StepSpotlightClosing");
  const CircleGuidanceController& spotlight = Guides().GetPanelGuide()->controller;
  // The origin is the middle of a 1080 by 1920 canvas, so the corner farthest from (-200, 300) is
  // (540, -960). The distance is about 1461, and after 0.35 seconds the radius should be near half
  // of that, about 731.
  const float toFarthestCorner = glm::length(Vec2(540 + 200, 960 + 300));
  EXPECT_NEAR(spotlight.Radius(), toFarthestCorner / 2, 150);
  game.Wait(0.5s);
  EXPECT_EQ(spotlight.Radius(), 0);
  EXPECT_EQ(game.TextOf("TextGuideTopLeft"), "Stuck? Tap here to reveal a pair.");
  EXPECT_FALSE(game.CanTap("BtnGamePlay"));

  // The press over the second widget comes while step 0 is showing and must not finish step 1,
  // which the pair of flags below confirms.
  game.TapOver("Second").TapOver("First").Wait(1s);
  EXPECT_EQ(taps, 1);
  // The sorting order was lent for the step. Left in place, it would keep the widget above later
  // panels.
  EXPECT_EQ(first.SortingOrder(), std::nullopt);
  EXPECT_EQ(std::pair(Unfinished("CardCollect0"), Unfinished("CardCollect1")), std::pair(false, true));
  EXPECT_EQ(game.TextOf("TextGuideButtomRight"), "Tap here to shuffle the cards.");

  game.TapOver("Second").Wait(0.1s);
  EXPECT_FALSE(Guides().InGuide());
  EXPECT_TRUE(game.CanTap("BtnGamePlay"));
}

TEST(StepGuide, AStepThatIsNotDueShowsNothing) {
  // Each case breaks a single condition, and the reason is printed if the overlay shows up after
  // all.
  const struct {
    const char* why;
    GameSetup setup;
    GuideStep step;
  } cases[] = {
      {"its level is not reached", WithSteps(4), {GuideType::CardCollect, 0}},
      {"the step before is unfinished", WithSteps(5), {GuideType::CardCollect, 1}},
      {"its family has no steps", WithSteps(5), {GuideType::Normal, 0}},
      {"the cards are not collected", WithSteps(5), {GuideType::CollectAward, 0}},
      {"the file is damaged", WithSteps(5, R"({"CardCollect": [7]})"), {GuideType::CardCollect, 0}},
  };
  for (const auto& [why, setup, step] : cases) {
    Game game(setup);
    GuideView::Attach(AddWidget("Widget"), step, GuidePopType::LeftTop);
    EXPECT_EQ(game.Wait(0.2s).Showing("PanelGuide"), nullptr) << why;
  }
}

TEST(StepGuide, AStepWaitsForTheCheckAfterAnotherGuide) {
  Game game(WithSteps(5));
  // Stands in for another guide that is still running when the widget is registered.
  Guides().SetInGuide(true);
  Button& widget = AddWidget("Widget");
  Guides().AddCardSelectView(widget, 0, GuidePopType::LeftTop);
  game.Wait(0.2s);
  // Clearing the flag does not start the waiting step by itself; it stays hidden until CheckGuide
  // runs, and then shows without any further wait.
  Guides().SetInGuide(false);
  EXPECT_EQ(game.Wait(0.2s).Showing("PanelGuide"), nullptr);
  EXPECT_EQ(widget.SortingOrder(), std::nullopt);

  Guides().CheckGuide();
  EXPECT_NE(game.Showing("PanelGuide"), nullptr);
}

TEST(StepGuide, TheClockStandsUntilAWidgetThatIsDestroyedTakesItsOverlayDownUnfinished) {
  Game game(WithSteps(5));
  game.Play().Match();
  Button& widget = AddWidget("Widget");
  Guides().AddCardSelectView(widget, 0, GuidePopType::LeftTop);
  const auto clock = game.Wait(0.2s).TextOf("TextTimeCount");
  EXPECT_EQ(game.Wait(3s).TextOf("TextTimeCount"), clock);

  // The widget goes away without a tap, so the overlay has to close and let the clock run, yet the
  // step stays unfinished and can be shown again.
  widget.Destroy();
  EXPECT_NE(game.Wait(2s).TextOf("TextTimeCount"), clock);
  EXPECT_EQ(game.Showing("PanelGuide"), nullptr);
  EXPECT_FALSE(Guides().InGuide());
  EXPECT_TRUE(Unfinished("CardCollect0"));
}

TEST(StepGuide, TheEnergyStepLiftsTwoWidgetsAndOutlastsATap) {
  Game game(WithSteps(6));
  // Marks the step before as done, since otherwise the second energy step would not be due.
  StatusManager::SetBool("EnergyCollect0", false);
  Guides().EnergyCollectGuide(AddWidget("First", {-200, 0}), AddWidget("Second", {200, 0}));
  // A tap ends a card step but not this one: the second widget is still lifted until
  // EndEnergyCollectGuide is called, which also marks the step finished.
  game.Wait(0.5s).TapOver("First").Wait(0.1s);
  EXPECT_EQ(game.Showing("Second")->SortingOrder(), 410);
  EXPECT_EQ(game.TextOf("TextGuideTopLeft"), "A bomb! Link this card before it goes off.");

  Guides().EndEnergyCollectGuide();
  EXPECT_FALSE(Guides().InGuide() || Unfinished("EnergyCollect1"));
}

TEST(StepGuide, AnAlbumsFirstPictureWaitsForTheStepBeforeIt) {
  Game game;
  UIManager::Instance().OpenUI(Routes::PanelThemeImg, UILevel::PopUI,
                               {.themeData = ThemeManager::Instance().FindTheme(0)});
  // CardCollect1 is still unfinished here, so the picture behaves as a plain button and no guide
  // begins.
  EXPECT_TRUE(game.Wait(1s).CanTap("IMG0"));
  EXPECT_FALSE(Guides().InGuide());

  StatusManager::SetBool("CardCollect1", false);
  Guides().CheckGuide();
  game.Wait(1s).Tap("IMG0/GuideView");
  EXPECT_FALSE(Unfinished("CardCollect2"));
}

}  // namespace
}  // namespace kestrine
