#include "LevelMaker.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <stdexcept>

namespace kestrine::level_maker {
namespace {

constexpr unsigned kSeed = 7411;

constexpr int kLastGentleLevel = 30;
constexpr int kLastLevel = 200;

/// A value that holds for the gentle levels, and then moves evenly from `first` to `last`.
struct Ramp {
  int gentle;
  int first;
  int last;

  int At(int number) const {
    if (number <= kLastGentleLevel) return gentle;
    return first + (last - first) * (number - kLastGentleLevel) / (kLastLevel - kLastGentleLevel);
  }
};

struct Tuning {
  Ramp tenthsPerPair;
  /// At 100 every picture is on two cards only; the lower, the more partners a card has.
  Ramp picturesPerHundredPairs;
};

Tuning TuningOf(Effort effort) {
  if (effort == Effort::Easy) return {.tenthsPerPair{90, 80, 70}, .picturesPerHundredPairs{45, 45, 50}};
  if (effort == Effort::Fair) return {.tenthsPerPair{80, 68, 54}, .picturesPerHundredPairs{55, 55, 65}};
  return {.tenthsPerPair{70, 56, 43}, .picturesPerHundredPairs{60, 65, 75}};
}

// Time that is not the player's to use, and so comes on top.
constexpr int kSlideTenths = 10;
constexpr int kSpiralTenths = 15;
constexpr int kPeekTenths = 15;

constexpr int kClockStepSeconds = 5;

/// Three lost attempts take three pictures away, and one must be left.
constexpr int kFewestPictures = 4;
/// An album has pictures 0 to 31, but in a level file 0 stands for "not dealt yet".
constexpr int kLastPicture = 31;
/// Sliding keeps the cards packed, so the same variety of pictures would run into dead ends far more often.
constexpr int kSlidingPicturePercent = 75;

/// The board is scaled to the screen, so a narrower one gets a margin of holes to keep its cards from growing huge.
constexpr std::size_t kNarrowestBoard = 5;

constexpr LevelCell kEmptySlot{GEnum_CardBg::Normal};
constexpr LevelCell kCard{GEnum_CardBg::Normal, GEnum_Card::Normal};

/// The standard fixes the engine's numbers, but not what its distributions and shuffle make of them.
template <typename Item>
std::vector<Item> Pick(std::vector<Item> items, int count, std::mt19937& random) {
  if (count < 0 || count > std::ssize(items)) throw std::runtime_error("a level asks for more cards than it has");
  for (std::size_t left = items.size(); left > 1; --left) std::swap(items[left - 1], items[random() % left]);
  items.resize(count);
  return items;
}

std::vector<std::vector<LevelCell>> CellsOf(const Outline& outline) {
  const std::size_t width = outline.front().size();
  const std::size_t margin = 1 + (width < kNarrowestBoard ? (kNarrowestBoard - width + 1) / 2 : 0);
  std::vector cells(outline.size() + 2, std::vector<LevelCell>(width + 2 * margin));
  for (std::size_t row = 0; row < outline.size(); ++row) {
    for (std::size_t column = 0; column < width; ++column) {
      if (outline[row][column] == kCardMark) cells[row + 1][column + margin] = kCard;
    }
  }
  return cells;
}

void TurnFaceDown(LevelFile& level, int count, std::mt19937& random) {
  std::vector<LevelCell*> cards;
  for (auto& row : level.cells) {
    for (LevelCell& cell : row) {
      if (cell.card != GEnum_Card::None) cards.push_back(&cell);
    }
  }
  for (LevelCell* cell : Pick(cards, count, random)) cell->card = GEnum_Card::Memory;
}

int PercentOf(int value, int percent) { return (value * percent + 50) / 100; }

std::vector<int> PickPictures(const LevelPlan& plan, int pairs, int number, std::mt19937& random) {
  std::vector<int> album(kLastPicture);
  std::iota(album.begin(), album.end(), 1);
  int count = std::min(PercentOf(pairs, TuningOf(plan.effort).picturesPerHundredPairs.At(number)), kLastPicture);
  const bool slides = plan.flow != GEnum_Direction::None && plan.flow != GEnum_Direction::Diffusion;
  if (slides) count = PercentOf(count, kSlidingPicturePercent);
  return Pick(album, std::max(count, kFewestPictures), random);
}

int ClockSeconds(const LevelPlan& plan, int pairs, int number) {
  int tenthsPerPair = TuningOf(plan.effort).tenthsPerPair.At(number);
  if (plan.flow != GEnum_Direction::None) {
    tenthsPerPair += plan.flow == GEnum_Direction::Diffusion ? kSpiralTenths : kSlideTenths;
  }
  const int tenths = pairs * tenthsPerPair + plan.memoryCards * kPeekTenths;
  constexpr int kStepTenths = kClockStepSeconds * 10;
  return (tenths + kStepTenths - 1) / kStepTenths * kClockStepSeconds;
}

}  // namespace

LevelFile MakeLevel(const LevelPlan& plan, const LevelPlace& place, int number) {
  // A generator for each level, so that a change to one leaves the others as they are.
  std::mt19937 random(kSeed + static_cast<unsigned>(number));
  LevelFile level{
      .place = place, .cells = CellsOf(plan.outline), .flow = plan.flow, .bombs = plan.bombs, .album = plan.album};
  const int pairs = level.CardCount() / 2;
  level.pictures = PickPictures(plan, pairs, number, random);
  TurnFaceDown(level, plan.memoryCards, random);
  if (plan.timed) level.seconds = ClockSeconds(plan, pairs, number);
  return level;
}

LevelFile MakeTutorialLevel() {
  // Pictures 3 and 4 cannot be linked when they are first shown: they teach what a link may not do.
  const std::vector<std::vector<int>> board{
      {0, 4, 0, 5, 2},    //
      {0, 6, 5, 1, 7},    //
      {2, 25, 0, 25, 1},  //
      {3, 4, 0, 0, 6},    //
      {7, 3, 0, 0, 0},
  };
  LevelFile level{.place{.id = "tutorial"}, .pictures{25, 1, 2, 3, 4, 5, 6, 7}};
  level.cells.assign(board.size() + 2, std::vector<LevelCell>(board.front().size() + 2));
  for (std::size_t row = 0; row < board.size(); ++row) {
    for (std::size_t column = 0; column < board[row].size(); ++column) {
      LevelCell& cell = level.cells[row + 1][column + 1];
      cell = board[row][column] == 0 ? kEmptySlot : kCard;
      cell.imgId = board[row][column];
    }
  }
  return level;
}

}  // namespace kestrine::level_maker
