#pragma once

#include <filesystem>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Manager.h"
#include "engine/scene/Node.h"

namespace kestrine {

/// What a run is given from outside.
struct SceneOptions {
  std::filesystem::path dataFolder;
  glm::ivec2 screenSize{1080, 1920};
  std::uint64_t seed = 0;
  /// Starts a calendar that moves with the frames instead of the device's.
  std::optional<DateTime> now;
  /// The system language, such as "de_DE" or "zh_TW".
  std::string locale = "en";
  std::string appVersion;
  Log::Sink logSink;
};

/// Why the application is paused; it runs when there is no reason left.
enum class PauseReason {
  Background,  ///< the player has left; nothing runs
  Overlay      ///< a full-screen overlay covers the game; it alone runs and takes input
};

/// One run of the game: the node tree, the managers and the frame that drives them. One scene exists at a time.
class Scene {
 public:
  explicit Scene(SceneOptions options);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  static Scene& Current();

  const SceneOptions& Options() const { return options_; }
  Log& GetLog() { return log_; }

  /// The root of the tree, covering the screen, with its origin at the centre.
  Node& Canvas() { return *canvas_; }
  /// Where what stands for the outside world is drawn: above the whole game and its input blocker.
  Node& Overlays() { return *overlays_; }
  static constexpr int kOverlayOrder = 30000;
  int NodeCount() const { return nodeCount_; }

  glm::ivec2 ScreenSize() const { return options_.screenSize; }
  void SetScreenSize(glm::ivec2 pixels);
  /// The canvas has the reference width when `match` is 0 and the reference height when it is 1. It is never
  /// smaller than the reference either way, so nothing laid out for it is cut off.
  void SetCanvasScaler(Vec2 reference, float match);
  Vec2 ReferenceResolution() const { return reference_; }
  float MatchWidthOrHeight() const { return match_; }
  float PixelsPerCanvasUnit() const;
  /// Screen pixels count from the top left.
  Vec2 ScreenToCanvas(Vec2 pixel) const;
  Vec2 CanvasToScreen(Vec2 point) const;

  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  /// Runs a frame that comes `seconds` after the last.
  void Step(double seconds);
  /// Has `OnStart` called before the first frame in which the node is active.
  void QueueStart(Node& node) { unstarted_.emplace_back(node); }
  /// Brings the layout up to date now; every frame ends with it.
  void UpdateLayout();
  /// Whether anything that shows has changed since the last call.
  bool TakeNeedsDraw() { return std::exchange(needsDraw_, false); }

  void PressBackKey();
  void SetPaused(PauseReason reason, bool paused);
  bool Paused() const { return inBackground_ || overlaid_; }
  bool InBackground() const { return inBackground_; }

  /// Asks whoever runs the frames to call `Quit`.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// Tells the nodes and managers that the application ends, and saves what they wrote.
  void Quit();

 private:
  friend class Node;
  friend Manager* managers::Find(std::type_index);
  friend Manager& managers::Add(std::type_index, std::unique_ptr<Manager>);

  void FitCanvas();
  void StartNodes();
  void UpdateNodes();
  void RemoveDestroyed();
  void LayOut(Node& node);
  void RunPhase(Phase phase);
  void ForEachManager(const std::function<void(Manager&)>& visit);
  void ForEachNode(const std::function<void(Node&)>& visit);

  SceneOptions options_;
  Log log_;
  std::vector<std::unique_ptr<Manager>> managers_;
  std::unordered_map<std::type_index, Manager*> managersByType_;
  std::unique_ptr<Node> canvas_;
  Ref<Node> overlays_;
  std::vector<Ref<Node>> unstarted_;
  std::vector<Ref<Node>> updated_;
  std::vector<Ref<Node>> destroyed_;
  Vec2 reference_{1080, 1920};
  float match_ = 1;
  int nodeCount_ = 0;
  int targetFrameRate_ = 60;
  bool needsDraw_ = true;
  bool needsLayout_ = true;
  bool inBackground_ = false;
  bool overlaid_ = false;
  bool quitRequested_ = false;
  bool hasQuit_ = false;
};

}  // namespace kestrine
