/*
 * Builds the tweens for nodes, graphics, images and plain values. Each maker pairs a getter and a
 * setter with a plan and starts a Travel in the runner. Once the start value is read, the plan
 * turns it into a course, a function from progress to value, and the setter receives what the
 * course gives at each moment shown. The functions by id and target at the end select handles from
 * the runner and act on those.
 */
#include "engine/motion/Tweens.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/motion/TweenRunner.h"
#include "engine/widgets/Image.h"

namespace kestrine::tween {
namespace {

template <class T>
T Mix(const T& from, const T& to, float progress) {
  // Gives the target itself, since the sum below can miss it by rounding: from 1e8 to 1 in floats,
  // the difference rounds to -1e8 and the sum ends at 0.
  if (progress == 1) return to;
  if constexpr (std::is_same_v<T, Color>) {
    return Color::Lerp(from, to, progress);
  } else {
    return from + (to - from) * progress;
  }
}

/// How to read and write something of a tween's target. Neither is called once the target has gone.
template <class T>
struct Property {
  std::function<T()> get;
  std::function<void(T)> set;
};

// Base is deduced apart from Target because a pointer to an inherited member has the type of the
// base class. The functions hold the target's bare address and do not keep it alive.
template <class Target, class Base, class T>
Property<T> PropertyOf(Target& target, T (Base::*get)() const, void (Base::*set)(T)) {
  return {std::bind_front(get, &target), std::bind_front(set, &target)};
}

Property<Vec2> WorldPosition(Node& node) { return PropertyOf(node, &Node::WorldPosition, &Node::SetWorldPosition); }
Property<Vec2> LocalPosition(Node& node) { return PropertyOf(node, &Node::LocalPosition, &Node::SetLocalPosition); }
Property<Vec2> AnchoredPosition(Node& node) {
  return PropertyOf(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition);
}
Property<float> Rotation(Node& node) { return PropertyOf(node, &Node::Rotation, &Node::SetRotation); }

enum Axis { kX, kY };

Property<float> Along(Axis axis, const Property<Vec2>& whole) {
  const auto set = [=](float value) {
    // Reads the whole value anew at each step and replaces one axis, so a MoveX and a MoveY on the
    // same node can run together without undoing each other.
    Vec2 both = whole.get();
    both[axis] = value;
    whole.set(both);
  };
  return {[axis, get = whole.get] { return get()[axis]; }, set};
}

/// Takes a property along a course, which is laid once its start is known.
template <class T>
class Travel final : public Playback {
 public:
  /// The value for a progress from 0 to 1, or a little beyond.
  using Course = std::function<T(float progress)>;
  using Planner = std::function<Course(T start)>;

  Travel(Owner target, float seconds, Property<T> property, Planner plan)
      : Playback(std::move(target), std::max(seconds, 0.f)), property_(std::move(property)), plan_(std::move(plan)) {}

  // Lays the course from the present value to the given one and runs it backwards. A node at 10
  // with a given value of 50 jumps to 50 and travels to 10. The property must be read before
  // ShowStart overwrites it.
  void From() override {
    course_ = [forwards = plan_(property_.get())](float progress) { return forwards(1 - progress); };
    ShowStart();
  }

 private:
  void ReadStart() override {
    // A course once laid is kept. After From, reading again would take the value it has just
    // jumped to for the start.
    if (!course_) course_ = plan_(property_.get());
  }
  void Show(double seconds, const Pass&) override { property_.set(course_(Progress(seconds))); }
  void ShowStart() override { property_.set(course_(0)); }

  Property<T> property_;
  Planner plan_;
  Course course_;
};

template <class T>
typename Travel<T>::Course Straight(T from, T to) {
  return [=](float progress) { return Mix(from, to, progress); };
}

template <class T>
Tween To(Owner target, Property<T> property, T to, float seconds) {
  return TweenRunner::Start<Travel<T>>(std::move(target), seconds, std::move(property),
                                       [to](T start) { return Straight(start, to); });
}

/// A smooth curve through some points, measured so that it can be followed at an even pace.
class Curve {
 public:
  // Needs at least one point. Indexes past either end are clamped, so the first and last points
  // are doubled to give the outer spans the four points that a Catmull-Rom spline takes.
  explicit Curve(const std::vector<Vec2>& points) {
    constexpr int kSamplesPerSpan = 16;
    const int last = int(points.size()) - 1;
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
    samples_.push_back({points.front(), 0});
    for (int span = 0; span < last; ++span) {
      // Two equal neighbours make no span; the points around them would otherwise bend it into a
      // small loop. If all points are equal, one sample remains and the curve stands still.
      if (point(span) == point(span + 1)) continue;
      for (int i = 1; i < kSamplesPerSpan; ++i) {
        const float share = float(i) / kSamplesPerSpan;
        Add(glm::catmullRom(point(span - 1), point(span), point(span + 1), point(span + 2), share));
      }
      // The end of a span is added as given rather than computed, so the curve passes exactly
      // through each point.
      Add(point(span + 1));
    }
  }

  Vec2 operator()(float progress) const {
    // Progress below 0 is held at the start. The distance is then never less than that of the
    // first sample, so there is always a sample before the one found.
    const float distance = std::max(progress, 0.f) * samples_.back().distance;
    // Finds the first sample that lies strictly farther, which also keeps the divisor below above
    // zero. With samples at 0, 10 and 30, progress 0.5 asks for 15 and lands a quarter of the way
    // from the second to the third. At the full length or beyond there is none, and the last point
    // is returned.
    const auto after = std::ranges::upper_bound(samples_, distance, {}, &Sample::distance);
    if (after == samples_.end()) return samples_.back().place;
    const Sample& before = *std::prev(after);
    return Mix(before.place, after->place, (distance - before.distance) / (after->distance - before.distance));
  }

