#pragma once

#include <initializer_list>
#include <vector>

#include "platform/base/Fields.h"

// How a value travels from the key before to the key that names the ease.
NAMED_ENUM(Ease, linear, in, out, smooth, back, elastic, bounce, step)
float Eased(Ease ease, float t);

// A number over time, holding its end values outside its keys. In data: [[0, 1], [0.5, 3, "out"]], or one number.
class Curve {
 public:
  struct Key {
    float time = 0, value = 0;
    Ease ease = Ease::linear;
  };

  Curve() = default;
  Curve(std::initializer_list<Key> keys) : keys(keys) {}
  // 0 when there are no keys.
  float Evaluate(float time) const;

  std::vector<Key> keys;
};
void ReadValue(const JsonIn& in, Curve& curve);

// A colour over 0..1, white when it has no keys. In data: [[0, "#fff"], [1, "#ff000000"]], or one colour.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Color Evaluate(float time) const;

  std::vector<Key> keys;
  // When it has keys, these replace the alpha of the colours.
  Curve alpha;
};
void ReadValue(const JsonIn& in, Gradient& gradient);
