/*
 * Turns the scene into what a player could see and tap. ReportScreen brings the layout up to date,
 * takes the draw order once and walks it from bottom to top, so its lists come out in that order.
 * The same draw order answers the hit tests: a button or link is listed only with a pixel at which
 * a click would reach it. PathOf names the nodes in the report, and PathMatches compares such a
 * path with a shorter pattern.
 */
#include "driver/ScreenReport.h"

#include <algorithm>

#include "engine/input/Pointer.h"
#include "engine/scene/DrawOrder.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/panels/UIManager.h"

namespace kestrine {
namespace {

constexpr std::string_view kOverlays[] = {"interstitial", "rewarded", "sign-in"};

/// Where in a button to try a tap: its middle, and then around it, since a popup may cover the middle of a backdrop.
constexpr Vec2 kTapPlaces[] = {{0.5f, 0.5f},  {0.5f, 0.85f}, {0.5f, 0.15f}, {0.15f, 0.5f}, {0.85f, 0.5f},
                               {0.5f, 0.97f}, {0.03f, 0.5f}, {0.97f, 0.5f}, {0.5f, 0.03f}};

// For a rotated node this is the box around it, so a point inside may still miss the node; the hit
// test in WhereToTap settles that.
Rect VisiblePart(const PlacedNode& placed, Scene& scene) {
  const Rect onScreen = placed.toCanvas.Bounds(placed.node->LocalRect()).Intersection(scene.Canvas().LocalRect());
  return placed.clip ? onScreen.Intersection(*placed.clip) : onScreen;
}

std::optional<Vec2> WhereToTap(const PlacedNode& button, const std::vector<PlacedNode>& all, Scene& scene) {
  const Rect visible = VisiblePart(button, scene);
  if (visible.Empty()) return std::nullopt;
  for (const Vec2 place : kTapPlaces) {
    // Rounded before the test, so that the pixel tested is the very one reported. The places are
    // shares of the visible part: if that runs from x = 200 to 300, the share 0.15 gives 215.
    const Vec2 pixel = glm::round(scene.CanvasToScreen(visible.min + visible.Size() * place));
    if (Pointer::HandlerAmong(all, pixel, Gesture::Click) == button.node) return pixel;
  }
  return std::nullopt;
}

void ReportText(Text& text, const std::vector<PlacedNode>& all, Scene& scene, ScreenReport& report) {
  if (text.GetText().empty()) return;
  report.texts.push_back({PathOf(text), text.PlainText(), text.Fits()});
  for (const auto& [id, point] : text.Links()) {
    const Vec2 pixel = glm::round(scene.CanvasToScreen(point));
    // The click must land on the text itself; a link under another node that takes clicks is left
    // out.
    if (Pointer::HandlerAmong(all, pixel, Gesture::Click) == &text) {
      report.buttons.push_back({PathOf(text) + "/" + id, pixel});
    }
  }
}

}  // namespace

std::vector<std::string> OpenPanels() {
  std::vector<std::string> names;
  if (const UIManager* ui = UIManager::Find()) {
    for (const UIPanel* panel : ui->Panels()) names.push_back(panel->Name());
  }
  return names;
}

std::optional<std::string> OpenOverlay(Scene& scene) {
  for (const Node* sheet : scene.Overlays().Children()) {
    // A sheet that is already closing no longer counts as covering the game.
    if (sheet->Active() && !sheet->IsEnding() && std::ranges::count(kOverlays, sheet->Name())) return sheet->Name();
  }
  return std::nullopt;
}

ScreenReport ReportScreen(Scene& scene) {
  // Must come first, since the placements and tap pixels below are worked out from the layout.
  scene.UpdateLayout();
  const UIManager* ui = UIManager::Find();
  ScreenReport report{.panels = OpenPanels(), .blocked = ui && !ui->GetPointEnable(), .overlay = OpenOverlay(scene)};

  const std::vector<PlacedNode> all = DrawOrder(scene.Canvas());
  for (const PlacedNode& placed : all) {
    if (const auto* button = dynamic_cast<const Button*>(placed.node); button && button->WouldReact()) {
      if (const auto pixel = WhereToTap(placed, all, scene)) report.buttons.push_back({PathOf(*button), *pixel});
    } else if (auto* text = dynamic_cast<Text*>(placed.node)) {
      // The node's own alpha is multiplied by what it inherits, so text inside a fully faded group
      // is left out.
      if (placed.alpha * text->Alpha() > 0 && !VisiblePart(placed, scene).Empty())
        ReportText(*text, all, scene, report);
    }
  }
  return report;
}

std::string PathOf(const Node& node) {
  const UIManager* ui = UIManager::Find();
  const Node* overlays = &Scene::Current().Overlays();
  std::string path;
  // The topmost node has no parent and is never named; the node that holds the overlays is left
  // out as well.
  for (const Node* step = &node; step->Parent() && step != overlays; step = step->Parent()) {
    if (ui && step->Parent() == &ui->RootCanvas()) break;  // a layer's container
    // Nodes without a name are skipped, so they leave no empty step in the path.
    if (!step->Name().empty()) path = path.empty() ? step->Name() : step->Name() + "/" + path;
  }
  return path;
}

bool PathMatches(std::string_view path, std::string_view pattern) {
  const auto takeLast = [](std::string_view& names) {
    const size_t slash = names.rfind('/');
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which takes the whole string.
    const std::string_view last = names.substr(slash + 1);
    names = slash == names.npos ? std::string_view() : names.substr(0, slash);
    return last;
  };
  if (takeLast(path) != takeLast(pattern)) return false;
  while (!pattern.empty()) {
    const std::string_view wanted = takeLast(pattern);
    // Skips names that the pattern leaves out. "A/B/C" matches "A/C" by passing over B, but not
    // "B/A/C", since nothing is left of the path once A is found. Taking the nearest match is
    // enough, as it leaves the most names for the rest.
    do {
      if (path.empty()) return false;
    } while (takeLast(path) != wanted);
  }
  return true;
}

}  // namespace kestrine
