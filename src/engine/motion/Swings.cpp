// Punches and shakes: the tweens that swing a node about its rest and bring it back.

#include <algorithm>
#include <utility>

#include "engine/core/Scatter.h"
#include "engine/motion/TweenRunner.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace kestrine::tween {
namespace {

// What a swing moves. A rotation travels as the x of a `Vec2`, with y left at 0, so that all three
// share the same code.
enum class Swung { Position, Scale, Rotation };

/// Where a swinging node belongs. Swings that overlap share it, so that none takes another's offset for the rest.
class Rest {
 public:
  Rest(Node& node, Swung what) : node_(node), what_(what), rest_(Read()), written_(rest_) {}

  bool IsOf(const Node& node, Swung what) const { return node_.Get() == &node && what_ == what; }

  void Displace(Vec2 offset) {
    // What somebody else has set meanwhile is the new rest.
    constexpr float kRounding = 1e-3f;
    const Vec2 now = Read();
    // Each component is judged alone. With a rest of 100 and 110 written, reading 110 keeps the
    // rest at 100, while reading 130 makes 130 the rest. The new offset replaces the last one
    // instead of adding to it, so of two overlapping swings the later to write is the one seen.
    rest_ = glm::mix(rest_, now, glm::greaterThan(glm::abs(now - written_), Vec2(kRounding)));
    written_ = rest_ + offset;
    if (what_ == Swung::Position) node_->SetAnchoredPosition(written_);
    if (what_ == Swung::Scale) node_->SetScale(written_);
    if (what_ == Swung::Rotation) node_->SetRotation(written_.x);
  }

 private:
  Vec2 Read() const {
    if (what_ == Swung::Rotation) return {node_->Rotation(), 0};
    return what_ == Swung::Scale ? node_->Scale() : node_->AnchoredPosition();
  }

  Ref<Node> node_;
  Swung what_;
  Vec2 rest_;
  Vec2 written_;
};

class Rests : public Singleton<Rests> {
 public:
  std::shared_ptr<Rest> Of(Node& node, Swung what) {
    // The list holds its entries weakly, so a rest lasts as long as some swing uses it, and the
    // next swing after that reads the node afresh. Clearing out the expired ones first is what
    // makes the `lock` below certain to give a rest.
    std::erase_if(inUse_, [](const auto& rest) { return rest.expired(); });
    for (const auto& used : inUse_) {
      if (auto rest = used.lock(); rest->IsOf(node, what)) return rest;
    }
    auto rest = std::make_shared<Rest>(node, what);
    inUse_.push_back(rest);
    return rest;
  }

 private:
  std::vector<std::weak_ptr<Rest>> inUse_;
};

/// Goes from the rest through some offsets and back, each swing taking longer than the one before.
class Swings final : public Playback {
 public:
  Swings(Node& node, Swung what, std::vector<Vec2> offsets, float seconds)
      : Playback(node, std::max(seconds, 0.f)), node_(node), what_(what), offsets_(std::move(offsets)) {
    options.ease = Ease::Linear;
    // The closing offset of 0 is the swing that leads home, so callers pass only the ones before
    // it.
    offsets_.emplace_back(0);
  }

 private:
  void Show(double seconds, const Pass&) override {
    // The end of a lap lets go of the shared rest, and a further lap takes one again when it first
    // shows something.
    if (seconds >= length_) return ShowStart();
    if (!rest_) rest_ = Rests::Instance().Of(*node_, what_);
    rest_->Displace(OffsetAt(Progress(seconds)));
  }

  void ShowStart() override {
    // Emptying `rest_` first makes a second call do nothing, so a node that has been brought back
    // is not written to again.
    if (const auto rest = std::exchange(rest_, nullptr)) rest->Displace(Vec2(0));
  }

  Vec2 OffsetAt(float progress) const {
    const float count = float(offsets_.size());
    // The first swing takes one beat, the second two and so on, which makes `count * (count + 1) /
    // 2` in all. With 3 offsets there are 6 beats: a progress of 0.75 is beat 4.5, which leaves
    // 1.5 of the third swing's 3 beats, and `OutQuad` at 0.5 puts it 0.75 of the way.
    float beats = progress * count * (count + 1) / 2;
    float swingBeats = 1;
    Vec2 from(0);
    for (const Vec2 to : offsets_) {
      if (beats < swingBeats) return glm::mix(from, to, Evaluate(Ease::OutQuad, beats / swingBeats));
      beats -= swingBeats++;
      from = to;
    }
    // All beats are used up, so this is the closing 0, also for an ease that goes beyond 1.
    return from;
  }

  Ref<Node> node_;
  Swung what_;
  std::vector<Vec2> offsets_;
  std::shared_ptr<Rest> rest_;
};

/// From 1 downwards: the strength of every swing but the last, which leads home.
std::vector<float> FadingStrengths(int vibrato, float seconds) {
  // Ten a second for 0.5 seconds make 5 swings, with strengths 1, 0.8, 0.6 and 0.4 before the way
  // home. Two is the least that can go out and come back.
  const int swings = std::max(int(float(vibrato) * seconds), 2);
  std::vector<float> strengths;
  strengths.reserve(std::size_t(swings - 1));
  for (int i = 0; i < swings - 1; ++i) strengths.push_back(1 - float(i) / float(swings));
  return strengths;
}

Tween StartPunch(Node& node, Swung what, Vec2 by, float seconds, Punch punch) {
  std::vector<Vec2> offsets;
  for (const float strength : FadingStrengths(punch.vibrato, seconds)) {
    // Every other swing goes to the far side, weakened by the elasticity. A punch by 10 with an
    // elasticity of 0.5 and the strengths 1, 0.8, 0.6 and 0.4 gives 10, -4, 6 and -2. An
    // elasticity of 0 only returns to the rest in between.
    offsets.push_back(by * strength * (offsets.size() % 2 == 0 ? 1 : -punch.elasticity));
  }
  return TweenRunner::Start<Swings>(node, what, std::move(offsets), seconds);
}

}  // namespace

Tween PunchScale(Node& node, float by, float seconds, Punch punch) {
  return StartPunch(node, Swung::Scale, Vec2(by), seconds, punch);
}

Tween PunchPosition(Node& node, Vec2 by, float seconds, Punch punch) {
  return StartPunch(node, Swung::Position, by, seconds, punch);
}

Tween PunchRotation(Node& node, float byDegrees, float seconds, Punch punch) {
  return StartPunch(node, Swung::Rotation, {byDegrees, 0}, seconds, punch);
}

Tween ShakePosition(Node& node, Vec2 strength, float seconds, Shake shake) {
  Scatter& scatter = Scatter::Instance();
  std::vector<Vec2> offsets;
  float degrees = scatter.Between(0, 360);
  for (const float share : FadingStrengths(shake.vibrato, seconds)) {
    offsets.push_back(Direction(degrees) * strength * share);
    // Half a turn, give or take the randomness, sends the next swing roughly across the rest: from
    // 30 degrees with a draw of 20 it goes to 230. The draws are all made here, so further laps
    // repeat the same shake.
    degrees += 180 + scatter.Between(-shake.randomness, shake.randomness);
  }
  return TweenRunner::Start<Swings>(node, Swung::Position, std::move(offsets), seconds);
}

}  // namespace kestrine::tween
