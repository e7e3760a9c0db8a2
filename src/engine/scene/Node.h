#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/scene/Attribute.h"
#include "engine/scene/PointerEvent.h"

namespace kestrine {

class Painter;
class Scene;

/// How a node and everything below it treat the pointer.
enum class InputMode {
  Normal,
  Swallow,     ///< hit, but nothing reacts
  PassThrough  ///< never hit
};

/// An anchored rectangle in the scene's tree, and the base of everything on screen. A node owns its children, which
/// draw over it, the last on top.
class Node : public Object {
 public:
  Node();
  ~Node() override;

  // The tree.

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  int ChildCount() const { return int(children_.size()); }
  Node& ChildAt(int index) const { return *children_.at(index); }
  /// A snapshot, so the tree may be changed while it is walked.
  std::vector<Node*> Children() const;

  template <class T = Node>
  T& AddChild(std::string name = {}) {
    auto child = std::make_unique<T>();
    child->SetName(std::move(name));
    return static_cast<T&>(Adopt(std::move(child)));
  }
  Node& Adopt(std::unique_ptr<Node> child);
  /// Moves the node on top of another parent's children; its anchors, position and scale keep their numbers.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  /// An index out of range means the nearest end.
  void SetSiblingIndex(int index);

  /// The node stays in the tree until the end of the frame, but nothing that it or its children own runs any more.
  void Destroy();
  void DestroyChildren();
  bool IsEnding() const override;

  /// The shallowest node of that name at any depth below, active or not; "A/B" looks for B below A.
  Node* FindNode(std::string_view path) const;
  template <class T = Node>
  T* Find(std::string_view path) const {
    return dynamic_cast<T*>(FindNode(path));
  }
  /// As `Find`, for a node that the layout must have.
  template <class T = Node>
  T& Get(std::string_view path) const {
    if (T* found = Find<T>(path)) return *found;
    ThrowNoChild(path);
  }

  enum class Include { ActiveOnly, Inactive };
  /// Every `T` from this node down, depth first.
  template <class T>
  std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    for (Node* node : Subtree(include)) {
      if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
    }
    return found;
  }
  /// The nearest `T` from this node up.
  template <class T>
  T* FindAbove() {
    for (Node* node = this; node; node = node->parent_) {
      if (T* match = dynamic_cast<T*>(node)) return match;
    }
    return nullptr;
  }
  bool IsWithin(const Node& ancestor) const;

  /// An inactive node and its children are not drawn, hit or updated. What they own goes on running.
  bool Active() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // The rectangle. The anchors are two places in the parent's rectangle; the node is `SizeDelta` larger than the
  // span between them, and its pivot lies `AnchoredPosition` away from the same place in that span.

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 size);
  Vec2 Size() const;
  void SetSize(Vec2 size);
  /// Puts the edges that far inside the anchors.
  void SetInsets(Insets insets);
  /// Covers the parent.
  void Stretch(Insets insets = {});
  /// The rectangle in the node's own space, whose origin is the pivot.
  Rect LocalRect() const;

  /// The pivot's place in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position);
  Vec2 WorldPosition() const { return CanvasPosition() / kCanvasUnitsPerWorldUnit; }
  void SetWorldPosition(Vec2 position) { SetCanvasPosition(position * kCanvasUnitsPerWorldUnit); }

  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  /// Degrees anticlockwise; whole turns are kept.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);

  Transform ToParent() const { return Transform::From(LocalPosition(), rotation_, scale_); }
  Transform ToCanvas() const;
  Rect CanvasBounds() const { return ToCanvas().Bounds(LocalRect()); }

  // What holds for the node and everything below it.

  /// A factor on every alpha.
  float GroupAlpha() const { return groupAlpha_; }
  void SetGroupAlpha(float alpha);
  /// With an order of its own the node is a sub-canvas: drawn and hit above all lower orders, wherever they are in
  /// the tree, and free of its parents' clipping. Without one it has its parent's; the canvas's is 0.
  std::optional<int> SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(std::optional<int> order);
  int EffectiveSortingOrder() const;
  /// Children are drawn and hit inside the rectangle only.
  bool Clips() const { return clips_; }
  void SetClips(bool clips);
  InputMode GetInputMode() const { return inputMode_; }
  void SetInputMode(InputMode mode) { inputMode_ = mode; }

  // Hooks.

  /// Takes a layout attribute; false for one it does not know. Overrides hand those on to their base.
  virtual bool SetAttribute(const Attribute& attribute);
  /// A layout has made the node, with its attributes and children.
  virtual void OnCreate() {}
  /// Before the first frame in which a node made from a layout is active.
  virtual void OnStart() {}
  /// `SetActive`, here or above, has just made the node active in the hierarchy. It must leave the tree as it is.
  virtual void OnActivated() {}
  /// Every frame while active, after `EnableUpdates`.
  virtual void OnUpdate(float /*seconds*/) {}
  /// Sizes or children have changed somewhere. An active node hears this after its children have.
  virtual void OnLayout() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  /// The node is about to leave the tree; its children are still there.
  virtual void OnDestroy() {}

  /// Draws the node itself, in its own space.
  virtual void Draw(Painter&) {}
  /// Whether the node's rectangle catches the pointer.
  virtual bool CatchesPointer() const { return false; }
  virtual bool Handles(Gesture) const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDrop(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnScroll(const PointerEvent&) {}

 protected:
  void EnableUpdates();
  /// Something that shows has changed.
  void Redraw();
  /// Something that layout depends on has changed.
  void Relayout();

  /// Stores a value that shows, and redraws if it is new.
  template <class T>
  bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    Redraw();
    return true;
  }

 private:
  friend class Scene;

  std::vector<Node*> Subtree(Include include);
  std::unique_ptr<Node> Detach();
  Vec2 AnchorOrigin() const;
  void SetAnchor(const Attribute& attribute);
  [[noreturn]] void ThrowNoChild(std::string_view path) const;

  Scene& scene_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::string name_;
  Vec2 anchorMin_{0.5f};
  Vec2 anchorMax_{0.5f};
  Vec2 pivot_{0.5f};
  Vec2 anchoredPosition_{0};
  Vec2 sizeDelta_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  float groupAlpha_ = 1;
  std::optional<int> sortingOrder_;
  InputMode inputMode_ = InputMode::Normal;
  bool active_ = true;
  bool clips_ = false;
  bool destroyed_ = false;
  bool updates_ = false;
};

/// A field for a named part of a node's layout, found on first use: `Child<Text> TextTitle{this, "TextTitle"};`
template <class T = Node>
class Child {
 public:
  /// `path` must outlive the field, as a literal does.
  Child(const Node* parent, std::string_view path) : parent_(parent), path_(path) {}
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  T& operator*() const {
    if (!node_) node_ = &parent_->Get<T>(path_);
    return *node_;
  }
  T* operator->() const { return &**this; }
  operator T&() const { return **this; }

 private:
  const Node* parent_;
  std::string_view path_;
  mutable Ref<T> node_;
};

}  // namespace kestrine
