// What the monkey can do.

#include "engine/input/Pointer.h"
#include "shake/Inspections.h"
#include "shake/Monkey.h"
#include "shake/WayOn.h"

namespace kestrine {
namespace {

constexpr int kSecond = Driver::kFramesPerSecond;
/// Longer than a video, or the wheel's spin.
constexpr int kLongestShowSeconds = 15;
constexpr int kLongestAbsenceSeconds = 240;
constexpr int kTriesToGetSomewhere = 150;
constexpr int kMissesBeforeGivingUp = 40;

constexpr Game::Duration kAbsences[] = {1s, 1s, 1min, 1h, 15h, 24h, 24h, 200h};

/// The cells of a list are of one kind.
std::string KindOf(std::string path) {
  std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
  return path;
}

/// As the notices over a board do, which have no button.
bool TakesAnyTouch(Game& game) { return game.Top() == "PanelFunGuide" && !game.Screen().blocked; }

}  // namespace

Vec2 Monkey::AnyPixel() {
  const glm::ivec2 size = game_.Drive().GetScene().ScreenSize();
  return {dice_.Below(size.x), dice_.Below(size.y)};
}

/// Of a few, the one whose kind has been tapped least: rare screens get their turn that way.
std::optional<Vec2> Monkey::SomeButton() {
  std::map<std::string, std::vector<ScreenReport::Tappable>> byKind;
  const ScreenReport screen = game_.Screen();
  if (!options_.damagedData) RequireSoundTexts(screen);
  for (const auto& button : screen.buttons) byKind[KindOf(button.path)].push_back(button);
  if (byKind.empty()) return std::nullopt;
  const std::string kind =
      std::ranges::min({dice_.Among(byKind).first, dice_.Among(byKind).first, dice_.Among(byKind).first}, {},
                       [this](const std::string& each) { return tapsByKind_[each]; });
  // It lies above everything, and would be all that is ever tapped while a screen comes or goes.
  if (kind.starts_with("BtnCoin") && !dice_.OneIn(4)) return std::nullopt;
  ++tapsByKind_[kind];
  const auto [path, pixel] = dice_.Among(byKind[kind]);
  Note("  " + path);
  return pixel;
}

/// A card, a button or any place at all.
Vec2 Monkey::SomeTarget() {
  if (const auto board = PlayableBoard(); board && dice_.OneIn(2)) return board->At(dice_.Among(board->Cards())).pixel;
  return dice_.OneIn(4) ? AnyPixel() : SomeButton().value_or(AnyPixel());
}

std::optional<BoardReport> Monkey::PlayableBoard() {
  std::optional<BoardReport> board = game_.Drive().Board();
  return board && TakesTaps(*board) && !board->Cards().empty() ? board : std::nullopt;
}

/// Taps a pair without waiting for its cards to come to rest. False when there is none to tap.
bool Monkey::MatchSomePair() {
  const std::optional<BoardReport> board = PlayableBoard();
  if (!board) return false;
  const std::vector<Player::Pair> pairs = Player::FindPairs(*board, 2);
  if (pairs.empty()) return false;
  const auto [first, second] = dice_.Among(pairs);
  for (const CellPos cell : {first, second}) game_.Drive().Tap(board->At(cell).pixel);
  return true;
}

void Monkey::TapButton() { game_.Drive().Tap(SomeButton().value_or(AnyPixel())); }

void Monkey::TapAnywhere() { game_.Drive().Tap(dice_.OneIn(2) ? AnyPixel() : SomeTarget()); }

void Monkey::DoubleTap() {
  const Vec2 pixel = SomeTarget();
  game_.Drive().Tap(pixel);
  Frames(dice_.Below(15));
  game_.Drive().Tap(pixel);
}

/// The second is chosen before the first has had its effect, and may come within the same frame.
void Monkey::TapTwoButtons() {
  const Vec2 first = SomeButton().value_or(AnyPixel());
  const Vec2 second = SomeTarget();
  Pointer::Instance().Press(first);
  Pointer::Instance().Release(first);
  Frames(dice_.Below(dice_.Among({2, 20})));
  game_.Drive().Tap(second);
}

void Monkey::Hold() {
  const Vec2 pixel = SomeTarget();
  Pointer::Instance().Press(pixel);
  if (dice_.OneIn(3)) Back();
  Frames(dice_.Below(2 * kSecond));
  Pointer::Instance().Release(pixel);
}

void Monkey::Drag() {
  const Vec2 from = SomeTarget();
  const Vec2 nearby = from + Vec2{dice_.Between(-150, 150), dice_.Between(-150, 150)};
  game_.Drive().Drag(from, dice_.OneIn(2) ? nearby : SomeTarget());
}

void Monkey::Match() {
  if (!MatchSomePair()) TapButton();
}

/// Stops at the last pair, or just short of it, so that the next moves fall into the win.
void Monkey::ClearTheBoard() {
  const size_t cardsToLeave = dice_.Among({0, 0, 0, 2});
  const int pace = dice_.Among({4, 14, 25});
  for (int misses = 0; misses < kMissesBeforeGivingUp;) {
    const std::optional<BoardReport> board = game_.Drive().Board();
    if (!board || game_.Top() != board->panel || game_.Overlay()) return;
    if (!board->targets && board->Cards().size() <= cardsToLeave) return;
    const bool tapped = MatchSomePair();
    Frames(tapped ? pace : kSecond / 2);
    const std::optional<BoardReport> after = game_.Drive().Board();
    misses = after && after->Cards().size() < board->Cards().size() ? 0 : misses + 1;
  }
  const std::optional<BoardReport> board = PlayableBoard();
  Require(!board || board->targets, "the board's pairs cannot be matched");
}

void Monkey::HeadForABoard() {
  if (dice_.OneIn(2) && game_.CanTap("PanelHome/BtnDailyChallenge")) {
    game_.Tap("PanelHome/BtnDailyChallenge");
  } else {
    TapTheWayOn(game_);
  }
}

void Monkey::Back() { game_.Back(); }

void Monkey::LeaveAndReturn() {
  game_.Drive().SetPaused(true);
  game_.Drive().GetScene().Step(dice_.Among(kAbsences).count());
  game_.Drive().SetPaused(false);
}

void Monkey::Wait() { Frames(dice_.Below(6 * kSecond)); }

void Monkey::Rest() { RequireRest(game_); }

void Monkey::Look() { RequireSoundDrawing(game_.Drive().GetScene()); }

/// Until something happens by itself, such as the time running out.
void Monkey::WalkAway() {
  RequireRunningClock(game_);
  for (int second = 0; second < kLongestAbsenceSeconds && PlayableBoard(); ++second) Frames(kSecond);
}

/// Something can be tapped before long, and enough taps lead to another screen.
void Monkey::GetSomewhere() {
  for (int second = 0; game_.Screen().buttons.empty() && !PlayableBoard() && !TakesAnyTouch(game_); ++second) {
    if (game_.Drive().QuitRequested()) return;
    Require(second < kLongestShowSeconds, "nothing can be tapped");
    Frames(kSecond);
  }
  const std::string start = Situation();
  for (int tries = 0; Situation() == start && !game_.Drive().QuitRequested(); ++tries) {
    Require(tries < kTriesToGetSomewhere, "no tap leads anywhere");
    if (dice_.OneIn(2) || !MatchSomePair()) TapButton();
    Frames(kSecond / 2);
  }
}

void Monkey::Relaunch() {
  if (!options_.damagedData) Watchdog::RequireNoComplaints(game_);
  const std::optional<Progress> progress = Progress::Read();
  const bool orderly = game_.Drive().QuitRequested() || dice_.OneIn(2);
  Note(orderly ? "  quit" : "  killed");
  const int direction = dice_.OneIn(10) ? -1 : 1;  // the device's clock may be set back
  (orderly ? game_.Quit() : game_.Kill()).Boot(direction * dice_.Among(kAbsences));
  Watch(progress);
}

}  // namespace kestrine
