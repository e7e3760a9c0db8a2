#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/NodePool.h"
#include "framework/core/ManagerBase.h"

namespace kestrine {

/// Plays the effects of assets/effects/: the frequent ones from pools, the others by name. Points are in world space.
class ParticleManager : public ManagerBase<ParticleManager, 51000> {
 public:
  struct OneOff {
    /// Without it, or when the effect loops, the caller destroys it.
    bool autoDsetroy = true;
    /// Seconds that it stays after its duration.
    float destoryTime = 1;
    int sortingOrder = 100;
  };

  ParticleManager();

  /// Fills the pools.
  void InitParticle();

  /// Makes the effect at the centre of the screen; the caller may move it.
  Node& PlayParticle(std::string_view effName, OneOff options);
  /// The sparkle that a matched card leaves behind.
  void CardDisappear(const Node& cell);
  /// Flies a copy of a card's `picture` to `endPoint`. The flight, callback and all, ends with `parent`.
  void ImgFly(const Node& cell, Sprite picture, Vec2 endPoint, Node& parent, Callback<> callback, float duration);
  /// Shows a star at `startpoint`, and flies it to `endPoint` after the delay.
  void AddStar(Vec2 startpoint, Vec2 endPoint, float delaySecond, float flySecond, Callback<> callback);

  /// For every emitter from `obj` down, leaving out inactive children.
  static void ChangeSortingOrder(Node& obj, int sortingOrder);

 private:
  NodePool<> _cellDisappearPool;
  NodePool<> _cellImgPool;
  NodePool<> _objStarPool;
};

}  // namespace kestrine
