/*
 * Gets a player from whatever is on screen towards the next board, one step per call. `TakeAStep`
 * plays a board that can be played and otherwise leaves the choice to `TapTheWayOn`, which taps at
 * most once. Neither reports whether anything changed, so a caller has to look at the game again
 * and repeat.
 */
#include "shake/WayOn.h"

#include "shake/Watchdog.h"

namespace kestrine {
namespace {

/// In order of liking.
constexpr std::string_view kWaysOn[] = {"Close",
                                        "BtnGameDone",
                                        "BtnClaim",
                                        "BtnPopGetReward",
                                        "BtnPopContinue",
                                        "BtnRestart",
                                        "BtnPopEnter",
                                        "PanelPopLevelPreview/BtnPopDone",
                                        "BtnPopClose",
                                        "BtnClose",
                                        "BtnCollect",
                                        "BtnOk",
                                        "BtnNextLevel",
                                        "BtnReward",
                                        "BtnGamePlay",
                                        "BtnPopHome",
                                        "BtnDay7",
                                        "BtnDay6",
                                        "BtnDay5",
                                        "BtnDay4",
                                        "BtnDay3",
                                        "BtnDay2",
                                        "BtnDay1",
                                        "PanelThemeImg/BtnNavBack",
                                        "PanelThemeAlbum/BtnNavBack"};

}  // namespace

void TapTheWayOn(Game& game) {
  const std::vector<ScreenReport::Tappable> buttons = game.Screen().buttons;
  // The list is the outer loop, so its order decides and not the screen's: with `BtnDay1` and
  // `BtnDay7` both showing, `BtnDay7` is tapped.
  for (const std::string_view way : kWaysOn) {
    for (const auto& [path, pixel] : buttons) {
      if (PathMatches(path, way)) return game.Drive().Tap(pixel);
    }
  }
  // A guide leaves one button, or none and goes at any touch.
  if (buttons.size() == 1) return game.Drive().Tap(buttons.front().pixel);
  // With no known name and any count of buttons but one, nothing is tapped unless a guide is on
  // top.
  if (game.Top() == "PanelFunGuide") game.TapOver("PanelFunGuide");
}

void TakeAStep(Game& game) {
  const std::optional<BoardReport> board = game.Drive().Board();
  const bool playable = board && TakesTaps(*board) && !board->Cards().empty();
  if (playable && game.CanTap("BtnGamePause")) return void(game.Play().PlayOut());
  TapTheWayOn(game);
  // Gives the tap half a second to take effect before the next step looks at the screen.
  game.Wait(0.5s);
}

}  // namespace kestrine
