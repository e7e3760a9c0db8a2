/*
 * Runs the game frame by frame over one node tree and a list of managers. `Step` drives managers
 * by phase and nodes by hooks, then removes destroyed nodes and settles the layout. Nodes wait in
 * queues to be started, updated or removed, and hooks may add to these while they are walked,
 * hence the loops by index and the swapped-out lists. The scene makes itself current before it
 * builds the canvas, because a node looks it up when it is made.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace kestrine {
namespace {

Scene* current = nullptr;

// A layout group's size can depend on its children's and theirs on its own; this many passes settle that.
constexpr int kMostLayoutPasses = 4;

}  // namespace

Manager* managers::Find(std::type_index type) {
  const auto& byType = Scene::Current().managersByType_;
  const auto found = byType.find(type);
  return found == byType.end() ? nullptr : found->second;
}

Manager& managers::Add(std::type_index type, std::unique_ptr<Manager> manager) {
  Scene& scene = Scene::Current();
  // Registered by type first, so a duplicate throws before it joins the list that gets frames.
  if (!scene.managersByType_.emplace(type, manager.get()).second) {
    throw std::logic_error(fmt::format("{} was provided twice", type.name()));
  }
  return *scene.managers_.emplace_back(std::move(manager));
}

void managers::ThrowMissing(std::type_index type) {
  throw std::logic_error(fmt::format("{} has not been provided", type.name()));
}

Scene::Scene(SceneOptions options) : options_(std::move(options)), log_(options_.logSink) {
  if (current) throw std::logic_error("a scene is running already");
  current = this;
  Clock::Provide(options_.now);
  Random::Provide(options_.seed);
  canvas_ = std::make_unique<Node>();
  canvas_->SetName("Canvas");
  overlays_ = canvas_->AddChild("Overlays");
  overlays_->Stretch();
  overlays_->SetSortingOrder(kOverlayOrder);
  FitCanvas();
}

Scene::~Scene() {
  // Shutdown is announced while nodes and managers all still exist; the nodes go next, before the
  // managers.
  ForEachManager([](Manager& manager) { manager.OnShutDown(); });
  canvas_.reset();
  // Newest first: a manager may rely on those that it used while it was being made.
  while (!managers_.empty()) {
    const std::unique_ptr<Manager> last = std::move(managers_.back());
    managers_.pop_back();
    std::erase_if(managersByType_, [&](const auto& entry) { return entry.second == last.get(); });
  }
  current = nullptr;
}

Scene& Scene::Current() {
  if (!current) throw std::logic_error("no scene is running");
  return *current;
}

void Scene::SetScreenSize(glm::ivec2 pixels) {
  options_.screenSize = glm::max(pixels, 1);
  FitCanvas();
}

void Scene::SetCanvasScaler(Vec2 reference, float match) {
  reference_ = reference;
  match_ = match;
  FitCanvas();
}

float Scene::PixelsPerCanvasUnit() const {
  const Vec2 ratio = Vec2(options_.screenSize) / reference_;
  const float matched = std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
  // Capped by the smaller ratio, so that the canvas covers the reference both ways: 1080 x 2400
  // pixels for 1080 x 1920 give ratios 1 and 1.25, hence 1 and a canvas of 1080 x 2400.
  return std::min({matched, ratio.x, ratio.y});
}

void Scene::FitCanvas() {
  canvas_->SetSizeDelta(Vec2(options_.screenSize) / PixelsPerCanvasUnit());
  // Doubling both screen sides leaves the canvas size as it was, so the setter alone would not ask
  // for a redraw.
  needsDraw_ = true;
}

Vec2 Scene::ScreenToCanvas(Vec2 pixel) const {
  // Moves the origin to the centre and turns y upwards: at one pixel per unit on 1080 x 1920,
  // pixel (0, 0) becomes (-540, 960).
  return (pixel - Vec2(options_.screenSize) * 0.5f) * Vec2(1, -1) / PixelsPerCanvasUnit();
}

Vec2 Scene::CanvasToScreen(Vec2 point) const {
  return point * PixelsPerCanvasUnit() * Vec2(1, -1) + Vec2(options_.screenSize) * 0.5f;
}

void Scene::Step(double seconds) {
  Clock::Instance().Tick(seconds, Paused());
  // The clock has ticked even so. An overlay, by contrast, skips only the block below.
  if (inBackground_) return;
  RunPhase(Phase::Outside);
  if (!Paused()) {
    RunPhase(Phase::Dispatch);
    StartNodes();
    UpdateNodes();
    for (const Phase phase : {Phase::Update, Phase::Timers, Phase::Tweens}) RunPhase(phase);
    StartNodes();  // those made during this frame, so that none is drawn unstarted
    UpdateLayout();
    RunPhase(Phase::EndOfFrame);
    StartNodes();
  }
  RemoveDestroyed();
  UpdateLayout();
  RunPhase(Phase::Flush);
}

void Scene::StartNodes() {
  const auto waits = [](const Ref<Node>& node) { return node && !node->IsEnding() && !node->ActiveInHierarchy(); };
  if (std::ranges::all_of(unstarted_, waits)) return;
  // The list is swapped out because `OnStart` may queue more nodes; those wait for the next call.
  for (const Ref<Node>& node : std::exchange(unstarted_, {})) {
    if (!node || node->IsEnding()) continue;
    if (node->ActiveInHierarchy()) {
      node->OnStart();
    } else {
      unstarted_.push_back(node);
    }
  }
}

void Scene::UpdateNodes() {
  std::erase_if(updated_, [](const Ref<Node>& node) { return !node; });
  const float seconds = Clock::DeltaTime();
  // The count is fixed first, so a node that enables updates during this pass begins next frame.
  for (size_t i = 0, count = updated_.size(); i < count; ++i) {
    Node& node = *updated_[i];
    if (node.ActiveInHierarchy() && !node.IsEnding()) node.OnUpdate(seconds);
  }
}

void Scene::RemoveDestroyed() {
  for (size_t i = 0; i < destroyed_.size(); ++i) {  // a node's last words may destroy more
    Node* node = destroyed_[i].Get();
    // Already gone with an ancestor that was queued before it.
    if (!node) continue;
    for (Node* leaving : node->Subtree(Node::Include::Inactive)) leaving->OnDestroy();
    // The returned owner is dropped here, which deletes the node and all below it.
    node->Detach();
  }
  destroyed_.clear();
}

void Scene::UpdateLayout() {
  // The flag is cleared before each pass, so an `OnLayout` that changes sizes earns another. After
  // the last pass it stays raised for the next call.
  for (int pass = 0; pass < kMostLayoutPasses && std::exchange(needsLayout_, false); ++pass) LayOut(*canvas_);
}

void Scene::LayOut(Node& node) {
  for (size_t i = 0; i < node.children_.size(); ++i) {
    if (node.children_[i]->active_) LayOut(*node.children_[i]);
  }
  node.OnLayout();
}

void Scene::RunPhase(Phase phase) {
  for (size_t i = 0; i < managers_.size(); ++i) managers_[i]->OnFrame(phase);
}

void Scene::ForEachManager(const std::function<void(Manager&)>& visit) {
  for (size_t i = 0; i < managers_.size(); ++i) visit(*managers_[i]);  // a visit may add managers
}

void Scene::ForEachNode(const std::function<void(Node&)>& visit) {
  for (Node* node : canvas_->Subtree(Node::Include::Inactive)) {
    if (!node->IsEnding()) visit(*node);
  }
}

void Scene::PressBackKey() {
  if (!Paused()) ForEachManager([](Manager& manager) { manager.OnBackKey(); });
}

void Scene::SetPaused(PauseReason reason, bool paused) {
  const bool wasPaused = Paused();
  (reason == PauseReason::Background ? inBackground_ : overlaid_) = paused;
  // Only the combined state counts: going to the background under an overlay tells nobody again.
  if (Paused() == wasPaused) return;
  ForEachNode([paused](Node& node) { node.OnApplicationPause(paused); });
  ForEachManager([paused](Manager& manager) { manager.OnApplicationPause(paused); });
  // Saved here because `Step` returns before its own flush while in the background.
  RunPhase(Phase::Flush);
}

void Scene::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  ForEachNode([](Node& node) { node.OnApplicationQuit(); });
  ForEachManager([](Manager& manager) { manager.OnApplicationQuit(); });
  RunPhase(Phase::Flush);
}

}  // namespace kestrine
