#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace kestrine {

/// What a player could see and tap right now.
struct ScreenReport {
  struct Tappable {
    std::string path;
    Vec2 pixel{0};
  };
  struct Lettering {
    std::string path;
    std::string text;
    bool fits = true;
  };

  /// Bottom to top.
  std::vector<std::string> panels;
  bool blocked = false;
  /// The provider's sheet that covers the game.
  std::optional<std::string> overlay;
  /// The buttons, toggles and links that a tap would reach, and that would react; bottom to top.
  std::vector<Tappable> buttons;
  std::vector<Lettering> texts;
};

ScreenReport ReportScreen(Scene& scene);
/// The parts of the report that cost next to nothing.
std::vector<std::string> OpenPanels();
std::optional<std::string> OpenOverlay(Scene& scene);

/// The names from the node's panel down to it, joined by '/'.
std::string PathOf(const Node& node);
/// Whether `path` ends in the last name of `pattern`, and has its other names before that, in order.
bool PathMatches(std::string_view path, std::string_view pattern);

}  // namespace kestrine