 private:
  struct Sample {
    Vec2 place;
    float distance;
  };

  // Each sample carries the length covered since the start, so the last one holds the length of
  // the whole curve.
  void Add(Vec2 place) {
    samples_.push_back({place, samples_.back().distance + glm::distance(samples_.back().place, place)});
  }

  std::vector<Sample> samples_;
};

}  // namespace

Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply) {
  // The getter gives `from` whenever it is asked, as there is no property to read. After From,
  // `apply` therefore gets `to` first and ends with `from`.
  return To<float>(std::move(owner), {[from] { return from; }, std::move(apply)}, to, seconds);
}

Tween Move(Node& node, Vec2 to, float seconds) { return To(node, WorldPosition(node), to, seconds); }
Tween MoveX(Node& node, float to, float seconds) { return To(node, Along(kX, WorldPosition(node)), to, seconds); }
Tween MoveY(Node& node, float to, float seconds) { return To(node, Along(kY, WorldPosition(node)), to, seconds); }

Tween LocalMove(Node& node, Vec2 to, float seconds) { return To(node, LocalPosition(node), to, seconds); }
Tween LocalMoveX(Node& node, float to, float seconds) { return To(node, Along(kX, LocalPosition(node)), to, seconds); }
Tween LocalMoveY(Node& node, float to, float seconds) { return To(node, Along(kY, LocalPosition(node)), to, seconds); }

Tween AnchorPos(Node& node, Vec2 to, float seconds) { return To(node, AnchoredPosition(node), to, seconds); }

Tween AnchorPosX(Node& node, float to, float seconds) {
  return To(node, Along(kX, AnchoredPosition(node)), to, seconds);
}

Tween AnchorPosY(Node& node, float to, float seconds) {
  return To(node, Along(kY, AnchoredPosition(node)), to, seconds);
}

Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds) {
  return TweenRunner::Start<Travel<Vec2>>(node, seconds, LocalPosition(node), [points](Vec2 start) {
    // The start is the first point of the curve, so even an empty list leaves a valid one, on
    // which the node stays put.
    std::vector<Vec2> all{start};
    all.insert(all.end(), points.begin(), points.end());
    return Curve(all);
  });
}

Tween LocalJump(Node& node, Vec2 to, float power, int jumps, float seconds) {
  return TweenRunner::Start<Travel<Vec2>>(node, seconds, LocalPosition(node), [=](Vec2 start) {
    return [=](float progress) {
      // Each jump is a parabola that is 0 at both ends and reaches `power` in its middle. With two
      // jumps, progress 0.25 is 0.5 into the first, its highest point. At progress 1 the fraction
      // is back at 0, so the node lands on `to`. A count below 1 is taken as one jump.
      const float intoJump = glm::fract(progress * float(std::max(jumps, 1)));
      return Mix(start, to, progress) + Vec2(0, power * 4 * intoJump * (1 - intoJump));
    };
  });
}

Tween Scale(Node& node, Vec2 to, float seconds) {
  return To(node, PropertyOf(node, &Node::Scale, &Node::SetScale), to, seconds);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }

Tween SizeDelta(Node& node, Vec2 to, float seconds) {
  return To(node, PropertyOf(node, &Node::SizeDelta, &Node::SetSizeDelta), to, seconds);
}

Tween Rotate(Node& node, float toDegrees, float seconds) { return To(node, Rotation(node), toDegrees, seconds); }

Tween RotateBy(Node& node, float degrees, float seconds) {
  // The end is worked out from the angle at the start, not the angle when the tween was made: 350
  // turned by 20 heads for 370.
  return TweenRunner::Start<Travel<float>>(node, seconds, Rotation(node),
                                           [degrees](float start) { return Straight(start, start + degrees); });
}

Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
  return To(graphic, PropertyOf(graphic, &Graphic::Alpha, &Graphic::SetAlpha), toAlpha, seconds);
}

Tween FadeGroup(Node& node, float toAlpha, float seconds) {
  return To(node, PropertyOf(node, &Node::GroupAlpha, &Node::SetGroupAlpha), toAlpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
  return To(graphic, PropertyOf(graphic, &Graphic::GetColor, &Graphic::SetColor), to, seconds);
}

Tween Fill(Image& image, float toAmount, float seconds) {
  return To(image, PropertyOf(image, &Image::FillAmount, &Image::SetFillAmount), toAmount, seconds);
}

std::vector<Tween> WithId(std::string_view id) {
  return TweenRunner::Instance().Select([id](const Playback& playback) { return playback.options.id == id; });
}

std::vector<Tween> On(const Owner& target) {
  return TweenRunner::Instance().Select([&](const Playback& playback) { return playback.Target() == target; });
}

void KillId(std::string_view id) {
  for (Tween& tween : WithId(id)) tween.Kill();
}

void KillOn(const Owner& target) {
  for (Tween& tween : On(target)) tween.Kill();
}

void CompleteOn(const Owner& target) {
  // Completing runs callbacks, which may start or end other tweens. The list holds handles of its
  // own, so it stays valid, and a handle whose tween has ended meanwhile does nothing.
  for (Tween& tween : On(target)) tween.Complete();
}

int Count() {
  // Paused and kept tweens count as well, and a sequence counts as one.
  return int(TweenRunner::Instance().Select([](const Playback&) { return true; }).size());
}

}  // namespace kestrine::tween
