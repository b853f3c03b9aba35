#pragma once

#include <optional>
#include <string_view>

// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // Reads "#rgb", "#rrggbb", "#rrggbbaa" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// `t` is clamped to 0..1.
Color Lerp(const Color& from, const Color& to, float t);
