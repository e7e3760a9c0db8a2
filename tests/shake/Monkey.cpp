// Choosing, making and reporting the monkey's moves.

#include "shake/Monkey.h"

#include "framework/state/SaveFile.h"
#include "framework/state/StatusManager.h"

namespace kestrine {
namespace {

constexpr size_t kNotesKept = 16;

/// A level before each guide, unlock and kind of board, and the very end. A few seeds in a row reach far apart.
constexpr int kStages[] = {141, 1, 200, 24, 4, 66, 9, 1, 49, 199, 15, 2, 100, 7, 39, 3, 56, 11, 5, 29, 19};

/// Has some days of every event won, as a save file of an earlier run would.
void WinSomeDays(Dice& dice) {
  std::vector<std::string> events;
  // Each event gets an index from 0 to 6. The doubled braces come out of the formatting as single
  // ones.
  for (int id = 1; id <= 5; ++id) {
    events.push_back(fmt::format(R"({{"id": {}, "isStart": true, "nowPlayLevelIndex": {}, "startDate": "{}"}})", id,
                                 dice.Below(7), "2026-02-01T10:00:00"));
  }
  WriteSaveFile(GameConfig::Path_Event_Data() / GameConfig::Path_Event_File,
                fmt::format("[{}]", fmt::join(events, ",")));
}

}  // namespace

// clang-format off
const Monkey::Move Monkey::kMoves[] = {
    {"tap a button",      380, 170, &Monkey::TapButton},
    {"tap anywhere",       70,  90, &Monkey::TapAnywhere},
    {"double-tap",         90,  70, &Monkey::DoubleTap},
    {"tap two buttons",    90,  60, &Monkey::TapTwoButtons},
    {"hold",               30,  30, &Monkey::Hold},
    {"drag",               40,  80, &Monkey::Drag},
    {"match",               0, 230, &Monkey::Match},
    {"clear the board",     0, 130, &Monkey::ClearTheBoard},
    {"walk away",           0,  30, &Monkey::WalkAway},
    {"head for a board",  180,   0, &Monkey::HeadForABoard},
    {"back",               50,  50, &Monkey::Back},
    {"leave and return",   20,  20, &Monkey::LeaveAndReturn},
    {"wait",               25,  20, &Monkey::Wait},
    {"rest",               20,   5, &Monkey::Rest},
    {"look",                5,   5, &Monkey::Look},
    {"get somewhere",      10,   5, &Monkey::GetSomewhere},
    {"relaunch",            5,  10, &Monkey::Relaunch},
};
// clang-format on

GameSetup Monkey::SomePlayer(std::uint64_t seed) {
  // The monkey is often given the same seed, as in ShakeGame. Inverting it keeps the player's
  // traits from following the same numbers as the monkey's moves.
  Dice dice(~seed);
  // Seed 2 gives level 200. There are 21 stages, so seeds 0 to 20 cover the table and seed 21
  // starts again at 141.
  const int level = kStages[seed % std::size(kStages)];
  // Members are initialised in the order written, so the draws keep a fixed order. At level 1 the
  // guides are always on and their draw is skipped.
  GameSetup setup{.level = level,
                  .gems = dice.Among({0, 200, 200, 1000, 20000}),
                  .ads = !dice.OneIn(3),
                  .guides = level == 1 || dice.OneIn(2),
                  .locale = dice.Among({"en_US", "en_US", "de_DE", "ru_RU", "ja_JP"}),
                  .size = dice.Among<glm::ivec2>({{1080, 1920}, {1080, 2400}, {1536, 2048}, {540, 960}}),
                  .seed = seed,
                  .launch = false};
  // Runs later, when there is a game whose stocks and save files it can change. It has its own
  // copy of the dice, which carries on from the draws above.
  setup.prepare = [dice, veteran = setup.level > GameConfig::Daily_Challenge_Unlock]() mutable {
    if (dice.OneIn(3)) {
      for (const auto* stock : {&StatusManager::Hint, &StatusManager::Shuffle, &StatusManager::Cleaner}) stock->Set(0);
    }
    if (dice.OneIn(8)) StatusManager::OnSubscription.Set(true);
    if (veteran && dice.OneIn(2)) WinSomeDays(dice);
  };
  return setup;
}

Monkey::Monkey(Game& game, Options options) : game_(game), options_(std::move(options)), dice_(options_.seed) {
  // No launch came before this one, so there is no progress to hold it to.
  Watch(std::nullopt);
}

void Monkey::Watch(std::optional<Progress> inherited) {
  // Progress from before a relaunch is not demanded of damaged data, which may rightly be thrown
  // away.
  Watchdog::Provide(options_.damagedData ? std::nullopt : inherited);
  // Comes before the first frame, so what the caller puts in place is there from the start.
  if (options_.onLaunch) options_.onLaunch();
  Frames(1);
  // Now and then it does not wait for the loading screen.
  if (!dice_.OneIn(4)) game_.WaitUntil([this] { return game_.IsOpen("PanelHome"); });
}

void Monkey::Act(int actions) {
  try {
    for (int action = 0; action < actions; ++action) Make(ChooseMove());
    if (!options_.damagedData) Watchdog::RequireNoComplaints(game_);
  } catch (const std::exception& error) {
    // Wraps every failure, the watchdog's included, with the open panels and the last moves, which
    // tell how the game got there.
    throw Broken(fmt::format("{}\n  at action {}, with {} open, after:\n    {}", error.what(), actionsMade_,
                             fmt::join(game_.Panels(), ", "), fmt::join(lastNotes_, "\n    ")));
  }
}

const Monkey::Move& Monkey::ChooseMove() {
  // Picks which of the two weights counts. A weight of 0 rules a move out, so matching is not
  // tried without a playable board.
  const int Move::*weight = PlayableBoard() ? &Move::onABoard : &Move::elsewhere;
  int total = 0;
  for (const Move& move : kMoves) total += move.*weight;
  const Move* move = kMoves;
  // With weights 380, 70 and 90, a roll of 400 passes the first move with 20 left, which is under
  // 70, so the second is taken. The roll is below the total, so the walk ends within the table.
  for (int roll = dice_.Below(total); roll >= move->*weight; ++move) roll -= move->*weight;
  return *move;
}

void Monkey::Make(const Move& move) {
  ++actionsMade_;
  // Noted before the move is made, so that a failure's list ends with the move that caused it.
  Note(fmt::format("{}: {} [{}]", actionsMade_, move.name, Situation()));
  (this->*move.make)();
  Dawdle();
  // A move may close the game, by Back for example. That is no fault, and the remaining actions
  // need a running game.
  if (game_.Drive().QuitRequested()) Relaunch();
  for (std::string& panel : game_.Panels()) panelsSeen_.insert(std::move(panel));
  game_.TakeEvents();
}

void Monkey::Note(std::string_view what) {
  // Game time since the full hour, as minutes, seconds and milliseconds; the hour itself is not
  // shown.
  const std::chrono::hh_mm_ss time(std::chrono::duration_cast<std::chrono::milliseconds>(
      Clock::Now() - std::chrono::floor<std::chrono::hours>(Clock::Now())));
  lastNotes_.push_back(fmt::format("{:02}:{:02}.{:03} {}", time.minutes().count(), time.seconds().count(),
                                   time.subseconds().count(), what));
  if (options_.trace) fmt::print(stderr, "{}\n", lastNotes_.back());
  if (lastNotes_.size() > kNotesKept) lastNotes_.erase(lastNotes_.begin());
}

std::string Monkey::Situation() {
  return fmt::format("{}{}", fmt::join(game_.Panels(), " "), game_.Overlay() ? " + " + *game_.Overlay() : "");
}

/// Most faults lie in the moments when something opens or closes, so most pauses are short.
void Monkey::Dawdle() { Frames(dice_.Below(dice_.Among({1, 1, 8, 8, 20, 20, 40, 40, 90}))); }

// A count of 0 is fine and does occur: when Dawdle draws a limit of 1, the only number below it is
// 0.
void Monkey::Frames(int count) { game_.Drive().Step(double(count) / Driver::kFramesPerSecond); }

std::set<std::string> ShakeGame(std::uint64_t seed, int actions, bool trace) {
  Game game(Monkey::SomePlayer(seed));
  // Constructing the monkey runs the first frames, as SomePlayer leaves the game unlaunched.
  Monkey monkey(game, {.seed = seed, .trace = trace});
  monkey.Act(actions);
  return monkey.PanelsSeen();
}

}  // namespace kestrine
