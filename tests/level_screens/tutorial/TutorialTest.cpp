#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "driver/Game.h"
#include "engine/widgets/Line.h"
#include "framework/state/StatusManager.h"
#include "support/DrawnLines.h"
#include "support/TutorialPlay.h"

namespace kestrine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

GameSetup Untaught() {
  return {.prepare = [] { StatusManager::PopTutorialShow.Set(false); }};
}

CellGameCard& CardOf(Game& game, CellPos cell) {
  return game.Showing("PanelTutorial")->Get<CellGameCard>(fmt::format("{}_{}", cell.row, cell.column));
}

std::vector<std::string> TutorialEvents(Game& game) {
  std::vector<std::string> names = game.TakeEventNames();
  std::erase_if(names, [](const std::string& name) { return name.find("utor") == std::string::npos; });
  return names;
}

TEST(Tutorial, TenStepsClearTheBoardAndTheGameBegins) {
  Game game(Untaught());
  EXPECT_THAT(RevealedCards(game.Open("PanelTutorial").Wait(0.4s)), IsEmpty());
  Player player = game.Play();

  const struct {
    int picture;
    size_t cardsLeft;
  } steps[] = {{25, 16}, {1, 14}, {2, 12}, {3, 10}, {4, 10}, {5, 10}, {4, 8}, {6, 6}, {3, 4}, {7, 2}};
  for (int step = 0; const auto& [picture, cardsLeft] : steps) {
    SCOPED_TRACE(step);
    const BoardReport board = player.Board();
    ASSERT_EQ(RevealedCards(game).size(), 2);
    EXPECT_EQ(board.At(RevealedCards(game)[0]).picture, picture);
    EXPECT_EQ(board.Cards().size(), cardsLeft);
    EXPECT_EQ(game.Showing("ImgHandBase") != nullptr, step < 5);
    EXPECT_EQ(game.CanTap("BtnSkip"), step++ >= 5);
    FollowTutorial(game, 1);
  }

  EXPECT_FALSE(game.CanTap("BtnSkip"));
  EXPECT_EQ(game.Wait(2s).Top(), "PanelTutorial");
  EXPECT_THAT(game.Wait(0.5s).Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(TutorialEvents(game), ElementsAre("Level_start_tutorrial", "Level_Tutorial_Complete"));
  EXPECT_FALSE(StatusManager::PopTutorialShow());
  game.Play().Match(2);
}

TEST(Tutorial, TheHandKeepsGoingFromOneCardToTheOtherAndMaskedCardsTakeNoTaps) {
  Game game;
  Player player = game.Open("PanelTutorial").Play();
  player.Tap({2, 4}).Tap({3, 5});
  const auto handIsOn = [&game](std::string_view card) {
    return glm::distance(game.Showing("ImgHandBase")->CanvasPosition(), game.Showing(card)->CanvasPosition()) < 1;
  };
  for (const char* card : {"3_2", "3_4", "3_2", "3_4"}) game.WaitUntil([&] { return handIsOn(card); }, 2s);
  EXPECT_EQ(player.Board().Cards().size(), 16);
}

TEST(Tutorial, TheTwoFailedPairsShowThreeTurnsAndThenAStraightLine) {
  Game game;
  FollowTutorial(game.Open("PanelTutorial"), 3);
  for (const size_t points : {5, 2}) {
    const std::vector<CellPos> pair = RevealedCards(game);
    game.Play().Tap(pair.at(0)).Tap(pair.at(1));
    game.Wait(0.2s).Shot(fmt::format("TutorialFailedLink{}", points));
    const auto lines = game.Showing("LinkLines")->FindAll<Line>();
    EXPECT_EQ(lines.at(0)->Points().size(), points);
    game.Wait(1s);
  }
}

TEST(Tutorial, ALinkIsDrawnWholeAtOnceAndGoesAfterFortyFiveHundredthsOfASecond) {
  Game game;
  Player player = game.Open("PanelTutorial").Play();
  player.Tap({3, 2}).Tap({3, 4});

  const auto centre = [&game](CellPos cell) { return CardOf(game, cell).CanvasPosition(); };
  const std::vector<DrawnLine> lines = DrawnLines(game, "mlinklinecan");
  ASSERT_THAT(lines, Not(IsEmpty()));
  for (const DrawnLine& line : lines) {
    ASSERT_THAT(line.points, SizeIs(2));
    EXPECT_LT(glm::distance(line.points.front(), centre({3, 2})), 0.5f);
    EXPECT_LT(glm::distance(line.points.back(), centre({3, 4})), 0.5f);
    EXPECT_FLOAT_EQ(line.alpha, 1);
  }
  EXPECT_THAT(DrawnLines(game.Wait(0.43s), "mlinklinecan"), Each(Field(&DrawnLine::alpha, 1.f)));
  EXPECT_THAT(DrawnLines(game, "mlinklinecan"), SizeIs(lines.size()));
  EXPECT_THAT(DrawnLines(game.Wait(0.03s), "mlinklinecan"), IsEmpty());
}

TEST(Tutorial, ASkipIsReportedOnceAndStartsTheGame) {
  Game game(Untaught());
  FollowTutorial(game.Open("PanelTutorial"), 5);
  const auto cardScales = [&game] {
    std::vector<float> scales;
    for (const CellGameCard* card : game.Showing("PanelTutorial")->FindAll<CellGameCard>()) {
      if (card->InPlay()) scales.push_back(card->Scale().x);
    }
    return scales;
  };
  game.Tap("BtnSkip").Tap("BtnSkip").Wait(0.6s).Shot("TutorialSkipping").Wait(0.3s);
  EXPECT_THAT(cardScales(), AllOf(Not(IsEmpty()), Each(1.f)))
      << "gathered in the middle, the cards wait before they shrink";
  game.Wait(0.3s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(TutorialEvents(game), ElementsAre("Level_start_tutorrial", "Level_Tutorial_Skip", "click_tutorial_skip",
                                                "Level_Tutorial_Complete"));
  EXPECT_TRUE(StatusManager::PopTutorialShow());
  game.Play().Match(2);
}

TEST(Tutorial, OpenedDuringALevelItLeavesThatLevelToBeResumed) {
  Game game({.level = 5});
  const size_t cards = game.Play().Match(2).Settle().Board().Cards().size();
  FollowTutorial(game.Open("PanelTutorial"), 5);
  game.Tap("BtnSkip").WaitForPanel("PanelGame");
  EXPECT_EQ(game.Play().Board().Cards().size(), cards);
}

}  // namespace
}  // namespace kestrine
