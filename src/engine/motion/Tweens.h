#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/motion/Tween.h"

namespace kestrine {

class Node;
class Graphic;
class Image;

/// The kinds of tween, and the running ones by id or target.
namespace tween {

/// Hands every value on the way to `apply`. Its target is its owner.
Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> apply);

/// In world space. A tween of one axis leaves the other to whoever else moves it.
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween AnchorPos(Node& node, Vec2 to, float seconds);
Tween AnchorPosX(Node& node, float to, float seconds);
Tween AnchorPosY(Node& node, float to, float seconds);
/// A smooth curve at an even pace from where the node is through `points`, in its parent's space.
Tween LocalPath(Node& node, std::vector<Vec2> points, float seconds);
Tween LocalJump(Node& node, Vec2 to, float power, int jumps, float seconds);

Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween SizeDelta(Node& node, Vec2 to, float seconds);
/// To the angle as given, whole turns included.
Tween Rotate(Node& node, float toDegrees, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);

Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween FadeGroup(Node& node, float toAlpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float toAmount, float seconds);

/// A kick that swings back and dies away, ending exactly where it began.
struct Punch {
  /// Swings per second; there are at least two.
  int vibrato = 10;
  /// How far each swing overshoots the other way, from 0 to 1.
  float elasticity = 1;
};
Tween PunchScale(Node& node, float by, float seconds, Punch punch = {});
Tween PunchPosition(Node& node, Vec2 by, float seconds, Punch punch = {});
Tween PunchRotation(Node& node, float byDegrees, float seconds, Punch punch = {});

struct Shake {
  int vibrato = 10;
  /// How many degrees a swing may stray from straight back.
  float randomness = 90;
};
/// Fades out, and ends exactly where it began.
Tween ShakePosition(Node& node, Vec2 strength, float seconds, Shake shake = {});

/// The tweens and sequences with that id, or on that target, oldest first; not those inside a sequence.
std::vector<Tween> WithId(std::string_view id);
std::vector<Tween> On(const Owner& target);
void KillId(std::string_view id);
void KillOn(const Owner& target);
void CompleteOn(const Owner& target);
int Count();

}  // namespace tween
}  // namespace kestrine
