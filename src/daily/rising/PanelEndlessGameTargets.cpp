// The pictures that a day asks for.

#include <algorithm>

#include "daily/rising/PanelEndlessGame.h"
#include "engine/layout/Layouts.h"
#include "framework/effects/ParticleManager.h"
#include "framework/themes/ThemeManager.h"

namespace kestrine {
namespace {

constexpr float kFlightSeconds = 1;

}  // namespace

void PanelEndlessGame::InitTarget() {
  // The cells and the list are emptied together, since each entry refers to one of these cells.
  LayoutTarget->DestroyChildren();
  _targetDataList.clear();
  const EndlessLevelData& level = _endlessGameManager.PlayingLevelData();
  for (const auto& [imgId, cards] : level.targetDic) {
    auto& cell = Layouts::Instantiate<CellTarget>("celltarget", *LayoutTarget);
    cell.SetName(fmt::format("{}_{}", imgId, cards));
    cell.InitCell(ThemeManager::GetCardImg(level.themeId, imgId), cards);
    _targetDataList.push_back({.cellTarget = cell, .imgId = imgId, .targetCount = cards});
  }
}

// Counts a cleared card at once, but shows the new number only when its picture lands a second
// later. If two cards of a target of 10 are cleared before the first lands, both landings show 8,
// because the count is read on arrival.
void PanelEndlessGame::GetTarget(const GEventGetTarget& message) {
  const CellGameCard& card = *message.cell;
  const auto target = std::ranges::find(_targetDataList, card.ImgId(), &TargetData::imgId);
  // Pictures that aren't asked for, and cards beyond the number needed, change nothing.
  if (target == _targetDataList.end() || target->Finished()) return;

  const auto onArrival = [this, index = target - _targetDataList.begin()] {
    const TargetData& reached = _targetDataList[index];
    reached.cellTarget->TargetAniShow();
    reached.cellTarget->ShowRemaining(reached.Left());
  };
  ParticleManager::Instance().ImgFly(card, card.ImgCardIcon->GetSprite(), target->cellTarget->ImgIcon->WorldPosition(),
                                     ImgBirthLine, {attempt_, onArrival}, kFlightSeconds);
  ++target->count;
  // If the day has just been lost, LevelComplete ignores this call, but the count stays for
  // ContinueGame to find.
  if (TargetsFinished()) LevelComplete();
}

bool PanelEndlessGame::TargetsFinished() const {
  // all_of is true for an empty list, so without the first check a board with no targets would
  // count as won.
  return !_targetDataList.empty() && std::ranges::all_of(_targetDataList, &TargetData::Finished);
}

std::optional<std::vector<BoardScreen::Target>> PanelEndlessGame::Targets() const {
  std::vector<Target> targets;
  targets.reserve(_targetDataList.size());
  for (const TargetData& target : _targetDataList) targets.push_back({target.imgId, target.Left()});
  return targets;
}

}  // namespace kestrine
