/*
 * Checks the two lists of pictures that a deal can use, a fresh one and one kept from the board,
 * and how DealPictures lays a list out. Boards are drawn as text and the random source is seeded.
 * Most lists are compared without regard to order, since they come shuffled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/rules/BoardDrawing.h"
#include "board/rules/Deal.h"

namespace kestrine {
namespace {

using testing::UnorderedElementsAre;

TEST(Deal, AFreshListGoesRoundThePicturesThatAreNotLeftOut) {
  const BoardGrid grid = GridOf({"aaaaa.", "aaaaa "});
  const std::vector pictures{3, 8, 5};
  const RandomRange random = SeededRange(1);
  // Ten cards need five pairs, which go 3, 8, 5, 3, 8. The slot and the hole get nothing.
  EXPECT_THAT(FreshDealList(grid, pictures, 0, random), UnorderedElementsAre(3, 3, 8, 8, 5, 5, 3, 3, 8, 8));
  EXPECT_THAT(FreshDealList(grid, pictures, 1, random), UnorderedElementsAre(3, 3, 8, 8, 3, 3, 8, 8, 3, 3));
  // Leaving out all three still keeps the first picture.
  EXPECT_EQ(FreshDealList(grid, pictures, 3, random), std::vector(10, 3));
  // An odd count is rounded up, so three cards get two pairs.
  EXPECT_THAT(FreshDealList(GridOf({"aaa"}), pictures, 0, random), UnorderedElementsAre(3, 3, 8, 8));
  EXPECT_THAT(FreshDealList(grid, {}, 0, random), testing::IsEmpty());
}

TEST(Deal, AKeptListHoldsTheBoardsPairsAndPairsUpTheRest) {
  // The odd d and the odd c become a pair of c.
  EXPECT_THAT(KeptDealList(GridOf({"ddd.", "cbb."}), SeededRange(1)), UnorderedElementsAre(1, 1, 2, 2, 3, 3));
}

TEST(Deal, AVanishingCardNeitherGivesNorGetsAPicture) {
  BoardGrid grid = GridOf({"ebb", "cec"});
  grid[{1, 1}].vanishing = grid[{2, 2}].vanishing = true;
  EXPECT_THAT(KeptDealList(grid, SeededRange(1)), UnorderedElementsAre(1, 1, 2, 2));
  DealPictures(grid, {0, 1, 2, 3});
  // The list is dealt from its back: the first free cell gets 3. Both e cards stay.
  EXPECT_EQ(DrawingOf(grid), (BoardDrawing{"edc", "bea"}));
}

TEST(Deal, EveryArrangementComesUpBeforeTheFirstPicture) {
  const RandomRange random = SeededRange(1);
  std::set<std::vector<int>> seen;
  for (int deal = 0; deal < 100; ++deal) seen.insert(KeptDealList(GridOf({"aabb"}), random));
  // The lists all end in 0, which goes to the first card. The other three places take every order
  // of 0, 1, 1.
  EXPECT_EQ(seen, (std::set<std::vector<int>>{{0, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}}));
}

}  // namespace
}  // namespace kestrine
