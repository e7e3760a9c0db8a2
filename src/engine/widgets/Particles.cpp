/*
 * Runs one emitter: steps its particles through time and draws them. Each update ages and moves
 * what is in the air, drops what has outlived its life, and then emits, so the order inside a step
 * matters. Particles keep what was drawn for them at birth, while size, colour, sway and turning
 * over are worked out from age when drawing. Play, Stop and Clear reach the emitters below as
 * well, through FindAll.
 */
#include "engine/widgets/Particles.h"

#include <cmath>
#include <limits>
#include <utility>

#include <glm/trigonometric.hpp>

#include "engine/core/Scatter.h"
#include "engine/draw/Painter.h"
#include "engine/resources/ResourceLoader.h"

namespace kestrine {
namespace {

constexpr size_t kMostParticles = 1000;
constexpr float kPrewarmStep = 0.1f;
constexpr float kSwayDegreesPerSecond = 130;

float Blend(float from, float to, float share) { return std::lerp(from, to, share); }
Color Blend(Color from, Color to, float share) { return Color::Lerp(from, to, share); }

/// The value `share` of the way along evenly spaced keys.
template <class T>
T Along(const std::vector<T>& keys, float share) {
  // Needs at least one key and a share from 0 to 1. With the keys 0, 1, 0 and a share of 0.75 the
  // place is 1.5, halfway from the second key to the third, which gives 0.5. A share of 1 lands on
  // the last key.
  const float place = share * float(keys.size() - 1);
  const size_t before = size_t(place);
  return before + 1 < keys.size() ? Blend(keys[before], keys[before + 1], place - float(before)) : keys.back();
}

}  // namespace

void Particles::Play() {
  for (Particles* emitter : FindAll<Particles>()) emitter->Restart();
}

void Particles::Stop() {
  for (Particles* emitter : FindAll<Particles>()) emitter->emitting_ = false;
}

void Particles::Clear() {
  for (Particles* emitter : FindAll<Particles>()) emitter->particles_.clear();
  Redraw();
}

void Particles::SetSprite(std::string_view name) {
  recipe_.sprites = {ResourceLoader::LoadSprite(name)};
  for (Particle& particle : particles_) particle.sprite = recipe_.sprites.front();
}

bool Particles::SetAttribute(const Attribute& attribute) {
  return recipe_.Read(attribute) || Node::SetAttribute(attribute);
}

void Particles::Restart() {
  particles_.clear();
  emitting_ = true;
  time_ = 0;
  roundsBegun_ = 0;
  owed_ = 0;
  // Without a last origin the next Emit starts from the present one, so a move made in between
  // earns no particles by spacing.
  lastOrigin_.reset();
}

void Particles::OnUpdate(float seconds) {
  if (recipe_.sprites.empty() || (!emitting_ && particles_.empty())) return;
  // Runs ahead until the clock reaches the longest life, so the first frame shows an emitter in
  // full flow; a life of 2 takes about 20 steps. Later updates find the clock past that mark and
  // skip the loop.
  if (recipe_.prewarm && emitting_) {
    while (time_ < recipe_.life.high && emitting_) Simulate(kPrewarmStep);
  }
  // Needed for the frame in which the last particle goes: nothing is left to draw, but the picture
  // still has to change.
  const bool showed = !particles_.empty();
  Simulate(seconds);
  if (showed || !particles_.empty()) Redraw();
}

void Particles::Simulate(float seconds) {
  // An exponential makes drag independent of the frame rate: two half steps keep as much speed as
  // one whole step.
  const float speedKept = std::exp(-recipe_.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.position += particle.velocity * seconds;
    particle.velocity = (particle.velocity - Vec2(0, recipe_.gravity * seconds)) * speedKept;
    if (recipe_.spinning) particle.angle += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Comes last, so that new particles start at age 0 and the expired ones have already made room
  // below kMostParticles.
  if (emitting_) Emit(seconds);
}

void Particles::Emit(float seconds) {
  const Vec2 origin = recipe_.inCanvasSpace ? CanvasPosition() : Vec2(0);
  const Vec2 lastOrigin = std::exchange(lastOrigin_, origin).value_or(origin);
  time_ += seconds;
  const double played = time_ - recipe_.delay;
  if (played < 0) return;

  // With a duration of 2 and 4.5 seconds played the round is 2. A burst goes out once when a new
  // round is seen, even if a long frame has skipped some rounds.
  const int round = recipe_.loop ? int(played / recipe_.duration) : 0;
  if (round >= roundsBegun_) {
    roundsBegun_ = round + 1;
    for (int i = 0; i < recipe_.burst; ++i) Spawn(origin, i, recipe_.burst);
  }

  owed_ += recipe_.rate * seconds;
  if (recipe_.spacing > 0) owed_ += glm::distance(lastOrigin, origin) / recipe_.spacing;
  // Whole particles are sent and the fraction waits: 2.5 owed sends two and keeps 0.5. The two are
  // placed halfway along the emitter's path and at its end, so a fast move leaves no clumps.
  const int count = int(owed_);
  owed_ -= float(count);
  for (int i = 1; i <= count; ++i) Spawn(glm::mix(lastOrigin, origin, float(i) / float(count)));

  emitting_ = recipe_.loop || played < recipe_.duration;
}

void Particles::Spawn(Vec2 origin, int sector, int sectors) {
  if (particles_.size() >= kMostParticles) return;
  Scatter& scatter = Scatter::Instance();
  const auto within = [&](ParticleRecipe::Range range) { return scatter.Between(range.low, range.high); };
  const auto oneOf = [&](const auto& choices) { return choices[scatter.Below(choices.size())]; };

  // Sector 1 of 4 with a draw of 0.5 gives 0.375. With a direction of 90 and a spread of 360 that
  // is a heading of 45 degrees.
  const float acrossFan = (float(sector) + within({0, 1})) / float(sectors);
  // A particle that starts on a disc or a ring lies the way it is heading, so it flies straight outwards.
  const Vec2 heading = Direction(recipe_.direction + recipe_.spread * (acrossFan - 0.5f));
  Vec2 fromCenter = heading;
  // The square root spreads the particles evenly over the disc's area; a plain draw would crowd
  // them at the centre.
  if (recipe_.shape == ParticleRecipe::Shape::Disc) fromCenter *= std::sqrt(within({0, 1}));
  if (recipe_.shape == ParticleRecipe::Shape::Rect) fromCenter = {within({-1, 1}), within({-1, 1})};
  const Rect area = LocalRect();

  // The life is kept above zero because PlaceOf and Draw divide by it.
  particles_.push_back({.sprite = oneOf(recipe_.sprites),
                        .color = oneOf(recipe_.colors),
                        .position = origin + area.Center() + fromCenter * area.Size() * 0.5f,
                        .velocity = heading * within(recipe_.speed),
                        .life = std::max(within(recipe_.life), std::numeric_limits<float>::min()),
                        .width = within(recipe_.width),
                        .angle = within(recipe_.angle),
                        .spin = within(recipe_.spin),
                        .sway = within(recipe_.sway),
                        .flutter = within(recipe_.flutter),
                        .phase = within({0, 360})});
}

Transform Particles::PlaceOf(const Particle& particle) const {
  Vec2 position = particle.position;
  if (particle.sway != 0) {
    const float swing = Direction(particle.phase + particle.age * kSwayDegreesPerSecond).x;
    // Taking off the swing at age 0 lets the particle start exactly where it was spawned, whatever
    // its phase.
    position.x += particle.sway * (swing - Direction(particle.phase).x);
  }
  float angle = particle.angle + Along(recipe_.angleOverLife, particle.age / particle.life);
  if (recipe_.aligned) angle += glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x));
  // Scaling the height back and forth looks like turning over; flutter counts full turns per
  // second.
  const float facing = particle.flutter == 0 ? 1 : Direction(particle.phase + particle.age * particle.flutter * 360).x;
  return Transform::From(position, angle, {1, facing});
}

void Particles::Draw(Painter& painter) {
  if (particles_.empty()) return;
  // Undoes the painter's transform, so that particles in canvas space stay put when the emitter
  // moves.
  const Transform space = recipe_.inCanvasSpace ? painter.ToCanvas().Inverse() : Transform();
  for (const Particle& particle : particles_) {
    if (!particle.sprite) continue;
    const float lived = particle.age / particle.life;
    Color color = particle.color * Along(recipe_.colorOverLife, lived);
    color.a *= Along(recipe_.alphaOverLife, lived);
    const float width = particle.width * Along(recipe_.sizeOverLife, lived);
    // Height follows width in the sprite's proportions: 64 by 32 drawn 16 wide is 8 high.
    const Vec2 size = particle.sprite->size * (width / particle.sprite->size.x);
    painter.DrawSprite(particle.sprite, space * PlaceOf(particle), size,
                       {.color = color, .additive = recipe_.additive});
  }
}

}  // namespace kestrine
