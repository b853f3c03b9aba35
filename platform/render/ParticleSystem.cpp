/*
 * Emits particles and draws them without moving them step by step: each keeps its birth time and
 * launch values, and its place, turn, size and colour are worked out from its age. `Restart` sets
 * the clock, the counters and the end of emission; `Animate` advances the clock, removes the dead
 * and emits what has fallen due; `Draw` only reads. Playing, stopping and clearing reach every
 * system under the node.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/Brush.h"
#include "platform/scene/World.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kForever = std::numeric_limits<float>::max();

template <class Visit>
void ForEachSystem(Node& root, const Visit& visit) {
  root.Walk([&visit](Node& node) {
    if (auto* system = node.GetComponent<ParticleSystem>()) visit(*system);
  });
}

float LongestLife(const ParticleStyle& style) { return std::max(style.lifetime.x, style.lifetime.y); }

float Period(const ParticleStyle& style) {
  // The fallback stays above zero, or a looping burst would fall due at the same moment for ever.
  return style.duration > 0 ? style.duration : std::max(LongestLife(style), .1f);
}

// How far a particle has come after `age` seconds, per unit of its first speed and per unit of gravity.
std::pair<float, float> Travel(float age, float drag) {
  if (drag <= 0) return {age, age * age / 2};
  // Speed decays by exp(-drag * age), and these are its integrals. With drag 2, one second gives
  // about .43 and .28, against 1 and .5 without drag.
  const float coasted = (1 - std::exp(-drag * age)) / drag;
  return {coasted, (age - coasted) / drag};
}

}  // namespace

void ParticleSystem::Play() {
  ForEachSystem(*GetNode(), [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
  // Particles already out live on. The minimum keeps a late stop from extending an emission that
  // has ended.
  ForEachSystem(*GetNode(),
                [](ParticleSystem& system) { system.emitUntil_ = std::min(system.emitUntil_, system.age_); });
}

void ParticleSystem::Clear() {
  ForEachSystem(*GetNode(), [](ParticleSystem& system) { system.OnDisable(); });
}

bool ParticleSystem::IsPlaying() const {
  bool isPlaying = isPlaying_;
  if (!isPlaying) ForEachSystem(*GetNode(), [&isPlaying](ParticleSystem& system) { isPlaying |= system.isPlaying_; });
  return isPlaying;
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  isPlaying_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  particles_.clear();
  isPlaying_ = style && IsLive();
  if (!isPlaying_) return;
  random_ = RandomStream(seed ? seed : Random::Effects().Next());
  age_ = 0;
  burstCount_ = streamCount_ = 0;
  emitUntil_ = style->loop ? kForever : style->delay + style->duration;
  if (World::Current().Settings().painter) {
    // Bursts that can be alive together: a life of 2 with a period of .5 gives 4 + 1 = 5.
    const float life = LongestLife(*style), bursts = style->loop ? std::ceil(life / Period(*style)) + 1 : 1;
    particles_.reserve(size_t(float(style->burst) * bursts + style->rate * (life + Time::kStep)) + 1);
  }
}

void ParticleSystem::Animate() {
  if (!isPlaying_) return;
  age_ += Time::Delta();
  // The last particle may be born at `emitUntil_` and live the longest life: emission until 1 with
  // lives up to 2 ends at age 3. This precedes the painter check, so playing also ends where
  // nothing is drawn.
  if (!style || age_ - LongestLife(*style) >= emitUntil_) return OnDisable();
  if (!World::Current().Settings().painter) return;

  std::erase_if(particles_, [this](const Particle& particle) { return age_ - particle.born >= particle.lifetime; });
  const float until = std::min(age_, emitUntil_);
  // Counted from the start, so errors don't add up and a long step catches up on each burst it
  // passed: a delay of .5 and a period of 2 give .5, 2.5, 4.5.
  const auto nextBurst = [this] { return style->delay + float(burstCount_) * Period(*style); };
  for (; nextBurst() <= until && (style->loop || burstCount_ == 0); ++burstCount_) {
    for (int i = 0; i < style->burst; ++i) {
      // A burst of 4 gets the shares .125, .375, .625 and .875.
      Emit(nextBurst(), style->evenAngles ? (float(i) + .5f) / float(style->burst) : random_.Value());
    }
  }
  const auto nextInStream = [this] { return style->delay + float(streamCount_) / style->rate; };
  // The rate is tested before `nextInStream` divides by it. The strict comparison means that a
  // duration of 0 streams nothing, though its one burst still comes.
  for (; style->rate > 0 && nextInStream() < until; ++streamCount_) Emit(nextInStream(), random_.Value());
}

void ParticleSystem::Emit(float born, float angleShare) {
  const auto draw = [this](Vec2 range) { return random_.Range(range.x, range.y); };
  const auto pick = [this](const auto& options) {
    using Option = typename std::decay_t<decltype(options)>::value_type;
    return options.empty() ? Option{} : options[size_t(random_.Range(0, int(options.size())))];
  };
  const Vec2 direction = Rotated({1, 0}, Lerp(style->angle.x, style->angle.y, angleShare));
  const Vec2 inBox = Vec2{draw({-.5f, .5f}), draw({-.5f, .5f})} * style->box;
  // Braces evaluate from left to right, so a seed repeats its particles only while these draws
  // keep their order.
  Particle particle{born,
                    draw(style->lifetime),
                    draw(style->size),
                    draw(style->rotation),
                    draw(style->spin),
                    inBox + direction * draw(style->radius),
                    direction * draw(style->speed),
                    pick(style->sprites),
                    pick(style->colors)};
  // Fixed in the world at birth; the node's later moves don't carry it along.
  if (style->worldSpace) {
    particle.start = GetNode()->ToWorld()(particle.start);
    particle.velocity = GetNode()->ToWorld().Direction(particle.velocity);
  }
  particles_.push_back(particle);
}

void ParticleSystem::Draw(Brush& brush) {
  if (particles_.empty() || !style) return;
  brush.UseWorldSpace();
  const Affine& node = GetNode()->ToWorld();
  const Affine toWorld = style->worldSpace ? Affine{} : node;
  // Size and gravity follow the node's present scale even for particles in world space, whose own
  // turn is zero.
  const float scale = Length(node.y), turn = AngleOf(toWorld.x);
  const Vec2 gravity(0, -style->gravity * scale);

  for (const Particle& particle : particles_) {
    const float age = age_ - particle.born, life = age / particle.lifetime;
    const auto [coasted, fallen] = Travel(age, style->drag);
    const Vec2 launch = toWorld.Direction(particle.velocity);
    const Vec2 position = toWorld(particle.start) + launch * coasted + gravity * fallen;
    // The derivative of the position above: the launch speed that drag has left, plus what gravity
    // has added.
    const float heading =
        style->alignToVelocity ? AngleOf(launch * std::exp(-style->drag * age) + gravity * coasted) : turn;
    const Vec2 right = Rotated({1, 0}, heading + particle.rotation + particle.spin * age);

    const ArtInfo art = particle.sprite ? ArtInfo(*particle.sprite) : ArtInfo{{1, 1}};
    // The art's width is fitted to the size and its height follows: art of 200 by 100 at size .5
    // and scale 2 has a unit of .005 and covers 1 by .5.
    const float unit = particle.size * scale / art.size.x;
    const Vec2 extent = art.size * unit * style->sizeOverLife.Evaluate(life);
    Color tint = particle.color * style->colorOverLife.Evaluate(life);
    tint.a *= style->alphaOverLife.Evaluate(life);

    const Region region = brush.RegionOf(particle.sprite, unit);
    auto quad = QuadOf({-art.pivot * extent, (1.f - art.pivot) * extent}, region.uv, tint);
    const Affine place{right, {-right.y, right.x}, position};
    for (Vertex& corner : quad) corner.position = place(corner.position);
    brush.Quad(region.texture, quad);
  }
}
