/*
 * Evaluates keyed values over time: KeysAround gives two keys and the share of the way between
 * them, and the ease of the second key bends that share before the values are blended. Gradients
 * blend colours by the unbent share and may take their alpha from a separate curve.
 */
#include "platform/base/Curve.h"

#include "platform/base/Keyframes.h"

namespace {

float Bounce(float t) {
  constexpr float kStiffness = 7.5625f, kSpan = 2.75f;
  // Each hop is a parabola that meets its neighbour at 1. kStiffness is kSpan squared, so the
  // first reaches 1 at t = 1 / 2.75.
  const auto hop = [t](float centre, float lowest) { return kStiffness * (t - centre) * (t - centre) + lowest; };
  if (t < 1 / kSpan) return hop(0, 0);
  if (t < 2 / kSpan) return hop(1.5f / kSpan, .75f);
  if (t < 2.5f / kSpan) return hop(2.25f / kSpan, .9375f);
  return hop(2.625f / kSpan, .984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  // Lets `step` arrive, as it gives 0 until here, and `elastic` end on 1 instead of about 1.0005.
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::linear: return t;
    case Ease::in: return t * t;
    case Ease::out: return 1 - rest * rest;
    case Ease::smooth: return t * t * (3 - 2 * t);
    // Overshoots to about 1.1 near t = 0.58, then settles back to 1.
    case Ease::back: return 1 - (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest;
    case Ease::elastic: return 1 - std::exp2(-10 * t) * std::cos(t * 20 * kPi / 3);
    case Ease::bounce: return Bounce(t);
    case Ease::step: return 0;
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto [from, to, share] = KeysAround(keys, time);
  return from.value + (to.value - from.value) * Eased(to.ease, share);
}

void ReadValue(const JsonIn& in, Curve& curve) {
  ReadKeys(in, curve.keys, [](const JsonIn& value, Curve::Key& key) { ReadValue(value, key.value); });
}

Color Gradient::Evaluate(float time) const {
  Color color;
  if (!keys.empty()) {
    const auto [from, to, share] = KeysAround(keys, time);
    color = Lerp(from.color, to.color, share);
  }
  return alpha.keys.empty() ? color : color.WithAlpha(alpha.Evaluate(time));
}

void ReadValue(const JsonIn& in, Gradient& gradient) {
  ReadKeys(in, gradient.keys, [](const JsonIn& value, Gradient::Key& key) { ReadValue(value, key.color); });
}
