/*
 * Checks a screen for faults that show only on a closer look, and throws Broken when it finds one.
 * The checks of texts and drawing judge a single moment. The other two let game time pass and
 * compare before with after, so they return quietly whenever something else has changed in between
 * and the comparison would prove nothing.
 */
#include "shake/Inspections.h"

#include "engine/draw/Painter.h"
#include "engine/widgets/Text.h"
#include "shake/Watchdog.h"

namespace kestrine {
namespace {

constexpr auto kSettling = 4s;
// Slightly over two seconds, so that a clock counting in seconds has to show something else
// afterwards.
constexpr auto kTwoTicks = 2.1s;
constexpr std::string_view kPopupsThatPause[] = {"PanelPopPause", "PanelPopTheme", "PanelPopFreeItem",
                                                 "PanelLevelFail"};

class Easel : public Singleton<Easel> {
 public:
  // The list is used again by the next call, so the reference is good only until then.
  const DrawList& Paint(Scene& scene) {
    scene.UpdateLayout();
    Painter::Paint(scene, atlas_, list_);
    return list_;
  }

 private:
  // Drops the pixels, so the atlas can hand out places without a renderer.
  struct BlankTexture : Texture {
    void Write(glm::ivec2, const Bitmap&) override {}
  };

  Atlas atlas_{[](glm::ivec2) { return std::make_unique<BlankTexture>(); }, {2048, 2048}};
  DrawList list_;
};

std::optional<std::string> LevelClock(Game& game) { return game.TextOf("PanelGame/TextTimeCount"); }

}  // namespace

void RequireSoundTexts(const ScreenReport& screen) {
  for (const auto& [path, text, fits] : screen.texts) {
    if (!fits) throw Broken(fmt::format("\"{}\" does not fit {}", text, path));
    if (text.find('{') != text.npos) throw Broken(fmt::format("\"{}\" has not been filled in at {}", text, path));
  }
}

void RequireSoundDrawing(Scene& scene) {
  for (const DrawList::Vertex& vertex : Easel::Instance().Paint(scene).vertices) {
    // One infinite or undefined term spoils the whole sum, so a single test covers all four
    // numbers.
    if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.uv.x + vertex.uv.y)) {
      throw Broken("a triangle has a corner that is nowhere");
    }
  }
}

void RequireRest(Game& game) {
  const std::vector<std::string> panels = game.Panels();
  const int gems = game.Gems();
  const auto undisturbed = [&] { return game.Panels() == panels && game.Gems() == gems && !game.Overlay(); };
  if (!undisturbed()) return;
  game.Wait(kSettling);
  // The screen was still changing, so it says nothing about rest.
  if (!undisturbed()) return;

  // A gift that has been paid already is counted only as it is collected.
  const std::optional<std::string> counter = game.TextOf("BtnCoin/TextCoin");
  if (counter && *counter != std::to_string(gems) && !game.IsOpen("PanelPopGift")) {
    throw Broken(fmt::format("the counter shows {} of {} gems", *counter, gems));
  }

  if (std::ranges::find_first_of(panels, kPopupsThatPause) == panels.end()) return;
  const std::optional<BoardReport> board = game.Drive().Board();
  const std::optional<std::string> clock = LevelClock(game);
  game.Wait(kTwoTicks);
  if (!board || !undisturbed()) return;
  Require(LevelClock(game) == clock, "the clock runs beneath a popup");
  Require(game.Drive().Board().value().cells == board->cells, "the board goes on beneath a popup");
}

void RequireRunningClock(Game& game) {
  // Twice, in case the first only sends a guide away.
  for (int tap = 0; tap < 2; ++tap) {
    const std::optional<BoardReport> board = game.Drive().Board();
    // With so few cards left, a tap might end the level instead of starting its clock.
    if (!board || !TakesTaps(*board) || board->Cards().size() <= 2) return;
    game.Drive().Tap(board->At(board->Cards().front()).pixel);
    const std::optional<std::string> clock = LevelClock(game);
    game.Wait(kTwoTicks);
    // A level without a clock passes, as does one where something came up and may rightly hold the
    // clock.
    if (!clock || LevelClock(game) != clock || game.Top() != board->panel || game.Screen().blocked) return;
  }
  throw Broken("the clock stands still");
}

}  // namespace kestrine
