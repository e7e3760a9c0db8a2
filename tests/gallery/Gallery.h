#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver/Game.h"

namespace kestrine {

/// One look of one screen, and how a player gets there.
struct Exhibit {
  /// Letters and digits only.
  std::string name;
  /// The gallery chooses the language and the screen's size.
  GameSetup setup;
  /// Plays from the home screen until the look stands still.
  std::function<void(Game&)> reach;
};

/// Adds exhibits as the program starts: `const Gallery kShop({{"Shop", {.level = 5}, [](Game& game) { ... }}});`
class Gallery {
 public:
  explicit Gallery(std::initializer_list<Exhibit> exhibits);
};

}  // namespace kestrine
