#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/ParticleRecipe.h"

namespace kestrine {

/// An emitter of sprites, described by its attributes (docs/layouts.md). It plays when it becomes active.
class Particles : public Node {
 public:
  Particles() { EnableUpdates(); }

  /// From the start, together with the emitters below it.
  void Play();
  /// They emit no more; what is in the air flies on.
  void Stop();
  /// Takes what they have in the air away.
  void Clear();

  float Duration() const { return recipe_.duration; }
  bool Looping() const { return recipe_.loop; }
  /// The particles that this emitter has in the air.
  int Count() const { return int(particles_.size()); }
  /// Whether the particles turn over their lifetime.
  void SetSpinning(bool spinning) { recipe_.spinning = spinning; }
  void SetSprite(std::string_view name);
  const std::vector<Sprite>& Sprites() const { return recipe_.sprites; }

  bool SetAttribute(const Attribute& attribute) override;
  void OnActivated() override { Restart(); }
  void OnUpdate(float seconds) override;
  void Draw(Painter& painter) override;

 private:
  struct Particle {
    Sprite sprite;
    Color color;
    Vec2 position;
    Vec2 velocity;
    float life;
    float width;
    float angle;
    float spin;
    float sway;
    float flutter;
    /// In degrees; keeps the particles from swaying and fluttering in step.
    float phase;
    float age = 0;
  };

  void Restart();
  void Simulate(float seconds);
  void Emit(float seconds);
  /// Sends a particle somewhere into that `sector` of the fan, so that a burst fills it evenly.
  void Spawn(Vec2 origin, int sector = 0, int sectors = 1);
  Transform PlaceOf(const Particle& particle) const;

  ParticleRecipe recipe_;
  std::vector<Particle> particles_;
  bool emitting_ = true;
  double time_ = 0;
  int roundsBegun_ = 0;
  /// The fraction of a particle that the last frames have earned.
  float owed_ = 0;
  /// Where the emitter was a frame ago, in its particles' space.
  std::optional<Vec2> lastOrigin_;
};

}  // namespace kestrine
