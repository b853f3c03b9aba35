#pragma once

#include "platform/base/Curve.h"
#include "platform/render/Renderer.h"

// Lengths are in the node's own units: world units on the board, canvas units in a form. A pair is a range to draw
// from, and may be written as one number.
struct ParticleStyle {
  // Each particle takes one of the pictures and one of the colours.
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;

  // After `delay`, `burst` particles at once, then `rate` a second for `duration` seconds. A loop repeats both.
  float delay = 0;
  int burst = 0;
  float rate = 0, duration = 0;
  bool loop = false;
  Vec2 lifetime{.5f};

  // A particle flies off at `angle` degrees, starting `radius` along that direction from a point within `box`.
  Vec2 angle{0, 360}, radius{}, box{}, speed{};
  // Shares the angles of a burst out evenly.
  bool evenAngles = false;
  // `gravity` pulls down the screen; `drag` is the share of its speed that a particle loses per second.
  float gravity = 0, drag = 0;
  // Particles stay behind when the node moves on.
  bool worldSpace = false;

  // `size` is the picture's width. With `alignToVelocity` its right side points the way it flies.
  Vec2 size{.3f}, rotation{}, spin{};
  bool alignToVelocity = false;
  Curve sizeOverLife{{0, 1}};
  Curve alphaOverLife{{0, 1}, {.7f, 1}, {1, 0}};
  Gradient colorOverLife;

  FIELDS(sprites, colors, delay, burst, rate, duration, loop, lifetime, angle, radius, box, speed, evenAngles, gravity,
         drag, worldSpace, size, rotation, spin, alignToVelocity, sizeOverLife, alphaOverLife, colorOverLife)
};

// `Play`, `Stop` and `IsPlaying` take in the systems below it too.
class ParticleSystem : public Renderer {
 public:
  Shared<ParticleStyle> style;
  bool playOnEnable = true;
  // 0: a new seed at every play.
  uint32_t seed = 0;
  FIELDS_OF(Renderer, style, playOnEnable, seed)

  void Play();
  // Emits no more; what is in the air lives on.
  void Stop();
  // Stops, and removes what is in the air.
  void Clear();
  // Until the longest-lived particle can have died, so the answer is the same with and without a picture.
  bool IsPlaying() const;

  void Draw(Brush& brush) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    float born, lifetime, size, rotation, spin;
    Vec2 start, velocity;
    const Sprite* sprite;
    Color color;
  };

  void Animate() override;
  void Restart();
  void Emit(float born, float angleShare);

  std::vector<Particle> particles_;
  RandomStream random_;
  // Seconds since `Play`, and when emission ends on that scale.
  float age_ = 0, emitUntil_ = 0;
  int burstCount_ = 0, streamCount_ = 0;
  bool isPlaying_ = false;
};
