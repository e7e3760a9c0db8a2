#pragma once

#include "board/cards/CellGameCard.h"
#include "driver/Game.h"

namespace kestrine {

/// The cards of the tutorial's board that are not masked.
inline std::vector<CellPos> RevealedCards(Game& game) {
  std::vector<CellPos> cells;
  for (const CellGameCard* card : game.Showing("PanelTutorial")->FindAll<CellGameCard>()) {
    if (card->InPlay() && !card->ImgTutorialMask->Active()) cells.push_back(card->Cell());
  }
  return cells;
}

/// Tries the pair that the tutorial shows, that many times over, and waits for the step that follows.
inline void FollowTutorial(Game& game, int steps) {
  for (int step = 0; step < steps; ++step) {
    Player player = game.Play();
    const std::vector<CellPos> pair = RevealedCards(game);
    player.Tap(pair.at(0)).Tap(pair.at(1));
    game.Wait(1.3s);
  }
}

}  // namespace kestrine
