/*
 * Plays small drawn boards through a whole Game and checks what a player would see, hear and be
 * able to touch. A DrawnLevel supplies the level, Game runs it, Player taps cells by row and
 * column from 1, and DrawingOf turns the board back into text for comparison. Many tests step the
 * time with Wait to just before and just after a moment, so their waits add up from the last tap
 * and cannot be changed one by one. The cards themselves are reached through the GameManager
 * singleton, which the helpers below expect to have a board in play.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "board/DrawnLevel.h"
#include "board/GameManager.h"
#include "engine/audio/AudioKit.h"
#include "framework/config/SoundConfig.h"
#include "support/DrawnLines.h"

namespace kestrine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

bool Glows(CellPos cell) { return GameManager::Instance().CardAt(cell).HighLight(); }

// In canvas units, the same space as the points of a DrawnLine, so the two can be compared
// directly.
Vec2 CentreOf(CellPos cell) { return GameManager::Instance().CardAt(cell).CanvasPosition(); }

/// A pair with one turn, through the empty cell above the second card, and a straight pair below.
const BoardDrawing kTurningPair{"a.", ".a", "bb"};

TEST(Picking, ATapSelectsASecondUnselectsAndAnotherPictureTakesOver) {
  Game game(DrawnLevel{{"abc", "abc"}}.Setup());
  Player player = game.Play();
  // Five taps leave four sounds: three clicks and the match. That fits a tap which unselects being
  // silent.
  std::vector<std::string_view> sounds;
  AudioKit::Instance().onSound.Add(AudioKit::Instance(), [&](std::string_view clip) { sounds.push_back(clip); });

  player.Tap({1, 1});
  EXPECT_TRUE(Glows({1, 1}));
  player.Tap({1, 1});
  EXPECT_FALSE(Glows({1, 1}));
  player.Tap({1, 1}).Tap({1, 2});
  EXPECT_FALSE(Glows({1, 1}));
  player.Tap({2, 2});
  game.Wait(0.2s);

  // The cards matched are the two of picture b, so the middle column empties. The a that was
  // picked first no longer counts.
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("a.c", "a.c"));
  EXPECT_THAT(sounds, ElementsAre(SoundConfig::Eff_ClickCard, SoundConfig::Eff_ClickCard, SoundConfig::Eff_ClickCard,
                                  SoundConfig::Eff_CompareSuccess));
}

TEST(Picking, ASwipeMatchesUnlessAThirdCardIsSelected) {
  Game game(DrawnLevel{{"abc", "abc"}}.Setup());
  Player player = game.Play();
  // Drags from one a to the other. The pixels are read from the board afresh at each call.
  const auto swipe = [&] {
    game.Drive().Drag(player.Board().At({1, 1}).pixel, player.Board().At({2, 1}).pixel);
    game.Wait(0.2s);
  };

  player.Tap({1, 3});
  swipe();
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("abc", "abc"));
  EXPECT_THAT(game.TakeEventNames(), Not(Contains("Swipe_match")));

  // A second tap on the same card unselects it, which clears the way for the swipe that failed
  // above.
  player.Tap({1, 3});
  swipe();
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre(".bc", ".bc"));
  EXPECT_THAT(game.TakeEventNames(), Contains("Swipe_match"));
}

TEST(Picking, OnlyABeginnerIsShownAPathWithTooManyTurns) {
  // The two a cards can only be joined round the outside: up, right, down and left again, which is
  // three turns. Level 5 still shows that path and level 7 does not. Neither takes the cards away.
  for (const int level : {5, 7}) {
    Game game(DrawnLevel{.rows = {"abb", "cca"}, .level = level}.Setup());
    Player player = game.Play();
    player.Tap({1, 1}).Tap({2, 3});
    EXPECT_EQ(game.Showing("mlinklinefail") != nullptr, level == 5);
    game.Wait(0.6s);
    EXPECT_FALSE(game.Showing("mlinklinefail"));
    EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("abb", "cca"));
  }
}

TEST(Picking, ACardThatIsVanishingCannotBeMatchedAgain) {
  Game game(DrawnLevel{{"aaaa", "bbcc"}}.Setup());
  Player player = game.Play();
  // The third tap hits a card that is already matched. If it could still be picked, the fourth
  // would pair it with its neighbour and leave only one a in the row.
  player.Tap({1, 1}).Tap({1, 2}).Tap({1, 2}).Tap({1, 3});
  game.Wait(1s);
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("..aa", "bbcc"));
}

TEST(Picking, AMemoryCardShowsItsPictureForAMoment) {
  Game game(DrawnLevel{.rows = {"ab", "ab"}, .kind = GEnum_Card::Memory}.Setup());
  Player player = game.Play();
  EXPECT_FALSE(game.Showing("ImgCardIcon"));
  player.Tap({1, 1});
  // The picture is still up 1.3 s after the tap and gone at 1.6 s. Before the tap no card shows
  // one.
  EXPECT_TRUE(game.Wait(1.3s).Showing("1_1/ImgCardIcon"));
  EXPECT_FALSE(game.Wait(0.3s).Showing("ImgCardIcon"));
}

TEST(Linking, TheLineIsWholeFromTheTapAndGoesAfterFourTenthsOfASecond) {
  Game game(DrawnLevel{kTurningPair}.Setup());
  Player player = game.Play();
  player.Tap({1, 1}).Tap({2, 2});

  const std::vector<DrawnLine> lines = DrawnLines(game, "mlinkline");
  ASSERT_THAT(lines, Not(IsEmpty()));
  for (const DrawnLine& line : lines) {
    // The three points are the first card tapped, the turn in the empty cell (1,2), and the second
    // card.
    ASSERT_THAT(line.points, SizeIs(3));
    EXPECT_LT(glm::distance(line.points.front(), CentreOf({1, 1})), 0.5f);
    EXPECT_LT(glm::distance(line.points[1], CentreOf({1, 2})), 0.5f);
    EXPECT_LT(glm::distance(line.points.back(), CentreOf({2, 2})), 0.5f);
    EXPECT_FLOAT_EQ(line.alpha, 1);
  }
  // Brackets the 0.4 s: at 0.38 s the line is whole and opaque, at 0.41 s it is gone.
  game.Wait(0.38s);
  ASSERT_THAT(DrawnLines(game, "mlinkline"), SizeIs(lines.size()));
  for (const DrawnLine& line : DrawnLines(game, "mlinkline")) EXPECT_FLOAT_EQ(line.alpha, 1) << "it does not fade";
  EXPECT_THAT(DrawnLines(game.Wait(0.03s), "mlinkline"), IsEmpty());
}

TEST(Linking, AnEarlierLineGoingLeavesALaterOneOnShow) {
  Game game(DrawnLevel{{"aa", "bb", "cc"}}.Setup());
  Player player = game.Play();
  player.Tap({1, 1}).Tap({1, 2});
  game.Wait(0.3s);
  player.Tap({2, 1}).Tap({2, 2});

  // The first line is due to go at 0.4 s and the second, tapped at 0.3 s, at 0.7 s. This looks at
  // 0.5 s, when only the second may be left, and the last check at 0.75 s, when neither is.
  game.Wait(0.2s);
  const std::vector<DrawnLine> lines = DrawnLines(game, "mlinkline");
  ASSERT_THAT(lines, Not(IsEmpty()));
  EXPECT_LT(glm::distance(lines[0].points.front(), CentreOf({2, 1})), 0.5f);
  EXPECT_THAT(DrawnLines(game.Wait(0.25s), "mlinkline"), IsEmpty());
}

TEST(Hinting, TheHintedPairShrinksWobblesGrowsAndRestsEachRound) {
  Game game(DrawnLevel{{"ab", "ab"}}.Setup());
  game.Play();
  GameManager::Instance().Hint();
  // Reads the scale anew at each call. The checks fall 0.33 s, 1.18 s and 1.43 s after the hint:
  // shrunk, at rest, and shrinking again.
  const auto face = [] { return GameManager::Instance().CardAt({1, 1}).Get("ImgCardBg").Scale().x; };
  game.Wait(0.33s);
  EXPECT_NEAR(face(), 0.7f, 0.02f);
  game.Wait(0.85s);
  EXPECT_FLOAT_EQ(face(), 1) << "a third of a second at rest ends each round";
  game.Wait(0.25s);
  EXPECT_LT(face(), 0.95f) << "and the next round has begun";
  EXPECT_TRUE(Glows({1, 1}));
}

TEST(Hinting, TheHintLineAndItsTurnAreDrawnOverTheCardsThatItJoins) {
  Game game(DrawnLevel{kTurningPair}.Setup());
  game.Play();
  GameManager::Instance().Hint();
  game.Wait(0.1s);

  const std::vector<DrawnLine> lines = DrawnLines(game, "mlinklinehint");
  ASSERT_THAT(lines, Not(IsEmpty()));
  EXPECT_EQ(game.Showing("mlinklinehint")->SortingOrder(), 305);
  EXPECT_THAT(lines[0].points, SizeIs(3)) << "drawn whole at once";
  // The nodes in the order in which they are drawn, so a greater place means on top.
  const std::vector<PlacedNode> drawing = Drawing(game);
  const Node* turn = game.Showing("efx_hint_turn");
  ASSERT_TRUE(turn);
  for (const CellPos card : {CellPos{1, 1}, {2, 2}}) {
    const std::ptrdiff_t face = PlaceOf(drawing, GameManager::Instance().CardAt(card).Get("ImgCardIcon"));
    // A face that was not found would have a negative place, and the comparisons below would then
    // pass without proving anything.
    ASSERT_GE(face, 0);
    for (const DrawnLine& line : lines) EXPECT_GT(std::ptrdiff_t(line.place), face);
    EXPECT_GT(PlaceOf(drawing, *turn), face);
  }
}

TEST(Sliding, InputIsBlockedFromTheMatchUntilTheCardsHaveSlid) {
  Game game(DrawnLevel{.rows = {"aa", "bc", "bc", "dd"}, .flow = GEnum_Direction::Up}.Setup());
  Player player = game.Play();
  player.Tap({1, 1}).Tap({1, 2});
  // The pair is gone by 0.45 s but nothing has slid yet. The input is still held at 0.85 s and
  // free at 0.95 s, with both columns moved up by one.
  EXPECT_TRUE(game.Wait(0.45s).Screen().blocked);
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("..", "bc", "bc", "dd"));
  EXPECT_TRUE(game.Wait(0.4s).Screen().blocked);
  EXPECT_FALSE(game.Wait(0.1s).Screen().blocked);
  EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("bc", "bc", "dd", ".."));
}

TEST(Sliding, TheDeadEndCheckWaitsUntilEveryCardHasSlid) {
  Game game(DrawnLevel{.rows = {"aa", "bc", "cb"}, .flow = GEnum_Direction::Up}.Setup());
  game.Play().Tap({1, 1}).Tap({1, 2});
  // Empties the list, so that the checks below see only what happens after the match.
  game.TakeEvents();
  // Four cards move, half a second after the match: the check follows 0.3 s and 0.08 s a card later.
  EXPECT_THAT(game.Wait(1.09s).TakeEventNames(), Not(Contains("stuck_occur")));
  // By the sum above the check is due at 0.5 + 0.3 + 4 x 0.08 = 1.12 s. The two looks are at 1.09
  // s and 1.15 s.
  EXPECT_THAT(game.Wait(0.06s).TakeEventNames(), Contains("stuck_occur"));
}

TEST(Sliding, AFlowWithoutSidesMovesNothingAndGivesTheTouchBackAsItComes) {
  for (const auto flow : {GEnum_Direction::Center, GEnum_Direction::Out}) {
    SCOPED_TRACE(int(flow));
    Game game(DrawnLevel{.rows = {"aa", "bc", "bc"}, .flow = flow}.Setup());
    Player player = game.Play();
    player.Tap({1, 1}).Tap({1, 2});
    // With nothing to slide, the input comes back between 0.45 s and 0.55 s, where a board flowing
    // up still holds it at 0.85 s.
    EXPECT_TRUE(game.Wait(0.45s).Screen().blocked);
    EXPECT_FALSE(game.Wait(0.1s).Screen().blocked);
    EXPECT_THAT(DrawingOf(player.Board()), ElementsAre("..", "bc", "bc"));
  }
}

TEST(Sliding, ALongLineHoldsTheInputLongerExceptOnARandomLevel) {
  // Whichever way it slides, six cards of the top row or of the first column move.
  const BoardDrawing rows{".bcdefg.", "b.......", "c.......", "d..aa...",
                          "e.......", "f.......", "g.......", "........"};
  for (const auto& [flow, held] : {std::pair{GEnum_Direction::Up, 0.48s}, {GEnum_Direction::Random, 0.4s}}) {
    SCOPED_TRACE(int(flow));
    Game game(DrawnLevel{.rows = rows, .flow = flow}.Setup());
    Player player = game.Play();
    player.Tap({4, 4}).Tap({4, 5});
    // Up is to give the input back at 0.98 s and Random at 0.9 s. Each is looked at 0.03 s before
    // its moment and 0.02 s after it.
    EXPECT_TRUE(game.Wait(0.5s + held - 0.03s).Screen().blocked);
    EXPECT_FALSE(game.Wait(0.05s).Screen().blocked);
  }
}

TEST(Sliding, AShuffleThatOverlapsASlideLeavesEveryCardOnItsCell) {
  for (const auto flow : {GEnum_Direction::Down, GEnum_Direction::Random, GEnum_Direction::Diffusion}) {
    Game game(DrawnLevel{.rows = {"abc", "abc", "dee", "dff"}, .flow = flow}.Setup());
    Player player = game.Play();
    const BoardReport before = player.Board();
    player.Tap({3, 1}).Tap({4, 1});
    // The shuffles come 0.3, 0.6 and 0.9 s after the match, so they fall before, during and around
    // the end of a slide that starts at about half a second.
    for (int i = 0; i < 3; ++i) {
      game.Wait(0.3s);
      SendEvent(GEvent::Game_UseShuffle);
      GameManager::Instance().ShuffeAnim();
    }
    game.Wait(3s);
    const BoardReport after = player.Board();
    // Compares places and not pictures: whatever was dealt where, each cell must show its card at
    // the pixel where it stood at first.
    for (const CellPos cell : before.Cards()) EXPECT_EQ(after.At(cell).pixel, before.At(cell).pixel);
  }
}

TEST(Sliding, LeavingInMidSlideEndsItAndGivesTheInputBack) {
  Game game(DrawnLevel{.rows = {"aa", "bc", "cb"}, .flow = GEnum_Direction::Up}.Setup());
  game.Play().Tap({1, 1}).Tap({1, 2});
  game.TakeEvents();
  // Leaves at once after the match, before the slide has begun. This board would report a dead end
  // after 1.12 s, so three quiet seconds show that the pending check was dropped as well.
  SendEvent(GEvent::Game_QuitWithOutSave);
  EXPECT_FALSE(game.Screen().blocked);
  EXPECT_THAT(game.Wait(3s).TakeEventNames(), Not(Contains("stuck_occur")));
  EXPECT_FALSE(game.Drive().Board());
}

TEST(Dealing, ADeadEndIsDealtAgainEvenWithPresetPicturesOrTwoCards) {
  // Once the a cards are gone, the second and third boards hold no two cards alike. Moving the
  // cards about could not help there, so the pictures themselves have to change.
  for (const BoardDrawing& rows : {BoardDrawing{"aa", "bc", "cb"}, {"aa", "bc"}, {"aa.", "bcd"}}) {
    Game game(DrawnLevel{rows}.Setup());
    Player player = game.Play();
    player.Match();
    EXPECT_THAT(Player::FindPairs(player.Board()), IsEmpty());
    EXPECT_THAT(game.Wait(1s).TakeEventNames(), Contains("stuck_occur"));
    player.PlayOut();
    // The drawn level is number 11, which has index 10, so index 11 means that the board was won
    // and the next level is in play.
    game.WaitUntil([] { return LevelManager::PlayingIndex() == 11; });
  }
}

TEST(Dealing, AShuffleThatLandsOnAVanishingPairKeepsTheRestInPairs) {
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    GameSetup setup = DrawnLevel{{"aabb", "ccdd", "eeff"}}.Setup();
    setup.seed = seed;
    Game game(setup);
    Player player = game.Play();
    GameManager::Instance().Shuffle();
    // Long enough for the shuffle to be under way, yet the a pair can still be tapped in its old
    // place.
    game.Wait(0.4s);
    player.Tap({1, 1}).Tap({1, 2});
    game.Wait(0.3s);

    std::string letters = fmt::to_string(fmt::join(DrawingOf(player.Board()), ""));
    // The shuffle may put the cards anywhere, so only the counts matter. Sorting puts the two
    // emptied slots first, and each other picture must still be there twice.
    std::ranges::sort(letters);
    EXPECT_EQ(letters, "..bbccddeeff");
  }
}

TEST(Dealing, AShuffleDoesNotReachIntoTheRestartedLevel) {
  const BoardDrawing rows{"aabb", "ccdd", "eeff"};
  Game game(DrawnLevel{rows}.Setup());
  Player player = game.Play();
  // The restart comes while the shuffle has only just been asked for. Two seconds later each card
  // must be where the level drew it.
  game.Tap("BtnGameShuffle");
  SendEvent(GEvent::Game_Replay);
  game.Wait(2s);
  EXPECT_EQ(DrawingOf(player.Board()), rows);
}

TEST(Layout, TheCellsFollowTheWindowsSize) {
  Game game({.level = 141, .ads = false});
  Player player = game.Play();
  game.Drive().GetScene().SetScreenSize({1080, 2150});
  game.Wait(0.1s);
  const BoardReport board = player.Board();
  const float cell = board.At({1, 2}).pixel.x - board.At({1, 1}).pixel.x;
  // For eight columns this is 976 / 8 = 122. The ring round the board is 40 deep and not a full
  // cell, so its centre lies (122 + 40) / 2 = 81 from that of the first row.
  EXPECT_NEAR(cell, (1080 - 24 - 80) / 8.f, 0.01f);
  EXPECT_NEAR(board.At({1, 1}).pixel.y - board.At({0, 1}).pixel.y, (cell + 40) / 2, 0.01f);
  // Taps must still land on the cards after the change of size.
  player.Match(2);
}

}  // namespace
}  // namespace kestrine
