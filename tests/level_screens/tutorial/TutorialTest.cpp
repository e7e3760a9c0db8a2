/*
 * Plays the scripted tutorial, which reveals one pair of cards at a time and keeps the others
 * under masks. FollowTutorial plays a given number of pairs, and the tests then look at what the
 * next step reveals, at the hand that points to its cards, at the link lines and at the masks.
 * Some runs swap in another board to reach cases the usual one cannot show. Others check how the
 * tutorial ends, by playing it out or by skipping, and that a level interrupted by it can be
 * resumed.
 */
#include <array>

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

// Clears the flag before the game starts, so that what each ending does to it can be told.
GameSetup Untaught() {
  return {.prepare = [] { StatusManager::PopTutorialShow.Set(false); }};
}

/// The tutorial's board as it ships, inside its ring: a picture a card, 0 for an empty cell.
using TutorialCells = std::array<std::array<int, 5>, 5>;
// Indices are one less than on the board because of the ring: the 25 in the third row and second
// column here is board cell (3, 2).
constexpr TutorialCells kShippedCells{{
    {0, 4, 0, 5, 2},
    {0, 6, 5, 1, 7},
    {2, 25, 0, 25, 1},
    {3, 4, 0, 0, 6},
    {7, 3, 0, 0, 0},
}};

/// The tutorial played on other cells. Its script still gives the sixteen cells of its pairs their pictures.
GameSetup TutorialOn(const TutorialCells& inner) {
  std::vector<std::string> cells;
  for (int row = 0; row < 7; ++row) {
    for (int column = 0; column < 7; ++column) {
      // The ring test has to come first. For row 0 the index into the inner cells would be -1, so
      // they are read just for cells inside.
      const bool ring = row == 0 || row == 6 || column == 0 || column == 6;
      const int picture = ring ? 0 : inner[row - 1][column - 1];
      // Cell (3, 2) of the usual board gives "1-1-0-25", an empty inner cell "1-0-0" and a ring
      // cell "0-0-0".
      cells.push_back(ring ? "\"0-0-0\"" : picture == 0 ? "\"1-0-0\"" : fmt::format("\"1-1-0-{}\"", picture));
    }
  }
  // Doubled braces come out single, and the one plain pair near the end takes the joined cells.
  const std::string level = fmt::format(
      R"({{"Id": "tutorial", "sectionIndex": 0, "levelIndex": 0, "totalLevelIndex": 0, "row": 7, "column": 7,
          "cardCount": 0, "countdownSwitch": false, "countdownSecond": 0, "score": 0, "flowDirection": 0,
          "globalProp": [], "themeId": 0, "imgIdList": [25, 1, 2, 3, 4, 5, 6, 7], "matrixList": [{}]}})",
      fmt::join(cells, ","));
  return {.resources = {{"Data/Level_Tutorial.json", level}}};
}

// Cards are named by row and column, as in 3_2. The tutorial panel has to be open.
CellGameCard& CardOf(Game& game, CellPos cell) {
  return game.Showing("PanelTutorial")->Get<CellGameCard>(fmt::format("{}_{}", cell.row, cell.column));
}

std::vector<std::string> TutorialEvents(Game& game) {
  std::vector<std::string> names = game.TakeEventNames();
  // Matching on "utor" finds the names whether they are written with a capital or a small t.
  std::erase_if(names, [](const std::string& name) { return name.find("utor") == std::string::npos; });
  return names;
}

TEST(Tutorial, TenStepsClearTheBoardAndTheGameBegins) {
  Game game(Untaught());
  EXPECT_THAT(RevealedCards(game.Open("PanelTutorial").Wait(0.4s)), IsEmpty());
  Player player = game.Play();

  // Cards left are counted as a step begins. Pictures 3 and 4 fail to link at first, so the count
  // stays at 10 for three steps, and both come back later, as the ninth and the seventh step.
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
    // The hand helps through the first five steps, and the skip button takes over from the sixth.
    // The counter is raised in the next check, so the order of the two matters.
    EXPECT_EQ(game.Showing("ImgHandBase") != nullptr, step < 5);
    EXPECT_EQ(game.CanTap("BtnSkip"), step++ >= 5);
    FollowTutorial(game, 1);
  }

  EXPECT_FALSE(game.CanTap("BtnSkip"));
  // The finished tutorial stays on screen for two seconds and is gone half a second later.
  EXPECT_EQ(game.Wait(2s).Top(), "PanelTutorial");
  EXPECT_THAT(game.Wait(0.5s).Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(TutorialEvents(game), ElementsAre("Level_start_tutorrial", "Level_Tutorial_Complete"));
  EXPECT_FALSE(StatusManager::PopTutorialShow());
  game.Play().Match(2);
}

TEST(Tutorial, TheHandKeepsGoingFromOneCardToTheOtherAndMaskedCardsTakeNoTaps) {
  Game game;
  Player player = game.Open("PanelTutorial").Play();
  // These two cards are the pair of picture 1, which belongs to the second step. They are still
  // masked, so tapping them must leave all 16 cards.
  player.Tap({2, 4}).Tap({3, 5});
  const auto handIsOn = [&game](std::string_view card) {
    return glm::distance(game.Showing("ImgHandBase")->CanvasPosition(), game.Showing(card)->CanvasPosition()) < 1;
  };
  // Going through both cards twice shows that the hand goes back and forth instead of stopping
  // after one trip.
  for (const char* card : {"3_2", "3_4", "3_2", "3_4"}) game.WaitUntil([&] { return handIsOn(card); }, 2s);
  EXPECT_EQ(player.Board().Cards().size(), 16);
}

