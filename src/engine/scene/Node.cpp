/*
 * Keeps the tree and works out each node's rectangle and place from it. Parents own their
 * children, while the links upwards are plain pointers that `Adopt`, `Detach` and
 * `SetSiblingIndex` keep in step. Sizes and transforms are not stored but worked out through the
 * parents at each call. Changes raise the scene's flags for drawing and layout, and `Destroy` only
 * marks and queues; the scene acts on these later in its frame.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/FatalError.h"
#include "engine/scene/Scene.h"

namespace kestrine {

Node::Node() : scene_(Scene::Current()) { ++scene_.nodeCount_; }

Node::~Node() { --scene_.nodeCount_; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.push_back(child.get());
  return children;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  Relayout();
  return *children_.emplace_back(std::move(child));
}

// The node must have a parent. Its pointer is moved out before the erase, which would otherwise
// delete the node. The caller then owns the whole subtree, and dropping the result deletes it.
std::unique_ptr<Node> Node::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  Relayout();
  return self;
}

void Node::SetParent(Node& parent) {
  // Checked before `Detach`, since a node put below itself would own itself, cut off from the
  // canvas.
  if (parent.IsWithin(*this)) throw std::logic_error(name_ + " cannot be moved below itself");
  parent.Adopt(Detach());
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return int(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *parent_;
  std::unique_ptr<Node> self = Detach();
  // The count no longer includes the node, so among three children an index of 5 becomes 2, the
  // end.
  parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
  parent_ = &parent;
}

void Node::Destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  scene_.destroyed_.emplace_back(this);
  Relayout();
}

void Node::DestroyChildren() {
  for (const auto& child : children_) child->Destroy();
}

bool Node::IsEnding() const {
  // A marked node stays queued until it has been removed, so an empty queue spares the walk up.
  if (scene_.destroyed_.empty()) return false;
  for (const Node* node = this; node; node = node->parent_) {
    if (node->destroyed_) return true;
  }
  return false;
}

// Searches breadth first and commits to the first match: for "A/B" the shallowest A is searched
// for B, and if that fails no other A is tried.
Node* Node::FindNode(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<const Node*> queue{this};
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->destroyed_) continue;
      if (child->name_ == name) return slash == path.npos ? child.get() : child->FindNode(path.substr(slash + 1));
      if (!child->children_.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Node::ThrowNoChild(std::string_view path) const {
  throw FatalError(fmt::format("the layout of {} has no {} of the kind its class needs", name_, path));
}

std::vector<Node*> Node::Subtree(Include include) {
  std::vector<Node*> nodes;
  std::vector<Node*> pending{this};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    nodes.push_back(node);
    // Pushed last to first, so that the first child is popped next: of children a and b, a and all
    // below it come before b.
    for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child) {
      if (include == Include::Inactive || (*child)->active_) pending.push_back(child->get());
    }
  }
  return nodes;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

bool Node::ActiveInHierarchy() const { return active_ && (!parent_ || parent_->ActiveInHierarchy()); }

void Node::SetActive(bool active) {
  if (!Change(active_, active)) return;
  Relayout();
  // Below an inactive parent nobody is told yet; activating that parent later reaches this node
  // through its own `Subtree`.
  if (!ActiveInHierarchy()) return;
  for (Node* node : Subtree(Include::ActiveOnly)) node->OnActivated();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  if (Change(anchorMin_, min)) Relayout();
  if (Change(anchorMax_, max)) Relayout();
}

void Node::SetPivot(Vec2 pivot) {
  if (Change(pivot_, pivot)) Relayout();
}

// Needs no `Relayout`, as no size depends on a position.
void Node::SetAnchoredPosition(Vec2 position) { Change(anchoredPosition_, position); }

void Node::SetSizeDelta(Vec2 size) {
  if (Change(sizeDelta_, size)) Relayout();
}

// In a parent of 1000 x 500, anchors (0, 0) and (1, 0.5) with a size delta of (-20, 10) give 980 x
// 260. Equal anchors span nothing, so the parents need not be asked.
Vec2 Node::Size() const {
  if (!parent_ || anchorMin_ == anchorMax_) return sizeDelta_;
  return parent_->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void Node::SetSize(Vec2 size) { SetSizeDelta(parent_ ? size - parent_->Size() * (anchorMax_ - anchorMin_) : size); }

// With 10 on the left, 30 on the right and a central pivot, the width delta is -40 and the
// position 10 - 20 = -10. A parent 100 wide then has the node from 10 to 70.
void Node::SetInsets(Insets insets) {
  const Vec2 low(insets.left, insets.bottom);
  const Vec2 high(-insets.right, -insets.top);
  SetSizeDelta(high - low);
  SetAnchoredPosition(low + (high - low) * pivot_);
}

void Node::Stretch(Insets insets) {
  SetAnchors(Vec2(0), Vec2(1));
  SetInsets(insets);
}

Rect Node::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot_ * size, (1.f - pivot_) * size};
}

// Measured from the parent's pivot: with that at 0.5 and both anchors at 1, a parent 1000 wide
// gives 500.
Vec2 Node::AnchorOrigin() const {
  if (!parent_) return Vec2(0);
  const Vec2 place = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
  return place == Vec2(0) ? place : place * parent_->Size();
}

Vec2 Node::LocalPosition() const { return AnchorOrigin() + anchoredPosition_; }

void Node::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorOrigin()); }

void Node::SetCanvasPosition(Vec2 position) {
  SetLocalPosition(parent_ ? parent_->ToCanvas().Inverse() * position : position);
}

void Node::SetScale(Vec2 scale) { Change(scale_, scale); }

void Node::SetRotation(float degrees) { Change(rotation_, degrees); }

Transform Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

void Node::SetGroupAlpha(float alpha) { Change(groupAlpha_, alpha); }

void Node::SetSortingOrder(std::optional<int> order) { Change(sortingOrder_, order); }

int Node::EffectiveSortingOrder() const {
  if (sortingOrder_) return *sortingOrder_;
  return parent_ ? parent_->EffectiveSortingOrder() : 0;
}

void Node::SetClips(bool clips) { Change(clips_, clips); }

void Node::EnableUpdates() {
  // Registers once, or the node would be updated twice a frame.
  if (!std::exchange(updates_, true)) scene_.updated_.emplace_back(this);
}

void Node::Redraw() { scene_.needsDraw_ = true; }

void Node::Relayout() { scene_.needsDraw_ = scene_.needsLayout_ = true; }

}  // namespace kestrine
