/*
 * Registers the screens that follow a win or a loss. Each helper returns a function that plays to
 * the outcome and then stops at a chosen moment, so one win gives two looks: counting at 1.3 s and
 * the reward at 6.7 s.
 */
#include "gallery/Gallery.h"
#include "support/Outcomes.h"

namespace kestrine {
namespace {

auto Won(int awardLevel, Game::Duration after) {
  return [=](Game& game) { WinWithAward(game, awardLevel).Wait(after); };
}

auto OfferedRevive(GEnum_Fail cause) {
  return [=](Game& game) { LoseBy(game, cause).Wait(2.2s); };
}

auto Failed(GEnum_Fail cause) {
  return [=](Game& game) { LoseBy(game, cause).WaitForPanel("PanelLevelFail").Wait(1.5s); };
}

const Gallery kOutcomes({
    {"LevelCompleteCounting", {.level = 20}, Won(2, 1.3s)},
    {"LevelCompleteReward", {.level = 20}, Won(2, 6.7s)},
    {"LevelCompletePlain", {.level = 20}, Won(0, 5s)},
    {"LevelCompleteFirst", {.level = 1}, Won(1, 5s)},
    {"ReviveByVideo", {.level = 5}, OfferedRevive(GEnum_Fail::TimeOut)},
    {"ReviveByGems", {.level = 5, .ads = false}, OfferedRevive(GEnum_Fail::Bomb)},
    {"LevelFailTime", {.level = 5}, Failed(GEnum_Fail::TimeOut)},
    {"LevelFailBomb", {.level = 5, .ads = false}, Failed(GEnum_Fail::Bomb)},
    {"LevelFailDeadLine", {.level = 5}, Failed(GEnum_Fail::Dead)},
});

}  // namespace
}  // namespace kestrine
