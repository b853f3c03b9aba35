/*
 * Turns text into colours, trying the table of names first and hexadecimal digits second, and
 * blends two colours channel by channel.
 */
#include "platform/base/Color.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "platform/base/Math.h"

std::optional<Color> Color::Parse(std::string_view text) {
  constexpr std::pair<std::string_view, Color> kNamed[] = {
      {"white", White()},        {"black", Black()},          {"clear", Clear()},          {"red", {1, 0, 0, 1}},
      {"green", {0, .5f, 0, 1}}, {"blue", {0, 0, 1, 1}},      {"yellow", {1, 1, 0, 1}},    {"cyan", {0, 1, 1, 1}},
      {"magenta", {1, 0, 1, 1}}, {"orange", {1, .65f, 0, 1}}, {"grey", {.5f, .5f, .5f, 1}}};
  for (const auto& [name, colour] : kNamed) {
    if (name == text) return colour;
  }
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
  // Parsing must reach the end of the text, so "#12g" is refused although it starts with valid
  // digits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // Dividing by the mask makes the highest digit exactly 1: "#f80" gives 15/15, 8/15 and 0.
  const auto channel = [bits](int shift, uint32_t mask) { return float(bits >> shift & mask) / float(mask); };
  // The digit count picks the layout, since the number itself has lost any leading zeros.
  switch (text.size()) {
    case 3: return Color{channel(8, 15), channel(4, 15), channel(0, 15), 1};
    case 6: return Color{channel(16, 255), channel(8, 255), channel(0, 255), 1};
    case 8: return Color{channel(24, 255), channel(16, 255), channel(8, 255), channel(0, 255)};
    default: return std::nullopt;
  }
}

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
