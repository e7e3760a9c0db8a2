/*
 * Pooled effects borrow an inactive node, place and show it, and run a timer or tween whose end
 * hands the node back through `PutBack`. One-off effects skip the pools: they are instantiated by
 * name and destroyed after their duration, or left to the caller. The pools are members, so the
 * callbacks that return a node capture `this`.
 */
#include "framework/effects/ParticleManager.h"

#include "engine/layout/Layouts.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Particles.h"

namespace kestrine {
namespace {

constexpr int kFirstVanishEffects = 4;
constexpr int kFirstPictures = 2;
constexpr int kFirstStars = 2;

constexpr int kVanishOrder = 403;
constexpr float kVanishSeconds = 1.1f;
constexpr float kPictureHolderScale = 3;
constexpr float kPictureEndScale = 1.5f;

NodePool<> PoolOf(std::string_view layout) {
  // The lambda runs whenever the pool needs a new node, so the canvas is the one current at that
  // time. The node starts inactive, which keeps a filled pool off the screen.
  return NodePool<>([layout]() -> Node& {
    Node& node = Layouts::Instantiate(layout, Scene::Current().Canvas());
    node.SetActive(false);
    return node;
  });
}

void PutBack(Node& node, NodePool<>& pool) {
  node.SetActive(false);
  // Moves the node off the borrowed parent, so that a waiting node does not go when that parent is
  // destroyed.
  node.SetParent(Scene::Current().Canvas());
  pool.Recycle(node);
}

void ShowAt(Node& node, Vec2 worldPosition, float scale) {
  node.SetWorldPosition(worldPosition);
  node.SetScale(scale);
  node.SetActive(true);
}

}  // namespace

ParticleManager::ParticleManager()
    : _cellDisappearPool(PoolOf("efx_carddisappear")),
      _cellImgPool(PoolOf("objcoin")),
      _objStarPool(PoolOf("efx_star")) {}

void ParticleManager::InitParticle() {
  _cellDisappearPool.Fill(kFirstVanishEffects);
  _cellImgPool.Fill(kFirstPictures);
  _objStarPool.Fill(kFirstStars);
}

Node& ParticleManager::PlayParticle(std::string_view effName, OneOff options) {
  Node& effect = Layouts::Instantiate(effName, Scene::Current().Canvas());
  ChangeSortingOrder(effect, options.sortingOrder);
  // The first emitter found stands for the whole effect: its looping and duration alone decide
  // when the effect ends.
  const Particles& first = *effect.FindAll<Particles>().at(0);
  if (options.autoDsetroy && !first.Looping()) {
    // With a duration of 2 and the default `destoryTime` of 1, the effect goes after 3 seconds.
    Delay(effect, first.Duration() + options.destoryTime, [&effect] { effect.Destroy(); });
  }
  return effect;
}

// A pooled node owns its own timers: when it goes with a borrowed parent they go too, and the pool makes another.

void ParticleManager::CardDisappear(const Node& cell) {
  Node& effect = _cellDisappearPool.Allocate();
  effect.SetParent(*cell.Parent());
  ShowAt(effect, cell.WorldPosition(), cell.Size().x);
  ChangeSortingOrder(effect, kVanishOrder);
  Delay(effect, kVanishSeconds, [this, &effect] { PutBack(effect, _cellDisappearPool); });
}

void ParticleManager::ImgFly(const Node& cell, Sprite picture, Vec2 endPoint, Node& parent, Callback<> callback,
                             float duration) {
  Node& holder = _cellImgPool.Allocate();
  holder.SetParent(parent);
  ShowAt(holder, cell.WorldPosition(), kPictureHolderScale);
  Image& image = holder.Get<Image>("Image");
  // The last flight left the image moved aside and scaled to `kPictureEndScale`, so a reused
  // holder has to be reset here.
  image.SetLocalPosition(Vec2(0));
  image.SetScale(1);
  image.SetSprite(picture);

  // The holder carries the vertical movement and the image inside it the horizontal one, each with
  // its own easing, so the path bends. The scales multiply: the picture grows from 3 to 3 * 1.5 =
  // 4.5.
  Sequence(holder)
      .Append(tween::MoveY(holder, endPoint.y, duration).SetEase(Ease::InQuad))
      .Join(tween::MoveX(image, endPoint.x, duration).SetEase(Ease::InOutBack))
      .Join(tween::Scale(image, kPictureEndScale, duration))
      .OnComplete(this, [this, &holder, callback] {
        // The holder is back in the pool before the callback runs, so a flight started by the
        // callback can use it again.
        PutBack(holder, _cellImgPool);
        callback();
      });
}

// The star waits in place without spinning. With a delay of 0.2 and a flight of 0.5, `callback`
// runs after 0.7 seconds.
void ParticleManager::AddStar(Vec2 startpoint, Vec2 endPoint, float delaySecond, float flySecond, Callback<> callback) {
  Node& star = _objStarPool.Allocate();
  ShowAt(star, startpoint, 1);
  star.Get<Particles>("Body").SetSpinning(false);
  Delay(star, delaySecond, [=, this, &star] {
    star.Get<Particles>("Body").SetSpinning(true);
    tween::Move(star, endPoint, flySecond).OnComplete(this, [this, &star, callback] {
      PutBack(star, _objStarPool);
      callback();
    });
  });
}

void ParticleManager::ChangeSortingOrder(Node& obj, int sortingOrder) {
  for (Particles* emitter : obj.FindAll<Particles>()) emitter->SetSortingOrder(sortingOrder);
}

}  // namespace kestrine