TEST(Tutorial, TheTwoFailedPairsShowThreeTurnsAndThenAStraightLine) {
  Game game;
  FollowTutorial(game.Open("PanelTutorial"), 3);
  // Five points make a line with three turns, one more than a link may have, and two points make a
  // straight line.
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
  // Without this the loop would pass when no line was drawn at all.
  ASSERT_THAT(lines, Not(IsEmpty()));
  for (const DrawnLine& line : lines) {
    ASSERT_THAT(line.points, SizeIs(2));
    EXPECT_LT(glm::distance(line.points.front(), centre({3, 2})), 0.5f);
    EXPECT_LT(glm::distance(line.points.back(), centre({3, 4})), 0.5f);
    EXPECT_FLOAT_EQ(line.alpha, 1);
  }
  // The line keeps its full strength up to the end and does not fade. The count is checked next
  // because a match on each element also holds for an empty list.
  EXPECT_THAT(DrawnLines(game.Wait(0.43s), "mlinklinecan"), Each(Field(&DrawnLine::alpha, 1.f)));
  EXPECT_THAT(DrawnLines(game, "mlinklinecan"), SizeIs(lines.size()));
  // The waits add up to 0.46 seconds, just past the limit.
  EXPECT_THAT(DrawnLines(game.Wait(0.03s), "mlinklinecan"), IsEmpty());
}

TEST(Tutorial, AMaskCoversItsCardAgainAsItsStepLeftIt) {
  // With a pair between them, the first two cards cannot link, and stay.
  TutorialCells blocked = kShippedCells;
  // These are board cells (3, 3) and (4, 3), the first of them right between the two cards of the
  // opening step. Picture 9 is used by no step of the script.
  blocked[2][2] = blocked[3][2] = 9;
  const struct {
    GameSetup setup;
    int pairsTried;
    std::vector<CellPos> cards;
    float alpha;
  } cases[] = {
      {TutorialOn(blocked), 1, {{3, 2}, {3, 4}}, 0},
      // The fourth step only lifts the masks of the pair that does not link yet.
      {{}, 4, {{4, 1}, {5, 2}}, 1},
  };
  for (const auto& [setup, pairsTried, cards, alpha] : cases) {
    SCOPED_TRACE(pairsTried);
    Game game(setup);
    FollowTutorial(game.Open("PanelTutorial"), pairsTried);
    // The masks are read after the next pair is revealed, since the change of step is what puts
    // them back.
    ASSERT_THAT(RevealedCards(game), SizeIs(2)) << "the next step has begun";
    for (const CellPos card : cards) {
      const Image& mask = *CardOf(game, card).ImgTutorialMask;
      EXPECT_TRUE(mask.Active());
      EXPECT_FLOAT_EQ(mask.Alpha(), alpha);
    }
  }
}

TEST(Tutorial, WithOneCardOfItsPictureLeftTheHandWaitsAtTheMiddle) {
  TutorialCells single = kShippedCells;
  // Takes away board cell (5, 2), so that one card with picture 3 remains when its step begins and
  // the hand has no second card to go to.
  single[4][1] = 0;  // one of the pair of the fourth step
  Game game(TutorialOn(single));
  FollowTutorial(game.Open("PanelTutorial"), 3);
  const Node& hand = game.Showing("PanelTutorial")->Get("ImgHandBase");
  EXPECT_LT(glm::length(hand.WorldPosition()), 0.01f);
  // Looks again a second later to show that the hand stays there rather than passing through.
  EXPECT_LT(glm::length(game.Wait(1s).Showing("PanelTutorial")->Get("ImgHandBase").WorldPosition()), 0.01f);
}

TEST(Tutorial, ASkipIsReportedOnceAndStartsTheGame) {
  Game game(Untaught());
  FollowTutorial(game.Open("PanelTutorial"), 5);
  const auto cardScales = [&game] {
    std::vector<float> scales;
    for (const CellGameCard* card : game.Showing("PanelTutorial")->FindAll<CellGameCard>()) {
      // Cards already cleared are left out, as their scale says nothing about the gathering.
      if (card->InPlay()) scales.push_back(card->Scale().x);
    }
    return scales;
  };
  // The second press must not send the skip events again. The check comes 0.9 seconds after the
  // presses, and by 1.2 seconds the panel has closed.
  game.Tap("BtnSkip").Tap("BtnSkip").Wait(0.6s).Shot("TutorialSkipping").Wait(0.3s);
  EXPECT_THAT(cardScales(), AllOf(Not(IsEmpty()), Each(1.f)))
      << "gathered in the middle, the cards wait before they shrink";
  game.Wait(0.3s);
  EXPECT_THAT(game.Panels(), ElementsAre("PanelGame"));
  EXPECT_THAT(TutorialEvents(game), ElementsAre("Level_start_tutorrial", "Level_Tutorial_Skip", "click_tutorial_skip",
                                                "Level_Tutorial_Complete"));
  // Skipping sets the flag, whereas playing to the end leaves it cleared.
  EXPECT_TRUE(StatusManager::PopTutorialShow());
  game.Play().Match(2);
}

TEST(Tutorial, OpenedDuringALevelItLeavesThatLevelToBeResumed) {
  Game game({.level = 5});
  // The board is counted after it settles, so that the two matched pairs are gone before the
  // tutorial covers the level.
  const size_t cards = game.Play().Match(2).Settle().Board().Cards().size();
  FollowTutorial(game.Open("PanelTutorial"), 5);
  game.Tap("BtnSkip").WaitForPanel("PanelGame");
  EXPECT_EQ(game.Play().Board().Cards().size(), cards);
}

}  // namespace
}  // namespace kestrine
